/*
 * Builds the sky from a plate, clouds and scrolling panels, and tints it in steps. `BG` is the
 * newest panel and `BGOld` the one before it; `extendBackdrop` shifts them along and passes on a
 * running colour plan. `startColorPlan` lists a panel in `colorArr`, and `stepColorPlans` advances
 * the listed ones each frame. While two panels share the screen, each step on `BG` recolours both,
 * so that no seam shows.
 */
#include "drawing/backdrop.h"

#include "drawing/color.h"
#include "drawing/effects.h"

namespace vw {
namespace {

/// Each sector has two pictures.
int sectorFrame(Game& game, int sector) {
    // Frames count from 1: sector 0 has 1 and 2, sector 2 has 5 and 6. `expectSector` and
    // `foreseeSector` rely on the same layout.
    return 1 + 2 * sector + game.random.below(2);
}

PanelPtr addPanel(Game& game, int frame) {
    auto panel = std::make_shared<BackdropPanel>();
    panel->clip = addFrame(game, game.backdropLayer, "openingBG", frame);
    animate(game, panel->clip, ani::BackdropScroll{panel});
    return panel;
}

void runPlan(Backdrop& backdrop, const PanelPtr& panel) {
    panel->times = panel->plan.interval.steps;
    panel->count = panel->plan.interval.framesPerStep;
    backdrop.colorArr.push_back(panel);
}

void handOverPlan(Backdrop& backdrop, const PanelPtr& from, const PanelPtr& to) {
    // The tint on show already holds what the plan has added, so begun again it would overshoot, and the two
    // panels would part. It moves over where it stands, and the old panel then follows the new one's steps.
    to->clip->tint = from->clip->tint;
    // The remaining steps, the frames left in the current one and any pending `returnTo` all move
    // along, so the plan continues without a jump.
    to->plan = from->plan;
    to->times = from->times;
    to->count = from->count;
    // An entry whose count has run out stays behind when its plan ends; it is no plan.
    const bool running = std::erase(backdrop.colorArr, from) > 0 && from->count > 0;
    if (running) backdrop.colorArr.push_back(to);
}

Fate stepColorPlan(Backdrop& backdrop, BackdropPanel& panel) {
    if (!panel.clip->onDisplay()) return Fate::leaves;
    if (!runsOut(panel.count)) return Fate::stays;

    // The two panels that share the screen change together.
    const auto recolor = [&](auto change) {
        change(*panel.clip);
        // Only a step on the newest panel reaches back to the old one; an entry for another panel
        // changes that panel alone.
        if (&panel == backdrop.BG.get() && backdrop.BGOld) change(*backdrop.BGOld->clip);
    };
    ColorPlan& plan = panel.plan;
    // Each step adds an equal share of the target: 60 over 3 steps adds 20 each time. The target
    // is thus an amount to add here, but the tint to end on in the last step.
    recolor([&](Clip& clip) { addColor(clip, plan.colorTarget * (1.0 / plan.interval.steps)); });
    // The last step comes when `times` is 1, so a plan of 10 steps adds exactly ten shares.
    if (panel.times > 1) {
        panel.count = plan.interval.framesPerStep;
        --panel.times;
        return Fate::stays;
    }
    // Ending on the exact tint also puts right what an interrupted plan left behind.
    plan.colorTarget = std::exchange(plan.returnTo, std::nullopt).value_or(plan.colorTarget);
    recolor([&](Clip& clip) { setColor(clip, plan.colorTarget); });
    return Fate::leaves;
}

void brightenPlate(Game& game) {
    Tint& tint = game.backdrop.BGTabel->tint;
    // Called once for each new panel, so the plate brightens as the sky scrolls on. With at most
    // 20 a call, a channel needs five calls or more to get from 0 to its cap of 100.
    for (double* channel : {&tint.red, &tint.green, &tint.blue}) {
        *channel = std::min(*channel + game.random.upTo(20), 100.0);
    }
}

} // namespace

void createBackdrop(Game& game) {
    Backdrop& backdrop = game.backdrop;
    Random& random = game.random;

    backdrop.BGTabel = game.display.makeClip("blackBG");
    backdrop.BGTabel->gotoAndStop(3);
    // Index 0 keeps the plate beneath everything else on the root.
    game.display.root().addChildAt(backdrop.BGTabel, 0);

    backdrop.BG = addPanel(game, 2);
    Clip& sky = *backdrop.BG->clip;
    // The height must be set before the position that is derived from it. A tenth taller than the
    // screen, the picture reaches past both the top and the bottom.
    sky.setHeight(1.1 * screenHeight);
    sky.moveTo({screenWidth + 0.3 * sky.width(), -0.05 * sky.height()});

    for (int cloud = 0; cloud < 3; ++cloud) {
        addCloud(game, ani::CloudType::darkCloud, {-random.upTo(800), random.upTo(screenHeight)});
    }
    addCloud(game, ani::CloudType::tintedOverlay, {random.spread(screenWidth), random.upTo(screenHeight)});
}

void extendBackdrop(Game& game) {
    Backdrop& backdrop = game.backdrop;
    backdrop.BGOld = std::exchange(backdrop.BG, addPanel(game, sectorFrame(game, game.run.sector)));
    backdrop.BGOld->hasSuccessor = true;
    handOverPlan(backdrop, backdrop.BGOld, backdrop.BG);

    const Clip& old = *backdrop.BGOld->clip;
    Clip& sky = *backdrop.BG->clip;
    // A panel's `x` is its right edge. With the old one at 1000 and 1500 wide, its left edge is at
    // -500 and the new panel starts at -300, which leaves the overlap of 200.
    sky.moveTo({old.x - old.width() + panelOverlap, -0.02 * sky.height()});
    if (game.random.chance(0.5)) {
        sky.scaleY = -sky.scaleY;
        // A negative scale draws the picture upwards from its origin, so the origin moves down by
        // the height to cover the same band.
        sky.y += sky.height();
    }
    brightenPlate(game);
}

void changeBG(Game& game, int sector) {
    // An unknown sector leaves the sky as it is.
    if (sector < 0 || sector >= sectorCount) return;
    for (const PanelPtr& panel : {game.backdrop.BG, game.backdrop.BGOld}) {
        // Each panel draws its own picture, so the two may differ within the sector.
        if (panel) panel->clip->gotoAndStop(sectorFrame(game, sector));
    }
}

void expectSector(Game& game, int sector) {
    // Both pictures are asked for, since `sectorFrame` will pick one at random. Sector 1 means
    // frames 3 and 4.
    for (const int picture : {1, 2}) game.display.expect("openingBG", 2 * sector + picture);
}

void foreseeSector(Game& game, int sector) {
    for (const int picture : {1, 2}) game.display.foresee("openingBG", 2 * sector + picture);
}

void startColorPlan(Game& game, const ColorPlan& plan) {
    ColorPlan& current = game.backdrop.BG->plan;
    current = {plan.colorTarget, plan.interval, plan.returnTo ? plan.returnTo : current.returnTo};
    runPlan(game.backdrop, game.backdrop.BG);
}

void undoBackdropTint(Game& game) {
    // The tint on show, not the last plan's target: that plan may not have got there.
    const Tint shown = game.backdrop.BG->clip->tint;
    // From a tint of 50 on one channel, each of the ten steps takes off 5. `returnTo` is needed
    // because the last step would otherwise set the target itself, -50.
    startColorPlan(game, {.colorTarget = -shown, .interval = {10, 30}, .returnTo = Tint{}});
}

void stepColorPlans(Game& game) {
    std::erase_if(game.backdrop.colorArr, [&](const PanelPtr& panel) {
        return stepColorPlan(game.backdrop, *panel) == Fate::leaves;
    });
}

ClipPtr addCloud(Game& game, ani::CloudType type, Point at) {
    Random& random = game.random;
    const bool dark = type == ani::CloudType::darkCloud;
    ClipPtr cloud = dark ? addClip(game, game.farLayer, "blackClouds", at)
                         : addClip(game, game.backdropLayer, "openingBG_front", at);
    showRandomFrame(game, *cloud);
    if (!dark) setColor(*cloud, {random.upTo(255), random.upTo(255), random.upTo(255)}, 0.4);
    animate(game, cloud, ani::CloudDrift{.Type = type, .moveX = dark ? random.between(1, 3) : 1});
    return cloud;
}

ClipPtr addStarStreak(Game& game, Clip& layer, Point at, Point speed) {
    const double scale = game.random.between(0.3, 0.6);
    ClipPtr streak = addClip(game, layer, "bg_starFall_fade", at, scale);
    animate(game, streak, ani::DecorDrift{.move = speed + Point{100, 30} * scale});
    return streak;
}

void addStarShower(Game& game) {
    for (int star = 0; star < 15; ++star) {
        // Starting up to 600 beyond the left edge spreads out their arrival, and the 100 taken off
        // the height allows for their fall.
        const Point at{-game.random.upTo(600), game.random.upTo(screenHeight) - 100};
        addStarStreak(game, game.hudLayer, at, {9, 8})->alpha = 0.7;
    }
}

ClipPtr addLightning(Game& game, Point at, double scale, double alpha, int flashTimes) {
    ClipPtr flash = addClip(game, game.backdropLayer, "effect_06", at, scale);
    showEarlyFrame(game, *flash);
    flash->alpha = alpha;
    animate(game, flash, ani::FlashFade{.flashTimes = flashTimes});
    return flash;
}

} // namespace vw
