# One static library per source folder, one test executable per library.

function(vostrel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    # A folder whose first sources are still to come.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

function(vostrel_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} vostrel_test_support GTest::gtest GTest::gtest_main GTest::gmock)
  if(VOSTREL_SANITIZE)
    # Every suite runs in a process of its own, and a sanitizer build's test
    # program spends half its start relocating itself when it is
    # position-independent: fixed at link time it starts in half the time.
    target_link_options(${name} PRIVATE -no-pie)
  endif()
  vostrel_register_suites(${name})
endfunction()

# One CTest entry per suite of a test program, named as the suite and run
# headless; the list is written when the program is linked.
function(vostrel_register_suites target)
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${target}>
                             -D TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -D CTEST_FILE=${ctest_file}
                             -P ${PROJECT_SOURCE_DIR}/cmake/suite_tests.cmake
                     BYPRODUCTS ${ctest_file}
                     VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS [==[${ctest_file}]==])\n  include([==[${ctest_file}]==])\nelse()\n"
       "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# A test's time limit is its own, set for a machine loaded to five runnable
# threads a core, where a test takes five or six times what it takes alone
# (scripts/test gives 300 s to a test that sets none): a suite whose work
# takes longer than a minute on a quiet machine sets one of its own.
function(vostrel_slow_suite suite target seconds)
  file(APPEND ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake
       "if(EXISTS [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])\n"
       "  set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT ${seconds})\nendif()\n")
endfunction()

# Runs a test program's suite once more in a real X window under Xvfb, on a
# screen that holds the 1280 x 1024 window. Without xvfb-run on the machine the
# test reports itself skipped. The X client libraries keep allocations until
# the process ends; the dummy-driver run of the same suite checks the
# program's own leaks. Such a suite runs the program's window in real time and
# mostly waits on its clock (a played game goes at the pace of the 25 ms
# tick): both its runs are labelled `paced`, which scripts/test runs beside
# the others. A game played to its end takes over three minutes of ticks on
# any machine, and more where the tick's work waits for a busy core: such a
# suite has 900 s.
function(vostrel_xvfb_test suite target)
  add_test(NAME ${suite}.UnderXvfb
           COMMAND sh -c "command -v xvfb-run >/dev/null 2>&1 || exit 77; exec xvfb-run -a -s \"-screen 0 1280x1024x24\" env SDL_VIDEODRIVER=x11 \"$0\" --gtest_filter='${suite}.*'"
                   $<TARGET_FILE:${target}>)
  set_tests_properties(${suite}.UnderXvfb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS paced
                       ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
  vostrel_paced_suite(${suite} ${target})
endfunction()

# A suite that runs the program's window in real time and mostly waits on its
# clock, headless only: labelled `paced` with 900 s, as the window plays are.
# The suite's own entry is written when its program is linked: labelled as
# the suites' list is read.
function(vostrel_paced_suite suite target)
  file(APPEND ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake
       "if(EXISTS [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])\n"
       "  set_tests_properties([==[${suite}]==] PROPERTIES LABELS paced TIMEOUT 900)\nendif()\n")
endfunction()

# Every benchmark also belongs to the target `benchmarks`.
function(vostrel_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  add_dependencies(benchmarks ${name})
  # Where the tests are built, each benchmark also runs as a test, twice (a
  # second run starts from what the first left): one that no longer prints
  # its figures (a run it gives up says "ERROR OCCURRED") fails them. Its
  # timings there mean nothing.
  if(VOSTREL_TESTS)
    add_test(NAME Benchmark.${name} COMMAND ${name} --benchmark_min_time=0 --benchmark_repetitions=2)
    set_tests_properties(Benchmark.${name} PROPERTIES FAIL_REGULAR_EXPRESSION "ERROR OCCURRED" TIMEOUT 600)
  endif()
endfunction()
