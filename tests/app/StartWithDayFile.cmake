# Starts PROGRAM with the day file DAY as a second start of the program does, on the offscreen
# platform with the person's data of SETTINGS: it loads its open-request module to hand the day to
# a running program, finds none (its runtime folder is a fresh one in WORK), opens the day itself and
# ends after painting it. Fails when the program fails or says that it could not load a module.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(COPY_FILE ${SETTINGS} ${WORK}/TALLY.INI)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LIPOTRAK_NO_REGISTER QT_QPA_PLATFORM=offscreen
            LIPOTRAK_EXIT_AFTER_FIRST_PAINT=1 TALLY_INI=${WORK}/TALLY.INI XDG_RUNTIME_DIR=${WORK}/runtime
            XDG_DATA_HOME=${WORK}/data ${PROGRAM} ${DAY}
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET TIMEOUT 30)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${DAY} ended with ${result}:\n${errors}")
endif()
string(FIND "${errors}" "could not be loaded" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} did not load its module:\n${errors}")
endif()
