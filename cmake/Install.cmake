# `cmake --install build --prefix DIR`. The game looks for ../share/mirevale from its binary, so these two are fixed.

install(TARGETS mirevale DESTINATION bin)
install(DIRECTORY assets ${CMAKE_BINARY_DIR}/share/mirevale/baked DESTINATION share/mirevale PATTERN images EXCLUDE)

install(FILES packaging/mirevale.desktop DESTINATION share/applications)
install(FILES assets/images/window_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME mirevale.svg)
