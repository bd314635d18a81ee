#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <thread>

#include "core/app.h"
#include "core/house_campaign.h"
#include "platform/file_storage.h"
#include "platform/frame_pacer.h"
#include "platform/memory_storage.h"
#include "platform/report.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/event_reader.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"
#include "platform/settings.h"
#include "state/game.h"

namespace vw {
namespace {

constexpr const char* usage = R"(Usage: voidwake [--fullscreen] [--help] [--version]

A shoot-'em-up for touch or mouse. Drag to steer; P or Tab pauses, Escape goes back.
The profile and the optional settings.json are in $XDG_DATA_HOME/voidwake (~/.local/share/voidwake).
)";

/// Set by the CMake options of the same names.
constexpr Switches buildSwitches{.test = VOIDWAKE_SWITCH_TEST,
                                 .statsTest = VOIDWAKE_SWITCH_STATS_TEST,
                                 .eventTest = VOIDWAKE_SWITCH_EVENT_TEST,
                                 .blockSound = VOIDWAKE_SWITCH_BLOCK_SOUND,
                                 .blockGuides = VOIDWAKE_SWITCH_BLOCK_GUIDES,
                                 .dis = VOIDWAKE_SWITCH_DIS,
                                 .targetSite = TargetSite::VOIDWAKE_TARGET_SITE};

void runUntilClosed(Game& game, HouseAds& ads, Window& window, Renderer& renderer) {
    EventReader events(buildSwitches.dis ? EventReader::Mouse::pressesOnly : EventReader::Mouse::finger);
    FramePacer pacer(std::chrono::steady_clock::now());
    while (!events.quitAsked()) {
        for (const InputEvent& event : events.read(window.size(), window.screenArea())) {
            if (!ads.swallows(event)) handleInput(game, event);
        }
        runFrame(game);
        // The game goes on behind a minimised window, but drawing it would only burn the player's battery.
        if (window.visible()) {
            renderer.draw({&game.display, &ads.display()}, window.viewport());
            window.present();
        }
        renderer.tidy();
        std::this_thread::sleep_until(pacer.nextDue(std::chrono::steady_clock::now()));
    }
}

/// Where the profile and the settings live. The working folder never serves, since what lies there may be
/// anything.
std::optional<std::filesystem::path> gameFolder() {
    const auto data = userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return data ? std::optional(*data / "voidwake") : std::nullopt;
}

/// The profile in its folder, locked for the whole launch; without a folder, one that lasts as long as the
/// launch.
std::unique_ptr<Storage> openStorage(const std::optional<std::filesystem::path>& home) {
    if (!home) return std::make_unique<MemoryStorage>();
    return std::make_unique<FileStorage>(*home / "cache.json");
}

void play(Window::Mode mode) {
    // First of all, so that a second launch on the profile goes before it opens a window.
    const std::optional<std::filesystem::path> home = gameFolder();
    const std::unique_ptr<Storage> storage = openStorage(home);

    const std::filesystem::path data = dataFolder();
    auto libraryLoading = std::async(std::launch::async, loadLibrary, data / "pictures");
    Window window("Voidwake", mode);
    const Library library = libraryLoading.get();
    Renderer renderer(library);
    AudioDevice sound(data / "sounds");

    HouseAds ads(library, houseCampaign);
    SystemBrowser browser;
    const Settings settings = home ? loadSettings(*home / "settings.json") : Settings{};
    Game game{Services{library, sound.audio(), *storage, ads, browser, settings}, buildSwitches,
              std::random_device{}()};

    startUp(game);
    returnFreedMemory();
    runUntilClosed(game, ads, window, renderer);
    shutDown(game);
}

void run(std::span<char*> arguments) {
    Window::Mode mode = Window::Mode::windowed;
    for (const std::string argument : arguments) {
        if (argument == "--fullscreen") {
            mode = Window::Mode::fullscreen;
        } else if (argument == "--help" || argument == "--version") {
            std::fputs(argument == "--help" ? usage : "Voidwake " VOIDWAKE_VERSION "\n", stdout);
            return;
        } else {
            throw std::runtime_error("unknown option " + argument + " (try --help)");
        }
    }
    play(mode);
}

} // namespace
} // namespace vw

int main(int argc, char** argv) {
    try {
        vw::run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        vw::report(failure.what());
        return EXIT_FAILURE;
    }
}
