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
