/*
 * Loads the optional settings file and checks the form of an address. A missing file yields
 * default settings silently, while one that cannot be parsed or holds a value of the wrong type is
 * reported first. Whatever goes wrong there, the caller gets default settings, not a partly filled
 * set.
 */
#include "platform/settings.h"

#include <algorithm>
#include <array>

#include "platform/json_file.h"
#include "platform/report.h"

namespace vw {
namespace {

StoreLinks readLinks(const nlohmann::json& settings, const char* store) {
    // An absent store becomes an empty object, so both links come out empty. A store that is
    // present but not an object makes the next `value` throw the `type_error` that `loadSettings`
    // catches.
    const nlohmann::json links = settings.value(store, nlohmann::json::object());
    return {links.value("thisEdition", ""), links.value("fullEdition", "")};
}

} // namespace

Settings loadSettings(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    const auto object = readJsonObject(file);
    if (!object) {
        report("ignoring " + file.string() + ": it cannot be read as one JSON object");
        return {};
    }
    try {
        Settings settings;
        settings.bannerUnit = object->value("bannerUnit", "");
        settings.interstitialUnit = object->value("interstitialUnit", "");
        settings.google = readLinks(*object, "google");
        settings.slideme = readLinks(*object, "slideme");
        return settings;
    } catch (const nlohmann::json::type_error&) {
        report("ignoring " + file.string() + ": a value is of the wrong type");
        return {};
    }
}

bool isWebAddress(std::string_view address) {
    constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "market://"};
    const auto begins = [address](std::string_view scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size();
    };
    // The parameter is unsigned because bytes from 0x80 up, as in UTF-8, could otherwise be
    // negative and pass for control characters.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return std::ranges::any_of(schemes, begins) && std::ranges::none_of(address, isBlankOrControl);
}

} // namespace vw
