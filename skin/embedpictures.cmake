# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DOUTPUT=file.cpp -DFOLDER=dir -DPICTURES=a.jpg;b.jpg -P embedpictures.cmake
# Writes each picture as a byte array in its stored form: the JPEG byte count as
# 32-bit little-endian, then the JPEG bytes.
set(body "// Generated from skin/pictures by embedpictures.cmake; do not edit.\n")
string(APPEND body "#include \"skin/skinpictures.h\"\n\nnamespace velmira {\nnamespace {\n")
set(table "")
set(index 0)
foreach(picture ${PICTURES})
  file(READ ${FOLDER}/${picture} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  math(EXPR b0 "${size} & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b1 "(${size} >> 8) & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b2 "(${size} >> 16) & 255" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR b3 "(${size} >> 24) & 255" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  math(EXPR total "${size} + 4")
  string(APPEND body "const unsigned char kBlob${index}[${total}] = {\n${b0},${b1},${b2},${b3},\n${bytes}};\n")
  string(APPEND table "    {\"${picture}\", {reinterpret_cast<const char*>(kBlob${index}), ${total}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "\n} // namespace\n\nconst std::array<SkinBlob, kSkinBlobCount> kSkinBlobs{{\n${table}}};\n\n} // namespace velmira\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
