#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace vw {

/// One JSON object that outlives the program. Failures are reported on stderr, and play goes on.
class Storage {
public:
    virtual ~Storage() = default;

    /// The last object stored whole, or an empty one.
    virtual nlohmann::json load() = 0;
    virtual void store(const nlohmann::json& object) = 0;
    /// Keeps a copy of what `load` read, which the caller found fault with and will overwrite, and says why.
    virtual void keepDamagedCopy(std::string_view reason) = 0;
};

} // namespace vw
