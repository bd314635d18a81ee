/*
 * Holds a stage back while the crew talks. callLoreTalk looks up the act and stage in a fixed
 * table, starts the talk, sets eventlineNext to its length and notes its id. A second call for the
 * same stage then finds the id and returns false, so the stage can go on.
 */
#include "core/director/lore.h"

#include "drawing/effects.h"
#include "drawing/speech.h"
#include "screens/widgets.h"

namespace vw {
namespace {

struct LoreTalk {
    Act act{};
    int beforeStage = 0;
    CrewTalkId id{};
    int frames = 0;
};

constexpr std::array<LoreTalk, 6> loreTalks{{
    {Act::starterAct, 5, CrewTalkId::loreTalk2, 390},
    {Act::normalAct, 1, CrewTalkId::loreTalk3, 350},
    {Act::normalAct, 10, CrewTalkId::loreTalk4, 450},
    {Act::advancedAct, 10, CrewTalkId::loreTalk5, 180},
    {Act::advancedAct, 15, CrewTalkId::loreTalk6, 210},
    {Act::finalAct, 1, CrewTalkId::loreTalk7, 60},
}};

// The shortest talk, of 60 frames, gets no button. This limit also keeps the panel's time
// positive: a talk of 180 frames gives 180 - 89 = 91.
constexpr int longestTalkWithoutSkip = 150;

/// The button is gone well before the talk ends, so a late tap cannot cut the next stage short.
void offerSkip(Game& game, const LoreTalk& talk) {
    const EffectPtr panel =
        createEmptyEffect(game, game.overlayLayer, {270, 66}, 1, {0, 0.05, talk.frames - 89});
    addButton(game, addExitTab(game, *panel->clip, "Skip", {}), but::SkipLore{panel});
}

} // namespace

bool callLoreTalk(Game& game, int stage) {
    RunState& run = game.run;
    const auto talk = std::ranges::find_if(loreTalks, [&](const LoreTalk& entry) {
        return entry.act == run.gameDif && entry.beforeStage == stage;
    });
    // The end test must come first, as there is no entry to read an id from when nothing matches.
    if (talk == loreTalks.end() || contains(run.loreCalled, talk->id)) return false;

    if (talk->frames > longestTalkWithoutSkip) offerSkip(game, *talk);
    say(game, talk->id);
    run.eventlineNext = talk->frames;
    run.loreCalled.push_back(talk->id);
    return true;
}

} // namespace vw
