# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation of the programs and of the data set builder. Every user builds
# the data set for themselves with velmira-data; nothing under the prefix is
# written after installation. The desktop entry, metainfo and icons are in
# desktop/, the manual pages in man/.
include(GNUInstallDirs)
if(TARGET velmira)
  install(TARGETS velmira RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# velmira-data finds the builder beside itself, so the installed tree can move.
set(VELMIRA_DATASET_DIR ${CMAKE_INSTALL_DATADIR}/velmira/tools/dataset)
file(RELATIVE_PATH VELMIRA_DATASET_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${VELMIRA_DATASET_DIR})
set(VELMIRA_VERSION ${PROJECT_VERSION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/velmira-data.in ${PROJECT_BINARY_DIR}/install/velmira-data @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(PROGRAMS ${PROJECT_BINARY_DIR}/install/velmira-data DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/dataset/build-data.sh ${PROJECT_SOURCE_DIR}/tools/dataset/build_data.py
        DESTINATION ${VELMIRA_DATASET_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/tools/dataset/kelimeler.txt
              ${PROJECT_SOURCE_DIR}/tools/dataset/konular.txt ${PROJECT_SOURCE_DIR}/tools/dataset/sozluk.txt
        DESTINATION ${VELMIRA_DATASET_DIR})

# The query tool is defined later, under tools/; install it once every target exists.
function(velmira_install_query_tool)
  if(TARGET velmira-query)
    install(TARGETS velmira-query RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velmira_install_query_tool)
