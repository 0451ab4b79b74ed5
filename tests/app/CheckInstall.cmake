# Installs the build BUILD into the fresh prefix WORK and checks that the programs, their modules, the
# help page and the desktop files of day files are in place, the desktop entry naming the installed
# program, and that the installed program loads a module (START_WITH_DAY_FILE with DAY and SETTINGS).
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
    OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(installed bin/tally bin/tally-report bin/tally-menu share/lipotrak-counter/tally.html share/applications/lipotrak-counter.desktop
                  share/mime/packages/lipotrak-dwdmy.xml share/icons/hicolor/32x32/apps/lipotrak-counter.png
                  lib/lipotrak-counter/liblipotrak-summary.so lib/lipotrak-counter/liblipotrak-printing.so
                  lib/lipotrak-counter/liblipotrak-open-requests.so)
    if(NOT EXISTS ${WORK}/${installed})
        message(FATAL_ERROR "${installed} is not installed")
    endif()
endforeach()
file(READ ${WORK}/share/applications/lipotrak-counter.desktop entry)
string(FIND "${entry}" "\nExec=\"${WORK}/bin/tally\" %f\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry does not start the installed program:\n${entry}")
endif()
file(READ ${WORK}/share/mime/packages/lipotrak-dwdmy.xml package)
string(FIND "${package}" "<glob pattern=\"*.dmy\"/>" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the MIME package does not claim *.dmy:\n${package}")
endif()

set(PROGRAM ${WORK}/bin/tally)
set(WORK ${WORK}/start-with-day)
include(${START_WITH_DAY_FILE})
