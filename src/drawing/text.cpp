/*
 * Writes text in two ways. `writeText` sets a clip for each letter, with `Pen` tracking the place
 * and the current word, and then shrinks, centres and mirrors the line in that order, since each
 * step reads the width the last one left. `createText` makes a text field and trims its box, and
 * the other functions build on such fields.
 */
#include "drawing/text.h"

#include "drawing/color.h"
#include "drawing/effects.h"

namespace vw {
namespace {

constexpr double textMargin = 20;

/// Lays letters out one after another.
class Pen {
public:
    explicit Pen(const Lettering& style) : scale_(style.size / 100), limitWidth_(style.limitWidth) {}

    void place(Clip& letter, char character) {
        // Joins the word before the spacing is applied, so that a space, which empties the word,
        // drops itself as well.
        word_.push_back(&letter);
        letter.moveTo(at_);
        // A change to `at_` here moves the next letter, as this one is already placed. At size 50
        // a space adds 6 pixels.
        applySpacing(letter, character);
        letter.scaleX = scale_;
        previous_ = &letter;
        at_.x += letter.width() + 1;
        if (limitWidth_ != 0 && at_.x >= limitWidth_) wrapWord();
    }

private:
    double lineHeight() const { return 60 * scale_; }

    void applySpacing(Clip& letter, char character) {
        switch (character) {
        case ' ':
            at_.x += 12 * scale_;
            word_.clear();
            break;
        case '*': at_ = {0, at_.y + lineHeight()}; break;
        case '\'':
            if (previous_)
                letter.moveTo(
                    {previous_->x + 1.1 * previous_->width(), letter.y - previous_->height() / 1.4});
            at_.x -= 1;
            break;
        case ',':
            if (previous_)
                letter.moveTo({previous_->x + previous_->width(), letter.y + previous_->height() / 3});
            at_.x -= 3;
            break;
        case '-':
            if (previous_) letter.x = previous_->x + previous_->width() + 2;
            break;
        case 'H':
        case 'F': at_.x -= 5; break;
        default: break;
        }
    }

    // Moves the unfinished word to the start of a new line. Each y is shifted instead of set,
    // which keeps a raised apostrophe or a lowered comma at its height.
    void wrapWord() {
        at_ = {0, at_.y + lineHeight()};
        for (Clip* letter : word_) {
            letter->moveTo({at_.x, letter->y + lineHeight()});
            at_.x += letter->width() + 1;
        }
    }

    double scale_;
    double limitWidth_;
    Point at_;
    const Clip* previous_ = nullptr;
    std::vector<Clip*> word_;
};

Tint letterColor(Random& random, const Lettering& style) {
    // Without jitter no random number is drawn, so plain text leaves the game's random sequence as
    // it was.
    if (style.jitter == 0) return style.color;
    return style.color +
           Tint{random.spread(style.jitter), random.spread(style.jitter), random.spread(style.jitter)};
}

void fitBox(TextField& field) {
    field.resize(field.textWidth() + textMargin, field.textHeight() + textMargin);
}

/// Shrinks the line evenly to `width`, its middle where it was.
void shrinkOnItsLine(Clip& line, double width) {
    const auto middle = [&] { return line.bounds().y + line.bounds().height / 2; };
    const double before = middle();
    // Expects a line still at scale 1. Scaling works from the clip's origin, so at factor 0.5 a
    // middle 10 below it rises to 5, and the line is then moved down by 5.
    line.setScale(width / line.width());
    line.y += before - middle();
}

} // namespace

ClipPtr writeText(Game& game, Clip& target, std::string_view text, Point at, const Lettering& style) {
    ClipPtr line = addContainer(game, target, at);
    Pen pen{style};
    for (const char character : text) {
        if (character == '[') continue;
        const ClipPtr letter = addClip(game, *line, "Font_Main");
        // A character without a label of its own falls on frame 1, which is blank.
        letter->gotoAndStop('a' + std::to_string(static_cast<unsigned char>(character)));
        setColor(*letter, letterColor(game.random, style), style.alpha);
        pen.place(*letter, character);
    }

    if (style.maxWidth > 0 && line->width() > style.maxWidth) shrinkOnItsLine(*line, style.maxWidth);
    if (style.centerize) line->x -= line->width() / 2;
    if (target.scaleY < 0) {
        // A mirrored line runs to the left of its origin: 200 wide at x 0, it would cover -200 to
        // 0, so it is moved right by its width.
        line->scaleX = -line->scaleX;
        line->x += line->width();
    }
    return line;
}

ClipPtr createText(Game& game, Clip& target, std::string_view text, Point at, const TextStyle& style) {
    // Size 19 in this face gives -6 - 43.7 = -49.7.
    const double leading = style.face == Face::hobo ? -6 - 2.3 * style.size : 0;
    const TextFormat format{.face = style.face, .size = style.size, .leading = leading, .color = style.color};
    ClipPtr clip = game.display.makeText(text, format, style.width, screenHeight);
    fitBox(*clip->textField());
    clip->moveTo(style.centerize ? at - Point{clip->textField()->textWidth() / 2, style.size} : at);
    target.addChild(clip);
    return clip;
}

void rewriteText(Clip& field, std::string_view text) {
    TextField& content = *field.textField();
    // The box still hugs the old text, and a longer one would wrap in it, so it is opened wide
    // before the new text is set.
    content.resize(screenWidth, screenHeight);
    content.setText(text);
    fitBox(content);
}

EffectPtr createSpecialText(Game& game, Clip& target, std::string_view text, Point at, double scale,
                            int dur) {
    EffectPtr caption = createEmptyEffect(game, target, at, scale, {0, 0.1, dur});
    createText(game, *caption->clip, text, {},
               {.face = Face::hobo, .size = 19, .centerize = true, .color = 0xe6e6ff});

    const EffectPtr glint =
        createEffect(game, target, at - Point{0, 5}, 0.15, "stage_techUnlocked", {0.03, 0.1, 0});
    glint->clip->gotoAndStop(3);
    glint->presistPause = true;
    return caption;
}

} // namespace vw
