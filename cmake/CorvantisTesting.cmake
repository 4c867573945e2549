# corvantis_add_test(<name> SOURCES <src>... [LIBRARIES <lib>...] [ENVIRONMENT <VAR=value>...]
#                    [LABELS <label>...])
# Builds one QTest executable and registers it with CTest. Every test runs on the
# offscreen platform with one 1280x1024 screen at 96 dpi and no window frame, unless
# ENVIRONMENT overrides QT_QPA_PLATFORM.
# LABELS say what a test exercises, for ctest -L / -LE: unit (no window), window (windows on
# the offscreen platform) or system (the built program or package on an X server of its own).
set(CORVANTIS_OFFSCREEN_PLATFORM
    "offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen.json")

function(corvantis_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${CORVANTIS_OFFSCREEN_PLATFORM};LC_ALL=C.UTF-8;${T_ENVIRONMENT}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
