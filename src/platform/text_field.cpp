/*
 * Breaks text into lines and places their glyphs. `setText` decodes the text and splits it at
 * newlines, `layOutParagraph` cuts each paragraph into lines, and `addLine` records pen positions
 * relative to the line's start. Alignment is left to `lineStart`, which works from the current
 * box, so a resize moves the lines without breaking them anew.
 */
#include "platform/text_field.h"

#include <algorithm>
#include <bit>

#include "platform/library.h"

namespace vw {
namespace {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        // No leading ones mark an ASCII byte, one a continuation, and more the start of a longer
        // sequence. 0xC3 0xA9 becomes 3, then 3 << 6 | 0x29, which is 0xE9.
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !codes.empty()) {
            codes.back() = codes.back() << 6 | (byte & 0x3fu);
        } else {
            codes.push_back(byte & (0x7fu >> leadingOnes));
        }
    }
    return codes;
}

/// A character that the face lacks shows nothing and takes no room.
Glyph glyphFor(const Font& font, char32_t code) {
    // The binary search needs the font's glyphs sorted by code.
    const auto found = std::ranges::lower_bound(font.glyphs, code, {}, &Glyph::code);
    return found != font.glyphs.end() && found->code == code ? *found : Glyph{};
}

} // namespace

TextField::TextField(const Font& font, TextFormat format, double width, double height)
    : font_(font), format_(format), box_{0, 0, width, height},
      firstBaseline_(gutter + font.baseline * format.size) {}

// Capitals are what gets centred: in a box 40 high, with capitals 14 high, the baseline lies at
// 27, leaving 13 above and 13 below.
TextField::TextField(const Font& font, const TextSlot& slot)
    : font_(font), format_{.face = slot.face, .size = slot.size, .color = slot.color, .align = slot.align},
      box_(slot.box), firstBaseline_((slot.box.height + font.capHeight * slot.size) / 2), wraps_(false) {}

void TextField::setText(std::string_view text) {
    // Setting the same text again keeps the old line breaks, even after `resize` has changed the
    // width.
    if (text == text_) return;
    text_ = text;
    lines_.clear();
    if (text_.empty()) return;

    const std::u32string codes = decodeUtf8(text_);
    // The `<=` gives text that ends in a newline its last, empty line: "a\n" makes two lines.
    for (std::size_t start = 0; start <= codes.size();) {
        const std::size_t end = std::min(codes.find(U'\n', start), codes.size());
        layOutParagraph(std::u32string_view(codes).substr(start, end - start));
        start = end + 1;
    }
}

void TextField::layOutParagraph(std::u32string_view paragraph) {
    // The body runs before the test so that an empty paragraph still makes a line.
    do {
        const std::size_t length = wraps_ ? fittingLength(paragraph) : paragraph.size();
        addLine(paragraph.substr(0, length));
        // Spaces at the break are dropped, so the next line starts with a word. `fittingLength`
        // returns at least 1 for text that is not empty, without which this loop would not end.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

/// Up to the last space that fits; a word wider than the box is cut where it overflows.
std::size_t TextField::fittingLength(std::u32string_view text) const {
    double width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // Only the first space of a run is a break, which keeps trailing spaces out of the width
        // of a wrapped line. 0 stands for no break yet.
        if (text[index] == U' ' && index > 0 && text[index - 1] != U' ') lastBreak = index;
        width += glyphFor(font_, text[index]).advance * format_.size;
        // A space may overflow, as it would be dropped at the break anyway.
        if (width > box_.width - 2 * gutter && text[index] != U' ') {
            return lastBreak > 0 ? lastBreak : std::max<std::size_t>(index, 1);
        }
    }
    return text.size();
}

void TextField::addLine(std::u32string_view text) {
    Line& line = lines_.emplace_back();
    for (const char32_t code : text) {
        const Glyph glyph = glyphFor(font_, code);
        if (glyph.sprite >= 0) line.letters.push_back({glyph.sprite, line.width});
        line.width += glyph.advance * format_.size;
    }
}

void TextField::resize(double width, double height) {
    box_.width = width;
    box_.height = height;
}

double TextField::textWidth() const {
    return lines_.empty() ? 0 : std::ranges::max_element(lines_, {}, &Line::width)->width;
}

double TextField::textHeight() const {
    return static_cast<double>(lines_.size()) * lineStep();
}

double TextField::lineStep() const {
    return font_.lineAdvance * format_.size + format_.leading;
}

Point TextField::lineStart(std::size_t index) const {
    // In a box 104 wide, a line of 60 leaves 40: centred text is indented by 20, right-aligned
    // text by 40. A line wider than the room gives a negative slack, so centred text sticks out on
    // both sides.
    const double slack = box_.width - 2 * gutter - lines_[index].width;
    const double indent = slack * shareBefore(format_.align);
    return {box_.x + gutter + indent, box_.y + firstBaseline_ + static_cast<double>(index) * lineStep()};
}

} // namespace vw
