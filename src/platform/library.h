#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/asset_names.h"
#include "platform/geometry.h"
#include "platform/pixel.h"
#include "platform/text_field.h"

namespace vw {

/// How a page's file holds its texels, and so how its texture keeps them.
enum class PageFormat : std::uint8_t {
    texels, ///< Whole premultiplied texels, four bytes each.
    blocks, ///< Blocks of 4 x 4 texels, 16 bytes each (texel_blocks.h): a quarter of the memory.
};

/// One picture file of the baked library: an atlas, or a single large picture.
struct Page {
    std::string file;  ///< Relative to the library's folder. See page_file.h.
    std::string sheet; ///< The `clip:sheet` of its pictures: "battle", "menu", "own" and so on.
    int width = 0;
    int height = 0;
    /// The page itself and its halvings, down to an eighth at most. A picture that fills the screen is never
    /// drawn small enough to need more than one; letters and icons are drawn smallest.
    int mipmapLevels = 4;
    PageFormat format = PageFormat::texels;
    /// Held in whole texels for the columns that the screen shows, a ring of them, and read again from its
    /// blocks as it moves (`clip:texels="window"`): a picture far wider than the screen that slides across
    /// it.
    bool windowed = false;
};

/// A part of a sprite that is drawn as a quad of its own: where its paint is, without the parts that are
/// clear even to the filter's reach.
struct Piece {
    Rect texels;         ///< From the sprite's first texel.
    bool opaque = false; ///< Everywhere the filter reaches, so it may be drawn without blending.
};

/// A piece of a page and where it lies in its clip.
struct Sprite {
    int page = 0;
    Rect texels;
    Rect area;
    bool opaque = false; ///< In every texel.
    /// What is drawn of it, if not the whole as one quad: a large picture leaves out its clear parts.
    std::vector<Piece> pieces;
    /// The next of the same picture on other sheets, round in a ring, or -1. The renderer draws the one whose
    /// page the frame draws most from, so that each screen loads only its own sheets.
    int copy = -1;
    /// Of every texel, premultiplied, where all are alike.
    std::optional<Pixel> colour;
};

/// Where a layer or a child stands at one moment.
struct Pose {
    Matrix matrix;
    double alpha = 1;
    int sprite = -1; ///< Index into `Library::sprites`; -1 for a child, or where the layer shows nothing.
};

/// What picks a layer's pose.
enum class Clock {
    frame, ///< The clip's current frame.
    loop,  ///< The clip's age, round and round.
    once,  ///< The clip's age, stopping at the last pose.
};

/// Paint. Keyframes and cels are sampled by the baker, so drawing is a table lookup.
struct Layer {
    std::vector<bool> shownOn; ///< By frame, from 0.
    Clock clock = Clock::frame;
    std::vector<Pose> poses; ///< One for each tick of the clock, or a single one if the layer is still.
    bool additive = false;
};

/// Which points of a clip are solid: a grid of cells stretched over `area`. With no cells, all of `area`.
struct HitShape {
    Rect area;
    int columns = 0;
    int rows = 0;
    std::vector<bool> cells; ///< Row by row.

    bool contains(Point local) const;
};

/// A text field that a class is born with.
struct TextSlot {
    Face face = Face::basic;
    double size = 12;
    Rect box;
    Align align = Align::left;
    std::uint32_t color = 0xffffff;
};

/// A child that a class is born with. It lives through all the parent's frames.
struct ChildSlot {
    std::string name;
    int clipClass = -1; ///< Index into `Library::classes`; -1 for a text field.
    std::optional<TextSlot> text;
    std::vector<bool> shownOn; ///< By the parent's frame, from 0.
    std::vector<Pose> poses;   ///< By the parent's frame, or a single one if the child is only placed.
};

struct Frame {
    Rect bounds;       ///< Of the class's own body, children aside.
    int hitShape = -1; ///< Index into `Library::hitShapes`; -1 for none.
    std::string label; ///< Set on this very frame, or empty.
};

struct ClipClass {
    std::string name; ///< Empty for a child that is written in place.
    std::vector<Frame> frames;
    std::vector<Layer> layers;
    std::vector<ChildSlot> children;
};

/// Measures are in em. The sprite's area is relative to the pen on the baseline.
struct Glyph {
    char32_t code = 0;
    double advance = 0;
    int sprite = -1;
};

struct Font {
    double baseline = 0;       ///< Below the top of a line, in em.
    double lineAdvance = 1;    ///< Before leading, in em.
    double capHeight = 0;      ///< In em.
    std::vector<Glyph> glyphs; ///< Sorted by code.
};

/// The baked pictures as data: everything but their pixels, which only the renderer reads.
struct Library {
    std::filesystem::path folder;
    std::vector<Page> pages;
    std::vector<Sprite> sprites;
    std::vector<HitShape> hitShapes;
    std::vector<ClipClass> classes; ///< The named classes in the order of `ClipName`, then their children.
    Font basic;
    Font hobo;

    const ClipClass& operator[](ClipName name) const { return classes[name.index()]; }
    const Font& font(Face face) const { return face == Face::basic ? basic : hobo; }
};

/// Reads the index that the baker wrote. Throws `std::runtime_error` if it is missing, damaged or was baked
/// for other classes than this build knows.
Library loadLibrary(const std::filesystem::path& folder);

} // namespace vw
