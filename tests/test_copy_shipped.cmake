# The build's copy of the shipped examples (cmake/ObCopyShipped.cmake) never replaces a file
# the user saved, restores one that is missing, and updates a copy nobody touched.
#   cmake -DSCRIPT=<ObCopyShipped.cmake> -DWORK=<scratch folder> -P test_copy_shipped.cmake
file(REMOVE_RECURSE "${WORK}")
set(src "${WORK}/resources")
set(dst "${WORK}/build/Examples")
file(WRITE "${src}/Example.xk3" "shipped 1")
file(WRITE "${src}/More/Other.xk3" "other 1")

function(build)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${src} -DDESTINATION=${dst} -DSTAMPS=${WORK}/stamps
                  -P "${SCRIPT}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the copy failed: ${rc}")
  endif()
endfunction()
function(expect file text why)
  file(READ "${dst}/${file}" got)
  if(NOT got STREQUAL text)
    message(FATAL_ERROR "${why}: ${file} holds \"${got}\", not \"${text}\"")
  endif()
endfunction()

build()
expect(Example.xk3 "shipped 1" "a first build copies the example")
expect(More/Other.xk3 "other 1" "a first build copies the nested example")

file(WRITE "${dst}/Example.xk3" "saved by the user")
build()
expect(Example.xk3 "saved by the user" "a rebuild keeps the saved example")

file(WRITE "${src}/Example.xk3" "shipped 2")
file(WRITE "${src}/More/Other.xk3" "other 2")
build()
expect(Example.xk3 "saved by the user" "a new shipped example does not replace the saved one")
expect(More/Other.xk3 "other 2" "an untouched copy follows the shipped file")

file(REMOVE "${dst}/Example.xk3")
build()
expect(Example.xk3 "shipped 2" "a deleted example comes back")

# A copy left by an older build, without a record of it, counts as the user's unless it is
# the shipped file itself.
file(REMOVE_RECURSE "${WORK}/stamps")
file(WRITE "${dst}/Example.xk3" "saved before the records")
build()
expect(Example.xk3 "saved before the records" "a file without a record is the user's")
message(STATUS "shipped examples: ok")
