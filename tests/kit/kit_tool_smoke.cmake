# Runs vostrel-kit from the command line: the usage, the demo battle and its
# repair, which keeps a file someone changed or a folder in a file's place,
# the whole game folder and its repair, a game folder that cannot be made, and
# a game folder whose name holds a backslash. Called by CTest with TOOL
# and WORK set.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/not-a-folder" "a file where the game folder should be")
# A folder where the battle's hex map file should go.
file(MAKE_DIRECTORY "${WORK}/blocked/Scenarios/Brenndorf/terrain.tev")

function(run_tool expected_status)
  execute_process(COMMAND "${TOOL}" ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "vostrel-kit ${ARGN}: status ${status}, expected ${expected_status}\n${out}${err}")
  endif()
  set(tool_output "${out}" PARENT_SCOPE)
  set(tool_error "${err}" PARENT_SCOPE)
endfunction()

run_tool(2)
run_tool(2 demo-battle)
run_tool(2 unknown-command game)
run_tool(2 game-folder --help)
run_tool(2 demo-battle -x)
if(EXISTS "${WORK}/--help" OR EXISTS "${WORK}/-x")
  message(FATAL_ERROR "an option was taken for a game folder")
endif()
run_tool(1 demo-battle not-a-folder)
run_tool(0 demo-battle game)
foreach(file "Scenarios/Brenndorf/ScenarioPicts.qvr" "Scenarios/Brenndorf/ScenarioData.tev"
             "Scenarios/Brenndorf/Bridgehead/ScenarioData.tev" "Scenarios/Brenndorf/Demo_Axis.ai")
  string(FIND "${tool_output}" "${file}\n" at)
  if(at EQUAL -1 OR NOT EXISTS "${WORK}/game/${file}")
    message(FATAL_ERROR "${file} not written or not reported:\n${tool_output}")
  endif()
endforeach()

# Run again on the written folder, the battle writes back only what is
# missing and keeps a picture archive someone replaced, naming it; it lists
# nothing else of the folder.
file(WRITE "${WORK}/game/Scenarios/Brenndorf/ScenarioPicts.qvr" "the designer's own pictures")
file(REMOVE "${WORK}/game/Scenarios/Brenndorf/Demo_Axis.ai")
run_tool(0 demo-battle game)
file(READ "${WORK}/game/Scenarios/Brenndorf/ScenarioPicts.qvr" kept_pictures)
if(NOT kept_pictures STREQUAL "the designer's own pictures")
  message(FATAL_ERROR "demo-battle overwrote a file someone changed")
endif()
string(REGEX MATCH "^Scenarios/Brenndorf/Demo_Axis\\.ai\nkept as yours: Scenarios/Brenndorf/ScenarioPicts\\.qvr\n[^\n]+\n$"
       repair_listing "${tool_output}")
if(NOT repair_listing OR NOT EXISTS "${WORK}/game/Scenarios/Brenndorf/Demo_Axis.ai")
  message(FATAL_ERROR "demo-battle did not write back the lost file alone and name the kept one:\n${tool_output}")
endif()

# What stands where a file of the kit belongs is someone's: a folder there is
# kept and named, as a changed file is, and the rest is written.
run_tool(0 demo-battle blocked)
string(FIND "${tool_output}" "kept as yours: Scenarios/Brenndorf/terrain.tev\n" kept_at)
if(kept_at EQUAL -1 OR NOT IS_DIRECTORY "${WORK}/blocked/Scenarios/Brenndorf/terrain.tev"
   OR NOT EXISTS "${WORK}/blocked/Scenarios/Brenndorf/newunits.tev")
  message(FATAL_ERROR "the folder in the file's place was not kept and named:\n${tool_output}${tool_error}")
endif()

run_tool(0 demo-battle "back\\slash")
if(NOT EXISTS "${WORK}/back\\slash/Scenarios/Brenndorf/Bridgehead/ScenarioData.tev" OR EXISTS "${WORK}/back")
  message(FATAL_ERROR "the game folder \"back\\slash\" was not used as given")
endif()

run_tool(0 game-folder whole)
foreach(file "TEV_Editor.qvg" "TEVI_Editor.qvi" "Splash.bmp" "Picts.qvr" "Views.qvr" "Backgrounds.qvr"
             "EditorPicts.qvr" "GamePicts.qvr" "StandardSplash.qvr" "Scenarios/Brenndorf/ScenarioData.tev"
             "Scenarios/Brenndorf/BriefingPicts.qvr" "Tutorial/ScenarioData.tev" "Tutorial/Lesson 1.les"
             "Manuals/CreditsData.cdt" "Docs/News.html" "Docs/About.html")
  if(NOT EXISTS "${WORK}/whole/${file}")
    message(FATAL_ERROR "game-folder did not write ${file}:\n${tool_output}${tool_error}")
  endif()
endforeach()
# A whole, current folder is left alone; a lost archive is written back alone.
run_tool(0 game-folder whole)
if(NOT tool_output STREQUAL "")
  message(FATAL_ERROR "game-folder wrote into a whole folder:\n${tool_output}")
endif()
file(REMOVE "${WORK}/whole/Views.qvr")
run_tool(0 game-folder whole)
if(NOT tool_output STREQUAL "Views.qvr\n" OR NOT EXISTS "${WORK}/whole/Views.qvr")
  message(FATAL_ERROR "game-folder did not write back the lost archive alone:\n${tool_output}")
endif()
run_tool(1 game-folder not-a-folder)
