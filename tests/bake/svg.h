#pragma once

#include <string>

namespace vw::bake {

/// A source 20 pixels square around its origin. `body` starts on line 2.
inline std::string svg(const std::string& rootAttributes, const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:clip="urn:voidwake:clip" viewBox="-10 -10 20 20" )" +
           rootAttributes + ">\n" + body + "</svg>";
}

} // namespace vw::bake
