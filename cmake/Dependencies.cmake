# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# velmira_require(<package> DEBIAN <debian package> SETUP <set> [OPTION <option>] [find_package arguments...])
# Finds the package or stops the configure step with what to install: the
# Debian package, the set of scripts/setup.sh that brings it, and the option
# that leaves out what needs it, where there is one.
macro(velmira_require package)
  cmake_parse_arguments(_velmira_require "" "DEBIAN;SETUP;OPTION" "" ${ARGN})
  find_package(${package} QUIET ${_velmira_require_UNPARSED_ARGUMENTS})
  if(NOT ${package}_FOUND)
    set(_velmira_require_text
        "${package} not found: install the Debian package ${_velmira_require_DEBIAN}"
        " (scripts/setup.sh ${_velmira_require_SETUP} installs it)")
    if(_velmira_require_OPTION)
      list(APPEND _velmira_require_text ", or configure with -D${_velmira_require_OPTION}=OFF")
    endif()
    string(CONCAT _velmira_require_text ${_velmira_require_text})
    message(FATAL_ERROR "${_velmira_require_text}")
  endif()
endmacro()
