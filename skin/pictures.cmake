# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The skin pictures of both windows, packaged into the program in their stored
# form (a 32-bit little-endian count, then the JPEG bytes), each with its twin
# drawn at twice the size ("name@2x.jpg") for screens that scale. The pictures in
# pictures/ are made by tools/skingen and committed, so a build never redraws them.
set(skin_pictures_1x
  main-background.jpg sureler-up.jpg sureler-down.jpg kelimeler-up.jpg kelimeler-down.jpg
  konular-up.jpg konular-down.jpg close-up.jpg close-down.jpg plate.jpg sozluk-up.jpg
  sozluk-down.jpg ara-up.jpg ara-down.jpg dictionary-background.jpg)
set(VELMIRA_SKIN_PICTURES ${skin_pictures_1x})
foreach(picture ${skin_pictures_1x})
  string(REGEX REPLACE "\\.jpg$" "@2x.jpg" twin ${picture})
  list(APPEND VELMIRA_SKIN_PICTURES ${twin})
endforeach()
set(skin_picture_files "")
foreach(picture ${VELMIRA_SKIN_PICTURES})
  list(APPEND skin_picture_files ${CMAKE_CURRENT_LIST_DIR}/pictures/${picture})
endforeach()
set(skin_pictures_cpp ${CMAKE_CURRENT_BINARY_DIR}/skinpictures_data.cpp)
add_custom_command(
  OUTPUT ${skin_pictures_cpp}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${skin_pictures_cpp} -DFOLDER=${CMAKE_CURRENT_LIST_DIR}/pictures
          "-DPICTURES=${VELMIRA_SKIN_PICTURES}" -P ${CMAKE_CURRENT_LIST_DIR}/embedpictures.cmake
  DEPENDS ${skin_picture_files} ${CMAKE_CURRENT_LIST_DIR}/embedpictures.cmake
  COMMENT "Packaging the skin pictures"
  VERBATIM)
add_library(skinpictures STATIC
  ${CMAKE_CURRENT_LIST_DIR}/skinpictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skinpictures.h
  ${skin_pictures_cpp})
target_include_directories(skinpictures PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
