# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Position-independent programs with the usual protections, as distributions
# build them: a plain build gets what a package build gets from its flags.
# Sanitized and fuzzing builds bring their own instrumentation and stay as
# they are.
option(VELMIRA_HARDEN "Build hardened programs (PIE, RELRO, bind-now, stack protector, fortify)" ON)
if(VELMIRA_HARDEN AND NOT VELMIRA_SANITIZE AND NOT VELMIRA_FUZZ)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection)
  # Fortify needs optimisation; a Debug build would only warn.
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  # Branch protection (CET) where the target has it.
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fcf-protection VELMIRA_HAVE_CF_PROTECTION)
  if(VELMIRA_HAVE_CF_PROTECTION)
    add_compile_options(-fcf-protection)
  endif()
endif()
