# corvantis_add_test(<name> SOURCES <src>... [LIBRARIES <lib>...] [ENVIRONMENT <VAR=value>...]
#                    [LABELS <label>...] [LENGTH <seconds>])
# Builds one QTest executable and registers it with CTest, run as corvantis_add_test_run
# runs a command.
#
# corvantis_add_test_run(<name> COMMAND <command> [<argument>...]
#                        [ENVIRONMENT <VAR=value>...] [LABELS <label>...] [LENGTH <seconds>])
# Registers one CTest run of command (an executable target, such as a test built above, or
# a program): on the offscreen platform with one 1280x1024 screen at 96 dpi and no window
# frame, in the C.UTF-8 locale, and with ENVIRONMENT, whose variables replace those of the
# same name. QtTest's crash handler starts no debugger there (QTEST_DISABLE_STACK_DUMP): the
# debugger it starts to print the stack of a crashed test can hang far past any timeout,
# with the test ignoring SIGTERM meanwhile; the sanitizers and CTest report the crash.
#
# LABELS say what a test exercises, for ctest -L / -LE: unit (no window), window (windows on
# the offscreen platform) or system (the built program or package on an X server of its own).
#
# Every test gets a CTest TIMEOUT where it is registered: kShortestTimeout seconds, or for a
# test whose LENGTH is given, kTimeoutTimes that, when more. LENGTH is how long the test
# takes in whole seconds in the slowest build that runs it (the plain, the sanitizer or the
# Windows build under Wine), measured with two tests at a time beside other work on two
# cores: a slower machine under load took five times as long as this one. A test registered
# with add_test takes its limit from corvantis_test_timeout(<name> [LENGTH <seconds>]).
# corvantis_check_test_timeouts(<folder>) fails when a test registered there or below has
# none, so that a test that crashes or hangs costs minutes, not the whole run.
set(CORVANTIS_OFFSCREEN_PLATFORM
    "offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen.json")

function(corvantis_add_test_run name)
  cmake_parse_arguments(T "" "LENGTH" "COMMAND;ENVIRONMENT;LABELS" ${ARGN})
  set(environment "QT_QPA_PLATFORM=${CORVANTIS_OFFSCREEN_PLATFORM}" "LC_ALL=C.UTF-8"
      "QTEST_DISABLE_STACK_DUMP=1")
  foreach(setting IN LISTS T_ENVIRONMENT)
    string(REGEX REPLACE "=.*" "" variable "${setting}")
    list(FILTER environment EXCLUDE REGEX "^${variable}=")
  endforeach()
  add_test(NAME ${name} COMMAND ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment};${T_ENVIRONMENT}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  corvantis_test_timeout(${name} LENGTH ${T_LENGTH})
endfunction()

function(corvantis_add_test name)
  cmake_parse_arguments(T "" "LENGTH" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBRARIES})
  corvantis_add_test_run(${name} COMMAND ${name} ENVIRONMENT ${T_ENVIRONMENT} LABELS ${T_LABELS}
    LENGTH ${T_LENGTH})
endfunction()

set(kTimeoutTimes 10)
set(kShortestTimeout 60)

function(corvantis_test_timeout test)
  cmake_parse_arguments(T "" "LENGTH" "" ${ARGN})
  set(timeout ${kShortestTimeout})
  if(T_LENGTH)
    math(EXPR timeout "${T_LENGTH} * ${kTimeoutTimes}")
    if(timeout LESS kShortestTimeout)
      set(timeout ${kShortestTimeout})
    endif()
  endif()
  set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout})
  set_property(GLOBAL APPEND PROPERTY CORVANTIS_TIMED_TESTS ${test})
endfunction()

# Every test registered in dir and the folders below it.
function(corvantis_tests_below dir out)
  get_directory_property(tests DIRECTORY ${dir} TESTS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    corvantis_tests_below(${subdir} below)
    list(APPEND tests ${below})
  endforeach()
  set(${out} ${tests} PARENT_SCOPE)
endfunction()

function(corvantis_check_test_timeouts dir)
  corvantis_tests_below(${dir} registered)
  get_property(timed GLOBAL PROPERTY CORVANTIS_TIMED_TESTS)
  list(REMOVE_ITEM registered ${timed})
  if(registered)
    message(FATAL_ERROR "tests without a timeout (corvantis_test_timeout): ${registered}")
  endif()
endfunction()
