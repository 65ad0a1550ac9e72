# Where the generated content and the development key pair that signs it are.
#
#   VOVO_CONTENT_DIR   the folder that holds `font.movie` and the content trees
#   VOVO_KEY           the key pair's path without its ending (.pub, .key)
#
# A build makes its own, beside its programs, unless it borrows those of another build.

set(VOVO_CONTENT_FROM "" CACHE PATH "Another build folder whose content and key pair are used")
if(VOVO_CONTENT_FROM)
  file(REAL_PATH ${VOVO_CONTENT_FROM} content_build)
  # A build that is borrowed from may be a borrower itself.
  load_cache(${content_build} READ_WITH_PREFIX lender_ VOVO_CONTENT_FROM)
  if(lender_VOVO_CONTENT_FROM)
    file(REAL_PATH ${lender_VOVO_CONTENT_FROM} content_build)
  endif()
else()
  set(content_build ${CMAKE_BINARY_DIR})
endif()
set(VOVO_CONTENT_DIR ${content_build}/bin)
set(VOVO_KEY ${content_build}/keys/development)

# A borrower's programs find the content beside them too, as the release build's do.
if(VOVO_CONTENT_FROM)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  foreach(entry font.movie save_log.movie contents_IOS contents_TOTAL contents_Vovo contents_media)
    file(CREATE_LINK ${VOVO_CONTENT_DIR}/${entry} ${CMAKE_BINARY_DIR}/bin/${entry} SYMBOLIC)
  endforeach()
endif()
