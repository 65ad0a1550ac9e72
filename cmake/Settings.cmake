# The settings that a build fixes, as the header BuildSettings.h of the target vovo_settings.
# Each is the variable VOVO_<key>, such as -DVOVO_orgMode=ACA.

set(VOVO_productType BtoB_online CACHE STRING "BtoB_device, BtoB_online, BtoC_device or BtoC_online")
set(VOVO_orgMode "" CACHE STRING "ACA for an academy")
set(VOVO_vieMode "" CACHE STRING "VIE to offer Vietnamese")
set(VOVO_os "" CACHE STRING "Stands for the operating-system string")
set(VOVO_contentServer http://127.0.0.1:8080 CACHE STRING "The content server's base address")
set(VOVO_voiceIP http://127.0.0.1:8080 CACHE STRING "The scoring server's base address")
set(VOVO_CID vovo CACHE STRING "The client identifier of a scoring request")
set(VOVO_testAccount qaxuser482 CACHE STRING "The login ID that opens every course")
set(VOVO_movieKey "" CACHE STRING "The public key of the movies; empty for the development key")
set(VOVO_dataDir "" CACHE STRING "The store and documents folder; empty for the user's own")
set(VOVO_seed "" CACHE STRING "The seed of the random numbers; empty for a new one in every run")
option(VOVO_LOCKED "For shipping: refuse --set" OFF)

block()
  set(folder ${CMAKE_BINARY_DIR}/settings)
  if(VOVO_LOCKED)
    set(locked true)
  else()
    set(locked false)
  endif()
  foreach(key productType orgMode vieMode os contentServer voiceIP CID testAccount movieKey dataDir seed)
    if(key STREQUAL movieKey AND NOT VOVO_movieKey)
      string(APPEND settings "    {\"movieKey\",\n#include \"DevelopmentKey.inc\"\n    },\n")
    else()
      string(APPEND settings "    {\"${key}\", R\"(${VOVO_${key}})\"},\n")
    endif()
  endforeach()
  configure_file(src/app/BuildSettings.h.in ${folder}/BuildSettings.h @ONLY)

  file(CONFIGURE OUTPUT ${folder}/QuoteKey.cmake @ONLY CONTENT [[
    file(STRINGS "@VOVO_KEY@.pub" key)
    file(WRITE "@folder@/DevelopmentKey.inc" "\"${key}\"\n")
  ]])
  add_custom_command(OUTPUT ${folder}/DevelopmentKey.inc
                     COMMAND ${CMAKE_COMMAND} -P ${folder}/QuoteKey.cmake
                     DEPENDS development_key ${VOVO_KEY}.pub ${folder}/QuoteKey.cmake)
  add_library(vovo_settings INTERFACE ${folder}/DevelopmentKey.inc)
  target_include_directories(vovo_settings INTERFACE ${folder})
endblock()
