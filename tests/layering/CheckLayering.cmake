# Checks that the includes of the sources point one way:
#  - nothing outside src/app, the command-line tools in tools/ included, includes the frame's
#    headers ("app/...");
#  - src/gui, below every window, includes none of the windows' folders;
#  - a core module includes only the core modules that the table CORE_EDGES allows it;
#  - no source of the core library, nor any project header it includes, includes a Qt header;
#  - every folder of src/ not named qt is core: none of its files uses Qt (a Qt header, a header
#    of a qt/ folder or a declared Qt class).
# Run with -DROOT=<folder holding src/ and tools/> -DCORE_SOURCES=<the core's sources, separated by |>
# -DCORE_EDGES=<the table of allowed edges between core modules>.
# Every offence is listed with what to do about it; the run fails when there is any.

cmake_minimum_required(VERSION 3.25)

set(INCLUDE_LINE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(QT_HEADER "^(Qt[A-Za-z]*/)?Q[A-Za-z]")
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

# The table: "module: the modules it may include", each naming only modules on lines above it.
# Sets ALLOWED_<module> for each module.
get_filename_component(repository "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
file(RELATIVE_PATH edges_shown "${repository}" "${CORE_EDGES}")
set(table_offences)
set(listed_modules)
file(STRINGS "${CORE_EDGES}" table_lines REGEX "^[a-z]")
foreach(line IN LISTS table_lines)
    if(NOT line MATCHES "^([a-z]+):(.*)$")
        message(FATAL_ERROR "${edges_shown}: \"${line}\" is not \"module: modules it may include\"")
    endif()
    set(module "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "[a-z]+" allowed "${CMAKE_MATCH_2}")
    foreach(dependency IN LISTS allowed)
        if(NOT dependency IN_LIST listed_modules)
            list(APPEND table_offences "${edges_shown} lets ${module} include ${dependency}, which is not on a line above it: list the modules from the bottom layer up, so that no two include each other")
        endif()
    endforeach()
    set(ALLOWED_${module} "${allowed}")
    list(APPEND listed_modules "${module}")
endforeach()

set(offences)
set(edge_offences)
# Files of core folders that use Qt, and how: "file|what it uses".
set(qt_uses)

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp" "${ROOT}/tools/*.h"
     "${ROOT}/tools/*.cpp")
foreach(source IN LISTS sources)
    set(core_module)
    if(NOT source MATCHES "/qt/" AND source MATCHES "^src/([^/]+)/")
        set(core_module "${CMAKE_MATCH_1}")
        file(STRINGS "${ROOT}/${source}" declarations REGEX "^[ \t]*class[ \t]+Q[A-Z][A-Za-z]*[ \t]*;")
        if(declarations MATCHES "class[ \t]+(Q[A-Za-z]*)")
            list(APPEND qt_uses "${source}|the Qt class ${CMAKE_MATCH_1}")
        endif()
    endif()
    read_includes("${ROOT}/${source}" includes)
    foreach(included IN LISTS includes)
        if(included MATCHES "^app/" AND NOT source MATCHES "^src/app/")
            list(APPEND offences "${source} includes the frame's ${included}: reach the frame through an interface of src/gui")
            continue()
        endif()
        if(source MATCHES "^src/gui/")
            string(REGEX MATCH "^[^/]+" folder "${included}")
            if(folder IN_LIST WINDOW_FOLDERS)
                list(APPEND offences "${source} (shared by the windows) includes ${included}: move what the windows share into src/gui")
                continue()
            endif()
        endif()
        if(NOT core_module)
            continue()
        endif()
        if(included MATCHES "${QT_HEADER}")
            list(APPEND qt_uses "${source}|the Qt header ${included}")
        elseif(included MATCHES "^[^/]+/(.*/)?qt/")
            list(APPEND qt_uses "${source}|the Qt layer's ${included}")
        elseif(included MATCHES "^([^/]+)/")
            set(included_module "${CMAKE_MATCH_1}")
            if(IS_DIRECTORY "${ROOT}/src/${included_module}" AND NOT included_module STREQUAL core_module
               AND NOT included_module IN_LIST ALLOWED_${core_module})
                list(APPEND edge_offences "${source} includes ${included}, but ${edges_shown} does not let ${core_module} include ${included_module}: include only the modules of its line, or add ${included_module} there if the edge is meant")
            endif()
        endif()
    endforeach()
endforeach()

# The core's sources and, transitively, the project headers they include.
string(REPLACE "|" ";" pending "${CORE_SOURCES}")
list(FILTER pending INCLUDE REGEX "^${ROOT}/src/")
set(seen)
set(qt_in_core)
while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST seen)
        continue()
    endif()
    list(APPEND seen "${file}")
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    read_includes("${file}" includes)
    foreach(included IN LISTS includes)
        if(included MATCHES "${QT_HEADER}")
            list(APPEND offences "${shown} is in the core and includes the Qt header ${included}: the core library is plain C++, so move the Qt code into a qt/ folder")
            list(APPEND qt_in_core "${shown}")
        elseif(EXISTS "${ROOT}/src/${included}")
            list(APPEND pending "${ROOT}/src/${included}")
        endif()
    endforeach()
endwhile()

# Qt in a core folder, once for each file the core library's sources have not shown already.
foreach(use IN LISTS qt_uses)
    string(REPLACE "|" ";" use "${use}")
    list(GET use 0 source)
    list(GET use 1 what)
    if(NOT source IN_LIST qt_in_core)
        list(APPEND qt_in_core "${source}")
        string(REGEX REPLACE "^(src/[^/]+)/(.*)$" "\\1/qt/\\2" destination "${source}")
        string(REGEX REPLACE "/[^/]+$" "" folder "${source}")
        list(APPEND offences "${source} uses ${what}, but ${folder} is a core folder: move the file to ${destination}")
    endif()
endforeach()

list(APPEND offences ${edge_offences} ${table_offences})
if(offences)
    list(JOIN offences "\n  " listed)
    message(FATAL_ERROR "Includes against the layers:\n  ${listed}")
endif()
list(LENGTH seen nCoreFiles)
list(LENGTH listed_modules nModules)
message(STATUS "Layers kept; ${nCoreFiles} core files and their includes read, ${nModules} core modules in order")
