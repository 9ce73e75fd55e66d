# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's name, version and desktop application id, written once here and
# given to the code as a generated header (velmira_version target) and to the
# installed files as CMake variables.
set(VELMIRA_APP_ID org.velmira.Velmira)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/velmiraversion.h @ONLY)
add_library(velmira_version INTERFACE)
target_include_directories(velmira_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
