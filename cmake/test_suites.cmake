# Registers one CTest test per GoogleTest suite of a test program: each test runs the program once
# with --gtest_filter=Suite.*. Starting the program costs most of a short test under the
# sanitizers (loading it, their set-up, the leak check at exit), so a test per case started it
# some 800 times; a test per suite starts it once per suite, and the cases of a suite run one
# after another in the same process, as a plain run of the program runs them all.
#
# CTest includes this file each time it starts (see CMakeLists.txt), with TEST_PROGRAM,
# SUITE_TIMEOUT and LEFT_OUT set, so the tests always match the program as last built. LEFT_OUT
# names cases this build does not run, comma-separated (the sanitizer build leaves out what the
# normal build covers alone).
if(NOT EXISTS "${TEST_PROGRAM}")
  add_test(skirmish_tests_NOT_BUILT skirmish_tests_NOT_BUILT)
  return()
endif()
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests failed (${status}):\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "," ";" left_out "${LEFT_OUT}")
set(suites "")
set(cases "")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot (a typed suite adds "  # TypeParam = ..."); its cases
  # follow, indented two spaces (a value-parameterised case adds "  # GetParam() = ...").
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
  elseif(line MATCHES "^  ([^ ]+)" AND suite)
    list(APPEND cases "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${TEST_PROGRAM} lists no test suites")
endif()
foreach(case IN LISTS left_out)
  list(FIND cases "${case}" found)
  if(found EQUAL -1)
    # A renamed case then runs here as well: safe, but the list wants mending.
    message(WARNING "${TEST_PROGRAM} has no case ${case} to leave out")
  endif()
endforeach()
foreach(suite IN LISTS suites)
  set(skipped "")
  foreach(case IN LISTS left_out)
    string(FIND "${case}" "${suite}." at)
    if(at EQUAL 0)
      list(APPEND skipped "${case}")
    endif()
  endforeach()
  set(filter "${suite}.*")
  if(skipped)
    list(JOIN skipped ":" skipped)
    string(APPEND filter ":-${skipped}")
  endif()
  add_test("${suite}" "${TEST_PROGRAM}" "--gtest_filter=${filter}")
  set_tests_properties("${suite}" PROPERTIES TIMEOUT ${SUITE_TIMEOUT})
endforeach()
