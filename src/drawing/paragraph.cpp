#include "drawing/paragraph.h"

#include "platform/library.h"

namespace vw {
namespace {

constexpr double smallestSize = 8;

/// From one baseline to the next, in ems.
constexpr double lineSpacing(Face face) {
    return face == Face::hobo ? 1.15 : 0.95;
}

/// Whether the text stays in the box without a word being cut in two.
bool fits(const Font& font, const TextFormat& format, std::string_view text, Rect box) {
    TextField field{font, format, box.width, box.height};
    field.setText(text);
    if (field.textHeight() > box.height) return false;

    std::string column{text};
    std::ranges::replace(column, ' ', '\n');
    field.setText(column);
    return std::ssize(field.lines()) <= std::ranges::count(column, '\n') + 1;
}

/// The box, narrowed about its middle as far as the text needs no further line. That evens out the lines.
Rect balanced(const Font& font, const TextFormat& format, std::string_view text, Rect box) {
    constexpr double step = 8;
    TextField field{font, format, box.width, box.height};
    field.setText(text);
    if (field.lines().size() < 2) return box;

    while (box.width > step && fits(font, format, text, {0, 0, box.width - step, field.textHeight()})) {
        box.x += step / 2;
        box.width -= step;
    }
    return box;
}

} // namespace

ClipPtr createParagraph(Game& game, Clip& target, std::string_view text, Rect box, TextFormat format) {
    const Font& font = game.display.library().font(format.face);
    for (;; format.size -= 0.5) {
        format.leading = (lineSpacing(format.face) - font.lineAdvance) * format.size;
        if (format.size <= smallestSize || fits(font, format, text, box)) break;
    }
    if (format.align == Align::center) box = balanced(font, format, text, box);

    ClipPtr clip = game.display.makeText(text, format, box.width, box.height);
    target.addChild(clip);
    if (text.empty()) return clip;

    TextField& field = *clip->textField();
    const double top = field.lineStart(0).y - font.capHeight * format.size;
    const double bottom = field.lineStart(field.lines().size() - 1).y;
    field.resize(box.width, bottom);
    clip->moveTo({box.x, box.centre().y - (top + bottom) / 2});
    return clip;
}

} // namespace vw
