# Runs the layering check on a fixture tree that breaks the layers; passes only when the
# check fails and its output holds every line of the tree's expected.txt.
#   cmake -DCHECK=<CheckLayers.cmake> -DTABLE=<layers table> -DCASE=<fixture tree> -P ExpectLayerFailure.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${CASE} -DTABLE=${TABLE} -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(output "${output}${errors}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed ${CASE}, which breaks the layers:\n${output}")
endif()
file(STRINGS ${CASE}/expected.txt expected)
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say\n${line}\nIt said:\n${output}")
  endif()
endforeach()
message(STATUS "the check failed on ${CASE} as expected")
