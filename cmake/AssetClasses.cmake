# Writes asset_classes.h, the sorted names of all picture and sound classes, against which the compiler checks
# every name in the code (see src/platform/asset_names.h).

function(voidwake_class_list listing out_count out_text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${listing})
    file(STRINGS ${listing} names REGEX "^[^#]")
    list(TRANSFORM names REPLACE "^[^/]*/([^ \t]+).*$" "\\1")
    list(SORT names)
    list(LENGTH names count)
    list(TRANSFORM names REPLACE "(.+)" "    \"\\1\",\n")
    list(JOIN names "" text)
    set(${out_count} ${count} PARENT_SCOPE)
    set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

voidwake_class_list(${PROJECT_SOURCE_DIR}/assets/pictures/classes.txt clip_count clip_names)
voidwake_class_list(${PROJECT_SOURCE_DIR}/assets/sounds/classes.txt sound_count sound_names)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/asset_classes.h @ONLY CONTENT [[
#pragma once

#include <array>
#include <string_view>

namespace vw {

inline constexpr std::array<std::string_view, @clip_count@> clipClasses{
@clip_names@};

inline constexpr std::array<std::string_view, @sound_count@> soundClasses{
@sound_names@};

} // namespace vw
]])
