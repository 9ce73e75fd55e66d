# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How every test of the tree is declared. Each test runs without a display (Qt
# draws offscreen) and with a runtime folder of the build's own, so a bare
# `ctest` behaves as the test command does; tests that need a real display
# start one themselves and say so to the programs they start.
include(GoogleTest)

set(VELMIRA_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${VELMIRA_TEST_RUNTIME_DIR})
# Qt refuses a runtime folder that others may read.
file(CHMOD ${VELMIRA_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(VELMIRA_TEST_ENVIRONMENT QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${VELMIRA_TEST_RUNTIME_DIR})

# velmira_add_test(NAME <name> COMMAND <command...> [WORKING_DIRECTORY <dir>])
# add_test with the tests' environment.
function(velmira_add_test)
  cmake_parse_arguments(T "" "NAME" "" ${ARGN})
  add_test(NAME ${T_NAME} ${T_UNPARSED_ARGUMENTS})
  set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT ${VELMIRA_TEST_ENVIRONMENT})
endfunction()

# velmira_gtest(<target> <prefix> [PROPERTIES <name value>...])
# The GoogleTest cases of the target, each a test named <prefix><suite>.<case>.
# The cases are only known when the program has been built, so their
# environment is set by a script CTest reads after the list of cases.
function(velmira_gtest target prefix)
  gtest_discover_tests(${target} TEST_PREFIX ${prefix} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                       TEST_LIST ${target}_TESTS ${ARGN})
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${script}
       "foreach(test IN LISTS ${target}_TESTS)\n"
       "  set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT \"${VELMIRA_TEST_ENVIRONMENT}\")\n"
       "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# velmira_qt_test(<test name> <target> SOURCES <files...> LIBS <targets...>)
# A Qt Test program of its own, run as one test.
function(velmira_qt_test name target)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${T_SOURCES})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${target} PRIVATE ${T_LIBS} Qt6::Test)
  velmira_add_test(NAME ${name} COMMAND ${target})
endfunction()
