# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two windows and the reader program, over the command logic, the skin
# controls and the text conversion.
add_library(windows STATIC
  ${CMAKE_CURRENT_LIST_DIR}/commandguard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datatext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hintlabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/leftbutton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outlineview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programfonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resultview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/searchbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skinpalette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skinsetup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suralistbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/unit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windowdrag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hintlabel.h
  ${CMAKE_CURRENT_LIST_DIR}/outlineview.h
  ${CMAKE_CURRENT_LIST_DIR}/resultview.h
  ${CMAKE_CURRENT_LIST_DIR}/searchbox.h
  ${CMAKE_CURRENT_LIST_DIR}/suralistbox.h
  ${CMAKE_CURRENT_LIST_DIR}/unit1.h
  ${CMAKE_CURRENT_LIST_DIR}/unit2.h
)
set_target_properties(windows PROPERTIES AUTOMOC ON)
target_include_directories(windows PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(windows PUBLIC app_logic skin skinpictures textcodec platform core Qt6::Widgets)

add_executable(velmira ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(velmira PRIVATE windows)

# Installation: the reader and the query tool, a desktop entry that starts the
# reader in the installed data folder, its icon (drawn by tools/skingen from the
# skin), and the data set builder with a command that fills that folder.
include(GNUInstallDirs)
install(TARGETS velmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The entry and the builder command name absolute folders, so they are written
# at install time, under the prefix given then.
install(CODE "set(VELMIRA_TEMPLATES \"${CMAKE_CURRENT_LIST_DIR}\")
set(VELMIRA_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(VELMIRA_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
  set(VELMIRA_BIN "${CMAKE_INSTALL_PREFIX}/${VELMIRA_BINDIR}")
  set(VELMIRA_DATA "${CMAKE_INSTALL_PREFIX}/${VELMIRA_DATADIR}/velmira/data")
  set(VELMIRA_DATASET "${CMAKE_INSTALL_PREFIX}/${VELMIRA_DATADIR}/velmira/tools/dataset")
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  message(STATUS "Installing: ${root}/${VELMIRA_DATADIR}/applications/velmira.desktop")
  configure_file("${VELMIRA_TEMPLATES}/velmira.desktop.in" "${root}/${VELMIRA_DATADIR}/applications/velmira.desktop" @ONLY)
  message(STATUS "Installing: ${root}/${VELMIRA_BINDIR}/velmira-data")
  configure_file("${VELMIRA_TEMPLATES}/velmira-data.in" "${root}/${VELMIRA_BINDIR}/velmira-data" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
]])
install(FILES ${PROJECT_SOURCE_DIR}/skin/pictures/velmira.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/dataset/build-data.sh ${PROJECT_SOURCE_DIR}/tools/dataset/build_data.py
        DESTINATION ${CMAKE_INSTALL_DATADIR}/velmira/tools/dataset)
install(FILES ${PROJECT_SOURCE_DIR}/tools/dataset/kelimeler.txt ${PROJECT_SOURCE_DIR}/tools/dataset/konular.txt
              ${PROJECT_SOURCE_DIR}/tools/dataset/sozluk.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/velmira/tools/dataset)
install(DIRECTORY DESTINATION ${CMAKE_INSTALL_DATADIR}/velmira/data)

# The query tool is defined later, under tools/; install it once every target exists.
function(velmira_install_query_tool)
  if(TARGET velmira-query)
    install(TARGETS velmira-query RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velmira_install_query_tool)
