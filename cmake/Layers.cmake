# vovo_layer(<folder> [USES <targets>...] [HIDES <targets>...])
#
# Makes the library vovo_<name> of every source below <folder>. Its headers are included as
# "<name>/Header.h", and only by targets that link it: the include path holds a link to this one
# folder, so an include that points up the layers does not compile. What a layer HIDES (Qt,
# FFmpeg, cubeb) stays out of its users' reach in the same way.
function(vovo_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HIDES")
  get_filename_component(path ${folder} ABSOLUTE)
  get_filename_component(name ${path} NAME)
  set(includes ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${includes})
  file(CREATE_LINK ${path} ${includes}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(vovo_${name} STATIC ${sources})
  set_target_properties(vovo_${name} PROPERTIES LINKER_LANGUAGE CXX VOVO_FOLDER ${path})
  set_property(GLOBAL APPEND PROPERTY VOVO_LAYERS vovo_${name})
  target_include_directories(vovo_${name} PUBLIC ${includes})
  target_link_libraries(vovo_${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# Adds every folder directly below <parent> that has a CMakeLists.txt.
function(vovo_add_subdirectories parent)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
