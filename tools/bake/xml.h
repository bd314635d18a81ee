#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vw::bake {

/// An XML element, or a run of text if it has no name. Names in our namespace start with "clip:".
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    long line = 0;

    /// Null if the element lacks the attribute.
    const std::string* find(const std::string& attribute) const;
    std::string place() const { return *file + ':' + std::to_string(line); }
};

inline bool isClipName(const std::string& name) {
    return name.starts_with("clip:");
}

/// A fault in a source. It reads "file:line: reason".
struct SourceError : std::runtime_error {
    SourceError(const std::string& place, const std::string& reason) : runtime_error(place + ": " + reason) {}
    SourceError(const Element& at, const std::string& reason) : SourceError(at.place(), reason) {}
};

/// The root element of an SVG file.
Element readSvg(const std::filesystem::path& file);

std::string escapeXml(const std::string& text);

} // namespace vw::bake
