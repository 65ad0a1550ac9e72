# `cmake --install build --prefix FOLDER` gives a folder that runs from anywhere: the programs with
# the font movie, the session-log movie and the sample content beside them, and the server's
# accounts, version file and store page in share/.

install(TARGETS vovo-english vovo-server RUNTIME DESTINATION bin)
install(FILES ${VOVO_CONTENT_DIR}/font.movie ${VOVO_CONTENT_DIR}/save_log.movie DESTINATION bin)
foreach(tree contents_Vovo contents_TOTAL contents_IOS contents_media)
  install(DIRECTORY ${VOVO_CONTENT_DIR}/${tree} DESTINATION bin)
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/tools/server/site/ DESTINATION share/vovo-english/site)
