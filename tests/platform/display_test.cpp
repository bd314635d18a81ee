/*
 * Exercises the display tree on the tiny library from small_library.h, whose sizes make the
 * results easy to work out by hand. Clips are added to the root, moved or advanced, and then asked
 * for their frame, size or shape, or turned into quads by collectQuads. The later tests take those
 * quads on to the columns and page views that a frame needs, and the last ones cover expected
 * pages and text wrapping.
 */
#include <gmock/gmock.h>

#include "platform/batches.h"
#include "platform/display.h"
#include "platform/quads.h"
#include "platform/small_library.h"

namespace vw {
namespace {

using testing::ElementsAre;

struct DisplayTest : testing::Test {
    // Must stay ahead of display, which is built from it: members are constructed in the order of
    // their declaration.
    Library library = small::library();
    Display display{library};

    ClipPtr add(ClipName name, Point at = {100, 100}) {
        ClipPtr clip = display.makeClip(name);
        clip->moveTo(at);
        display.root().addChild(clip);
        return clip;
    }

    std::vector<Quad> quads() const {
        Scene scene;
        collectQuads(display, scene);
        return scene.quads;
    }
};

TEST_F(DisplayTest, ClipsLoopThroughTheirLabelsWhileShown) {
    const ClipPtr clip = add(small::blinker);
    std::vector<std::string_view> labels;
    // The label is read before each advance, so the fifth reading is frame 1 again. The fifth
    // advance then leaves the clip on frame 2, where hiding it must hold it.
    for (int frame = 0; frame < 5; ++frame, display.advance()) labels.push_back(clip->currentLabel());
    EXPECT_THAT(labels, ElementsAre("", "on", "on", "off", ""));

    clip->visible = false;
    display.advance();
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->visible = true;
    // Frames count from 1, so asking for 0 lands on the first, and a stopped clip stays there
    // through the advance.
    clip->gotoAndStop(0);
    display.advance();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay("off");
    EXPECT_EQ(clip->currentFrame(), 4);
}

TEST_F(DisplayTest, SizeIsMeasuredInTheParentsSpaceAndSettingItKeepsTheSign) {
    const ClipPtr holder = display.makeContainer();
    const ClipPtr clip = display.makeClip(small::tile);
    // An empty container has no width to scale from, so its scale is left as it was.
    holder->setWidth(50);
    EXPECT_EQ(holder->scaleX, 1);

    holder->addChild(clip);
    holder->setScale(2);
    clip->rotation = 90;
    // Turned by 90 degrees, the 20 x 10 tile measures 10 x 20 in the holder, and the holder's
    // scale of 2 makes that 20 x 40.
    EXPECT_NEAR(holder->width(), 20, 1e-9);
    EXPECT_NEAR(holder->height(), 40, 1e-9);

    clip->rotation = 0;
    clip->scaleX = -1;
    // Passing through zero must lose neither the natural width nor the mirroring: 60 / 20 gives 3,
    // and the sign makes it -3.
    clip->setWidth(0);
    clip->setWidth(60);
    EXPECT_DOUBLE_EQ(clip->scaleX, -3);
}

TEST_F(DisplayTest, TheShapeTestFollowsTheTreeAndIgnoresVisibility) {
    const ClipPtr holder = add(small::blinker);
    const ClipPtr clip = display.makeClip(small::tile);
    holder->addChild(clip);
    holder->rotation = 90;
    // The holder's quarter turn carries x = 40 to the point (100, 140). The tile's solid left half
    // then covers y from 130 to 140, so 135 hits and 145 falls in the empty half.
    clip->x = 40;
    clip->visible = false;
    for (const ClipPtr& asked : {clip, holder}) {
        EXPECT_TRUE(asked->hitsPoint({100, 135}));
        EXPECT_FALSE(asked->hitsPoint({100, 145}));
    }
    holder->remove();
    EXPECT_FALSE(clip->hitsPoint({100, 135}));
}

TEST_F(DisplayTest, AParentsFramesMoveAndHideItsChildOnTopOfWhatTheGameSets) {
    const ClipPtr panel = add(small::panel);
    Clip& slider = *panel->child("slider");
    EXPECT_EQ(slider.x, 30);
    slider.x += 5;

    panel->gotoAndStop(2);
    // The frame's pose and the game's own offset add up: 100 for the panel, 50 from frame 2 and
    // the 5 added above.
    EXPECT_EQ(slider.toScreen({}), (Point{155, 100}));
    EXPECT_EQ(quads().at(0).alpha, 0.5);
    EXPECT_TRUE(panel->hitsPoint({150, 100}));

    panel->gotoAndStop(3);
    EXPECT_TRUE(quads().empty());
    EXPECT_EQ(panel->width(), 0);
    // Were the slider still shown, its solid half would cover 165 to 175 here. A child taken away
    // by its parent's frame cannot be hit, unlike one whose visible flag is off.
    EXPECT_FALSE(panel->hitsPoint({170, 100}));
    EXPECT_FALSE(slider.hitsPoint({170, 100}));
    EXPECT_THROW(panel->child("other"), std::out_of_range);
}

TEST_F(DisplayTest, ChildrenAreReorderedAndFreedWithTheirLastOwner) {
    const ClipPtr a = add(small::tile);
    const ClipPtr b = add(small::tile);
    // Adding a child again moves it to the end of the list and does not list it twice.
    display.root().addChild(a);
    EXPECT_THAT(display.root().children(), ElementsAre(b, a));

    const int before = display.clipCount();
    // A plain pointer, so that the root is the panel's only owner and remove() frees it. The
    // slider outlives it through orphan and accounts for the one extra clip.
    Clip* panel = add(small::panel).get();
    const ClipPtr orphan = panel->child("slider");
    panel->remove();
    EXPECT_EQ(display.clipCount(), before + 1);
    EXPECT_EQ(orphan->parent(), nullptr);
    EXPECT_EQ(orphan->width(), 20);
}

TEST_F(DisplayTest, HandlersMayChangeTheListThatRunsThem) {
    ClipPtr a = display.makeContainer(), b = display.makeContainer(), c = display.makeContainer();
    std::string calls;
    // The first run gives "ac": the replacement handler has to wait for the next run, and b is
    // gone before its turn. The second gives "cA", as the replacement now stands behind c. After
    // the detaching nothing is added.
    display.attachHandler(*a, [&] {
        display.attachHandler(*a, [&] { calls += 'A'; });
        b.reset();
        calls += 'a';
    });
    display.attachHandler(*b, [&] { calls += 'b'; });
    display.attachHandler(*c, [&] { calls += 'c'; });
    display.runHandlers();
    display.runHandlers();
    display.detachAllHandlers();
    display.runHandlers();
    EXPECT_EQ(calls, "accA");
}

TEST_F(DisplayTest, QuadsInheritTheirLookAndSkipWhatCannotBeSeen) {
    const ClipPtr holder = add(small::tile);
    const ClipPtr glow = display.makeClip(small::blinker);
    holder->addChild(glow);
    holder->alpha = 0.5;
    holder->tint = {10, 0, -20};
    // Counts as 1 at most: the holder's 0.5 times 1 times the 0.5 of the glow's second pose makes
    // 0.25. Tints add up instead, 10 + 5 = 15 for red.
    glow->alpha = 3;
    glow->tint = {5, 5, 5};
    glow->gotoAndStop("on");
    // Ten pixels to either side of -11 ends at -1, just off the screen.
    add(small::tile, {-11, 100});
    add(small::tile)->alpha = -1;
    display.advance();

    const std::vector<Quad> shown = quads();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].additive);
    EXPECT_EQ(shown[1].alpha, 0.25) << "a stopped clip's own motion goes on";
    EXPECT_EQ(shown[1].tint, (Tint{15, 5, -15}));
}

TEST_F(DisplayTest, AQuadShowsTheColumnsOfItsPageThatLieOnTheScreenAndOneBeyondEachSide) {
    // The tile: texels 4 to 12 across, over 20 design pixels about its origin.
    struct Case {
        const char* what;
        Point at;
        Point scale;
        double rotation;
        // The end is exclusive. A texel is 2.5 pixels wide at scale 1, so with the left half
        // hidden the first visible one is 8, and the one spare column makes it 7.
        Columns wanted;
    };
    for (const Case& each : {
             Case{"whole", {100, 100}, {1, 1}, 0, {3, 13}},
             Case{"its left half off the screen", {0, 100}, {1, 1}, 0, {7, 13}},
             Case{"its right part off the screen, ten times as large",
                  {screenWidth - 30, 100},
                  {10, 10},
                  0,
                  {3, 11}},
             Case{"turned about, its left part off the screen", {10, 100}, {-2, 1}, 0, {3, 11}},
             Case{"upright, its top part off the screen", {100, 6.5}, {1, 4}, 90, {4, 13}},
             Case{"flattened", {100, 100}, {0, 1}, 0, {0, 0}},
         }) {
        SCOPED_TRACE(each.what);
        display.root().removeChildren();
        const ClipPtr tile = add(small::tile, each.at);
        tile->scaleX = each.scale.x;
        tile->scaleY = each.scale.y;
        tile->rotation = each.rotation;
        Quad quad{.sprite = &library.sprites[small::tileSprite]};
        quad.matrix = tile->matrix();
        const Columns got = columnsOnScreen(quad);
        EXPECT_EQ(got.first, each.wanted.first);
        EXPECT_EQ(got.end, each.wanted.end);
    }
}

// Two panels of one wide picture held in a window are two views, each with a band of the window, which then
// need not hold the columns between them; two beside each other are one.
TEST_F(DisplayTest, APageHeldInAWindowIsDrawnFromAViewForEachPlaceWhereItShows) {
    library.pages[0] = {"wide.texels", "own", 2048, 16, 1, PageFormat::blocks, true};
    library.sprites[small::tileSprite] = {0, {0, 0, 2048, 16}, {-1024, -8, 2048, 16}};
    const ClipPtr left = add(small::tile, {-900, 100});  // Its last 124 columns show.
    const ClipPtr right = add(small::tile, {1100, 100}); // Its first 244.
    const std::vector<Quad> shown = quads();
    ASSERT_EQ(shown.size(), 2u);
    const auto run = [&](std::vector<const Quad*> order) {
        return Batches::Batch{.page = 0, .quads = std::move(order)};
    };
    std::vector<Batches::Batch> batches{run({&shown[0], &shown[1]})};
    const PageViews views = viewsOf(0, batches);
    ASSERT_EQ(views.views.size(), 2u);
    // Views are ordered by column, not by quad. The right panel shows columns 0 to 244 and the
    // left one 1924 to 2048, each widened by one, so the first quad belongs to the second view.
    EXPECT_EQ(views.views[0].first, -1);
    EXPECT_EQ(views.views[0].end, 245);
    EXPECT_EQ(views.views[1].first, 1923);
    EXPECT_EQ(views.views[1].end, 2048 + 1);
    EXPECT_EQ(views.viewOf.at(&shown[0]), 1);
    EXPECT_EQ(views.viewOf.at(&shown[1]), 0);

    // The panel now begins at -1724 and shows columns from 1724 on, which overlap the left
    // panel's.
    right->x = -700; // Beside the other: one view.
    const std::vector<Quad> near = quads();
    batches = {run({&near[0], &near[1]})};
    EXPECT_EQ(viewsOf(0, batches).views.size(), 1u);
}

TEST_F(DisplayTest, ExpectingAFrameAsksForItsPagesOnly) {
    display.expect(small::blinker, 1);
    display.expect(small::panel, 1);
    // The blinker's glow is hidden on frame 1, so page 0 comes from the panel's slider alone.
    // Taking the pages also empties the list.
    EXPECT_THAT(display.takeExpectedPages(), ElementsAre(0));
    display.expect(small::blinker, 2);
    EXPECT_THAT(display.takeExpectedPages(), ElementsAre(1));
}

TEST_F(DisplayTest, TextWrapsAtSpacesAndMeasuresItsLines) {
    struct Case {
        std::string_view text;
        std::vector<double> widths;
    };
    // At size 20 a letter is 10 wide and a space 5, in a box of 54. "aa bb" takes 45 and a third
    // word would make 70. Spaces at a break do not count, and a word too long for the box is cut
    // after five letters.
    const Case cases[] = {{"aa bb cc", {45, 20}},
                          {"a\n\nb", {10, 0, 10}},
                          {"aaaaaaa", {50, 20}},
                          {"aaaaa  b", {50, 10}},
                          {"é", {10}},
                          {"", {}}};
    for (const auto& [text, widths] : cases) {
        const ClipPtr clip = display.makeText(text, {.size = 20, .leading = -2}, 54, 100);
        std::vector<double> measured;
        for (const auto& line : clip->textField()->lines()) measured.push_back(line.width);
        EXPECT_EQ(measured, widths) << text;
        EXPECT_EQ(clip->textField()->textHeight(), 18.0 * static_cast<double>(widths.size())) << text;
    }
}

} // namespace
} // namespace vw
