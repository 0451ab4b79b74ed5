# Runs clang-format over the C++ sources of src/, tests/, tools/, bench/ and fuzz/ without changing
# them, and fails on the first file it would change. Run with -DROOT=<source tree> -DCLANG_FORMAT=<program>.

cmake_minimum_required(VERSION 3.25)

if(NOT CLANG_FORMAT)
    message(FATAL_ERROR "clang-format is not installed: make deps installs it")
endif()
set(folders src tests tools bench fuzz)
list(TRANSFORM folders PREPEND "${ROOT}/")
set(patterns)
foreach(folder IN LISTS folders)
    list(APPEND patterns "${folder}/*.cpp" "${folder}/*.h")
endforeach()
file(GLOB_RECURSE sources ${patterns})
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run -Werror ${sources} WORKING_DIRECTORY ${ROOT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Sources that clang-format would change (above): run make format")
endif()
list(LENGTH sources nSources)
message(STATUS "${nSources} sources as clang-format writes them")
