#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/house_ads.h"
#include "platform/input_queue.h"
#include "platform/library.h"
#include "platform/recording_audio.h"
#include "platform/recording_browser.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "playtest/monkey.h"
#include "playtest/pilot.h"
#include "state/game.h"

namespace vw {

class Camera;

struct SessionOptions {
    std::filesystem::path dataFolder; ///< Holds the baked pictures/ and sounds/.
    std::uint64_t seed = 1;
    std::shared_ptr<Storage> storage; ///< Without one, a fresh profile in memory.
    Switches switches;
    Settings settings{};
};

/// One launch of the game, without a window or a clock. Its end is an orderly exit.
class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();

    /// Runs one line of a script (see docs/playtest.md) and returns what it prints. Throws
    /// `std::runtime_error` with the reason if the line is bad or fails.
    std::string run(std::string_view line);

    void send(const InputEvent& event);
    void tap(Point at);
    /// While it is on, the pilot plays every frame of a battle.
    void setPilot(bool on);
    /// Runs frames of the monkey's, after which it lets go of everything. The pilot rests meanwhile.
    void runMonkey(int frames);
    /// Runs one frame.
    void step();
    void shoot(const std::filesystem::path& file);

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    const RecordingAudio& audio() const { return audio_; }
    int frame() const { return frame_; }
    /// The classes started since `forgetSounds`, each once, in the order in which they first started.
    const std::vector<SoundName>& sounds() const { return sounds_; }
    void forgetSounds() { sounds_.clear(); }

private:
    void deliverInput();
    void noteSounds();

    Library library_;
    RecordingAudio audio_;
    std::shared_ptr<Storage> storage_;
    HouseAds ads_;
    RecordingBrowser browser_;
    Game game_;
    InputQueue input_;
    std::optional<Pilot> pilot_;
    Monkey monkey_;
    std::unique_ptr<Camera> camera_; ///< Made for the first picture.
    std::vector<SoundName> sounds_;
    int frame_ = 0;
};

/// Hands each line of `script` to `run` and prints what it returns as it comes; a failure names its line.
void runScript(std::istream& script, const std::function<std::string(const std::string&)>& run);

} // namespace vw
