# quillmere_publish_folder(<target> [PATH <folder or header>] [ROOT <folder>])
# Makes a library's headers reachable only for the targets that link it, under the names the
# sources spell: its include directory is a folder of its own in the build tree that holds one
# link, named after PATH's place below ROOT, to PATH. PATH is the folder of the CMakeLists.txt
# that calls it and ROOT the project's root unless given; so quillmere_document publishes
# "quillmere/document/…" and nothing else, and including a header of a library a target does
# not link fails to compile.
function(quillmere_publish_folder target)
  cmake_parse_arguments(P "" "PATH;ROOT" "" ${ARGN})
  if(NOT P_PATH)
    set(P_PATH ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT P_ROOT)
    set(P_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  get_filename_component(path ${P_PATH} ABSOLUTE)
  get_filename_component(root ${P_ROOT} ABSOLUTE)
  file(RELATIVE_PATH name ${root} ${path})
  set(published ${PROJECT_BINARY_DIR}/published/${target})
  get_filename_component(parent ${published}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${path} ${published}/${name} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${published})
  else()
    target_include_directories(${target} PUBLIC ${published})
  endif()
endfunction()
