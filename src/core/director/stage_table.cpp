/*
 * Maps stage numbers to what is played. stageAt picks a StageKind from one line shared by the
 * acts, or an ending once the act's last stage is reached. startStage swaps the music, runs the
 * kind's start function and saves the run if the kind is recorded. expectStagePictures reads the
 * same table ahead of time.
 */
#include "core/director/stage_table.h"

#include "combat/ship/ship.h"
#include "core/director/boss_stages.h"
#include "core/director/endgame.h"
#include "core/director/hazard_stages.h"
#include "core/director/run_complete.h"
#include "core/director/tour.h"
#include "core/director/trader.h"
#include "core/director/waves.h"
#include "state/sound.h"

namespace vw {
namespace {

// StageKind holds a bare function pointer, which cannot carry a tier, so each tier gets a function
// of its own.
template <int tier>
void startTrader(Game& game) {
    startTraderVisit(game, tier);
}

// Each boss has a page of its own. What the hazards and the Stormer's orb draw lies on the sheets `hazards`
// and `bosses`; the Ancient's smoke, lightning and gas stay on the battle's, since they are drawn among its
// shots.
constexpr std::array<ClipName, 4> hazardPictures{"event2_bomb", "event2_border", "event3_depth",
                                                 "event3_vortex"};
// The kinds keep spans over these arrays, not copies, so the arrays must have static lifetime.
constexpr std::array<ClipName, 1> titanPictures{"enemy_06"};
constexpr std::array<ClipName, 3> stormerPictures{"enemy_12", "base_missile_25", "base_missile_25_effect"};
constexpr std::array<ClipName, 1> ancientPictures{"enemy_15"};
constexpr std::array<ClipName, 1> endgamePictures{"cosmic_nova"};

constexpr StageKind squadLine{startSquadLineWave, Badge::formation, Track::squad};
constexpr StageKind randomSquads{startRandomSquadWave, Badge::squads, Track::squad};
constexpr StageKind hazard{.start = startNextHazard, .badge = Badge::event, .pictures = hazardPictures};
constexpr StageKind titan{.start = startTitanBattle, .badge = Badge::boss, .pictures = titanPictures};
constexpr StageKind stormer{.start = startStormerBattle, .badge = Badge::boss, .pictures = stormerPictures};
constexpr StageKind ancient{.start = startAncientBattle, .badge = Badge::boss, .pictures = ancientPictures};
template <int tier>
constexpr StageKind trader{.start = startTrader<tier>, .badge = Badge::trader, .recorded = false};
constexpr StageKind runComplete{.start = startRunComplete, .badge = Badge::event, .recorded = false};
// Not recorded, like runComplete: both starts drop the resumable run through markVictory, and a
// save straight after would store it again.
constexpr StageKind endgame{.start = startEndgame, .recorded = false, .pictures = endgamePictures};
constexpr StageKind tutorial{.start = startTour};

/// Every act plays these from the first, until it comes to its own last stage.
// clang-format off
constexpr std::array stageLine{
    squadLine, randomSquads, hazard, trader<1>,
    squadLine, randomSquads, hazard, titan,   trader<2>,
    squadLine, randomSquads, hazard, stormer, trader<3>,
    squadLine, randomSquads, hazard, ancient,
};
// clang-format on
constexpr ByAct<int> lastStage{9, 14, 19, 19};

void swapMusic(Game& game, Track track) {
    // Stores the new track and compares the old one in one step. Between two squad waves the music
    // plays on without a restart or the swap sound.
    if (std::exchange(game.sound.lastTrack, track) == track) return;
    if (track == Track::squad) {
        loopMusic(game, "basic_soundtrack", 0.5);
    } else {
        loopMusic(game, "Voice_Track", 1.35);
    }
    game.audio.play("basic_trackSwap");
}

} // namespace

// Stages count from 1 and the line from 0, so stage 8 reads index 7, the titan. An act that ends
// at 9 gets its ending there instead of trader<2>. The line has 18 entries, just enough for a last
// stage of 19; a later one needs a longer line, or at() throws, as it does for stage 0.
const StageKind& stageAt(int stage, Act act) {
    if (stage >= lastStage[act]) return act == Act::finalAct ? endgame : runComplete;
    return stageLine.at(static_cast<std::size_t>(stage - 1));
}

const StageKind& tutorialStage() {
    return tutorial;
}

// Stages 10 and 15 are the squad lines that follow the second and third trader.
std::optional<int> sectorOpenedBy(int stage) {
    if (stage == 10) return 1;
    if (stage == 15) return 2;
    return std::nullopt;
}

void expectStagePictures(Game& game) {
    const RunState& run = game.run;
    const auto expectAll = [&](const StageKind& kind) {
        for (const ClipName name : kind.pictures) game.display.expect(name);
    };
    // Until the tour has been done, the tutorial is what comes next, whatever the stage count
    // says.
    if (!game.gameCache.toured) return expectAll(tutorialStage());
    if (run.eventCount >= 1) expectAll(stageAt(run.eventCount, run.gameDif));
    // The lower bound of 1 keeps a count below zero from reaching stageAt. Past the last stage the
    // lookup still gives the ending.
    expectAll(stageAt(std::max(run.eventCount + 1, 1), run.gameDif));
}

void startStage(Game& game, const StageKind& kind) {
    swapMusic(game, kind.track);
    kind.start(game);
    // Saved after the start function, so the record holds what that has set, such as the place in
    // the hazard line.
    if (kind.recorded) saveGame(game);
}

} // namespace vw
