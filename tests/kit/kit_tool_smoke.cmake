# Runs vostrel-kit from the command line: the usage, the demo battle, and a
# game folder that cannot be made. Called by CTest with TOOL and WORK set.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/not-a-folder" "a file where the game folder should be")

function(run_tool expected_status)
  execute_process(COMMAND "${TOOL}" ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "vostrel-kit ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(tool_output "${out}" PARENT_SCOPE)
endfunction()

run_tool(2)
run_tool(2 demo-battle)
run_tool(2 unknown-command game)
run_tool(1 demo-battle not-a-folder)
run_tool(0 demo-battle game)
foreach(file "Scenarios/Brenndorf/ScenarioPicts.qvr" "Scenarios/Brenndorf/ScenarioData.tev"
             "Scenarios/Brenndorf/Bridgehead/ScenarioData.tev" "Scenarios/Brenndorf/Demo_Axis.ai")
  string(FIND "${tool_output}" "${file}\n" at)
  if(at EQUAL -1 OR NOT EXISTS "${WORK}/game/${file}")
    message(FATAL_ERROR "${file} not written or not reported:\n${tool_output}")
  endif()
endforeach()
