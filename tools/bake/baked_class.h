#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/definitions.h"
#include "bake/painter.h"
#include "platform/library.h"

namespace vw::bake {

/// A frame of another class that is to be shown among a class's layers.
struct Loan {
    Element source;
    std::string lender;
    int frame = 1;
    Pose place;
    std::vector<bool> shownOn; ///< By the borrower's frame, from 0.
    std::size_t depth = 0;     ///< How many of the borrower's own layers lie below it.
};

/// The class that painted a sprite, which decides where it is stored.
struct Owner {
    std::string sheet;
    std::string name;
    bool wholeTexels = false; ///< `clip:texels="whole"`, for its pages of its own.
    bool windowed = false;    ///< `clip:texels="window"`.
};

/// What one source file yields. Its indices point into its own lists until it is linked into a library.
struct BakedClass {
    std::string sheet;
    std::vector<std::string> copiesOn;  ///< Other sheets that hold its own pictures too.
    bool keepsLoansWithLenders = false; ///< `clip:loans="lender"`: it is drawn where their pages are loaded.
    bool wholeTexels = false;           ///< `clip:texels="whole"`.
    /// `clip:texels="both"`: in blocks, and in whole texels beside them on each of its sheets.
    bool bothForms = false;
    /// `clip:texels="window"`: on pages of its own, of which the game holds in whole texels only the columns
    /// on the screen.
    bool windowed = false;
    std::vector<ClipClass> classes; ///< The class itself, then the children written in place.
    std::vector<Picture> sprites;
    std::vector<HitShape> hitShapes;
    std::vector<Loan> loans;              ///< Bottom to top.
    std::map<int, Owner> borrowedSprites; ///< By index into `sprites`.

    const std::string& name() const { return classes.front().name; }
    Owner ownerOf(int sprite) const;
    /// Borrowed sprites cost nothing.
    std::size_t texelCount() const;
};

/// Throws `SourceError`.
BakedClass bakeClass(const std::filesystem::path& file, const Definitions& shared, Painter& painter);

} // namespace vw::bake
