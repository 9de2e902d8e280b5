# Writes the demo battle with vostrel-kit into a fresh WORK/game, as the
# autoplay scripts start from it. Included with KIT and WORK set.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(COMMAND "${KIT}" demo-battle game WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vostrel-kit demo-battle: status ${status}\n${err}")
endif()
