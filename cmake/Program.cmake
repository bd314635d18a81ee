# The game's executable. Only its main.cpp sees the build switches, so changing one recompiles one file.

option(VOIDWAKE_SWITCH_TEST "Start in a battle, on a fresh profile with some tech" OFF)
option(VOIDWAKE_SWITCH_STATS_TEST "A new ship starts with very high stats" OFF)
option(VOIDWAKE_SWITCH_EVENT_TEST "A squad wave lasts one second" OFF)
option(VOIDWAKE_SWITCH_BLOCK_SOUND "Start muted" OFF)
option(VOIDWAKE_SWITCH_BLOCK_GUIDES "Show no guide pages" OFF)
option(VOIDWAKE_SWITCH_DIS "The desktop rules, in which the mouse is not a finger" OFF)
set(VOIDWAKE_TARGET_SITE google CACHE STRING "The store whose pages the links open")
set_property(CACHE VOIDWAKE_TARGET_SITE PROPERTY STRINGS google slideme)

add_executable(voidwake src/main.cpp)
target_link_libraries(voidwake PRIVATE vw_core vw_platform_sdl)
target_compile_definitions(voidwake PRIVATE
    VOIDWAKE_VERSION="${PROJECT_VERSION}" VOIDWAKE_TARGET_SITE=${VOIDWAKE_TARGET_SITE})
foreach(switch TEST STATS_TEST EVENT_TEST BLOCK_SOUND BLOCK_GUIDES DIS)
    target_compile_definitions(voidwake PRIVATE
        VOIDWAKE_SWITCH_${switch}=$<IF:$<BOOL:${VOIDWAKE_SWITCH_${switch}}>,true,false>)
endforeach()

# All that playing needs.
add_custom_target(game)
add_dependencies(game voidwake)
if(VOIDWAKE_BAKE)
    add_dependencies(game pictures sounds)
endif()
