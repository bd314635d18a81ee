#include <gmock/gmock.h>

#include "platform/library.h"
#include "platform/quads.h"

namespace vw {
namespace {

/// Pictures on two sheets, each also with a page of whole texels of its own that holds nothing but copies.
struct TwoSheets {
    enum PageIndex { battle, battleTexels, common, commonTexels };
    enum SpriteIndex { ship, letter, letterOnBattle, ringOnCommon, ringOnBattle };

    TwoSheets() {
        for (const auto& [sheet, format] :
             {std::pair{"battle", PageFormat::blocks}, std::pair{"battle", PageFormat::texels},
              std::pair{"common", PageFormat::blocks}, std::pair{"common", PageFormat::texels}})
            library.pages.push_back({.sheet = sheet, .format = format});
        for (const int page : {battle, common, battle, commonTexels, battleTexels})
            library.sprites.push_back({.page = page});
        ring(letter, letterOnBattle);
        ring(ringOnCommon, ringOnBattle);
    }

    void ring(int first, int second) {
        library.sprites[first].copy = second;
        library.sprites[second].copy = first;
    }

    /// The page that each quad draws from once the copies are chosen.
    std::vector<int> pagesChosen(const std::vector<int>& sprites) const {
        Scene scene;
        for (const int sprite : sprites) scene.quads.push_back({.sprite = &library.sprites[sprite]});
        chooseCopies(library, scene);
        std::vector<int> pages;
        for (const Quad& quad : scene.quads) pages.push_back(quad.sprite->page);
        return pages;
    }

    Library library;
};

// A copy goes with the page that the frame draws from most, and where no page of its copies is drawn from
// otherwise, with the sheet: a battle takes the whirlpool's rings from its own sheet's page of whole texels,
// which it loads ahead, and not from the letters' sheet, which it does not.
TEST(Copies, GoWithThePageAndThenTheSheetThatTheFrameDrawsMostFrom) {
    const TwoSheets sheets;
    using enum TwoSheets::PageIndex;
    using enum TwoSheets::SpriteIndex;
    const struct {
        std::vector<int> sprites;
        std::vector<int> pages;
    } cases[] = {
        {{ship, letter, ringOnCommon}, {battle, battle, battleTexels}},
        {{letter, ringOnCommon}, {common, commonTexels}},
        {{ringOnBattle}, {battleTexels}},
    };
    for (const auto& [sprites, pages] : cases)
        EXPECT_THAT(sheets.pagesChosen(sprites), testing::ElementsAreArray(pages));
}

} // namespace
} // namespace vw
