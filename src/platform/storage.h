#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace vw {

/// One JSON object that outlives the program. Failures are reported on stderr, and play goes on.
class Storage {
public:
    /// What the reader makes of an object that was read.
    struct Verdict {
        std::string fault;    ///< Empty if the object serves as it stands, else what is wrong with it.
        bool mendable = true; ///< Whether a repair can keep what is good in it.
    };
    using Judge = std::function<Verdict(const nlohmann::json&)>;

    virtual ~Storage() = default;

    /// The newest object stored whole in which `judge` finds no fault; failing that, the newest that reads
    /// and can be mended, else the newest that reads, which the caller repairs and stores; failing that, an
    /// empty object. Whatever is passed over for a fault is kept before anything is stored over it, and said.
    virtual nlohmann::json load(const Judge& judge) = 0;
    /// Takes any object as it stands.
    nlohmann::json load();
    virtual void store(const nlohmann::json& object) = 0;
};

inline nlohmann::json Storage::load() {
    return load([](const nlohmann::json&) { return Verdict{}; });
}

} // namespace vw
