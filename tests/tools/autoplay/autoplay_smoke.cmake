# Writes the demo battle with vostrel-kit, then plays it with vostrel-autoplay:
# twice with one seed, which must print the same game, and once with another,
# which must end in another state; then part of the game in one process and
# the rest, resumed from its last hand-over save, in a fresh one, which must
# end as the whole game did. The same again with the computer playing the Axis
# against a side that gives no orders, and two of the computer's test games.
# Called by CTest with KIT, AUTOPLAY and WORK set.

include("${CMAKE_CURRENT_LIST_DIR}/fresh_demo_battle.cmake")

function(play_expecting expected result_var)
  execute_process(COMMAND "${AUTOPLAY}" game ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "vostrel-autoplay game ${ARGN}: status ${status}, ${expected} expected\n${out}${err}")
  endif()
  set(${result_var} "${out}" PARENT_SCOPE)
endfunction()

function(play result_var)
  play_expecting(0 out ${ARGN})
  set(${result_var} "${out}" PARENT_SCOPE)
endfunction()

function(digest_of output result_var)
  string(REGEX MATCH "\ndigest ([0-9a-f]+)\n" found "${output}")
  if(NOT found)
    message(FATAL_ERROR "no digest in the output:\n${output}")
  endif()
  set(${result_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

play(first --seed 7)
play(again --seed 7)
play(other --seed 8)

if(NOT first STREQUAL again)
  message(FATAL_ERROR "one seed played two games:\n${first}\n----\n${again}")
endif()
# The battle has 14 turns; the last line names the one the game ended in.
string(FIND "${first}" "turn 14 side 2 " last_turn)
string(FIND "${first}" "turn 15 side" past_the_end)
if(last_turn EQUAL -1 OR NOT past_the_end EQUAL -1
   OR NOT first MATCHES "\nended yes after 28 side turns in turn 14, margin -?[0-9]+\n$")
  message(FATAL_ERROR "the game did not run its 14 turns to the end:\n${first}")
endif()
digest_of("${first}" first_digest)
digest_of("${other}" other_digest)
if(first_digest STREQUAL other_digest)
  message(FATAL_ERROR "seeds 7 and 8 ended in the same state ${first_digest}")
endif()

# Nine side turns, then the ninth hand-over again from its save in a fresh
# process, whose dice start unseeded.
play_expecting(3 part --seed 7 --side-turns 9)
if(NOT part MATCHES "\nended no after 9 side turns in turn 5, ")
  message(FATAL_ERROR "the first nine side turns were not played:\n${part}")
endif()
play(resumed --seed 7 --resume TempSave)
digest_of("${resumed}" resumed_digest)
if(NOT resumed_digest STREQUAL first_digest OR NOT resumed MATCHES "\nended yes after 20 side turns in turn 14, ")
  message(FATAL_ERROR "the resumed game did not end as the whole one:\n${resumed}\n----\n${first}")
endif()

function(final_lines output result_var)
  string(REGEX MATCH "\n[^\n]+\n+digest [0-9a-f]+\nended [^\n]*\n$" found "${output}")
  if(NOT found)
    message(FATAL_ERROR "no final lines in the output:\n${output}")
  endif()
  set(${result_var} "${found}" PARENT_SCOPE)
endfunction()

set(computer_axis --computer axis --passive allied)
play(computer_first --seed 7 ${computer_axis})
play(computer_again --seed 7 ${computer_axis})
if(NOT computer_first STREQUAL computer_again)
  message(FATAL_ERROR "one seed played two computer games:\n${computer_first}\n----\n${computer_again}")
endif()
string(REGEX MATCHALL "\nturn [0-9]+ side 1 computer ticks [1-9][0-9]* moves [0-9]+ battles [0-9]+ fires [0-9]+ air strikes [0-9]+ replacements [0-9]+ detachments [0-9]+ minefields [0-9]+ strong points [0-9]+ interdictions [0-9]+( took \\[[A-Za-z0-9 .'-]+\\])*( card \\[[A-Za-z0-9 .'()/&>-]+\\])* ops " computer_turns "\n${computer_first}")
list(LENGTH computer_turns computer_turn_count)
if(NOT computer_first MATCHES "side 1 computer ticks [0-9]+ moves [1-9]" OR NOT computer_first MATCHES " air strikes [1-9]"
   OR NOT computer_first MATCHES " card \\[Corps Barrage \\(Artillery Script\\)\\]")
  message(FATAL_ERROR "the computer's Axis did not move its units, spend its air strikes and play its cards:\n${computer_first}")
endif()
if(NOT computer_turn_count EQUAL 14 OR NOT computer_first MATCHES "\nended yes after 28 side turns in turn 14, ")
  message(FATAL_ERROR "the computer did not play the 14 Axis turns to the end:\n${computer_first}")
endif()
# Resumed from the computer's own hand-over, the ninth side turn.
play_expecting(3 computer_part --seed 7 ${computer_axis} --side-turns 9)
play(computer_resumed --seed 7 ${computer_axis} --resume TempSave)
final_lines("${computer_first}" computer_end)
final_lines("${computer_resumed}" computer_resumed_end)
string(REPLACE "after 28 side turns" "after 20 side turns" computer_end_from_nine "${computer_end}")
if(NOT computer_resumed_end STREQUAL computer_end_from_nine)
  message(FATAL_ERROR "the resumed computer game did not end as the whole one:\n${computer_resumed}\n----\n${computer_first}")
endif()

play(test_games --seed 7 --computer both --test-games 2)
file(READ "${WORK}/game/SaveGame/Results.txt" results)
string(REGEX MATCHALL "\nGame Number [0-9]+ " game_blocks "${results}")
if(NOT test_games MATCHES "\ntest games 2 of 2: " OR NOT game_blocks STREQUAL "\nGame Number 1 ;\nGame Number 2 "
   OR NOT EXISTS "${WORK}/game/SaveGame/AI_TestResult_02.sav")
  message(FATAL_ERROR "two test games were not played and written:\n${test_games}\n----\n${results}")
endif()

play_expecting(1 missing --seed 7 --resume NoSuchSave)
play_expecting(2 no_turns --seed 7 --side-turns 0)
