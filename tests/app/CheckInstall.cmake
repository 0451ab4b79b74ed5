# Installs the build BUILD into the fresh prefix WORK and checks that the programs, their modules, the
# help page, a manual page and the desktop files are in place (the package's checks look at each of
# them), and that the installed program loads a module (START_WITH_DAY_FILE with DAY and SETTINGS).
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
    OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(installed bin/tally bin/tally-report bin/tally-menu share/lipotrak-counter/tally.html
                  share/applications/io.github.lipotrak.Counter.desktop share/mime/packages/lipotrak-dwdmy.xml
                  share/metainfo/io.github.lipotrak.Counter.metainfo.xml
                  share/icons/hicolor/32x32/apps/lipotrak-counter.png share/man/man1/tally.1.gz
                  lib/lipotrak-counter/liblipotrak-summary.so lib/lipotrak-counter/liblipotrak-printing.so
                  lib/lipotrak-counter/liblipotrak-open-requests.so)
    if(NOT EXISTS ${WORK}/${installed})
        message(FATAL_ERROR "${installed} is not installed")
    endif()
endforeach()

set(PROGRAM ${WORK}/bin/tally)
set(WORK ${WORK}/start-with-day)
include(${START_WITH_DAY_FILE})
