# Windows installation and packages: one folder holding corvantis.exe with everything it
# loads (the Qt DLLs, the plugins Qt loads at run time, the compiler's runtime DLLs) and the
# licence; CPack packs that folder as a portable zip and as an NSIS installer.
#   cmake --build <build> --target package
# writes corvantis-<version>-win64.zip and corvantis-<version>-win64.exe.

# corvantis.exe itself is installed by app/, into the top of the folder.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

# The Qt libraries and the plugins Qt loads by name: the Windows platform, the JPEG reader
# for the windows' pictures (the cards go through the program's own decoder, the window icon
# is PNG, which QtGui reads without a plugin) and the native Windows style.
set(qt_prefix ${QT6_INSTALL_PREFIX})
set(qt_bin ${qt_prefix}/${QT6_INSTALL_BINS})
set(qt_plugins ${qt_prefix}/${QT6_INSTALL_PLUGINS})
set(shipped_dlls ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll)
set(plugin_dirs platforms imageformats styles)
set(plugin_names qwindows qjpeg qwindowsvistastyle)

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
# Each shipped file and the folder it goes to: the DLLs beside corvantis.exe, the plugins in
# the folders Qt looks for them in.
set(shipped_files)
set(shipped_dirs)
foreach(dll ${shipped_dlls})
  list(APPEND shipped_files ${dll})
  list(APPEND shipped_dirs .)
endforeach()

foreach(dir name IN ZIP_LISTS plugin_dirs plugin_names)
  set(plugin ${qt_plugins}/${dir}/${name}.dll)
  if(NOT EXISTS ${plugin})
    message(FATAL_ERROR "${plugin} is missing: the Windows packages could not run without it")
  endif()
  list(APPEND shipped_files ${plugin})
  list(APPEND shipped_dirs ${dir})
endforeach()

# The DLLs are shipped stripped: as built they carry their symbol tables, which make the
# packages several times larger and which nobody on the user's machine needs. CMake's own
# stripping (install/strip, and CPACK_STRIP_FILES for the packages) strips only the targets
# the project builds, corvantis.exe here, so the build strips copies of these prebuilt DLLs
# once, into stripped/, and the install takes those.
set(stripped_copies)
foreach(file dir IN ZIP_LISTS shipped_files shipped_dirs)
  if(NOT CMAKE_STRIP)
    install(FILES ${file} DESTINATION ${dir})
    continue()
  endif()
  get_filename_component(name ${file} NAME)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/stripped/${dir}/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/stripped/${dir}
    COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${copy} ${file}
    DEPENDS ${file}
    VERBATIM)
  install(FILES ${copy} DESTINATION ${dir})
  list(APPEND stripped_copies ${copy})
endforeach()
add_custom_target(corvantis_shipped_dlls ALL DEPENDS ${stripped_copies})

# --- zip and installer ---------------------------------------------------------------------
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Corvantis)
# The version, the maker (vendor and contact) and the website are set in packaging/.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Corvantis ${CORVANTIS_SUMMARY_ZH}")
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
