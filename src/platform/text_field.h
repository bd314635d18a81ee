#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace vw {

struct Font;

enum class Face { basic, hobo };
enum class Align { left, center, right };

struct TextFormat {
    Face face = Face::basic;
    double size = 12;   ///< Design pixels to the em.
    double leading = 0; ///< Added to the face's line advance.
    std::uint32_t color = 0xffffff;
    Align align = Align::left;
};

/// Text in one of the two faces, wrapped at spaces to its box; "\n" starts a new line. It starts 2 pixels inside
/// the top left corner of the box, which is also the clip's bounds and hit shape.
class TextField {
public:
    TextField(const Font& font, TextFormat format, double width, double height);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setColor(std::uint32_t color) { format_.color = color; }
    /// Changes the box and keeps the lines as they are broken.
    void resize(double width, double height);

    double textWidth() const;
    double textHeight() const;

private:
    TextFormat format_;
    std::string text_;
};

} // namespace vw
