# Each folder of src/ is one library, and may include only itself and the layers that it stands on.

# voidwake_layer(<folder> [ON <folder>]) makes the library vw_<folder>.
function(voidwake_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" ON "")
    string(MAKE_C_IDENTIFIER vw_${folder} target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(folder STREQUAL platform)
        list(FILTER files EXCLUDE REGEX "/platform/sdl/")
    endif()

    set(allowed ${folder})
    if(arg_ON)
        get_target_property(below vw_${arg_ON} VOIDWAKE_LAYERS)
        list(APPEND allowed ${below})
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DALLOWED=${allowed}" -DSTAMP=${stamp} -P ${check}
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of src/${folder}"
        VERBATIM)

    add_library(${target} STATIC ${files} ${stamp})
    set_target_properties(${target} PROPERTIES VOIDWAKE_LAYERS "${allowed}")
    if(arg_ON)
        target_link_libraries(${target} PUBLIC vw_${arg_ON})
    endif()
endfunction()
