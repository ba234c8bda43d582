# The tree is split into engine and window layers by folder. An engine library may link
# Qt Gui (the model holds pixmaps, the painters draw) but never Qt Widgets, so engine code
# that includes a widget header does not build. Every folder not named as an engine folder
# is window code: a new window folder needs no edit here.

set(OB_COMMON_ENGINE_FOLDERS frame fixtures effects devices links)
# The class-free units every program builds, Tasmo included: they go into one library of
# their own (`obbase`), so a binary that links Tasmo's core beside the engine holds each of
# them once. Paths from common/, without extension (the .cpp and the .h go together).
set(OB_BASE_UNITS frame/OBOem frame/OBMemory frame/OBResources frame/OBColorConv
  frame/OBSafeSave frame/OBPassword frame/OBClock frame/IniEscape links/SpJson)
set(OB_DRAVIK_ENGINE_FOLDERS show playback programmer)
set(OB_ORBENA_ENGINE_FOLDERS engine)

set(OB_QT_ENGINE_LIBS Qt5::Core Qt5::Gui Qt5::Network Qt5::Xml Qt5::Multimedia)
set(OB_QT_WINDOW_LIBS Qt5::Widgets Qt5::PrintSupport)

# Sorts the sources below `dir` (main.cpp aside) into `engine_var` and `window_var` by
# their first folder.
function(ob_split_sources dir engine_folders engine_var window_var)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(REMOVE_ITEM sources ${dir}/main.cpp)
  set(engine "")
  set(window "")
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH rel ${dir} ${src})
    string(REGEX REPLACE "/.*" "" top "${rel}")
    if(top IN_LIST engine_folders)
      list(APPEND engine ${src})
    else()
      list(APPEND window ${src})
    endif()
  endforeach()
  set(${engine_var} ${engine} PARENT_SCOPE)
  set(${window_var} ${window} PARENT_SCOPE)
endfunction()

# Includes are written with their folder ("fixtures/Fixture.h", "show/Show.h") from the
# include roots common/, dravik/, orbena/ and tests/. Two roots holding the same relative
# header would let one silently shadow the other: refuse to configure instead.
function(ob_check_include_roots)
  set(seen "")
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE headers RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*.h)
    foreach(h IN LISTS headers)
      if(h IN_LIST seen)
        message(FATAL_ERROR "The header \"${h}\" exists below two include roots (one is ${root}): rename one.")
      endif()
      list(APPEND seen ${h})
    endforeach()
  endforeach()
endfunction()
