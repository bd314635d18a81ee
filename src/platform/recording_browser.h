#pragma once

#include <string>
#include <vector>

#include "platform/settings.h"

namespace vw {

/// Opens nothing, and lists what a real browser would have opened.
class RecordingBrowser final : public Browser {
public:
    std::vector<std::string> opened;

    void open(std::string_view address) override {
        if (isWebAddress(address)) opened.emplace_back(address);
    }
};

} // namespace vw
