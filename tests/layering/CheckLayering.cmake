# Checks that the includes of the sources point one way:
#  - nothing outside src/app, the command-line tools in tools/ included, includes the frame's
#    headers ("app/...");
#  - src/gui, below every window, includes none of the windows' folders;
#  - no source of the core library, nor any project header it includes, includes a Qt header.
# Run with -DROOT=<folder holding src/ and tools/> -DCORE_SOURCES=<the core's sources, separated by |>.
# Every offence is listed; the run fails when there is any.

cmake_minimum_required(VERSION 3.25)

set(INCLUDE_LINE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(WINDOW_FOLDERS app view calculators summary menugen analysis pyramid)

# The project headers and system headers that FILE includes, as written.
function(read_includes FILE OUT_VAR)
    file(STRINGS "${FILE}" lines REGEX "${INCLUDE_LINE}")
    set(includes)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "${INCLUDE_LINE}.*" "\\1" included "${line}")
        list(APPEND includes "${included}")
    endforeach()
    set(${OUT_VAR} "${includes}" PARENT_SCOPE)
endfunction()

set(offences)

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h"
     "${ROOT}/tools/*.cpp")
foreach(source IN LISTS sources)
    if(source MATCHES "^src/app/")
        continue()
    endif()
    read_includes("${ROOT}/${source}" includes)
    foreach(included IN LISTS includes)
        if(included MATCHES "^app/")
            list(APPEND offences "${source} includes the frame's ${included}")
        endif()
        if(source MATCHES "^src/gui/")
            foreach(folder IN LISTS WINDOW_FOLDERS)
                if(included MATCHES "^${folder}/")
                    list(APPEND offences "${source} (shared by the windows) includes ${included}")
                endif()
            endforeach()
        endif()
    endforeach()
endforeach()

# The core's sources and, transitively, the project headers they include.
string(REPLACE "|" ";" pending "${CORE_SOURCES}")
list(FILTER pending INCLUDE REGEX "^${ROOT}/src/")
set(seen)
while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST seen)
        continue()
    endif()
    list(APPEND seen "${file}")
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    read_includes("${file}" includes)
    foreach(included IN LISTS includes)
        if(included MATCHES "^(Qt[A-Za-z]*/)?Q[A-Za-z]")
            list(APPEND offences "${shown} is in the core and includes the Qt header ${included}")
        elseif(EXISTS "${ROOT}/src/${included}")
            list(APPEND pending "${ROOT}/src/${included}")
        endif()
    endforeach()
endwhile()

if(offences)
    list(JOIN offences "\n  " listed)
    message(FATAL_ERROR "Includes against the layers:\n  ${listed}")
endif()
list(LENGTH seen nCoreFiles)
message(STATUS "Layers kept; ${nCoreFiles} core files and their includes read")
