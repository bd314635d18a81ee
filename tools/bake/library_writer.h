#pragma once

#include <filesystem>
#include <vector>

#include "bake/baked_class.h"

namespace vw::bake {

/// Links the classes and the two fonts into one library and writes its pages and its index to `folder`.
/// A page is named after its content, so one that is there already is not written again, and the folder holds
/// a whole library at every moment.
Library writeLibrary(const std::vector<BakedClass>& classes, const std::filesystem::path& folder);

} // namespace vw::bake
