# The game looks for its assets in ../share/gorvel from its own folder, so these paths are fixed.
set(assets ${CMAKE_BINARY_DIR}/Resources/IPADNormal)
install(TARGETS gorvel RUNTIME DESTINATION bin)
install(DIRECTORY ${assets} DESTINATION share/gorvel/Resources PATTERN ".*" EXCLUDE)
install(FILES ${assets}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME gorvel.png)
install(FILES platform/desktop/gorvel.desktop DESTINATION share/applications)
install(FILES CREDITS.md DESTINATION share/doc/gorvel)
install(DIRECTORY docs/licences DESTINATION share/doc/gorvel/docs)
