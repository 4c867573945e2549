# corvantis_add_windows_resources(<target>)
# Gives the Windows executable <target> the program icon (the generated ICO) and a version
# record whose numbers come from the project version. The texts match the About window
# (maker, website) and the licence (copyright holder).
function(corvantis_add_windows_resources target)
  # Every size, 16 to 256, so that Explorer and the Start menu draw it sharp at any scale.
  set(CORVANTIS_ICO_FILE ${PROJECT_BINARY_DIR}/resources/generated/corvantis-sizes.ico)
  set(CORVANTIS_MAKER "Corvantis 工作室")
  set(CORVANTIS_MAKER_HOST "www.corvantis.example.com")
  set(CORVANTIS_FILE_DESCRIPTION "Corvantis 职业价值观自我评估")
  set(CORVANTIS_COPYRIGHT "Copyright (c) 2026 The Corvantis developers. MIT License.")
  # The version strings read as the forms runtime writes them: major, a point, the minor
  # number in two digits ("1.00").
  set(minor ${PROJECT_VERSION_MINOR})
  string(LENGTH "${minor}" digits)
  if(digits EQUAL 1)
    set(minor "0${minor}")
  endif()
  set(CORVANTIS_VERSION_STRING "${PROJECT_VERSION_MAJOR}.${minor}")

  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/app/corvantis.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # windres reads the icon itself; tell the build so that a new icon rebuilds the resource.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${CORVANTIS_ICO_FILE})
  add_dependencies(${target} corvantis_pictures)
endfunction()
