# The `sounds` target: bakes each row of assets/sounds/classes.txt to ${VOIDWAKE_DATA_DIR}/sounds/<class>.ogg.

foreach(tool IN ITEMS bash csound flite sox oggenc)
    find_program(VOIDWAKE_${tool} ${tool} REQUIRED)
    mark_as_advanced(VOIDWAKE_${tool})
endforeach()

function(voidwake_add_sounds root)
    set(sources ${root}/assets/sounds)
    set(baker ${root}/tools/bake_sounds/bake_sound.sh)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources}/classes.txt)
    file(STRINGS ${sources}/classes.txt rows REGEX "^[^#]")

    foreach(row IN LISTS rows)
        if(NOT row MATCHES "^[a-z]+/([^ ]+) +[^ ]+ +[^ ]+ +[^ ]+ +([a-z]+)/([a-z_]+):")
            message(FATAL_ERROR "Malformed row in ${sources}/classes.txt: ${row}")
        endif()
        set(class ${CMAKE_MATCH_1})
        set(folder ${sources}/${CMAKE_MATCH_2})
        set(recipe ${folder}/${CMAKE_MATCH_3}.orc)
        file(GLOB includes ${sources}/_*.orc ${folder}/_*.orc)

        # A file of its own, rewritten only when the row changes, keeps one edit from baking every sound.
        set(row_file ${CMAKE_CURRENT_BINARY_DIR}/sound_rows/${class}.txt)
        file(CONFIGURE OUTPUT ${row_file} CONTENT "@row@\n" @ONLY)

        set(ogg ${VOIDWAKE_DATA_DIR}/sounds/${class}.ogg)
        add_custom_command(OUTPUT ${ogg}
            COMMAND ${VOIDWAKE_bash} ${baker} ${sources} ${row_file} ${ogg}
            DEPENDS ${baker} ${row_file} ${recipe} ${includes}
            COMMENT "Baking sound ${class}"
            VERBATIM)
        list(APPEND oggs ${ogg})
    endforeach()

    add_custom_target(sounds ALL DEPENDS ${oggs})
endfunction()

voidwake_add_sounds(${PROJECT_SOURCE_DIR})
