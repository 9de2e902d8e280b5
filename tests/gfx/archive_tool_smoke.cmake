# Runs vostrel-archive from the command line through create, add, replace,
# list, extract and delete. Called by CTest with TOOL and WORK set.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/art" "${WORK}/out" "${WORK}/data")
file(WRITE "${WORK}/art/unit.bmp" "unit picture bytes")
file(WRITE "${WORK}/notes.txt" "line one\r\nline two\r\n")

function(run_tool expected_status)
  execute_process(COMMAND "${TOOL}" ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "vostrel-archive ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(tool_output "${out}" PARENT_SCOPE)
  set(tool_errors "${err}" PARENT_SCOPE)
endfunction()

function(expect_equal actual expected what)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: got [${actual}], expected [${expected}]")
  endif()
endfunction()

run_tool(0 create data/Game.qvr)
run_tool(1 create data/Game.qvr)
# A failure names the archive error code, its meaning and the system's reason.
if(NOT tool_errors MATCHES "^vostrel-archive: cannot create 'data/Game.qvr': error 3001 \\([^)]+\\): File exists\n$")
  message(FATAL_ERROR "create over an existing archive reported [${tool_errors}]")
endif()
run_tool(0 add data/Game.qvr art/unit.bmp)
run_tool(0 add data/Game.qvr notes.txt --kind 1 --scramble --checksum)
run_tool(1 replace data/Game.qvr art/other.bmp)
# An entry of the same name made from another file is not replaced by it.
file(WRITE "${WORK}/unit.bmp" "another unit picture")
run_tool(1 replace data/Game.qvr unit.bmp)
file(WRITE "${WORK}/art/unit.bmp" "new picture")
run_tool(0 replace data/Game.qvr art/unit.bmp --kind 3)
run_tool(0 list data/Game.qvr)
expect_equal("${tool_output}" "unit.bmp\t11\t3\nnotes.txt\t20\t1\n" "listing")

run_tool(0 extract data/Game.qvr out)
foreach(pair "art/unit.bmp;out/unit.bmp" "notes.txt;out/notes.txt")
  list(GET pair 0 original)
  list(GET pair 1 extracted)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/${original}" "${WORK}/${extracted}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${extracted} differs from ${original}")
  endif()
endforeach()

run_tool(0 delete data/Game.qvr unit.bmp)
run_tool(1 delete data/Game.qvr unit.bmp)
run_tool(0 list data/Game.qvr)
expect_equal("${tool_output}" "notes.txt\t20\t1\n" "listing after delete")
run_tool(2 list)
