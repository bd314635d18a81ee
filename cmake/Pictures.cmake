# The target `pictures` bakes assets/pictures into the data folder whenever a source or the baker changes.

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/bake)

set(picture_folder ${PROJECT_SOURCE_DIR}/assets/pictures)
file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS ${picture_folder}/*.svg)
# Changes when a source is deleted, which no remaining file would show.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/picture_sources.txt CONTENT "${picture_sources}")

add_custom_command(OUTPUT ${VOIDWAKE_DATA_DIR}/pictures/library.idx
    COMMAND bake library ${picture_folder} ${VOIDWAKE_DATA_DIR}/pictures --cache ${PROJECT_BINARY_DIR}/picture_cache
    DEPENDS bake ${picture_sources} ${picture_folder}/classes.txt ${PROJECT_BINARY_DIR}/picture_sources.txt
    COMMENT "Baking the pictures"
    USES_TERMINAL VERBATIM)
add_custom_target(pictures ALL DEPENDS ${VOIDWAKE_DATA_DIR}/pictures/library.idx)
