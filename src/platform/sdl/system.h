#pragma once

#include <filesystem>

#include "platform/services.h"

namespace vw {

/// Where the baked pictures/ and sounds/ are, in an installation or else in the build.
std::filesystem::path dataFolder();

/// Hands the memory that start-up has freed back to the system, and has that of textures follow when they are
/// let go.
void returnFreedMemory();

class SystemBrowser final : public Browser {
public:
    void open(std::string_view address) override;
};

} // namespace vw
