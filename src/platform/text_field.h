#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace vw {

struct Font;
struct TextSlot;

enum class Face { basic, hobo };
enum class Align { left, center, right };

/// How much of a line's width lies to the left of the point by which it is placed.
constexpr double shareBefore(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

struct TextFormat {
    Face face = Face::basic;
    double size = 12;   ///< Design pixels to the em.
    double leading = 0; ///< Added to the face's line advance.
    std::uint32_t color = 0xffffff;
    Align align = Align::left;
};

/// Text in one of the two faces, wrapped at spaces to its box; "\n" starts a new line. It starts `gutter`
/// inside the top left corner of the box, which is also the clip's bounds and hit shape.
class TextField {
public:
    static constexpr double gutter = 2; ///< Between the box and the text.

    /// A glyph's sprite and its pen position, measured from the start of its line.
    struct Letter {
        int sprite = -1;
        double x = 0;
    };

    struct Line {
        std::vector<Letter> letters;
        double width = 0;
    };

    TextField(const Font& font, TextFormat format, double width, double height);
    /// A field that a class is born with: it does not wrap, and its line is centred vertically in the box.
    TextField(const Font& font, const TextSlot& slot);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Changes the box and keeps the lines as they are broken.
    void resize(double width, double height);

    double textWidth() const;
    double textHeight() const;

    const TextFormat& format() const { return format_; }
    const Rect& box() const { return box_; }
    const std::vector<Line>& lines() const { return lines_; }
    /// Where the pen starts on the baseline of a line.
    Point lineStart(std::size_t index) const;

private:
    double lineStep() const;
    void layOutParagraph(std::u32string_view paragraph);
    std::size_t fittingLength(std::u32string_view text) const;
    void addLine(std::u32string_view text);

    const Font& font_;
    TextFormat format_;
    Rect box_;
    double firstBaseline_; ///< Below the top of the box.
    bool wraps_ = true;
    std::string text_;
    std::vector<Line> lines_;
};

} // namespace vw
