/*
 * Advances every animated clip by one frame. Each entry of the animation list pairs a clip with a
 * rule, and the rule's type selects the overload of step that moves, fades or turns the clip. The
 * overload answers with a Fate: when the entry leaves, stepEntry also takes its clip off the
 * display. It works the other way round too, since an entry whose clip was removed elsewhere is
 * dropped before its rule runs.
 */
#include "core/animations.h"

#include "drawing/backdrop.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "screens/battle/shop.h"
#include "screens/opening.h"
#include "state/flow.h"

namespace vw {
namespace {

// One overload of `step` for each rule. A clip whose entry leaves goes off the display with it.

Fate leavesIf(bool done) {
    return done ? Fate::leaves : Fate::stays;
}

Fate fadePanelOut(Game& game, Clip& clip, const ani::Toggle& toggle) {
    // A panel that is already invisible stays in the list, ready to open again. The closing
    // actions below therefore run only in the frame in which alpha reaches 0, four frames after
    // closing a fully opaque panel.
    if (clip.alpha <= 0) return Fate::stays;
    if (!toggle.disableResize) clip.growBy(-0.05);
    clip.alpha = std::max(clip.alpha - 0.25, 0.0);
    if (clip.alpha == 0 && toggle.eventRemove) removeShop(game);
    return leavesIf(clip.alpha == 0 && toggle.removeOnEnd);
}

Fate step(Game& game, Clip& clip, ani::Toggle& toggle) {
    if (!toggle.inOut) return fadePanelOut(game, clip, toggle);
    if (clip.alpha >= 1) return Fate::stays;
    if (toggle.guide && game.gameStage == GameStage::battle && game.gamePause) callPause(game, true);
    if (!toggle.disableResize && clip.scaleX < 1) clip.growBy(0.05);
    clip.alpha = std::min(clip.alpha + 0.25, 1.0);
    return Fate::stays;
}

Fate step(Game& game, Clip& clip, ani::CloudDrift& cloud) {
    constexpr int moveTimer = 3;
    if (++cloud.moveTimerCount != moveTimer) return Fate::stays;
    // A cloud moves every third frame. Under pressureMode the count restarts at -3 and needs six
    // frames to get back to 3, which halves the pace.
    cloud.moveTimerCount = game.run.pressureMode ? -moveTimer : 0;
    clip.x += cloud.moveX;
    if (clip.x - clip.width() <= screenWidth) return Fate::stays;

    // A cloud past the right edge is replaced by one of its type beyond the left edge. Dark clouds
    // start up to a screen's width further out, so they return at irregular intervals.
    const double delay = cloud.Type == ani::CloudType::darkCloud ? game.random.upTo(screenWidth) : 0;
    addCloud(game, cloud.Type, {-clip.width() - delay, game.random.upTo(screenHeight)});
    return Fate::leaves;
}

Fate step(Game& game, Clip& clip, ani::BackdropScroll& scroll) {
    // The backdrop halts under pressureMode, but the checks below go on.
    if (!game.run.pressureMode) clip.x += 0.16;
    const double leftEdge = clip.x - clip.width();
    // The successor is called for while this panel's left edge is still beyond the screen's, so no
    // gap shows. hasSuccessor keeps the panel from calling for another in every later frame.
    if (leftEdge > -panelOverlap && !scroll.panel->hasSuccessor) extendBackdrop(game);
    return leavesIf(leftEdge > screenWidth);
}

/// Wholly beyond the right or bottom edge, or beyond one of the others and not coming back.
bool hasDriftedOff(const Clip& clip, Point move) {
    if (screenRect.contains(clip.position())) return false;
    const Rect size = clip.bounds();
    // A clip 40 wide at x = -50 stays if it moves right and goes if it moves left or not at all.
    return clip.x > screenWidth + size.width || clip.y > screenHeight + size.height ||
           (clip.x < -size.width && move.x <= 0) || (clip.y < -size.height && move.y <= 0);
}

Fate step(Game& game, Clip& clip, ani::DecorDrift& decor) {
    clip.moveBy(decor.move);
    clip.rotation += decor.rotating;
    const bool fades = decor.fadingOnEvent && game.run.timeline != Timeline::squadWave;
    if (fades) clip.alpha -= 0.001;
    return leavesIf(hasDriftedOff(clip, decor.move) || (fades && clip.alpha <= 0));
}

// Looks up all six rings by name without a check, so the clip must contain each of them.
void spinRings(const Clip& cosmic, double pace) {
    constexpr std::array<std::pair<std::string_view, double>, 6> rings{
        {{"cos1", 0.5}, {"cos2", -1}, {"cos3", 2}, {"cos4", -4}, {"cos5", 3}, {"cos6", -1}}};
    for (const auto& [name, degrees] : rings) cosmic.child(name)->rotation += degrees * pace;
}

Fate step(Game& game, Clip& clip, ani::FlashFade& flash) {
    if (flash.cosmicVortex) spinRings(clip, 1);
    // With no flashes left, the glow fades slowly: from 0.5 it takes about 100 frames, or 34 in
    // the endgame. Before that, alpha drops by 0.2 a frame and may pass below 0, which does not
    // end the entry, because each new flash sets it back to 0.5.
    if (flash.flashTimes == 0) {
        clip.alpha -= game.run.timeline == Timeline::endgame ? 0.015 : 0.005;
        return leavesIf(clip.alpha <= 0);
    }
    clip.alpha -= 0.2;
    if (runsOut(flash.wait)) {
        --flash.flashTimes;
        flash.wait = 5;
        clip.alpha = 0.5;
    }
    return Fate::stays;
}

Fate step(Game&, Clip& clip, ani::PlayToRemove&) {
    return leavesIf(clip.currentLabel() == "remove");
}

Fate step(Game& game, Clip& clip, ani::ModeButton& panel) {
    using namespace modePanelFrame;
    if (clip.currentFrame() == leaving) game.audio.play("menuClickOut");
    // Once started, the panel is held at the away frame instead of playing its return.
    if (clip.currentFrame() == returning && panel.started) clip.gotoAndStop(away);
    if (clip.currentFrame() == clip.totalFrames()) clip.gotoAndStop(resting);
    return Fate::stays;
}

/// Slides in braking, drifts while it is read, and speeds away.
Fate step(Game&, Clip& clip, ani::EventBanner& banner) {
    using enum ani::EventBanner::Phase;
    // The phases are tested one after another, not as alternatives, so a banner that becomes
    // opaque starts its hold count in the same frame. From alpha 0 that takes 17 frames, which
    // lower moveX by about 3.5; what is left of it is the drift during the hold.
    if (banner.aniPhase == fadeIn) {
        clip.alpha = std::min(clip.alpha + 0.06, 1.0);
        banner.moveX -= 0.205;
        if (clip.alpha == 1) banner.aniPhase = hold;
    }
    if (banner.aniPhase == hold && runsOut(banner.aniPhaseCount)) banner.aniPhase = fadeOut;
    if (banner.aniPhase == fadeOut) {
        clip.alpha -= 0.05;
        banner.moveX += 0.25;
    }
    clip.x += banner.moveX;
    return leavesIf(clip.alpha <= 0);
}

Fate step(Game& game, Clip& clip, ani::ScorePopup& row) {
    if (row.wait-- > 0) return Fate::stays;
    if (clip.alpha <= 0) {
        // The row's slot is emptied, not erased, so the other rows keep their places in scoreArr.
        std::ranges::replace(game.battle->scoreArr, clip.shared_from_this(), nullptr);
        return Fate::leaves;
    }
    clip.alpha -= 0.1;
    clip.scaleX -= 0.03;
    clip.scaleY -= 0.06;
    return Fate::stays;
}

Fate step(Game& game, Clip& clip, ani::WispWander& wisp) {
    if (game.random.chance(0.05)) wisp.change = randomOffset(game, 1);
    wisp.move += wisp.change;
    clip.moveBy(wisp.move);
    // A zero move counts as not coming back, so a wisp goes once it is past any edge, even if its
    // wandering might have turned it round.
    return leavesIf(hasDriftedOff(clip, {}));
}

// The growth itself grows: once grow has reached 1, the clip gains 1 in width and height a frame,
// shakes by up to 1 around the centre, and its rings turn at twice their pace.
void collapse(Game& game, Clip& clip, double& grow) {
    grow += 0.02;
    clip.setSize(clip.width() + grow, clip.height() + grow);
    clip.moveTo(screenCentre + Point{game.random.between(-grow, grow), game.random.between(-grow, grow)});
    if (clip.alpha < 0.5) clip.alpha += 0.05;
    addColor(clip, shade(3), 0.003);
}

Fate step(Game& game, Clip& clip, ani::CosmicPulse& pulse) {
    if (runsOut(pulse.count)) {
        pulse.count = 5;
        clip.alpha += pulse.fade ? 0.005 : -0.005;
        // The fade flag is true while the clip brightens. Alpha swings between about 0.1 and 0.5,
        // and a clip starting lower, such as the -0.2 that raiseCosmic sets, is turned upwards by
        // the same test.
        pulse.fade = pulse.fade ? clip.alpha < 0.5 : clip.alpha <= 0.1;
    }
    if (pulse.unstable) collapse(game, clip, pulse.grow);
    spinRings(clip, 1 + pulse.grow);
    return Fate::stays;
}

Fate step(Game& game, Clip&, ani::SplashSequence& splash) {
    stepSplash(game, splash);
    return Fate::stays;
}

/// The crew's bubble rides above the ship, or below it where the score plate leaves no room, and keeps
/// between the buttons on the two edges of the screen.
Point crewBubblePlace(const Clip& ship, int slideLeft) {
    // With the ship at y = 230 the bubble sits at 150. At y = 200 the place above would be 120,
    // higher than allowed, so it goes below, to 290.
    constexpr double leftmost = 74;
    constexpr double rightmost = 84;
    constexpr double highest = 145;
    const double above = ship.y - 80;
    return {std::clamp(ship.x + 30, leftmost, rightmost) - slideLeft,
            above >= highest ? above : std::max(ship.y + 90, highest)};
}

/// A boss's bubble lies below the notices and above the crew's answer, and keeps clear of the gauge.
Point bossBubblePlace(const Clip& boss) {
    constexpr double leftmost = 32;
    constexpr double rightmost = 74;
    constexpr double y = 232;
    return {std::clamp(boss.x - 60, leftmost, rightmost), y};
}

Fate step(Game&, Clip& clip, ani::SpeechBubble& bubble) {
    const Clip& speaker = *bubble.tar;
    countDown(bubble.moveTimes);
    if (clip.alpha < 1) clip.alpha += 0.1;
    if (bubble.alien) {
        clip.moveTo(bossBubblePlace(speaker));
    } else {
        // The remaining moveTimes double as the distance to the left, so the bubble slides right
        // into its place as they run down.
        clip.moveTo(crewBubblePlace(speaker, bubble.moveTimes));
        clip.setScale(0.8 * speaker.scaleX);
    }
    return Fate::stays;
}

/// Above the ship, since the HUD's bar lies just below it. The crew's bubble has first call on that place.
Fate step(Game& game, Clip& clip, ani::IdleWarning& warning) {
    constexpr double margin = 125;
    const Clip& ship = *warning.tar;
    if (clip.alpha < 1) clip.alpha += 0.05;
    // Comes after the fade-in step, so the warning stays hidden while the crew speaks and then
    // fades in again from nothing.
    if (game.ship && game.ship->sayMC) clip.alpha = 0;
    clip.moveTo({std::clamp(ship.x, margin, screenWidth - margin), ship.y - 70});
    clip.setScale(0.75);
    return Fate::stays;
}

Fate step(Game&, Clip& clip, ani::Growing& growth) {
    clip.setScale(std::min(clip.scaleX + growth.aniGrowRate, growth.aniGrowCap));
    clip.rotation += growth.rotating;
    return Fate::stays;
}

Fate stepEntry(Game& game, AnimationEntry& entry) {
    Clip& clip = *entry.clip;
    if (!clip.onDisplay()) return Fate::leaves;
    // During its delay an entry only waits. The clip is shown when the delay runs out, and its
    // rule first runs in the next frame.
    if (entry.delayAni) {
        if (runsOut(entry.delayAni)) clip.visible = true;
        return Fate::stays;
    }
    const Fate fate = std::visit([&](auto& rule) { return step(game, clip, rule); }, entry.rule);
    if (fate == Fate::leaves) clip.remove();
    return fate;
}

} // namespace

void stepAnimations(Game& game) {
    // Rules may create further clips during this walk, as a cloud does with its replacement.
    stepEach(game.aniArr, [&](const AnimationPtr& entry) { return stepEntry(game, *entry); });
}

} // namespace vw
