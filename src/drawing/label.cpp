/*
 * Makes an unwrapped label and places it by its capitals instead of its box: the text is laid out
 * far wider than the screen, measured, then boxed and scaled.
 */
#include "drawing/label.h"

#include "platform/library.h"

namespace vw {

ClipPtr createLabel(Game& game, Clip& target, std::string_view text, Point at, const LabelStyle& style) {
    constexpr double unwrapped = 10 * screenWidth;
    constexpr double gutter = TextField::gutter;

    const TextFormat format{
        .face = style.face, .size = style.size, .color = style.color, .align = style.align};
    ClipPtr label = game.display.makeText(text, format, unwrapped, 0);
    target.addChild(label);
    TextField& field = *label->textField();
    if (text.empty()) {
        field.resize(0, 0);
        return label;
    }

    const double width = field.textWidth();
    field.resize(width + 2 * gutter, field.textHeight());
    const Point pen{gutter, field.lineStart(0).y};

    const double before = width * shareBefore(style.align);
    const double capHeight = game.display.library().font(style.face).capHeight * style.size;
    const double scale = width > style.maxWidth ? style.maxWidth / width : 1;
    label->setScale(scale);
    // Goes back from `at` by the pen's start, the share before the anchor and half a capital above
    // the baseline. A 500-wide text limited to 250 has all of these halved.
    label->moveTo(at - (pen + Point{before, -capHeight / 2}) * scale);
    return label;
}

} // namespace vw
