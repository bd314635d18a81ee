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

template <int tier>
void startTrader(Game& game) {
    startTraderVisit(game, tier);
}

constexpr StageKind squadLine{startSquadLineWave, Badge::formation, Track::squad};
constexpr StageKind randomSquads{startRandomSquadWave, Badge::squads, Track::squad};
constexpr StageKind hazard{startNextHazard, Badge::event};
constexpr StageKind titan{startTitanBattle, Badge::boss};
constexpr StageKind stormer{startStormerBattle, Badge::boss};
constexpr StageKind ancient{startAncientBattle, Badge::boss};
template <int tier>
constexpr StageKind trader{.start = startTrader<tier>, .badge = Badge::trader, .recorded = false};
constexpr StageKind runComplete{.start = startRunComplete, .badge = Badge::event, .recorded = false};
constexpr StageKind endgame{.start = startEndgame, .recorded = false};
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
    if (std::exchange(game.sound.lastTrack, track) == track) return;
    if (track == Track::squad) {
        loopMusic(game, "basic_soundtrack", 0.5);
    } else {
        loopMusic(game, "Voice_Track", 1.35);
    }
    game.audio.play("basic_trackSwap");
}

} // namespace

const StageKind& stageAt(int stage, Act act) {
    if (stage >= lastStage[act]) return act == Act::finalAct ? endgame : runComplete;
    return stageLine.at(static_cast<std::size_t>(stage - 1));
}

const StageKind& tutorialStage() {
    return tutorial;
}

std::optional<int> sectorOpenedBy(int stage) {
    if (stage == 10) return 1;
    if (stage == 15) return 2;
    return std::nullopt;
}

void startStage(Game& game, const StageKind& kind) {
    swapMusic(game, kind.track);
    kind.start(game);
    if (kind.recorded) saveGame(game);
}

} // namespace vw
