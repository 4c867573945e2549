# cmake -DBUILD=<Windows build dir> -DSCRATCH=<folder> -DOBJDUMP=<objdump for PE files>
#       -DWINDOWS_IMPORT_LIBS=<the mingw-w64 folder of Windows import libraries>
#       -P check_dlls.cmake
# Installs the Windows build into SCRATCH, as the zip and the installer hold it, and fails
# unless every DLL that the executable, the DLLs and the plugins there import (objdump's
# import tables) is either in the folder beside the executable or part of Windows. Part of
# Windows are the API sets (api-ms-win-*, ext-ms-win-*), which the loader resolves itself, and
# the DLLs that mingw-w64 has an import library for (kernel32.dll: libkernel32.a), except
# the Visual C++ runtimes it carries too, which a Windows installation does not have. DLL
# names are compared without regard to case, as Windows does.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${SCRATCH}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing ${BUILD} failed: ${result}")
endif()

file(GLOB_RECURSE binaries RELATIVE ${SCRATCH} ${SCRATCH}/*.exe ${SCRATCH}/*.dll)
file(GLOB beside RELATIVE ${SCRATCH} ${SCRATCH}/*.dll)
list(TRANSFORM beside TOLOWER)
if(NOT binaries MATCHES "\\.exe")
  message(FATAL_ERROR "no executable installed in ${SCRATCH}")
endif()

set(shipped)
set(from_windows)
set(missing)
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${OBJDUMP} -p ${SCRATCH}/${binary}
                  OUTPUT_VARIABLE dump RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${binary}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" name)
    string(REGEX REPLACE "\\.dll$" "" stem "${name}")
    if(name IN_LIST beside)
      list(APPEND shipped ${name})
    elseif(stem MATCHES "^(api|ext)-ms-win-" OR
           (EXISTS ${WINDOWS_IMPORT_LIBS}/lib${stem}.a AND
            NOT stem MATCHES "^(msvc[pr][0-9]+|vcruntime[0-9]+)"))
      list(APPEND from_windows ${name})
    else()
      list(APPEND missing "${binary} imports ${dll}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES shipped)
list(REMOVE_DUPLICATES from_windows)
list(SORT shipped)
list(SORT from_windows)

list(LENGTH binaries count)
message(STATUS "${count} executables and DLLs installed: ${binaries}")
message(STATUS "imports shipped beside the executable: ${shipped}")
message(STATUS "imports that are part of Windows: ${from_windows}")
file(REMOVE_RECURSE ${SCRATCH})
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "DLLs neither shipped nor part of Windows:\n  ${missing}")
endif()
