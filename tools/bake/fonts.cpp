/*
 * Turns an installed font into white glyph pictures and their advances. The typesetter opens the
 * face through fontconfig, measures it at a trial size, and derives separate stretches across and
 * down that bring it to the design's mean advance and cap height. Glyphs are then measured and
 * drawn at that size in texels, and the results are divided back into em. The design's numbers
 * thus hold whatever the proportions of the installed font.
 */
#include "bake/fonts.h"

#include <numeric>
#include <stdexcept>

#include <cairo-ft.h>

namespace vw::bake {
namespace {

/// Measures are in em.
struct FaceDesign {
    const char* pattern; ///< For fontconfig.
    /// The commonest size on a 640 x 960 screen, times a power of two, so that it is drawn from a mipmap of
    /// just its size.
    double texelsPerEm;
    double meanAdvance; ///< Of the letters in running text.
    double spaceAdvance;
    double capHeight;
    double baseline;
    double lineAdvance;
};

// clang-format off
constexpr FaceDesign basic{"Yanone Kaffeesatz:medium", 80,  0.36, 0.19, 0.6,  0.9,  1};
constexpr FaceDesign hobo {"Play:bold",                104, 0.42, 0.22, 0.75, 0.95, 3.8};
// clang-format on

constexpr const char* runningText = "TheCaptainordersallcannonstofireatthenearestDevorship";
// In ascending order of code and all above '~', so the font's glyphs come out sorted as a whole.
constexpr std::u32string_view marks = U"°±·×–—‘’“”•…−";
/// Clear texels around a glyph: one texel of its quarter-size mipmap.
constexpr int margin = 4;

using FontFace = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Gives an empty name for a null pattern or one without a family. The text belongs to the pattern,
// so it is copied out.
std::string familyOf(const Pattern& pattern) {
    FcChar8* family = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(family);
}

FontFace openFace(const char* description) {
    const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy};
    const std::string family = familyOf(wanted);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern found{FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
    // Fontconfig answers with the closest font that it has rather than with none, so a missing
    // font shows only in the family's name.
    if (familyOf(found) != family) throw std::runtime_error("the font " + family + " is not installed");
    return {cairo_ft_font_face_create_for_pattern(found.get()), cairo_font_face_destroy};
}

// Covers codes of up to three bytes, that is, below 0x10000. The degree sign, 0xb0, becomes 0xc2
// 0xb0: its top two bits go into the first byte and the low six into the tail.
std::string toUtf8(char32_t code) {
    const auto tail = [&](int shift) { return static_cast<char>(0x80 | (code >> shift & 0x3f)); };
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {static_cast<char>(0xc0 | code >> 6), tail(0)};
    return {static_cast<char>(0xe0 | code >> 12), tail(6), tail(0)};
}

/// Draws the glyphs of one face, unhinted.
class Typesetter {
public:
    explicit Typesetter(const FaceDesign& design)
        : face_(openFace(design.pattern)), em_(design.texelsPerEm), size_{em_, em_} {
        // Measured while `size_` is still a plain square em. The text is plain ASCII, so its bytes
        // count its letters.
        const double meanAdvance =
            measure(runningText).x_advance / static_cast<double>(std::string_view{runningText}.size());
        // Scales the trial size by wanted over measured. At 80 texels per em and a mean advance of
        // 0.36, 28.8 texels are wanted; if the trial gave 32, the width becomes 80 * 28.8 / 32 =
        // 72. Both measurements are taken before the assignment, so the height is not affected by
        // the new width.
        size_ = {em_ * em_ * design.meanAdvance / meanAdvance,
                 em_ * em_ * design.capHeight / measure("H").height};
    }

    /// In texels.
    cairo_text_extents_t measure(const std::string& text) const {
        // Cairo measures text only through a context, so this gives it a single texel to stand on.
        Image nothing{1, 1};
        cairo_text_extents_t extents;
        cairo_text_extents(prepare(nothing).get(), text.c_str(), &extents);
        return extents;
    }

    Picture draw(const std::string& text) const {
        const cairo_text_extents_t ink = measure(text);
        // Bearings run from the pen's place on the baseline. An ink that starts at 3.4 and is 20
        // wide gets a corner at -1 and 25 + 4 = 29 texels, which leaves at least the margin clear
        // on both sides.
        const Point corner{std::floor(ink.x_bearing) - margin, std::floor(ink.y_bearing) - margin};
        Image image{static_cast<int>(std::ceil(ink.x_bearing + ink.width - corner.x)) + margin,
                    static_cast<int>(std::ceil(ink.y_bearing + ink.height - corner.y)) + margin};
        const Context cairo = prepare(image);
        cairo_move_to(cairo.get(), -corner.x, -corner.y);
        cairo_text_path(cairo.get(), text.c_str());
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        cairo_fill(cairo.get());
        // The area is in em about the pen's place and includes the margin, so the picture keeps
        // its scale when it is set.
        return {image, {corner.x / em_, corner.y / em_, image.width / em_, image.height / em_}};
    }

private:
    Context prepare(Image& image) const {
        Context cairo = drawOn(image);
        cairo_set_font_face(cairo.get(), face_.get());
        const cairo_matrix_t stretch{size_.x, 0, 0, size_.y, 0, 0};
        cairo_set_font_matrix(cairo.get(), &stretch);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        // Otherwise advances could be rounded to whole pixels, which would distort the mean that
        // the stretch is derived from.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cairo.get(), options);
        cairo_font_options_destroy(options);
        return cairo;
    }

    FontFace face_;
    double em_;
    Point size_; ///< The installed font's em, in texels across and down.
};

} // namespace

BakedFont bakeFont(Face face) {
    const FaceDesign& design = face == Face::basic ? basic : hobo;
    const Typesetter typesetter{design};
    // The space gets an advance from the design and no picture, so it is entered here and not in
    // the loop.
    BakedFont baked{{design.baseline, design.lineAdvance, design.capHeight, {{U' ', design.spaceAdvance}}},
                    {}};

    // Makes room for the 94 codes from '!' to '~'; the spaces are placeholders that iota
    // overwrites.
    std::u32string codes(U'~' - U' ', U' ');
    std::iota(codes.begin(), codes.end(), U'!');
    for (const char32_t code : codes.append(marks)) {
        const std::string text = toUtf8(code);
        // The index is the number of sprites so far, so it must be taken before the glyph's own
        // picture is added.
        baked.font.glyphs.push_back({code, typesetter.measure(text).x_advance / design.texelsPerEm,
                                     static_cast<int>(baked.sprites.size())});
        baked.sprites.push_back(typesetter.draw(text));
    }
    return baked;
}

} // namespace vw::bake
