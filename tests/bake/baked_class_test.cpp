/*
 * Tests the baking of SVG clips by writing small pictures to a scratch folder, baking the whole
 * folder and examining the classes, sprites, hit shapes and faults that come back. Tests of good
 * input go through a helper that expects no faults and hands over the first result; the fault
 * tests write their own files and read the faults directly. Frames in the markup count from 1, but
 * the baked vectors are indexed from 0.
 */
#include <gmock/gmock.h>

#include "bake/sources.h"
#include "support/scratch_folder.h"
#include "svg.h"

namespace vw::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BakedClassTest : public testing::Test {
protected:
    BakedClassTest() { std::filesystem::create_directory(folder / "group"); }

    // Faults are emptied first, so that they tell of the latest bake alone, and the folder is
    // searched anew, so that files written since the last call take part.
    std::vector<BakedClass> bakeFolder() {
        faults.clear();
        return bakeClasses(folder.path(), findClasses(folder.path()), painter, faults);
    }

    // A second call in one test overwrites the picture but keeps the folder's other files.
    BakedClass bake(const std::string& rootAttributes, const std::string& body) {
        folder.write("group/thing.svg", svg(rootAttributes, body));
        const auto baked = bakeFolder();
        EXPECT_THAT(faults, testing::IsEmpty());
        return baked.at(0);
    }

    ScratchFolder folder;
    Painter painter;
    Faults faults;
};

bool hits(const BakedClass& baked, int frame, Point point) {
    const int shape = baked.classes[0].frames[frame].hitShape;
    // A negative index stands for a frame without a hit shape, which no point hits.
    return shape >= 0 && baked.hitShapes[shape].contains(point);
}

template <typename Read>
auto each(const std::vector<Pose>& poses, Read read) {
    std::vector<std::decay_t<std::invoke_result_t<Read, Pose>>> values;
    for (const Pose& pose : poses) values.push_back(std::invoke(read, pose));
    return values;
}

TEST_F(BakedClassTest, MergesPlainNeighboursAndSharesEqualPaint) {
    const BakedClass baked = bake(R"(clip:frames="4" clip:labels="stop 1")", R"(
        <circle r="3"/> <circle r="2" cx="5"/>
        <circle r="1" clip:on="2, 4" clip:label="lit" clip:blend="add"/>
        <circle r="1" clip:on="3-4"/>)");
    const ClipClass& clip = baked.classes[0];
    // The two plain circles become one layer, while the two with attributes keep their own. Those
    // two draw the same circle, hence two sprites for three layers.
    ASSERT_EQ(clip.layers.size(), 3u);
    EXPECT_EQ(baked.sprites.size(), 2u);
    EXPECT_THAT(clip.layers[1].shownOn, ElementsAre(false, true, false, true));
    EXPECT_THAT(clip.layers[2].shownOn, ElementsAre(false, false, true, true));
    EXPECT_TRUE(clip.layers[1].additive);
    EXPECT_EQ(clip.frames[0].label, "stop");
    EXPECT_EQ(clip.frames[1].label, "lit");
}

TEST_F(BakedClassTest, EachPropertyMovesBetweenItsOwnKeysAndHoldsOutsideThem) {
    const BakedClass baked = bake("", R"(
        <circle r="3" clip:loop="4" clip:ease="linear" clip:keys="1: x 0; 2: alpha 1; 3: alpha .5; 5: x 8"/>)");
    const Layer& layer = baked.classes[0].layers[0];
    EXPECT_EQ(layer.clock, Clock::loop);
    // x goes from 0 at key 1 to 8 at key 5, so 2 a frame, whatever the alpha keys between. Key 5
    // lies one past the loop's four frames, so 8 itself does not appear.
    EXPECT_THAT(each(layer.poses, [](const Pose& pose) { return pose.matrix.tx; }), ElementsAre(0, 2, 4, 6));
    EXPECT_THAT(each(layer.poses, &Pose::alpha), ElementsAre(1, 1, 0.5, 0.5));
}

TEST_F(BakedClassTest, TurnsAboutThePivotAndMirrorsTheMotion) {
    const BakedClass baked =
        bake("", R"(<circle r="3" clip:pivot="2 0" clip:keys="1: rotate 90 scaleX 2" clip:mirror="yes"/>)");
    const auto& layers = baked.classes[0].layers;
    // The point lies 1 to the right of the pivot: scaling makes that 2, then the turn puts it at
    // (2, 2). Turning first would give (2, 1).
    EXPECT_LT(distance(layers.at(0).poses[0].matrix.apply({3, 0}), {2, 2}), 1e-9);
    EXPECT_LT(distance(layers.at(1).poses[0].matrix.apply({3, 0}), {-2, 2}), 1e-9);
}

TEST_F(BakedClassTest, SpreadsCelsOverTheFramesThatShowThem) {
    const BakedClass baked = bake(R"(clip:frames="7" clip:resolution="1")", R"(
        <defs><rect id="bar" width="{2..6}" height="2"/></defs>
        <use href="#bar" fill="{red|lime|blue}" clip:cels="3" clip:on="2-7"/>)");
    // Three cels share the six frames 2 to 7, two frames each; frame 1, where the layer is hidden,
    // holds sprite 0.
    EXPECT_THAT(each(baked.classes[0].layers[0].poses, &Pose::sprite), ElementsAre(0, 0, 0, 1, 1, 2, 2));
    const Image& middle = baked.sprites.at(1).image;
    // The widths run 2, 4, 6, so the middle cel is 4 by 2 texels at resolution 1.
    EXPECT_EQ(std::ranges::count(middle.texels, 0xff00ff00), 4 * 2);
}

TEST_F(BakedClassTest, TheNearestDefinitionWinsEvenInsideASharedPart) {
    const auto ink = [](const std::string& color) {
        return R"(<linearGradient id="ink"><stop stop-color=")" + color + R"("/></linearGradient>)";
    };
    folder.write("_all.svg", svg("", ink("red") + R"svg(<circle id="dot" r="5" fill="url(#ink)"/>)svg"));
    folder.write("group/_ours.svg", svg("", ink("blue")));
    // The dot is defined beside red ink in the outer file, yet takes the group's blue here, and
    // the picture's own lime below.
    EXPECT_THAT(bake("", R"(<use href="#dot"/>)").sprites.at(0).image.texels, testing::Contains(0xff0000ff));
    EXPECT_THAT(bake("", ink("lime") + R"(<use href="#dot"/>)").sprites.at(0).image.texels,
                testing::Contains(0xff00ff00));
}

TEST_F(BakedClassTest, HitShapesFollowTheirRule) {
    const std::string paint = R"(
        <rect x="2" y="-1" width="4" height="2" clip:mirror="yes"/>
        <rect x="-1" y="4" width="2" height="2" clip:blend="add"/>
        <rect x="8" y="8" width="2" height="2" opacity=".4"/>
        <rect x="-1" y="4" width="2" height="2" clip:role="hit" clip:on="2"/>)";
    const auto probe = [&](const std::string& rule, int frame) {
        const BakedClass baked = bake(R"(clip:frames="2" clip:hit=")" + rule + '"', paint);
        std::string found;
        // In order: inside the plain rectangle, inside its mirror image, between the two, inside
        // the additive one, inside the faint one, and beyond them all.
        for (const Point point : {Point{4, 0}, {-4, 0}, {0, 0}, {0, 5}, {9, 9}, {11, 0}})
            found += hits(baked, frame, point) ? 'X' : '.';
        return found;
    };
    EXPECT_EQ(probe("body", 0), "XX....");
    EXPECT_EQ(probe("disc", 0), "XXXX..");
    EXPECT_EQ(probe("box", 0), "XXXXX.");
    EXPECT_EQ(probe("none", 0), "......");
    // Index 1 is frame 2, where the shape with the hit role is on: it replaces the box, so only
    // the point inside it hits.
    EXPECT_EQ(probe("box", 1), "...X..");
}

TEST_F(BakedClassTest, InkBoundsFitEachFrameUnlessItHasItsOwn) {
    const BakedClass baked = bake(R"(clip:frames="3" clip:bounds="ink")", R"(
        <clip:bounds frames="3" box="0 -10 12 20"/> <rect x="1" width="6" height="2" clip:on="2-3"/>)");
    const auto& frames = baked.classes[0].frames;
    // Frame 1 shows no ink and is 0 wide, and in frame 2 the ink ends at 1 + 6 = 7. Frame 3 shows
    // the same ink but takes its own box, 12 wide.
    EXPECT_EQ(frames[0].bounds, (Rect{0, -10, 0, 20}));
    EXPECT_EQ(frames[1].bounds, (Rect{0, -10, 7, 20}));
    EXPECT_EQ(frames[2].bounds, (Rect{0, -10, 12, 20}));
}

TEST_F(BakedClassTest, PaintThatEndsOnTheBoundsKeepsAHardEdge) {
    const Picture half =
        bake(R"(clip:resolution="1.37")", R"(<rect y="-3" width="10" height="6"/>)").sprites.at(0);
    // 10 units at 1.37 make 13.7 texels, so whole texels cannot meet both sides. The right side
    // must fit exactly, with a fully opaque last column, and the left column is clear.
    EXPECT_NEAR(half.area.right(), 10, 1e-9);
    EXPECT_EQ(half.image.at(half.image.width - 1, half.image.height / 2), 0xff000000);
    EXPECT_EQ(half.image.at(0, half.image.height / 2), 0u);
}

TEST_F(BakedClassTest, AFaultNamesItsPlaceAndSparesTheOtherClasses) {
    folder.write("group/sound.svg", svg("", R"(<circle r="1"/>)"));
    const std::pair<const char*, const char*> cases[] = {
        {"<g></path>", "mismatch"},
        {R"(<g clip:lop="3"/>)", "clip:lop is not an attribute of a layer"},
        {R"(<g><g clip:on="1"/></g>)", "nested element"},
        {R"svg(<g fill="url(#gone)"/>)svg", "#gone is not defined"},
        {R"(<g id="a"/><g id="a"/><use href="#a"/>)", "#a is defined twice"},
        {R"svg(<filter id="f"><feDropShadow/></filter><g filter="url(#f)"/>)svg", "<feDropShadow>"},
        {R"(<g clip:on="1-3"/>)", "frame 3 is past the last"},
        {R"(<g clip:loop="4" clip:keys="6: x 1"/>)", "key 6 is outside 1 to 5"},
        {R"(<g clip:keys="1: spin 1"/>)", "\"spin\" is not one of"},
        {R"(<g clip:cels="3" fill="{red|blue}"/>)", "each of 3 cels"},
        {R"(<clip:text face="Hobo" size="9"/>)", "needs box"},
        {R"(<g clip:resolution="9000"/>)", "too large"},
    };
    for (const auto& [body, reason] : cases) {
        folder.write("group/bad.svg", svg(R"(clip:frames="2")", body));
        // The one class that comes back is the good picture beside the bad one. ElementsAre with a
        // single matcher also demands that each mistake is reported once, without follow-up
        // faults.
        EXPECT_EQ(bakeFolder().size(), 1u) << body;
        EXPECT_THAT(faults, ElementsAre(AllOf(HasSubstr("bad.svg:2: "), HasSubstr(reason)))) << body;
    }
}

TEST_F(BakedClassTest, TheListingMustMatchTheFiles) {
    folder.write("classes.txt", "group/both\ngroup/listed\n");
    folder.write("group/both.svg", "");
    folder.write("group/stray.svg", "");
    // One name is in both places, one only in the list and one only on disk. The matcher fixes the
    // order too: missing files come before unlisted ones.
    checkListing(folder.path(), findClasses(folder.path()), faults);
    EXPECT_THAT(faults,
                ElementsAre(HasSubstr("listed.svg is missing"), HasSubstr("stray.svg: is not listed")));
}

} // namespace
} // namespace vw::bake
