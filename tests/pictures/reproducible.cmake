# cmake -DART=<corvantis-art> -DBUILT=<folder the build rendered into> -DSCRATCH=<folder>
#       -P reproducible.cmake
# Renders every picture again into SCRATCH and fails unless each file equals, byte for
# byte, the one the build rendered and embedded.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ART} ${SCRATCH}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "corvantis-art failed: ${result}")
endif()
file(GLOB rendered RELATIVE ${SCRATCH} ${SCRATCH}/*)
list(LENGTH rendered count)
if(count LESS 50)
  message(FATAL_ERROR "only ${count} pictures rendered")
endif()
foreach(name IN LISTS rendered)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name} ${BUILT}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(SEND_ERROR "${name} differs from the build's")
  endif()
endforeach()
message(STATUS "${count} pictures rendered again, all identical")
file(REMOVE_RECURSE ${SCRATCH})
