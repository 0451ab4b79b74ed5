# The names of the string table's texts: a header generated from the table's name column, so each
# text id is named once, in the table, and the code uses the names. Regenerated when the table changes.
function(generate_string_ids TABLE)
    set(out ${CMAKE_BINARY_DIR}/generated/strings/StringIds.h)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DIN=${TABLE} -DOUT=${out} -P ${CMAKE_SOURCE_DIR}/cmake/StringIdsScript.cmake
        DEPENDS ${TABLE} ${CMAKE_SOURCE_DIR}/cmake/StringIdsScript.cmake
        COMMENT "Naming the string ids")
    # Everything that includes the header waits for it: the core and what links it, and the modules.
    add_custom_target(lipotrak_string_ids DEPENDS ${out})
endfunction()
