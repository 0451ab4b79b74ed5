# The parts of the program that need a Qt library its start does not (Qt Charts, Qt Print Support,
# Qt Network) are shared libraries of their own, loaded the first time they are used
# (src/app/qt/ProgramModules.h). A module holds only its own code and calls into the program for the
# rest: the programs that load modules hold the whole of the program's code and export it.

# A module of the program from its sources; it links the Qt libraries it alone needs.
function(add_lipotrak_module name)
    add_library(${name} SHARED ${ARGN})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    add_dependencies(${name} lipotrak_string_ids)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    install(TARGETS ${name} LIBRARY DESTINATION ${LIPOTRAK_MODULE_FOLDER})
    set_property(GLOBAL APPEND PROPERTY LIPOTRAK_MODULES ${name})
endfunction()

# An executable that runs the program's code and may load its modules (the program, the test
# suites, the benchmarks): it links all of the program's libraries whole, whatever it uses itself,
# and exports their symbols for the modules.
function(link_lipotrak_program target)
    target_link_libraries(${target} PRIVATE lipotrak_gui)
    foreach(library lipotrak_gui lipotrak_report lipotrak_core)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
    set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()
