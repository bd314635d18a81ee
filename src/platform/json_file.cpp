#include "platform/json_file.h"

#include <fstream>
#include <sstream>

namespace vw {

std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();

    // Copying and writing a value recurse, so absurd nesting would overflow the stack later on.
    constexpr int deepest = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, auto, auto&) {
        tooDeep |= depth > deepest;
        return true;
    };
    auto value = nlohmann::json::parse(text.str(), watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || !value.is_object()) return std::nullopt;
    return std::optional<nlohmann::json>(std::in_place, std::move(value));
}

} // namespace vw
