#include "drawing/paragraph.h"

#include "platform/library.h"

namespace vw {
namespace {

constexpr double smallestSize = 8;

/// From one baseline to the next, in ems.
constexpr double lineSpacing(Face face) {
    return face == Face::hobo ? 1.15 : 0.95;
}

} // namespace

ClipPtr createParagraph(Game& game, Clip& target, std::string_view text, Rect box, TextFormat format) {
    const Font& font = game.display.library().font(format.face);
    const auto set = [&] {
        format.leading = (lineSpacing(format.face) - font.lineAdvance) * format.size;
        return game.display.makeText(text, format, box.width, box.height);
    };

    ClipPtr clip = set();
    while (clip->textField()->textHeight() > box.height && format.size > smallestSize) {
        format.size -= 0.5;
        clip = set();
    }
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
