// Lets the pilot play the final act from its first stage to the results, without drawing, and reports what
// the game's frames cost. The pilot's own thinking is not counted.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "platform/batches.h"
#include "platform/sdl/system.h"
#include "playtest/pilot.h"
#include "playtest/session.h"

namespace vw {
namespace {

// Each run has its own seed, 1 to 5, and its own session.
constexpr std::uint64_t runs = 5;

// Gathered over all the runs: frame times are appended, and only the highest draw call counts are
// kept.
struct Costs {
    std::vector<double> frameMs;
    std::size_t mostDrawCalls = 0;
    std::size_t mostDrawCallsAtTrader = 0;
};

// The profile is filled in before the first step, so that the menu finds a run to continue. The
// shield keeps the ship from dying and ending the battle early.
void enterFinalAct(Session& session) {
    SaveProfile& profile = session.game().gameCache;
    profile.intro = false;
    profile.toured = profile.continueExist = true;
    profile.difMax = actCount - 1;
    profile.continueRun = {.dif = Act::finalAct, .eventCount = 0, .sector = 0};
    for (const char* line : {"until gameStage menu 999", "wait 120", "press continue", "shield on"})
        session.run(line);
}

// Only the step lies between the two readings, and a steady clock does not jump when the time of
// day is set.
double timeFrame(Session& session) {
    const auto start = std::chrono::steady_clock::now();
    session.step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::size_t countDrawCalls(const Display& display) {
    Scene scene;
    collectQuads(display, scene);
    chooseCopies(display.library(), scene);
    return Batches{}.sort(display.library(), scene.quads).size();
}

void playFinalAct(std::uint64_t seed, Costs& costs) {
    Session session({.dataFolder = dataFolder(), .seed = seed});
    enterFinalAct(session);
    Pilot pilot;
    while (session.game().gameStage == GameStage::battle) {
        // Looked up before the step, so that the count goes to the part of the act whose frame is
        // on the display now.
        const bool atTrader = session.game().run.timeline == Timeline::traderVisit;
        std::size_t& most = atTrader ? costs.mostDrawCallsAtTrader : costs.mostDrawCalls;
        most = std::max(most, countDrawCalls(session.game().display));

        // The pilot's choice and the counting above stay outside timeFrame, and so out of the
        // reported times.
        for (const TouchEvent& touch : pilot.act(session.game())) session.send(touch);
        costs.frameMs.push_back(timeFrame(session));
    }
}

// Takes its own copy because it sorts the times. It needs at least one frame for the mean and the
// percentile.
void print(Costs costs) {
    std::vector<double>& times = costs.frameMs;
    std::ranges::sort(times);
    // The percentile is read straight from the sorted times: of 20000 frames it is number 19980
    // counting from 0, with 19 after it.
    std::printf("game logic over the final act: mean %.3f ms, 99.9th percentile %.3f ms (%zu frames)\n",
                std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()),
                times[times.size() * 999 / 1000], times.size());
    std::printf("draw calls over the final act: at most %zu, and %zu at the trader\n", costs.mostDrawCalls,
                costs.mostDrawCallsAtTrader);
}

} // namespace
} // namespace vw

int main() {
    vw::Costs costs;
    for (std::uint64_t seed = 1; seed <= vw::runs; ++seed) vw::playFinalAct(seed, costs);
    vw::print(std::move(costs));
}
