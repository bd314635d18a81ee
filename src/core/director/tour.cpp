// A step that schedules no other waits for the player: the kill, the pick-up, the switch of cannons or the
// broken cache that it asks for schedules the next one.

#include "core/director/tour.h"

#include "combat/bonuses/spawn.h"
#include "combat/enemies/spawn.h"
#include "combat/ship/hud.h"
#include "core/director/stage_setup.h"
#include "core/director/warp.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "drawing/text.h"
#include "state/flow.h"

namespace vw {
namespace {

// The training aliens and the ammo share this spot, so the drop appears where the trooper arrived.
constexpr Point practiceSpot{160, 210};
/// A caption further down continues the one above it.
constexpr double lowestFirstLine = 120;

// One row per line of text. A phase may have several rows, and one without a voice appears
// silently.
struct Caption {
    TourPhase phase{};
    std::string_view text;
    double y = 0;
    double scale = 1;
    int hold = 0;
    std::optional<SoundName> voice;
};

// clang-format off
constexpr auto captions = std::to_array<Caption>({
    {tourGreeting,     "Before we blow things up...",     105, 0.85, 120, SoundName{"tour1"}},
    {tourBasics,       "Let's start with the basics.",    135, 0.85,  60, SoundName{"tour2"}},
    {tourGoal,         "Your goal is to survive.",        105, 0.8,   90, SoundName{"tour12"}},
    {tourAlienArrives, "Here is a terrible alien!",       120, 0.85, 150, SoundName{"tour6"}},
    {tourFirstAlien,   "Destroy it before it kills you.", 155, 0.85,  90, SoundName{"tour7"}},
    {tourAmmoDrop,     "It dropped some ammo!",           105, 0.75, 120, SoundName{"tour10"}},
    {tourAmmoDrop,     "Collect it.",                     135, 0.75, 120},
    {tourBigAlienNear, "A big alien is nearby!",          105, 0.75, 150, SoundName{"tour13"}},
    {tourCannonHint,   "Activate your Special Cannons.",  135, 0.75, 150, SoundName{"tour14"}},
    {tourBigAlien,     "Defend yourself.",                120, 0.85,  90, SoundName{"tour15"}},
    {tourCache,        "A Starium Cache is nearby!",      105, 0.75, 150, SoundName{"tour11"}},
    {tourCache,        "Tap it several times.",           135, 0.75, 150},
    {tourPraise,       "Well done!",                      105, 0.9,  120, SoundName{"tour8"}},
    {tourReady,        "It seems you are ready to go.",   135, 0.75,  90},
    {tourFarewell,     "Good luck.",                      115, 1.3,   75, SoundName{"tour9"}},
});
// clang-format on

/// A quick player would otherwise see new captions written over the old ones.
void fadeOldCaptions(Game& game) {
    // The exchange empties the list first, so each caption is faded once and the next ones start a
    // new list.
    for (const EffectPtr& old : std::exchange(game.eventArr.captions, {})) {
        old->lifeTime = 1;
        old->arr->fade = 0.34;
    }
}

void showCaptions(Game& game) {
    for (const Caption& caption : captions) {
        if (caption.phase != game.run.timelinePhase) continue;
        // A height of 120 or less starts a new text: tourGoal at 105 clears both the greeting and
        // the line at 135 below it. Rows of one phase have to be listed from the top down, or the
        // upper line would fade the lower one.
        if (caption.y <= lowestFirstLine) fadeOldCaptions(game);
        game.eventArr.captions.push_back(createSpecialText(
            game, game.hudLayer, caption.text, {screenCentre.x, caption.y}, caption.scale, caption.hold));
        if (caption.voice) game.audio.play(*caption.voice, 0.42);
    }
}

// Returned so that the caller can mark it: the trooper gets tours, the warrior tours2.
EnemyPtr sendTrainingAlien(Game& game, EnemyId id) {
    EnemyPtr alien = warpIn(game, id, practiceSpot);
    setHitPoints(*alien, 3 * alien->hp);
    return alien;
}

void dropAmmo(Game& game) {
    const BonusPtr ammo = createBonus(game, BonusId::ammo, practiceSpot, /*touchable=*/true);
    // Without a lifetime or a speed it stays put until it is collected. The tour would stall if it
    // went away, as tourAmmoDrop schedules no other step.
    ammo->lifeTime.reset();
    ammo->move = {};
    ammo->tours = true;
}

void pointAtCannonButton(Game& game) {
    createButtonBurst(game, ammoButtonCentre, 0.5, 0.2);
    game.eventArr.flash = createEffect(game, game.hudLayer, ammoButtonCentre, 0.5, "stage_flash", {});
}

/// Nothing drops in the tutorial, so a player who has spent the ammo could never do as asked.
void keepCannonsUsable(Game& game) {
    // Exactly ammoForSpecial is not enough: if that were 20, a ship with 20 would be raised to 40,
    // and one with 21 left alone.
    if (game.ship->ammo > ammoForSpecial) return;
    game.ship->ammo = 2 * ammoForSpecial;
    ammoHandler(game, /*flashes=*/true);
}

void sendCache(Game& game) {
    constexpr double sizePerHit = 50;
    const BonusPtr cache = createCarrier(game, BonusId::stariumCarrier, 100, sizePerHit);
    cache->move = {1, 0.3};
    cache->tours = true;
}

void takeStep(Game& game) {
    RunState& run = game.run;
    switch (run.timelinePhase) {
    case tourGreeting: return schedule(run, tourBasics, 60);
    case tourBasics: return schedule(run, tourGoal, 90);
    case tourGoal: return schedule(run, tourAlienArrives, 90);
    case tourAlienArrives:
        sendTrainingAlien(game, EnemyId::trooper)->tours = true;
        // tourFirstAlien has no case below. When its wait ends only its caption appears, and then
        // the tour waits for the kill.
        return schedule(run, tourFirstAlien, 60);
    case tourAmmoDrop: return dropAmmo(game);
    case tourBigAlienNear: return schedule(run, tourCannonHint, 60);
    case tourCannonHint: return pointAtCannonButton(game);
    case tourBigAlien: sendTrainingAlien(game, EnemyId::warrior)->tours2 = true; return;
    case tourCache: return sendCache(game);
    case tourPraise: return schedule(run, tourReady, 40);
    case tourReady:
        // Set before the profile is stored, so that it is saved with it. A player who quits during
        // the farewell has already finished the tutorial.
        game.gameCache.toured = true;
        storeProfile(game);
        return schedule(run, tourFarewell, 90);
    case tourFarewell: return callWarp(game, 0);
    }
}

} // namespace

void startTour(Game& game) {
    RunState& run = game.run;
    game.eventArr = {};
    run.timeline = Timeline::tour;
    // Keeps the next stage from being called during the tour. The warp at its end starts this
    // countdown again.
    run.eventlineNext = 0;
    schedule(run, tourGreeting, 405);
    game.ship->ammo = PlayerShip::ammoMax;
    ammoHandler(game, /*flashes=*/true);
    say(game, CrewTalkId::loreTalk1);
}

void stepTour(Game& game) {
    // Has to run in every frame of the wait for the player, so it stands before the early return.
    if (game.run.timelinePhase == tourCannonHint) keepCannonsUsable(game);
    if (!runsOut(game.run.timelineCount)) return;
    // Goes by the current phase, which takeStep moves on, so the captions have to come first.
    showCaptions(game);
    takeStep(game);
}

} // namespace vw
