# cmake -DBUILD=<Windows build dir> -DSCRATCH=<folder> -DOBJDUMP=<objdump for PE files>
#       -DWINDOWS_IMPORT_LIBS=<the mingw-w64 folder of Windows import libraries>
#       [-DFOREIGN_RUNTIME=<a DLL that imports another compiler's C runtime>]
#       -P check_dlls.cmake
# Installs the Windows build into SCRATCH, as the zip and the installer hold it, and fails
# unless every DLL that the executable, the DLLs and the plugins there import (objdump's
# import tables) is either in the folder beside the executable or part of Windows, and every
# DLL beside the executable is imported by one of them (plugins, in folders of their own,
# are loaded by name instead). Part of
# Windows are the API sets (api-ms-win-*, ext-ms-win-*), which the loader resolves itself, and
# the DLLs that mingw-w64 has an import library for (kernel32.dll: libkernel32.a), except
# the Visual C++ runtimes it carries too, which a Windows installation does not have. DLL
# names are compared without regard to case, as Windows does.
#
# Given FOREIGN_RUNTIME, the check then proves that it fails where it must, on copies of the
# installed tree: with one DLL that the executable imports removed, with that DLL moved into
# a plugin folder, with FOREIGN_RUNTIME put beside the executable, and with a plugin copied
# beside it, where nothing imports it. Each must be reported, by the DLL's name.
cmake_minimum_required(VERSION 3.25)

# unresolved_imports(<folder> <out>): sets out to the imports under folder that are neither
# beside the executable nor part of Windows, as "<binary> imports <DLL>", and to the DLLs
# beside the executable that nothing imports, as "<DLL> is shipped but imported by nothing";
# prints what it found.
function(unresolved_imports folder out)
  file(GLOB_RECURSE binaries RELATIVE ${folder} ${folder}/*.exe ${folder}/*.dll)
  file(GLOB beside RELATIVE ${folder} ${folder}/*.dll)
  list(TRANSFORM beside TOLOWER)
  if(NOT binaries MATCHES "\\.exe")
    message(FATAL_ERROR "no executable installed in ${folder}")
  endif()
  set(shipped)
  set(from_windows)
  set(missing)
  set(imported)
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${OBJDUMP} -p ${folder}/${binary}
                    OUTPUT_VARIABLE dump RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${OBJDUMP} cannot read ${binary}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
      string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
      string(STRIP "${dll}" dll)
      string(TOLOWER "${dll}" name)
      list(APPEND imported ${name})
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
  foreach(dll IN LISTS beside)
    if(NOT dll IN_LIST imported)
      list(APPEND missing "${dll} is shipped but imported by nothing")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES shipped)
  list(REMOVE_DUPLICATES from_windows)
  list(SORT shipped)
  list(SORT from_windows)
  list(LENGTH binaries count)
  message(STATUS "${count} executables and DLLs in ${folder}: ${binaries}")
  message(STATUS "imports shipped beside the executable: ${shipped}")
  message(STATUS "imports that are part of Windows: ${from_windows}")
  set(${out} ${missing} PARENT_SCOPE)
endfunction()

set(tree ${SCRATCH}/installed)
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${tree}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "installing ${BUILD} failed: ${result}")
endif()

unresolved_imports(${tree} missing)
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "DLLs neither shipped nor part of Windows, or shipped for nothing:\n  ${missing}")
endif()

if(FOREIGN_RUNTIME)
  # The DLL taken away: the first, by name, that the executable imports from beside itself.
  file(GLOB executable ${tree}/*.exe)
  execute_process(COMMAND ${OBJDUMP} -p ${executable} OUTPUT_VARIABLE dump)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  list(TRANSFORM imports REPLACE "^DLL Name: *" "")
  list(SORT imports CASE INSENSITIVE)
  set(taken)
  foreach(dll IN LISTS imports)
    if(EXISTS ${tree}/${dll})
      set(taken ${dll})
      break()
    endif()
  endforeach()
  # A plugin folder: the folder of the first DLL below the executable's.
  file(GLOB_RECURSE plugins RELATIVE ${tree} ${tree}/*/*.dll)
  list(SORT plugins)
  list(GET plugins 0 plugin)
  get_filename_component(plugin_folder ${plugin} DIRECTORY)
  get_filename_component(foreign ${FOREIGN_RUNTIME} NAME)
  execute_process(COMMAND ${OBJDUMP} -p ${FOREIGN_RUNTIME} OUTPUT_VARIABLE dump)
  string(REGEX MATCH "DLL Name: (msvc[^\n]+|vcruntime[^\n]+)" foreign_import "${dump}")
  set(foreign_import ${CMAKE_MATCH_1})
  if(NOT taken OR NOT plugin_folder OR NOT foreign_import)
    message(FATAL_ERROR "no fixture: the executable imports no DLL beside it ('${taken}'), "
                        "no plugin folder ('${plugin_folder}'), or ${foreign} imports no "
                        "Visual C++ runtime ('${foreign_import}')")
  endif()

  # Each case: a name, what is done to a copy of the tree, and the DLL it must report.
  get_filename_component(plugin_name ${plugin} NAME)
  set(cases removed moved foreign extra)
  set(removed_expect "imports ${taken}")
  set(moved_expect "imports ${taken}")
  set(foreign_expect "imports ${foreign_import}")
  set(extra_expect "${plugin_name} is shipped but imported by nothing")
  set(case_tree ${SCRATCH}/case)
  foreach(case IN LISTS cases)
    file(REMOVE_RECURSE ${case_tree})
    file(COPY ${tree}/ DESTINATION ${case_tree})
    if(case STREQUAL "removed")
      set(what "${taken} removed")
      file(REMOVE ${case_tree}/${taken})
    elseif(case STREQUAL "moved")
      set(what "${taken} moved into ${plugin_folder}/")
      file(RENAME ${case_tree}/${taken} ${case_tree}/${plugin_folder}/${taken})
    elseif(case STREQUAL "foreign")
      set(what "${foreign} beside the executable")
      file(COPY ${FOREIGN_RUNTIME} DESTINATION ${case_tree})
    else()
      set(what "the plugin ${plugin} copied beside the executable")
      file(COPY ${case_tree}/${plugin} DESTINATION ${case_tree})
    endif()
    unresolved_imports(${case_tree} reported)
    string(TOLOWER "${reported}" reported)
    string(TOLOWER "${${case}_expect}" expected)
    string(FIND "${reported}" "${expected}" at)
    if(at LESS 0)
      message(FATAL_ERROR "with ${what}, the check does not report '${expected}': '${reported}'")
    endif()
    message(STATUS "with ${what}, the check reports: ${reported}")
  endforeach()
endif()
file(REMOVE_RECURSE ${SCRATCH})
