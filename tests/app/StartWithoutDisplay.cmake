# Starts PROGRAM where no display can be reached, with none named and with one that does not
# exist: it says that it needs a display and how to get one, and ends with status 1 rather than
# with Qt's advice to reinstall it and an abort.
foreach(display "" ":4093")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY --unset=XDG_SESSION_TYPE
                DISPLAY=${display} ${PROGRAM}
        RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 30)
    if(NOT result EQUAL 1)
        message(FATAL_ERROR "With DISPLAY=${display} ${PROGRAM} ended with ${result}:\n${errors}")
    endif()
    foreach(expected "${PROGRAM} needs a display" "ssh -X" "Xvfb :1 & DISPLAY=:1 ${PROGRAM}")
        string(FIND "${errors}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "With DISPLAY=${display} ${PROGRAM} did not say \"${expected}\":\n${errors}")
        endif()
    endforeach()
    string(FIND "${errors}" "Reinstalling" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "With DISPLAY=${display} ${PROGRAM} still suggests reinstalling:\n${errors}")
    endif()
endforeach()
