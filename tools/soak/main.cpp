/*
 * Tries one seed after another until enough frames have been played, then makes one long launch if
 * asked, and prints what was covered. parsePlan turns the arguments into a Plan, soak carries it
 * out, and both kinds of trial add to the same tally. A trial that throws counts as a fault and
 * the soak goes on; the exit status says whether there were any faults.
 */
#include <cstdlib>
#include <iostream>
#include <span>

#include "platform/sdl/system.h"
#include "playtest/words.h"
#include "soak/trials.h"

namespace vw {
namespace {

constexpr const char* usage = "usage: soak [--seed N] [--frames N] [--runs N]";
/// A game that cannot start runs no frames, and would be tried for ever.
constexpr int mostFaults = 20;

// Zero frames or zero runs leaves that part of the soak out.
struct Plan {
    std::int64_t seed = 1;
    std::int64_t frames = 0;
    std::int64_t runs = 0;
};

Plan parsePlan(std::span<char*> arguments) {
    if (arguments.empty() || arguments.size() % 2 != 0) throw std::runtime_error(usage);
    Plan plan;
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        // Gives a pointer to the member to set, so a repeated option overwrites the earlier value.
        const auto field = parseChoice<std::int64_t Plan::*>(
            arguments[0], {{"--seed", &Plan::seed}, {"--frames", &Plan::frames}, {"--runs", &Plan::runs}});
        plan.*field = parseNumber<std::int64_t>(arguments[1]);
    }
    return plan;
}

void print(const Tally& tally) {
    std::cout << tally.frames << " frames, " << tally.monkeyFrames << " of them the monkey's, in "
              << tally.launches << " launches; at most " << tally.mostClips << " clips\n";
    for (const auto& [place, frames] : tally.framesByPlace)
        std::cout << "  " << place << ' ' << frames << '\n';
}

/// Gives the number of faults. A seed is written before it is tried, so that a crash leaves it behind.
int soak(const Plan& plan) {
    const std::filesystem::path data = dataFolder();
    Tally tally;
    int faults = 0;
    const auto attempt = [&](std::int64_t seed, auto trial) {
        // std::endl flushes, so the seed does not wait in a buffer that a crash would lose.
        std::cout << "seed " << seed << std::endl;
        try {
            trial(static_cast<std::uint64_t>(seed));
        } catch (const std::exception& fault) {
            std::cerr << "seed " << seed << ": " << fault.what() << '\n';
            ++faults;
        }
    };

    // Frames are checked between trials only: from seed 7 with a goal of 1000 and trials of 400,
    // seeds 7, 8 and 9 run, for 1200 frames.
    for (std::int64_t next = plan.seed; tally.frames < plan.frames && faults < mostFaults; ++next) {
        attempt(next, [&](std::uint64_t seed) { tryPlayer(data, seed, tally); });
    }
    if (plan.runs > 0) {
        attempt(plan.seed, [&](std::uint64_t seed) {
            tryLongLaunch(data, seed, static_cast<int>(plan.runs), tally, std::cout);
        });
    }
    print(tally);
    std::cout << faults << " faults\n";
    return faults;
}

} // namespace
} // namespace vw

int main(int argc, char** argv) {
    try {
        return vw::soak(vw::parsePlan({argv + 1, argv + argc})) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "soak: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
