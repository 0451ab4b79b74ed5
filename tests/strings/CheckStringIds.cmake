# Checks that the code names each text id only through the string table's name column, so that every
# id it uses is one the table has:
#  - no source defines an IDS_ name of its own;
#  - no source of the program or its tools loads a text by a number written in the call.
# Run with -DROOT=<folder holding src/, tools/, tests/, bench/ and fuzz/>. Fixtures are not read.

cmake_minimum_required(VERSION 3.25)

set(OWN_NAME "constexpr[^=;(]*[ \t](IDS_[A-Z0-9_]+)[ \t]*=")
set(NUMBERED_TEXT "(LoadString|LoadQString|FormatString|HasString)[(][ \t]*([0-9]+)")

set(offences)
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h"
     "${ROOT}/tools/*.cpp" "${ROOT}/tests/*.h" "${ROOT}/tests/*.cpp" "${ROOT}/bench/*.h" "${ROOT}/bench/*.cpp"
     "${ROOT}/fuzz/*.h" "${ROOT}/fuzz/*.cpp")
list(FILTER sources EXCLUDE REGEX "/fixture/")
foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" definitions REGEX "${OWN_NAME}")
    foreach(definition IN LISTS definitions)
        string(REGEX MATCH "${OWN_NAME}" matched "${definition}")
        list(APPEND offences "${source} defines ${CMAKE_MATCH_1} itself: give the text that name in the name column of resources/strings.tsv instead")
    endforeach()
    # The string table's own tests look texts up by the numbers they are known by.
    if(source MATCHES "^tests/")
        continue()
    endif()
    file(STRINGS "${ROOT}/${source}" calls REGEX "${NUMBERED_TEXT}")
    foreach(call IN LISTS calls)
        string(REGEX MATCH "${NUMBERED_TEXT}" matched "${call}")
        list(APPEND offences "${source} loads the text ${CMAKE_MATCH_2} by its number: name it in resources/strings.tsv and use the name")
    endforeach()
endforeach()

if(offences)
    list(JOIN offences "\n  " listed)
    message(FATAL_ERROR "Text ids not named in the string table:\n  ${listed}")
endif()
list(LENGTH sources nSources)
message(STATUS "Every text id named in the string table; ${nSources} sources read")
