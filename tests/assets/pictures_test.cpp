// What the rules of play ask of the pictures: a ship drawn too small is pooled as it spawns, shots pass
// through one that is too thin, and a button with a hole in it misses taps.

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>

#include "platform/batches.h"
#include "platform/display.h"
#include "platform/library_index.h"
#include "platform/quads.h"

namespace vw {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

const Library& library() {
    static const Library baked = loadLibrary(std::filesystem::path{VOIDWAKE_DATA_DIR} / "pictures");
    return baked;
}

/// A check of a clip that stands unscaled at the screen's origin. It is made on each of the clip's frames.
using Rule = std::function<void(const Clip&)>;

constexpr double any = 10000;
constexpr double slack = 0.01;

Rule onFrames(std::set<int> numbers, Rule rule) {
    return [=](const Clip& clip) {
        if (numbers.contains(clip.currentFrame())) rule(clip);
    };
}

Rule frames(int least, int most = 1000) {
    return onFrames({1},
                    [=](const Clip& clip) { EXPECT_THAT(clip.totalFrames(), AllOf(Ge(least), Le(most))); });
}

Rule label(std::string name, int frame) {
    return onFrames({frame}, [=](const Clip& clip) { EXPECT_EQ(clip.currentLabel(), name); });
}

/// The label is on the last frame, and the clip has frames to play before it.
Rule endsWith(std::string name) {
    return [=](const Clip& clip) {
        EXPECT_GT(clip.totalFrames(), 1);
        EXPECT_EQ(clip.currentLabel(), clip.currentFrame() == clip.totalFrames() ? name : "");
    };
}

void loopsBack(const Clip& clip) {
    const std::vector<Frame>& all = clip.clipClass()->frames;
    EXPECT_EQ(std::ranges::count(all.begin(), all.end() - 1, "reset", &Frame::label), 1);
    EXPECT_NE(clip.currentLabel(), "stop");
}

void unlabelled(const Clip& clip) {
    EXPECT_EQ(clip.currentLabel(), "");
}

Rule children(std::vector<std::string> names) {
    return [=](const Clip& clip) {
        for (const std::string& name : names) EXPECT_NO_THROW(clip.child(name)) << name;
    };
}

Rule wide(double least, double most = any) {
    return [=](const Clip& clip) { EXPECT_THAT(clip.width(), AllOf(Ge(least - slack), Le(most + slack))); };
}

Rule tall(double least, double most = any) {
    return [=](const Clip& clip) { EXPECT_THAT(clip.height(), AllOf(Ge(least - slack), Le(most + slack))); };
}

Rule atMost(double width, double height) {
    return [=](const Clip& clip) {
        wide(0, width)(clip);
        tall(0, height)(clip);
    };
}

Rule spans(Rect box) {
    return [=](const Clip& clip) {
        EXPECT_NEAR(clip.bounds().x, box.x, slack);
        EXPECT_NEAR(clip.bounds().y, box.y, slack);
        wide(box.width, box.width)(clip);
        tall(box.height, box.height)(clip);
    };
}

void leftOfOrigin(const Clip& clip) {
    EXPECT_LE(clip.bounds().right(), slack);
}

void aboveOrigin(const Clip& clip) {
    EXPECT_LE(clip.bounds().bottom(), slack);
}

void centred(const Clip& clip) {
    EXPECT_LT(distance(clip.bounds().centre(), {}), 1);
}

void square(const Clip& clip) {
    EXPECT_NEAR(clip.width(), clip.height(), slack);
}

Rule solidAt(Point point, bool solid = true) {
    return [=](const Clip& clip) { EXPECT_EQ(clip.hitsPoint(point), solid) << point.x << ", " << point.y; };
}

/// The share of the whole-numbered points in the box, or in the ellipse within it, that are solid.
double solidShare(const Clip& clip, Rect box, bool round) {
    int points = 0;
    int solid = 0;
    for (double y = std::ceil(box.y); y <= box.bottom(); ++y) {
        for (double x = std::ceil(box.x); x <= box.right(); ++x) {
            const Point way = Point{x, y} - box.centre();
            if (round && std::hypot(way.x / box.width, way.y / box.height) >= 0.5) continue;
            ++points;
            solid += clip.hitsPoint({x, y});
        }
    }
    return static_cast<double>(solid) / points;
}

Rect middleOf(const Rect& box, double share) {
    const Point size = Point{box.width, box.height} * share;
    return {box.centre().x - size.x / 2, box.centre().y - size.y / 2, size.x, size.y};
}

Rule solidAround(double radius) {
    return [=](const Clip& clip) {
        EXPECT_EQ(solidShare(clip, {-radius, -radius, 2 * radius, 2 * radius}, true), 1)
            << "radius " << radius;
    };
}

/// Shots sink into a unit before they hit, so it needs an unbroken run of body up and down through its
/// origin.
Rule deep(double least) {
    return [=](const Clip& clip) {
        constexpr double step = 0.25;
        double depth = 0;
        for (const double way : {-step, step}) {
            for (double y = way / 2; clip.hitsPoint({0, y}); y += way) depth += step;
        }
        EXPECT_GE(depth, least);
    };
}

void tappable(const Clip& clip) {
    EXPECT_EQ(solidShare(clip, middleOf(clip.bounds(), 0.7), true), 1);
}

void solidAllOver(const Clip& clip) {
    EXPECT_EQ(solidShare(clip, middleOf(clip.bounds(), 0.99), false), 1);
}

void untouchable(const Clip& clip) {
    EXPECT_EQ(solidShare(clip, clip.bounds(), false), 0);
}

struct Promise {
    std::vector<std::string_view> classes; ///< A name that ends in "*" stands for all that start so.
    std::vector<Rule> rules;
};

constexpr Rect centredScreen{-160, -240, screenWidth, screenHeight};

// clang-format off
const Promise promises[] = {
    // The ship. Its nose rams, and beams and sparks land on its origin.
    {{"base"}, {frames(2), onFrames({1}, leftOfOrigin), onFrames({1}, solidAt({-0.5, -28})),
                onFrames({1}, solidAt({-7, 0})), onFrames({1}, solidAt({-0.5, 7})),
                onFrames({2}, solidAt({0.5, -28})), onFrames({2}, solidAt({7, 0})),
                onFrames({2}, solidAt({0.5, 7})), solidAt({0, -39}, false)}},
    {{"effect_14", "stage_flash", "stage_gearFlash"}, {untouchable}},
    {{"base_cannon_*"}, {wide(0, 17)}},
    {{"base_cannon_ani"}, {frames(60), children({"base"})}},
    {{"base_cannon_05", "base_cannon_14"}, {children({"charge"})}},

    // Aliens. Squads place some at y = -40, and fly in rows 47 pixels apart.
    {{"enemy_00"}, {tall(39, 53), solidAround(12), deep(39)}},
    {{"enemy_01"}, {solidAround(9), deep(28)}},
    {{"enemy_02"}, {tall(51), solidAround(16), deep(53)}},
    {{"enemy_03"}, {solidAround(7), deep(22)}},
    {{"enemy_04"}, {solidAround(12), deep(38)}},
    {{"enemy_05"}, {tall(49, 67), solidAround(15), deep(50)}},
    {{"enemy_07"}, {frames(4), solidAround(16), deep(53)}},
    {{"enemy_08"}, {solidAround(16), deep(53)}},
    {{"enemy_09"}, {tall(39), wide(0, 68), solidAround(12), deep(39)}},
    {{"enemy_10"}, {tall(47, 64), solidAround(14), deep(48)}},
    {{"enemy_11"}, {frames(4), wide(0, 55), solidAround(14), deep(48)}},
    {{"enemy_13"}, {frames(4), solidAround(14), deep(46)}},
    {{"enemy_14"}, {solidAround(11), deep(34)}},
    {{"enemy_16"}, {solidAround(12), deep(41)}},
    {{"enemy_17"}, {wide(47), solidAround(7), deep(22)}},
    {{"event5_bird", "event5_firebird"}, {spans({-55, -40, 110, 80}), solidAround(2)}},
    {{"effect_09"}, {wide(136, 188), deep(43)}},
    {{"effect_10", "effect_17"}, {centred}},
    {{"effect_17"}, {tappable}},

    // A larger boss or trader would run out of speed before it reached its station, or before it had left.
    {{"enemy_06"}, {atMost(100, 62), deep(37)}},
    {{"enemy_12"}, {atMost(133, 56), deep(49)}},
    {{"enemy_15"}, {atMost(93, 64), deep(34)}},
    {{"neutral_merchant"}, {wide(0, 110)}},

    // Shots and effects. Beams are scaled by their length.
    {{"base_missile_18", "base_missile_19", "base_missile_20", "base_missile_23"}, {tall(350, 350), aboveOrigin}},
    {{"base_missile_04", "base_missile_32"}, {frames(4), label("stop", 1)}},
    {{"base_missile_09"}, {frames(25), unlabelled}},
    {{"base_missile_17", "base_missile_33"}, {loopsBack}},
    {{"base_missile_25"}, {atMost(32, 32)}},
    {{"base_missile_25_effect"}, {frames(2)}},
    {{"spark_00", "spark_03", "spark_05", "spark_17", "explode_04", "enemy_15_smoke"}, {frames(3)}},
    {{"base_missile_18", "effect_06", "effect_18"}, {frames(4)}},
    {{"effect_04", "warp_portal", "bg_frontWhiteStar", "icon_flash", "stage_techMainBG_flash",
      "stage_techBG_flash", "stage_techInfoWindow_flash"}, {endsWith("remove")}},
    {{"hitFlash", "cosmic_nova"}, {endsWith("stop")}},
    {{"hitFlash"}, {onFrames({1}, wide(352, 352))}},

    // Bonuses and hazards. Abilities and planets are counted by their frames, and a carrier's taps by its size.
    {{"bonus_untouched", "bonus_untouchedSpecial"}, {solidAround(24)}},
    {{"bonus_weapon_up", "bonus_energy"}, {tall(28)}},
    {{"bonus_effect_icon"}, {frames(5, 5), wide(0, 20)}},
    {{"bonus_planet"}, {frames(10, 10), wide(0, 52)}},
    {{"bonus_carrier_*"}, {square, wide(186), tappable}},
    {{"miniWarning"}, {tall(110)}},
    {{"event3_vortex"}, {centred, square, wide(200)}},
    {{"event3_depth", "event2_border", "stage_pauseMenu"}, {spans(centredScreen)}},
    {{"event2_bomb"}, {endsWith("active"), children({"fuse"})}},

    // Backdrops.
    {{"blackBG"}, {frames(3), spans(screenRect)}},
    {{"openingBG"}, {frames(6), spans({-800, 0, 800, 528})}},
    {{"openingBG_front", "blackClouds"}, {frames(4), leftOfOrigin}},
    {{"cosmic"}, {children({"cos1", "cos2", "cos3", "cos4", "cos5", "cos6"})}},
    {{"bg_whiteStar", "bg_meteor_*"}, {centred}},
    {{"bg_trash"}, {frames(6)}},

    // The battle screen.
    {{"stage_pressField"}, {spans({0, -480, 352, 480}), solidAllOver}},
    {{"base_UI_main"}, {wide(320, 320), children({"armorBar", "ammoBar"})}},
    {{"stage_ammoBG"}, {frames(3), leftOfOrigin, tappable}},
    {{"stage_useableBG"}, {frames(7), leftOfOrigin, aboveOrigin, tall(0, 85), tappable}},
    {{"stage_useableBG_icon"}, {spans({-30, -40, 30, 30})}},
    {{"stage_offWindow"}, {frames(2), spans({-210, -22, 130, 44}), tappable}},
    {{"stage_scoreBG"}, {wide(92, 96), tappable}},
    {{"stage_scoreMethodBG"}, {tall(0, 27)}},
    {{"stage_scoreIcon"}, {frames(5), wide(0, 17)}},
    {{"stage_num"}, {wide(270, 290), children({"timeline"})}},
    {{"stage_num_extend", "stage_playerRank_model"}, {frames(5)}},
    {{"hpBar_boss"}, {leftOfOrigin, aboveOrigin, tall(0, 190)}},
    {{"idleWarning"}, {tall(0, 52)}},
    {{"stage_techUnlocked"}, {frames(3), onFrames({1, 2}, atMost(560, 60))}},
    {{"crew_captain", "crew_engineer", "crew_gunner", "crew_miss", "crew_yrian*"}, {atMost(150, 150)}},
    {{"stage_volume"}, {frames(2), atMost(120, 120), tappable}},
    {{"stage_salv"}, {frames(2), wide(0, 26)}},
    {{"stage_gearStatIcons"}, {frames(5), wide(0, 86), label("damage", 1), label("fire", 2), label("ammo", 3),
                               label("armor", 4), label("regen", 5)}},

    // The menu.
    {{"stage_buttonNew"}, {frames(14), tall(0, 100), onFrames({7, 8}, tall(0, 60)), tappable}},
    {{"stage_buttonBG"}, {frames(19), children({"frame"}), unlabelled}},
    {{"stage_button"}, {frames(6), tappable}},
    {{"stage_credits", "stage_techInfoWindowBut", "stage_guideReset"}, {tappable}},
    {{"stage_textBG"}, {wide(225, 266)}},
    {{"stage_alterWindow", "stage_techMainBG_flash"}, {spans({-200, 0, 400, 90})}},
    {{"stage_techMainBG", "stage_crewMiniWindow"}, {wide(145, 188), children({"edit"}), tappable}},
    {{"stage_stariumBG"}, {leftOfOrigin}},
    {{"stage_starium"}, {frames(2), wide(0, 30)}},
    {{"stage_techBG", "stage_techBG_flash"}, {spans(screenRect)}},
    {{"stage_techBG_window"}, {tall(0, 70)}},
    {{"stage_techIconBG"}, {frames(3), atMost(58, 60), tappable}},
    {{"stage_techSymbol"}, {frames(3), onFrames({1}, atMost(56, 48))}},
    {{"stage_techTierIcon"}, {frames(4), wide(0, 70)}},
    {{"stage_techInfoWindow", "stage_techInfoWindow_flash"}, {spans({0, 0, 315, 310})}},
    {{"stage_techInfoWindow"}, {tappable}},
    {{"stage_windowDone"}, {wide(0, 84), tappable}},
    {{"stage_guideButton"}, {atMost(46, 46), tappable}},
    {{"stage_crewBlackBG"}, {tall(0, 105)}},
    {{"stage_crewRecruitBut"}, {frames(2), tappable}},
    {{"stage_crewIcons"}, {frames(15)}},
    {{"Font_Main"}, {frames(68), onFrames({1}, wide(0, 0))}},

    // The shop and the results.
    {{"stage_gearWindow"}, {frames(8), onFrames({1, 4, 6}, tappable), onFrames({1}, atMost(140, 60)),
                            onFrames({6}, wide(132, 166)), onFrames({6}, tall(0, 61))}},
    {{"stage_gearWindowBig"}, {spans(centredScreen), solidAllOver}},
    {{"stage_gearMark"}, {frames(8), onFrames({2, 3}, untouchable)}},
    {{"stage_gearSymbols"}, {frames(6), atMost(130, 130)}},
    {{"icon_armor_*", "icon_booster_*", "icon_cannon_*", "icon_core_*", "icon_engine_*", "icon_misc_*",
      "icon_border"}, {spans({-30, -25, 60, 50})}},
    {{"stage_gameoverRay"}, {wide(377), tall(565)}},
    {{"stage_gameoverText"}, {frames(2), wide(0, 426)}},
    {{"stage_gameoverPlanetBG"}, {onFrames({1}, wide(0, 54))}},

    // Guides have one frame for each page, and tips one for each tip.
    {{"stage_guide_opening", "stage_guide_starterDone", "stage_guide_normalDone", "stage_guide_advancedDone",
      "stage_guide_finalDone", "stage_guide_quitConfirm", "stage_guide_techDetails", "stage_guide_stats",
      "stage_guide_credits", "stage_guide_purify", "stage_guide_crewInfo", "stage_guide_crewReset"},
     {frames(1, 1), spans(centredScreen), solidAllOver}},
    {{"stage_guide_techInfo", "stage_guide_trader"}, {frames(2, 2), spans(centredScreen), solidAllOver}},
    {{"stage_guide_trader_tip"}, {tall(0, 116)}},
    {{"stage_guideTips"}, {frames(8, 8), atMost(320, 140)}},
};
// clang-format on

std::vector<ClipName> classesNamed(std::string_view pattern) {
    std::vector<ClipName> found;
    for (std::size_t index = 0; index < ClipName::count(); ++index) {
        const ClipName name = ClipName::fromIndex(index);
        const bool matches = pattern.ends_with('*')
                                 ? name.text().starts_with(pattern.substr(0, pattern.size() - 1))
                                 : name.text() == pattern;
        if (matches) found.push_back(name);
    }
    EXPECT_FALSE(found.empty()) << "no such class: " << pattern;
    return found;
}

void checkEveryFrame(ClipName name, const std::vector<Rule>& rules) {
    Display display{library()};
    const ClipPtr clip = display.makeClip(name);
    display.root().addChild(clip);
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        SCOPED_TRACE(testing::Message() << name.text() << ", frame " << frame);
        clip->gotoAndStop(frame);
        for (const Rule& rule : rules) rule(*clip);
    }
}

TEST(Pictures, HaveTheFramesSizesAndShapesThatPlayDependsOn) {
    for (const Promise& promise : promises) {
        for (const std::string_view pattern : promise.classes) {
            for (const ClipName name : classesNamed(pattern)) checkEveryFrame(name, promise.rules);
        }
    }
}

TEST(Pictures, OnlyTheSevenThatPlayOnceAreLabelledForRemoval) {
    const auto removesItself = [](const ClipClass& clipClass) {
        return std::ranges::count(clipClass.frames, "remove", &Frame::label) > 0;
    };
    EXPECT_EQ(std::ranges::count_if(library().classes, removesItself), 7);
}

/// Whether the picture, or one of its copies, lies on a page of the sheet.
bool isOnSheet(int sprite, std::string_view sheet) {
    const Library& pictures = library();
    for (int each = sprite;;) {
        const Sprite& found = pictures.sprites[static_cast<std::size_t>(each)];
        if (pictures.pages[static_cast<std::size_t>(found.page)].sheet == sheet) return true;
        each = found.copy;
        if (each < 0 || each == sprite) return false;
    }
}

// The menus, their windows and guides load none of the battle's pages, so these must hold all that they draw.
TEST(Pictures, WhatTheMenusDrawLiesOffTheBattlesSheet) {
    const std::set<std::string_view> menuSheets{"menu", "common", "pause", "trader", "own"};
    // These come up in battle only, and the guides among them borrow from its pages.
    const std::set<std::string_view> battleOnly{"stage_guide_stats", "stage_guide_trader",
                                                "stage_guide_trader_tip", "stage_guide_quitConfirm",
                                                "stage_techUnlocked"};
    const auto offTheBattle = [&](int sprite) {
        return std::ranges::any_of(menuSheets,
                                   [&](std::string_view sheet) { return isOnSheet(sprite, sheet); });
    };
    for (const Font* font : {&library().basic, &library().hobo}) {
        for (const Glyph& glyph : font->glyphs) {
            if (glyph.sprite < 0) continue;
            EXPECT_TRUE(isOnSheet(glyph.sprite, "common")) << static_cast<int>(glyph.code);
        }
    }
    for (const std::string_view pattern :
         {"stage_guide*", "stage_tech*", "stage_crew*", "stage_button*", "stage_flyBy", "stage_name",
          "stage_windowDone", "stage_gearStatIcons", "bg_*", "blackClouds", "openingBG*", "event5_bird",
          "effect_07"}) {
        for (const ClipName name : classesNamed(pattern)) {
            if (battleOnly.contains(name.text())) continue;
            for (const Layer& layer : library()[name].layers) {
                for (const Pose& pose : layer.poses) {
                    if (pose.sprite < 0) continue;
                    EXPECT_TRUE(offTheBattle(pose.sprite)) << name.text();
                }
            }
        }
    }
}

// A battle holds the pause menu's sheet from its start, so the act cards and the title's buttons stay with
// the hub.
TEST(Pictures, ThePauseMenusSheetHoldsLittleBeyondWhatThePauseMenuDraws) {
    for (const Layer& layer : library()[ClipName{"stage_buttonNew"}].layers) {
        for (const Pose& pose : layer.poses) {
            if (pose.sprite >= 0) {
                EXPECT_FALSE(isOnSheet(pose.sprite, "pause"));
            }
        }
    }
    int texels = 0;
    for (const Page& page : library().pages) {
        if (page.sheet == "pause") texels += page.width * page.height;
    }
    EXPECT_LT(texels, 1'600'000);
}

// A guide page fades in and out over what it covers, which shows through it meanwhile: drawn as a screen of
// layers one over another, it held up those frames in battle. So each page stands on one opaque screen, and
// those that come up in battle, words and all, are little more.
TEST(Pictures, AGuidePageIsAScreenOfOpaquePixels) {
    // Not pages that fill the screen: the pause menu's pointer and the shop's tip.
    const std::set<std::string_view> notPages{"stage_guide_pause", "stage_guide_trader_tip"};
    const std::set<std::string_view> overABattle{"stage_guide_quitConfirm", "stage_guide_trader",
                                                 "stage_guide_stats"};
    Display display(library());
    for (const ClipName name : classesNamed("stage_guide_*")) {
        if (notPages.contains(name.text())) continue;
        const ClipPtr page = display.makeClip(name);
        page->moveTo({screenWidth / 2, screenHeight / 2});
        display.root().addChild(page);
        for (int frame = 1; frame <= page->totalFrames(); ++frame) {
            SCOPED_TRACE(testing::Message() << name.text() << ", frame " << frame);
            page->gotoAndStop(frame);
            Scene scene;
            collectQuads(display, scene);
            chooseCopies(library(), scene);
            Batches batches;
            double opaque = 0;
            double above = 0;
            for (const Fill& fill : fillOf(library(), batches.sort(library(), scene.quads)))
                (fill.drawn == "opaque" ? opaque : above) += fill.screens;
            EXPECT_GT(opaque, 0.99);
            if (overABattle.contains(name.text())) {
                EXPECT_LT(above, 0.25);
            }
        }
        page->remove();
    }
}

TEST(Pictures, TakeAtMostTwentyMebibytes) {
    std::uintmax_t bytes = std::filesystem::file_size(library().folder / libraryIndexFile);
    for (const Page& page : library().pages)
        bytes += std::filesystem::file_size(library().folder / page.file);
    EXPECT_LE(bytes, 20 << 20);
}

} // namespace
} // namespace vw
