# Copies the files of SOURCE into DESTINATION, but never over a file the user may have
# changed: a file is copied where it is missing, or where it is still exactly what an earlier
# build put there (STAMPS keeps the hash of each copy). A user's saved example survives every
# build, and an untouched copy still follows the file in resources/.
#   cmake -DSOURCE=<folder> -DDESTINATION=<folder> -DSTAMPS=<folder> -P ObCopyShipped.cmake
file(GLOB_RECURSE shipped RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(name IN LISTS shipped)
  set(from "${SOURCE}/${name}")
  set(to "${DESTINATION}/${name}")
  set(stamp "${STAMPS}/${name}.sha256")
  file(SHA256 "${from}" wanted)
  if(EXISTS "${to}")
    file(SHA256 "${to}" present)
    set(copied "")
    if(EXISTS "${stamp}")
      file(READ "${stamp}" copied)
    endif()
    if(present STREQUAL wanted)
      # Up to date (a copy of an older build without its stamp gets one).
      if(NOT copied STREQUAL wanted)
        file(WRITE "${stamp}" "${wanted}")
      endif()
      continue()
    endif()
    # Different from what the build last copied, or no record of a copy: the user's file.
    if(NOT present STREQUAL copied)
      continue()
    endif()
  endif()
  # Not file(COPY): it skips a file whose time stamp matches, whatever it holds.
  configure_file("${from}" "${to}" COPYONLY)
  file(WRITE "${stamp}" "${wanted}")
endforeach()
