#include <gmock/gmock.h>

#include "platform/batches.h"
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

/// A cloud in blocks and in whole texels beside them, a ship in blocks and a sky of its own, all over the
/// same part of the screen.
struct BothForms {
    enum PageIndex { battle, battleTexels, sky };
    enum SpriteIndex { cloud, cloudInTexels, ship, skyPicture };

    BothForms() {
        library.pages = {{.sheet = "battle", .format = PageFormat::blocks},
                         {.sheet = "battle", .format = PageFormat::texels},
                         {.sheet = "own", .format = PageFormat::blocks}};
        const Rect area{0, 0, 100, 100};
        for (const int page : {battle, battleTexels, battle, sky})
            library.sprites.push_back({.page = page, .texels = area, .area = area});
        library.sprites[cloud].copy = cloudInTexels;
        library.sprites[cloudInTexels].copy = cloud;
    }

    /// The page of each run.
    std::vector<int> runs(const std::vector<int>& sprites) {
        quads.clear();
        for (const int sprite : sprites) quads.push_back({.sprite = &library.sprites[sprite]});
        std::vector<int> pages;
        for (const Batches::Batch& batch : batches.sort(library, quads)) pages.push_back(batch.page);
        return pages;
    }

    Library library;
    std::vector<Quad> quads;
    Batches batches;
};

// Whole texels cost far less to fill, so the cloud is drawn from them even in a run of its own, unless that
// takes the frame beyond its draw calls: then from the copy that joins the ship's run. The batches keep the
// picture's order either way.
TEST(Copies, APictureInBothFormsIsDrawnFromWholeTexelsWhileTheDrawCallsAllow) {
    BothForms frame;
    using enum BothForms::PageIndex;
    using enum BothForms::SpriteIndex;
    EXPECT_THAT(frame.runs({skyPicture, cloud, ship}), testing::ElementsAre(sky, battleTexels, battle));
    EXPECT_THAT(frame.runs({skyPicture, ship, cloud, ship}),
                testing::ElementsAre(sky, battle, battleTexels, battle));

    std::vector<int> interleaved{skyPicture};
    for (std::size_t pair = 0; pair < mostDrawCalls / 2; ++pair)
        interleaved.insert(interleaved.end(), {ship, cloud});
    EXPECT_THAT(frame.runs(interleaved), testing::ElementsAre(sky, battle));
    EXPECT_THAT(frame.runs({cloudInTexels, ship}), testing::ElementsAre(battleTexels, battle));
}

} // namespace
} // namespace vw
