# Draws the program's images again with SCRIPT (resources/art/make_images.py) into WORK and compares
# them byte for byte with the committed PNG files under ROOT.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${WORK} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} failed")
endif()
foreach(name toolbar.png program-icon.png culino-icon.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${ROOT}/resources/${name}
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "resources/${name} is not what resources/art/make_images.py draws: "
                            "run the script and commit both together")
    endif()
endforeach()
