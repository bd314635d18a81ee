#pragma once

#include <optional>
#include <vector>

#include "platform/clip.h"
#include "platform/pixel.h"

namespace vw {

struct Library;
struct Piece;
struct Sprite;

/// One sprite, or one piece of it, as it appears on the screen.
struct Quad {
    const Sprite* sprite = nullptr;
    Matrix matrix; ///< Takes the sprite's area to design pixels.
    Tint tint;
    double alpha = 1;
    bool additive = false;
    const Piece* piece = nullptr; ///< Of the sprite's `pieces`; the whole sprite if null.
};

/// Where the quad lies in its clip, and so on the screen through its matrix.
Rect areaOf(const Quad& quad);
/// Where the quad lies on its page.
Rect texelsOf(const Quad& quad);
/// Whether the quad hides all that lies beneath it, and so may be drawn without blending.
bool hidesWhatIsBeneath(const Quad& quad);

/// The columns of its page that the filter reads where the quad lies on the screen: from the first up to the
/// end, a texel beyond each side of what shows. None for a quad that is flattened to a line.
struct Columns {
    int first = 0;
    int end = 0;
};
Columns columnsOnScreen(const Quad& quad);

struct Scene {
    /// Bottom to top, without whatever is clear, covered up or off the screen.
    std::vector<Quad> quads;
    /// Those that are covered up or off the screen, but may soon show.
    std::vector<const Sprite*> unseen;
};

/// Adds what the display shows.
void collectQuads(const Display& display, Scene& scene);

/// Takes out the scene's first quad if it is a plate of one colour in whole texels that hides the whole
/// screen, and returns the colour that it draws, for the frame to be cleared to. Its sprite joins `unseen`,
/// since it is drawn again as soon as anything comes beneath it.
std::optional<Pixel> takePlate(const Library& library, Scene& scene);

/// Takes, for each picture that lies on several sheets, the copy on the page that the scene draws most from,
/// so that the copies cost no draw call and each screen loads only its own sheets.
void chooseCopies(const Library& library, Scene& scene);

} // namespace vw
