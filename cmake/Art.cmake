# Compiles art/, the generated sounds and the pictures that the artwork names into vovo_art.

if(NOT CMAKE_SCRIPT_MODE_FILE)
  file(GLOB_RECURSE art_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*)
  get_target_property(art_sound_files art_sounds VOVO_FILES)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/art.cpp
    COMMAND ${CMAKE_COMMAND} -Dsource=${CMAKE_SOURCE_DIR}/art -Dmade=${CMAKE_BINARY_DIR}/art
            -Demoji=${VOVO_EMOJI_DIR} -Dlist=${CMAKE_BINARY_DIR}/art.qrc
            -P ${CMAKE_CURRENT_LIST_FILE}
    COMMAND Qt6::rcc --name art --no-compress ${CMAKE_BINARY_DIR}/art.qrc
            -o ${CMAKE_BINARY_DIR}/art.cpp
    DEPENDS art_sounds ${art_files} ${art_sound_files} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Gathering the artwork")
  add_library(vovo_art STATIC ${CMAKE_BINARY_DIR}/art.cpp)
  target_link_libraries(vovo_art PRIVATE Qt6::Core)
  return()
endif()

# Run as a script, this writes the list of files for Qt's resource compiler.
macro(list_file name path)
  string(APPEND entries "<file alias=\"${name}\">${path}</file>\n")
endmacro()

file(GLOB_RECURSE names RELATIVE ${source} ${source}/*)
list(FILTER names EXCLUDE REGEX "^sounds/")
foreach(name IN LISTS names)
  list_file(${name} ${source}/${name})
  if(name MATCHES "\\.xml$")
    file(READ ${source}/${name} text)
    string(REGEX MATCHALL "emoji/[0-9A-F-]+\\.svg" named "${text}")
    list(APPEND pictures ${named})
  endif()
endforeach()

list(REMOVE_DUPLICATES pictures)
foreach(name IN LISTS pictures)
  get_filename_component(file ${name} NAME)
  list_file(${name} ${emoji}/${file})
endforeach()

file(GLOB_RECURSE names RELATIVE ${made} ${made}/*)
foreach(name IN LISTS names)
  list_file(${name} ${made}/${name})
endforeach()

file(WRITE ${list} "<RCC><qresource prefix=\"/art\">\n${entries}</qresource></RCC>\n")
