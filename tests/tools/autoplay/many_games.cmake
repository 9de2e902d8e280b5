# Writes the demo battle with vostrel-kit, then plays GAMES games of the
# computer's configurations in turn on SCENARIO with vostrel-autoplay: every
# one must end, no computer turn hanging. scripts/many-games plays a thousand.
# Called by CTest with KIT, AUTOPLAY, WORK, SCENARIO and GAMES set.

include("${CMAKE_CURRENT_LIST_DIR}/fresh_demo_battle.cmake")

execute_process(COMMAND "${AUTOPLAY}" game --scenario "${SCENARIO}" --many-games "${GAMES}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\nmany games: ${GAMES} played, ${GAMES} ended, 0 with a computer turn")
  message(FATAL_ERROR "vostrel-autoplay --many-games ${GAMES}: status ${status}\n${out}${err}")
endif()
