/*
 * Plays one launch of the game by simulated touch, with the watchdog called after each event and
 * each frame. The play methods reach the session through send and step, which keep that pairing
 * and the tally; going to session_ directly would skip both. stepPilot joins battle play with menu
 * taps, and playPilot and makeProgress repeat it until something changes or their frames run out.
 */
#include "soak/launch.h"

#include "soak/usher.h"

namespace vw {
namespace {

/// Five minutes: several times the longest stage.
constexpr int patience = 9000;

// Frames between two taps on the way to a battle.
constexpr int briskPace = 10;
// Half a minute, at the rate that makes patience five minutes.
constexpr int idlePace = 900;

SessionOptions storingIn(SessionOptions options, std::shared_ptr<Storage> storage) {
    options.storage = std::move(storage);
    return options;
}

std::string_view placeOf(const Game& game) {
    return game.battle ? nameOf(game.run.timeline) : nameOf(game.gameStage);
}

auto stageOf(const Game& game) {
    return std::pair{game.gameStage, game.run.eventCount};
}

/// Changes whenever something begins or ends.
auto momentOf(const Game& game) {
    const EnemyPtr& boss = game.eventArr.boss;
    return std::tuple{stageOf(game),
                      game.run.timeline,
                      game.run.timelinePhase,
                      game.moveToStage.has_value(),
                      game.ship && game.ship->dying,
                      boss && boss->dying};
}

bool isInSquadWave(const Game& game) {
    return game.battle && game.gamePause && game.run.timeline == Timeline::squadWave && !game.ship->dying;
}

/// A weak ship needs long for a boss, so wearing one down counts as getting on.
double bossHitPoints(const Game& game) {
    // Without a boss the value is the highest there is, so a boss that appears already counts as a
    // new low.
    return game.eventArr.boss ? game.eventArr.boss->hp : std::numeric_limits<double>::max();
}

} // namespace

Launch::Launch(SessionOptions options, const std::shared_ptr<MemoryStorage>& storage, Tally& tally)
    : session_(storingIn(options, storage)), watchdog_(session_, *storage), tally_(tally),
      random_(~options.seed), monkey_(options.seed << 32) {
    // Counted only once the session has started, so a launch that throws in construction is left
    // out.
    ++tally_.launches;
}

void Launch::playMonkey(int frames, bool withPilot) {
    for (int frame = 0; frame < frames; ++frame) {
        if (withPilot) send(pilot_.act(game()));
        send(monkey_.act(game()));
        step();
    }
    send(monkey_.letGo());
    // A focus loss lifts the pilot's finger behind its back.
    send(pilot_.letGo());
    tally_.monkeyFrames += frames;
}

void Launch::playPilot(int frames) {
    const bool patient = random_.chance(0.7);
    for (int frame = 0; frame < frames; ++frame) {
        const auto before = momentOf(game());
        const bool watches = patient && isOneOf(game().gameStage, GameStage::storyIntro, GameStage::results);
        stepPilot(watches ? idlePace : briskPace);
        // The dice are rolled only when the moment has changed, with the higher odds while
        // moveToStage is set.
        if (momentOf(game()) != before && random_.chance(game().moveToStage ? 0.8 : 0.3)) return;
    }
}

void Launch::makeProgress() {
    const auto start = stageOf(game());
    double bossLow = bossHitPoints(game());
    for (int stalled = 0; stageOf(game()) == start; ++stalled) {
        // Counts frames since the last new low of the boss, or since the start, so a long fight
        // may exceed patience in total.
        require(stalled < patience, "a touch player gets no further");
        stepPilot(briskPace);
        if (bossHitPoints(game()) < bossLow) {
            bossLow = bossHitPoints(game());
            stalled = 0;
        }
    }
}

void Launch::tryControls() {
    constexpr int heldFrames = 150;
    constexpr double leastFlight = 40;
    if (!isInSquadWave(game())) return;

    const double start = game().ship->clip->x;
    const Point goal{start < screenCentre.x ? 250.0 : 70.0, 250};
    send(pilot_.letGo());
    send(std::array{TouchEvent{TouchPhase::begin, 0, {screenCentre.x, 460}}});
    bool flew = false;
    bool fired = false;
    // If the wave ends or the ship starts dying first, the test ends without a verdict.
    for (int frame = 0; isInSquadWave(game()); ++frame) {
        // From 100 toward 250 the ship has 150 to go, and counts as flown once under 110 remain.
        // Both flags latch, so flying and firing need not fall in the same frame.
        flew |= std::abs(goal.x - game().ship->clip->x) < std::abs(goal.x - start) - leastFlight;
        fired |= std::ranges::any_of(game().missileArr, &Missile::side);
        if (flew && fired) break;
        require(frame < heldFrames, flew ? "the ship does not fire" : "the ship does not follow the finger");
        send(std::array{TouchEvent{TouchPhase::move, 0, goal}});
        step();
    }
    send(std::array{TouchEvent{TouchPhase::end, 0, goal}});
}

void Launch::wait(int frames) {
    send(pilot_.letGo());
    for (int frame = 0; frame < frames; ++frame) step();
}

template <typename Events>
void Launch::send(const Events& events) {
    for (const InputEvent event : events) {
        session_.send(event);
        watchdog_.afterInput(event);
    }
}

void Launch::step() {
    session_.step();
    watchdog_.afterFrame();
    ++tally_.frames;
    ++tally_.framesByPlace[placeOf(game())];
    tally_.mostClips = std::max(tally_.mostClips, game().display.clipCount());
}

void Launch::stepPilot(int framesPerMenuTap) {
    send(pilot_.act(game()));
    // The session's own count sets the beat, so at idlePace a call at frame 895 is five frames
    // from a tap.
    if (session_.frame() % framesPerMenuTap == 0) {
        if (const std::optional<Point> at = tapTowardBattle(game(), random_))
            send(std::array{TouchEvent{TouchPhase::begin, 0, *at}, TouchEvent{TouchPhase::end, 0, *at}});
    }
    step();
}

} // namespace vw
