# What the game reads at run time is gathered in share/roruze, beside bin.
set(RORUZE_SHARE "${PROJECT_BINARY_DIR}/share/roruze")

find_file(RORUZE_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis /usr/share/fonts/OTF REQUIRED)
configure_file("${RORUZE_FONT}" "${RORUZE_SHARE}/fonts/Dosis-ExtraBold.otf" COPYONLY)

file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/assets.stamp"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/assets" "${RORUZE_SHARE}/assets"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/assets.stamp"
    DEPENDS ${assets}
    COMMENT "Copying assets")

file(GLOB_RECURSE level_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/levels/*.toml")
add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/levels.stamp"
    COMMAND roruze-levels compile "${PROJECT_SOURCE_DIR}/levels" "${RORUZE_SHARE}/levels"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/levels.stamp"
    DEPENDS roruze-levels ${level_sources}
    COMMENT "Compiling the levels")

add_custom_target(shipped_data ALL DEPENDS "${PROJECT_BINARY_DIR}/assets.stamp" "${PROJECT_BINARY_DIR}/levels.stamp")
