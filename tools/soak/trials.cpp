/*
 * Plays the game from a seed and lets faults out as exceptions. One trial takes a player through
 * up to three launches that hand their storage on; the other stays in a single launch, reads a
 * table of gauges at each return to the menu and compares early readings with late ones. Both play
 * inside a wrapper that adds the session's state to the text of an exception.
 */
#include "soak/trials.h"

#include <iomanip>
#include <malloc.h>
#include <ostream>
#include <ranges>

#include "soak/profiles.h"

namespace vw {
namespace {

std::shared_ptr<MemoryStorage> storageWith(const SaveProfile& profile) {
    auto storage = std::make_shared<MemoryStorage>();
    writeProfile(*storage, profile);
    return storage;
}

template <typename Play>
void sayingWhere(Launch& launch, Play play) {
    try {
        play();
    } catch (const std::exception& fault) {
        launch.session().forgetSounds();
        throw std::runtime_error(std::string(fault.what()) + '\n' + launch.session().run("state"));
    }
}

/// Mostly short, sometimes long.
int drawSpell(Random& random, int longest) {
    // The inner draw sets a ceiling and the outer one picks below it. With a longest of 1500, an
    // inner 599 leaves 1 to 600; the average is about a quarter of the longest, which itself can
    // still come up.
    return 1 + random.below(1 + random.below(longest));
}

void playRound(Launch& launch, Random& random) {
    launch.session().game().shipCannotDie = random.chance(0.6);
    for (int turns = random.from(1, 8); turns > 0; --turns) {
        launch.playPilot(drawSpell(random, 1500));
        if (random.chance(0.1)) launch.wait(drawSpell(random, 1500));
        // Drawn in a statement of its own, because C++ leaves open which argument of a call is
        // evaluated first, and the seed has to fix the order of draws.
        const int frames = drawSpell(random, random.chance(0.7) ? 150 : 3000);
        launch.playMonkey(frames, random.chance(0.3));
        if (random.chance(0.5)) launch.tryControls();
    }
    launch.makeProgress();
}

/// Plays on until the game has come to rest in the menu.
void playToMenu(Launch& launch, Random& random) {
    constexpr int framesToSettle = 300;
    const Game& game = launch.game();
    // Makes progress before it looks for the menu, so a call that starts there does not return at
    // once. The menu is tested again after the wait, in case the game has left it.
    do {
        launch.makeProgress();
        if (game.battle) launch.playMonkey(drawSpell(random, 60), true);
        if (game.menu) launch.wait(framesToSettle);
    } while (!game.menu);
}

int treeSize(const Clip& clip) {
    int size = 1;
    for (const ClipPtr& child : clip.children()) size += treeSize(*child);
    return size;
}

struct Gauge {
    std::string_view name;
    std::size_t (*read)(const Game&);
    std::size_t slack = 0; ///< Growth that chance can explain.
};

// The order here is that of the printed columns and of the values in a Reading.
constexpr Gauge gauges[] = {
    {"clips", [](const Game& game) -> std::size_t { return game.display.clipCount(); }, 15},
    {"offDisplay",
     [](const Game& game) -> std::size_t { return game.display.clipCount() - treeSize(game.display.root()); },
     1},
    {"animations", [](const Game& game) { return game.aniArr.size(); }, 8},
    {"colours", [](const Game& game) { return game.backdrop.colorArr.size(); }, 2},
    {"effects", [](const Game& game) { return game.effectArr.size(); }, 4},
    {"buttons", [](const Game& game) { return game.buttons.size(); }, 1},
    // Lists keep the capacity of the busiest scene so far. Reads 0 under AddressSanitizer.
    {"heapKiB", [](const Game&) { return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; }, 64},
};

using Reading = std::array<std::size_t, std::size(gauges)>;
constexpr int columnWidth = 12;

Reading takeReading(const Game& game, std::ostream& out) {
    Reading reading;
    std::ranges::transform(gauges, reading.begin(), [&](const Gauge& gauge) { return gauge.read(game); });
    for (const std::size_t value : reading) out << std::setw(columnWidth) << value;
    // Flushes, so the row is out even if the next run ends the process.
    out << std::endl;
    return reading;
}

/// Scenery comes and goes, so a gauge has grown only if all of its late values lie above all the early ones.
void checkFlat(const std::vector<Reading>& readings) {
    // Nine readings give thirds of three. If clips read at most 104 early, the late minimum may be
    // 119 but not 120. One or two readings give a third of 1; there must be at least one, as an
    // empty range has no maximum.
    const std::size_t third = std::max<std::size_t>(readings.size() / 3, 1);
    for (std::size_t index = 0; const Gauge& gauge : gauges) {
        // A lazy view that reads `index` when it is walked, so `++index` has to follow both
        // extremes.
        const auto values = readings | std::views::transform([&](const Reading& all) { return all[index]; });
        const std::size_t early = std::ranges::max(values | std::views::take(third));
        const std::size_t late = std::ranges::min(values | std::views::reverse | std::views::take(third));
        if (late > early + gauge.slack) throw std::runtime_error(std::string(gauge.name) + " keeps growing");
        ++index;
    }
}

} // namespace

void tryPlayer(const std::filesystem::path& dataFolder, std::uint64_t seed, Tally& tally) {
    Random random(seed);
    auto storage = storageWith(drawProfile(random));
    const Switches switches = drawSwitches(random);

    for (int launches = random.from(1, 3); launches > 0; --launches) {
        const auto gameSeed = static_cast<std::uint64_t>(random.below(1'000'000'000));
        // Lives for one turn of the loop, so it is destroyed only after the storage may have been
        // copied below.
        Launch launch({.dataFolder = dataFolder, .seed = gameSeed, .switches = switches}, storage, tally);
        sayingWhere(launch, [&] {
            // A monkey on the title would seldom leave the recorded run alone.
            while (launch.game().gameCache.continueExist && !launch.game().battle) launch.makeProgress();
            for (int rounds = random.from(1, 3); rounds > 0; --rounds) playRound(launch, random);
            launch.playMonkey(drawSpell(random, 100), true);
        });
        // The game is killed: the next launch does not see what the orderly exit stores.
        if (random.chance(0.5)) storage = std::make_shared<MemoryStorage>(*storage);
    }
}

void tryLongLaunch(const std::filesystem::path& dataFolder, std::uint64_t seed, int runs, Tally& tally,
                   std::ostream& out) {
    Random random(seed);
    Launch launch({.dataFolder = dataFolder, .seed = seed}, storageWith(completeProfile()), tally);
    for (const Gauge& gauge : gauges) out << std::setw(columnWidth) << gauge.name;
    out << '\n';

    std::vector<Reading> readings;
    // Keeps this vector from reallocating between readings, which would count in heapKiB.
    readings.reserve(static_cast<std::size_t>(runs));
    sayingWhere(launch, [&] {
        playToMenu(launch, random);
        for (int run = 0; run < runs; ++run) {
            launch.session().game().shipCannotDie = random.chance(0.5);
            playToMenu(launch, random);
            readings.push_back(takeReading(launch.game(), out));
        }
    });
    checkFlat(readings);
}

} // namespace vw
