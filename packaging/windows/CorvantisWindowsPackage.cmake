# Windows installation and packages: one folder holding corvantis.exe with everything it
# loads (the Qt DLLs, the plugins Qt loads at run time, the compiler's runtime DLLs) and the
# licence; CPack packs that folder as a portable zip and as an NSIS installer.
#   cmake --build <build> --target package
# writes corvantis-<version>-win64.zip and corvantis-<version>-win64.exe.

# corvantis.exe itself is installed by app/, into the top of the folder.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

# The Qt libraries and the plugins Qt loads by name: the Windows platform, the three picture
# formats the windows carry, and the native Windows style.
set(qt_prefix ${QT6_INSTALL_PREFIX})
set(qt_bin ${qt_prefix}/${QT6_INSTALL_BINS})
set(qt_plugins ${qt_prefix}/${QT6_INSTALL_PLUGINS})
set(shipped_dlls ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll)
set(plugin_dirs platforms imageformats imageformats imageformats styles)
set(plugin_names qwindows qgif qjpeg qico qwindowsvistastyle)

# The MinGW runtime that the program and Qt link against (none with MSVC, whose runtime is
# part of Windows 10 and later).
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    list(APPEND shipped_dlls ${path})
  endforeach()
endif()

foreach(dll ${shipped_dlls})
  if(NOT EXISTS ${dll})
    message(FATAL_ERROR "${dll} is missing: the Windows packages could not run without it")
  endif()
endforeach()
install(FILES ${shipped_dlls} DESTINATION .)

set(shipped_plugins)
foreach(dir name IN ZIP_LISTS plugin_dirs plugin_names)
  set(plugin ${qt_plugins}/${dir}/${name}.dll)
  if(NOT EXISTS ${plugin})
    message(FATAL_ERROR "${plugin} is missing: the Windows packages could not run without it")
  endif()
  install(FILES ${plugin} DESTINATION ${dir})
  list(APPEND shipped_plugins ${dir}/${name}.dll)
endforeach()

# The copies are stripped: the DLLs as built carry their symbol tables, which double the size
# of the packages and which nobody on the user's machine needs.
if(CMAKE_STRIP)
  set(strip_list)
  foreach(dll ${shipped_dlls})
    get_filename_component(name ${dll} NAME)
    list(APPEND strip_list ${name})
  endforeach()
  list(APPEND strip_list ${shipped_plugins} corvantis.exe)
  install(CODE "
    foreach(file ${strip_list})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()")
endif()

# --- zip and installer ---------------------------------------------------------------------
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Corvantis)
# The version, the maker (vendor and contact) and the website are set in packaging/.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Corvantis ${CORVANTIS_SUMMARY_ZH}")
set(CPACK_PACKAGE_FILE_NAME corvantis-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Corvantis)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Corvantis)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The Start menu gets Programs\Corvantis\Corvantis, which starts corvantis.exe.
set(CPACK_PACKAGE_EXECUTABLES corvantis Corvantis)

set(ico ${CORVANTIS_GENERATED_DIR}/${CORVANTIS_WINDOW_ICO_FILE})
set(CPACK_NSIS_PACKAGE_NAME Corvantis)
set(CPACK_NSIS_DISPLAY_NAME Corvantis)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME corvantis.exe)
set(CPACK_NSIS_MUI_ICON ${ico})
set(CPACK_NSIS_MUI_UNIICON ${ico})
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit Unicode installer: it installs a 64-bit program (so it writes to the 64-bit
# Program Files and registry view without redirection) and shows the Chinese maker's name
# and summary on any system, where an ANSI one would show question marks.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

include(CPack)
