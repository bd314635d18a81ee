#pragma once

#include <filesystem>

#include "platform/services.h"

namespace vw {

/// Where the profile and the settings live. If the system offers no such folder, that is reported and the
/// working folder serves.
std::filesystem::path userFolder();

/// Where the baked pictures/ and sounds/ are, in an installation or else in the build.
std::filesystem::path dataFolder();

/// Has the memory of textures that are let go leave the process. Call it first.
void returnLargeBlocksToTheSystem();

class SystemBrowser final : public Browser {
public:
    void open(std::string_view address) override;
};

} // namespace vw
