# corvantis_add_windows_resources(<target>)
# Gives the Windows executable <target> the program icon (the generated ICO of every size)
# and a version record whose numbers come from the project version, whose maker, website and
# summary are the top-level CMakeLists.txt's, and whose copyright line is the licence's.
function(corvantis_add_windows_resources target)
  # Every size, 16 to 256, so that Explorer and the Start menu draw it sharp at any scale.
  set(CORVANTIS_ICO_FILE ${CORVANTIS_GENERATED_DIR}/${CORVANTIS_PROGRAM_ICO_FILE})
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright " LIMIT_COUNT 1)
  set(CORVANTIS_COPYRIGHT "${copyright}. MIT License.")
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
