# Writes the bytes of IN as a C array VAR into OUT (hex character literals, so any content is safe,
# UTF-8 included).
file(READ ${IN} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
set(literal "'[^']+',")
string(REGEX REPLACE "(${literal}${literal}${literal}${literal}${literal}${literal}${literal}${literal}${literal}${literal}${literal}${literal})"
       "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\nextern const char ${VAR}[];\nconst char ${VAR}[] = {\n${bytes}'\\0'};\n")
