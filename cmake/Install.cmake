# The game finds share/roruze relative to its own place, so the two folder names are fixed.
install(TARGETS roruze DESTINATION bin)
install(DIRECTORY "${RORUZE_SHARE}" DESTINATION share PATTERN "*.plan" EXCLUDE)
install(FILES settings.example.toml DESTINATION share/roruze)
install(FILES assets/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME roruze.svg)

# The prefix can still change when installing, so the entry is written then.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/roruze.desktop.in\" \"${PROJECT_BINARY_DIR}/roruze.desktop\" @ONLY)")
install(FILES "${PROJECT_BINARY_DIR}/roruze.desktop" DESTINATION share/applications)
