# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# velmira_require(<package> DEBIAN <debian package> SETUP <set> [OPTION <option>]
#                 [COMPONENTS <components...>] [find_package arguments...])
# Finds the package or stops the configure step with what to install: the
# Debian package, the set of scripts/setup.sh that brings it, and the option
# that leaves out what needs it (BUILD_TESTING for the tests' packages), where
# there is one.
macro(velmira_require package)
  cmake_parse_arguments(_velmira_require "" "DEBIAN;SETUP;OPTION" "COMPONENTS" ${ARGN})
  set(_velmira_require_name ${package})
  if(_velmira_require_COMPONENTS)
    find_package(${package} QUIET ${_velmira_require_UNPARSED_ARGUMENTS} COMPONENTS ${_velmira_require_COMPONENTS})
    list(JOIN _velmira_require_COMPONENTS " " _velmira_require_list)
    string(APPEND _velmira_require_name " (${_velmira_require_list})")
  else()
    find_package(${package} QUIET ${_velmira_require_UNPARSED_ARGUMENTS})
  endif()
  if(NOT ${package}_FOUND)
    set(_velmira_require_text
        "${_velmira_require_name} not found: install the Debian package ${_velmira_require_DEBIAN}"
        " (scripts/setup.sh ${_velmira_require_SETUP} installs it)")
    if(_velmira_require_OPTION)
      list(APPEND _velmira_require_text ", or configure with -D${_velmira_require_OPTION}=OFF")
    endif()
    string(CONCAT _velmira_require_text ${_velmira_require_text})
    message(FATAL_ERROR "${_velmira_require_text}")
  endif()
endmacro()
