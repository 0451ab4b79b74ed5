# Turns the scdoc page IN into the manual page OUT and OUT.gz (gzip -9n, no name or time in its
# header, as Debian installs manual pages). scdoc dates the page by SOURCE_DATE_EPOCH, set to EPOCH,
# the release's day, so the page does not change with the day of the build.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "scdoc could not read ${IN}")
endif()
execute_process(COMMAND ${GZIP} -9nkf ${OUT} COMMAND_ERROR_IS_FATAL ANY)
