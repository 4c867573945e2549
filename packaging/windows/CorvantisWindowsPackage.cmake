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
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The maker as the About window names it; also the version resource's CompanyName.
set(CPACK_PACKAGE_VENDOR "Corvantis 工作室")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Corvantis 职业价值观自我评估")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.corvantis.example.com/")
set(CPACK_PACKAGE_FILE_NAME corvantis-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Corvantis)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Corvantis)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# One Start-menu entry, Programs\Corvantis.lnk, as Windows 10 and 11 ask of a program: no
# folder and no uninstall shortcut (Settings > Apps removes the program through its entry).
# CPack's installer script writes its Start-menu folder, its shortcuts and an uninstall
# shortcut only when the folder named on its Start-menu page does not start with ">" (the
# page's "do not create shortcuts"): that block is turned off, and the one shortcut is made
# after it unless the user chose none there (a folder named on that page goes unused). The
# uninstaller deletes an Uninstall.lnk in the
# recorded folder and removes that folder and the empty ones above it; with none recorded it
# would do so in Programs itself, so it is given the folder that older installers made.
# (CPack copies these values into its own CMake file unescaped: "\\\\" becomes one "\".)
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "StrCpy $STARTMENU_FOLDER '>$STARTMENU_FOLDER'")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "StrCpy $0 $STARTMENU_FOLDER 2
  StrCmp $0 '>>' +3
  SetOutPath '$INSTDIR'
  CreateShortCut '$SMPROGRAMS\\\\Corvantis.lnk' '$INSTDIR\\\\corvantis.exe'")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Delete '$SMPROGRAMS\\\\Corvantis.lnk'
  StrCpy $START_MENU 'Corvantis'")

set(ico ${PROJECT_BINARY_DIR}/resources/generated/corvantis.ico)
set(CPACK_NSIS_PACKAGE_NAME Corvantis)
set(CPACK_NSIS_DISPLAY_NAME Corvantis)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME corvantis.exe)
set(CPACK_NSIS_MUI_ICON ${ico})
set(CPACK_NSIS_MUI_UNIICON ${ico})
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit Unicode installer: it installs a 64-bit program (so it writes to the 64-bit
# Program Files and registry view without redirection) and shows the Chinese maker's name
# and summary on any system, where an ANSI one would show question marks.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

include(CPack)
