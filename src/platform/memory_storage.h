#pragma once

#include <nlohmann/json.hpp>

#include "platform/storage.h"

namespace vw {

/// Storage that lasts as long as the object: for tests and tools, and for a launch with no folder to keep the
/// profile in.
class MemoryStorage final : public Storage {
public:
    nlohmann::json stored = nlohmann::json::object();
    int storeCount = 0;
    int damagedCopies = 0; ///< Loads that found fault with what was stored.

    using Storage::load;
    nlohmann::json load(const Judge& judge) override {
        if (!stored.empty() && !judge(stored).fault.empty()) ++damagedCopies;
        return stored;
    }
    void store(const nlohmann::json& object) override {
        stored = object;
        ++storeCount;
    }
};

} // namespace vw
