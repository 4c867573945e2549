# Tests of a Windows build. Built on Linux, the test executables run under Wine: CTest starts
# every one of them through CMAKE_CROSSCOMPILING_EMULATOR, tests/support/wine-test.sh with
# the Wine found here. scripts/test-windows.sh sets up the rest (the Wine prefix, the X
# display, the DLL search path and the fonts folder).
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(CORVANTIS_WINE_EXECUTABLE NAMES wine REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${PROJECT_SOURCE_DIR}/tests/support/wine-test.sh ${CORVANTIS_WINE_EXECUTABLE})
endif()
