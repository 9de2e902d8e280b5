# Writes the demo battle with vostrel-kit, then plays it with vostrel-autoplay:
# twice with one seed, which must print the same game, and once with another,
# which must end in another state. Called by CTest with KIT, AUTOPLAY and WORK set.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${KIT}" demo-battle game WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vostrel-kit demo-battle: status ${status}\n${err}")
endif()

function(play result_var)
  execute_process(COMMAND "${AUTOPLAY}" game ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vostrel-autoplay game ${ARGN}: status ${status}\n${out}${err}")
  endif()
  set(${result_var} "${out}" PARENT_SCOPE)
endfunction()

function(digest_of output result_var)
  string(REGEX MATCH "\ndigest ([0-9a-f]+)\n$" found "${output}")
  if(NOT found)
    message(FATAL_ERROR "no digest at the end of the output:\n${output}")
  endif()
  set(${result_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

play(first --seed 7)
play(again --seed 7)
play(other --seed 8)

if(NOT first STREQUAL again)
  message(FATAL_ERROR "one seed played two games:\n${first}\n----\n${again}")
endif()
string(FIND "${first}" "turn 14 side 2 " last_turn)
if(last_turn EQUAL -1 OR NOT first MATCHES "\nended yes after 28 side turns at turn 15, ")
  message(FATAL_ERROR "the game did not run its 14 turns to the end:\n${first}")
endif()
digest_of("${first}" first_digest)
digest_of("${other}" other_digest)
if(first_digest STREQUAL other_digest)
  message(FATAL_ERROR "seeds 7 and 8 ended in the same state ${first_digest}")
endif()
