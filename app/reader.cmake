# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The reader program's start-up: command line, data folder, version and its
# desktop identity with the window icon built in from the icon set.
if(NOT TARGET velmira)
  return()
endif()
target_sources(velmira PRIVATE ${CMAKE_CURRENT_LIST_DIR}/readerdesktop.cpp)
target_link_libraries(velmira PRIVATE reader_startup velmira_version)
# The icons are drawn by the build (desktop/CMakeLists.txt).
set(reader_icons "")
foreach(size 16 22 24 32 48 64 128 256)
  set(icon ${PROJECT_BINARY_DIR}/desktop/icons/hicolor/${size}x${size}/apps/${VELMIRA_APP_ID}.png)
  set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS ${size}.png GENERATED TRUE)
  list(APPEND reader_icons ${icon})
endforeach()
qt_add_resources(velmira reader_icons PREFIX /velmira/icons FILES ${reader_icons})
add_dependencies(velmira icons)
