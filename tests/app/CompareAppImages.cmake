# Draws the program's images again with SCRIPT (resources/art/make_images.py) into WORK and compares
# each of them byte for byte with the committed file of the same name under ROOT/resources.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed")
endif()
file(GLOB_RECURSE drawn RELATIVE ${WORK} ${WORK}/*)
if(NOT drawn)
    message(FATAL_ERROR "${SCRIPT} drew nothing")
endif()
foreach(name ${drawn})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${ROOT}/resources/${name}
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "resources/${name} is not what resources/art/make_images.py draws: "
                            "run the script and commit both together")
    endif()
endforeach()
