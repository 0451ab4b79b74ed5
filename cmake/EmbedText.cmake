# Compiles a text file into the target as a null-terminated character array named VAR,
# regenerated whenever the file changes.
function(embed_text_file TARGET FILE VAR)
    get_filename_component(name ${FILE} NAME_WE)
    set(out ${CMAKE_BINARY_DIR}/generated/embedded_${name}.cpp)
    add_custom_command(
        OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DIN=${FILE} -DOUT=${out} -DVAR=${VAR}
                -P ${CMAKE_SOURCE_DIR}/cmake/EmbedTextScript.cmake
        DEPENDS ${FILE} ${CMAKE_SOURCE_DIR}/cmake/EmbedTextScript.cmake
        COMMENT "Embedding ${name}")
    target_sources(${TARGET} PRIVATE ${out})
endfunction()
