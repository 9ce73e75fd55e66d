# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The JPEG picture object, window shapes and message boxes over Qt Widgets and libjpeg.
add_library(platform STATIC
  messageboxes.cpp
  messageboxes.h
  tjpegimage.cpp
  tjpegimage.h
  windowshape.cpp
  windowshape.h
)
target_include_directories(platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(platform PUBLIC core textcodec Qt6::Widgets JPEG::JPEG)
