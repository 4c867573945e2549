# corvantis_add_test(<name> SOURCES <src>... [LIBRARIES <lib>...] [ENVIRONMENT <VAR=value>...]
#                    [LABELS <label>...])
# Builds one QTest executable and registers it with CTest, run as corvantis_add_test_run
# runs a command.
#
# corvantis_add_test_run(<name> COMMAND <command> [<argument>...]
#                        [ENVIRONMENT <VAR=value>...] [LABELS <label>...])
# Registers one CTest run of command (an executable target, such as a test built above, or
# a program): on the offscreen platform with one 1280x1024 screen at 96 dpi and no window
# frame, in the C.UTF-8 locale, and with ENVIRONMENT, whose variables replace those of the
# same name.
#
# LABELS say what a test exercises, for ctest -L / -LE: unit (no window), window (windows on
# the offscreen platform) or system (the built program or package on an X server of its own).
#
# CORVANTIS_WITH_XVFB is the command prefix that runs a test on an X server of its own
# (tests/support/with-xvfb.sh), which it finds in DISPLAY.
set(CORVANTIS_OFFSCREEN_PLATFORM
    "offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen.json")
set(CORVANTIS_WITH_XVFB bash ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb.sh)

function(corvantis_add_test_run name)
  cmake_parse_arguments(T "" "" "COMMAND;ENVIRONMENT;LABELS" ${ARGN})
  set(environment "QT_QPA_PLATFORM=${CORVANTIS_OFFSCREEN_PLATFORM}" "LC_ALL=C.UTF-8")
  foreach(setting IN LISTS T_ENVIRONMENT)
    string(REGEX REPLACE "=.*" "" variable "${setting}")
    list(FILTER environment EXCLUDE REGEX "^${variable}=")
  endforeach()
  add_test(NAME ${name} COMMAND ${T_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment};${T_ENVIRONMENT}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

function(corvantis_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBRARIES})
  corvantis_add_test_run(${name} COMMAND ${name} ENVIRONMENT ${T_ENVIRONMENT} LABELS ${T_LABELS})
endfunction()
