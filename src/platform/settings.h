#pragma once

#include <filesystem>
#include <string_view>

#include "platform/services.h"

namespace vw {

/// Reads a file like this, in which every key is optional:
///
///     {"bannerUnit": "...", "interstitialUnit": "...",
///      "google": {"thisEdition": "https://...", "fullEdition": "market://..."}, "slideme": {...}}
///
/// A missing file gives empty settings, and so does a malformed one, which is reported.
Settings loadSettings(const std::filesystem::path& file);

/// Whether this is an http, https or market address, and so safe to hand to the system.
bool isWebAddress(std::string_view address);

} // namespace vw
