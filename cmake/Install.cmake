# `cmake --install build [--prefix DIR]`, after scripts/build. The game finds its resources from where it lies, so the
# two folders are fixed.

set(resources ${PROJECT_SOURCE_DIR}/build/resources)

install(TARGETS romp-ahoy RUNTIME DESTINATION bin)
install(DIRECTORY ${resources}/ DESTINATION share/romp-ahoy PATTERN ".*" EXCLUDE)
install(FILES ${resources}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME romp-ahoy.png)
install(FILES README.md CREDITS.md DESTINATION share/doc/romp-ahoy)

# The prefix is known only while installing, and need not be on the desktop's search paths.
install(CODE "set(template [[${PROJECT_SOURCE_DIR}/packaging/romp-ahoy.desktop.in]])")
install(CODE "set(entry [[${PROJECT_BINARY_DIR}/romp-ahoy.desktop]])")
install(CODE [[
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    configure_file("${template}" "${entry}" @ONLY)
]])
install(FILES ${PROJECT_BINARY_DIR}/romp-ahoy.desktop DESTINATION share/applications)
