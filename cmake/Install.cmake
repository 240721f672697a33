# `cmake --install build [--prefix DIR]`, after scripts/build. The game finds its resources from where it lies, so the
# two folders are fixed. What the desktop and a software centre read is the component "desktop" (scripts/check-install
# validates it on its own).

set(resources ${PROJECT_SOURCE_DIR}/build/resources)
set(ROMP_APP_ID org.rompahoy.RompAhoy)

install(TARGETS romp-ahoy RUNTIME DESTINATION bin)
install(DIRECTORY ${resources}/ DESTINATION share/romp-ahoy PATTERN ".*" EXCLUDE PATTERN "hicolor" EXCLUDE)
install(FILES README.md CREDITS.md DESTINATION share/doc/romp-ahoy)

# The icon at every size that the desktop looks for, and as a drawing (assets/pictures/hicolor).
install(DIRECTORY ${resources}/hicolor/ DESTINATION share/icons/hicolor COMPONENT desktop PATTERN ".*" EXCLUDE)

install(CODE "set(metainfo_arguments [[-DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/metainfo.xml.in]]
    [[-DOUTPUT=${PROJECT_BINARY_DIR}/${ROMP_APP_ID}.metainfo.xml]] [[-DID=${ROMP_APP_ID}]]
    [[-DVERSION=${PROJECT_VERSION}]] [[-DDATE=${ROMP_RELEASE_DATE}]] [[-DWEB_HOST=${ROMP_WEB_HOST}]]
    -P [[${PROJECT_SOURCE_DIR}/cmake/Metainfo.cmake]])" COMPONENT desktop)
install(CODE [[execute_process(COMMAND "${CMAKE_COMMAND}" ${metainfo_arguments} COMMAND_ERROR_IS_FATAL ANY)]]
    COMPONENT desktop)
install(FILES ${PROJECT_BINARY_DIR}/${ROMP_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT desktop)

# The program is named by its path, since the prefix is known only while installing and need not be on the search
# path; the icon by its name, which the desktop looks up in the icon theme wherever it finds the entry.
install(CODE "set(template [[${PROJECT_SOURCE_DIR}/packaging/romp-ahoy.desktop.in]])" COMPONENT desktop)
install(CODE "set(entry [[${PROJECT_BINARY_DIR}/romp-ahoy.desktop]])" COMPONENT desktop)
install(CODE [[
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    configure_file("${template}" "${entry}" @ONLY)
]] COMPONENT desktop)
install(FILES ${PROJECT_BINARY_DIR}/romp-ahoy.desktop DESTINATION share/applications COMPONENT desktop)
