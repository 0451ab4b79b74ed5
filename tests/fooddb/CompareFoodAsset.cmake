# Regenerates the food asset and its provenance table from the sources under ROOT into WORK with TOOL
# (make-food-asset) and compares both byte for byte with the committed files.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} --root ${ROOT} --output ${WORK}/foods.tsv --provenance ${WORK}/provenance.tsv
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make-food-asset refused the sources under ${ROOT}/tools/foodtable")
endif()
foreach(committed resources/foods.tsv tools/foodtable/provenance.tsv)
    get_filename_component(name ${committed} NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name} ${ROOT}/${committed}
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${committed} is not what make-food-asset generates from tools/foodtable: "
                            "regenerate it with the food-asset target and commit both together")
    endif()
endforeach()
