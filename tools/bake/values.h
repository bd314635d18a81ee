#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/xml.h"
#include "platform/geometry.h"

// The small languages of attribute values.

namespace vw::bake {

/// A value that makes no sense. Whoever knows where it was written turns it into a `SourceError`.
struct ValueError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The trimmed pieces between any of the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

double parseNumber(std::string_view text);
double parsePositive(std::string_view text);
int parseCount(std::string_view text);
Point parsePoint(std::string_view text);
Rect parseBox(std::string_view text);
std::uint32_t parseColor(std::string_view text);

/// A frame number of a clip with `frameCount` frames, as an index from 0.
int parseFrame(std::string_view text, int frameCount);

/// "2-15, 19" as a flag for each frame.
std::vector<bool> parseFrames(std::string_view text, int frameCount);

std::string formatNumber(double number);

/// One of the bakings of a layer.
struct Cel {
    int index = 0;
    int count = 1;
};

/// Replaces each {a..b} and {a|b|c} with its value for this cel.
std::string expandCel(std::string_view text, Cel cel);

/// What `parse` makes of an attribute, or nothing if the element lacks it.
template <typename Parse>
auto attribute(const Element& element, const std::string& name, Parse parse)
    -> std::optional<decltype(parse(std::string_view{}))> {
    const std::string* text = element.find(name);
    if (!text) return std::nullopt;
    try {
        return parse(*text);
    } catch (const ValueError& error) {
        throw SourceError(element, name + ": " + error.what());
    }
}

template <typename Parse>
auto requiredAttribute(const Element& element, const std::string& name, Parse parse) {
    if (auto value = attribute(element, name, parse)) return *std::move(value);
    throw SourceError(element, '<' + element.name + "> needs " + name);
}

/// A parser that takes one of a few words.
template <typename Value>
auto oneOf(std::vector<std::pair<std::string_view, Value>> choices) {
    return [choices = std::move(choices)](std::string_view text) {
        std::string words;
        for (const auto& [word, value] : choices) {
            if (word == text) return value;
            words.append(words.empty() ? "" : ", ").append(word);
        }
        throw ValueError('"' + std::string{text} + "\" is not one of " + words);
    };
}

/// Whether the element has an attribute that can only be `word` or absent.
bool isSet(const Element& element, const std::string& name, std::string_view word);

} // namespace vw::bake
