# Writes a C++ source holding the bytes of a file as an array.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=Name -P EmbedBytes.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT} by EmbedBytes.cmake; do not edit.\n"
  "#include \"EmbeddedData.h\"\n\n"
  "namespace karvelin::assets::embedded {\n\n"
  "const std::uint8_t ${SYMBOL}[] = {\n${bytes}};\n"
  "const std::size_t ${SYMBOL}Size = sizeof ${SYMBOL};\n\n"
  "}  // namespace karvelin::assets::embedded\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
