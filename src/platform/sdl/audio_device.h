#pragma once

#include <filesystem>
#include <optional>

#include "platform/mixer.h"
#include "platform/sdl/subsystem.h"

namespace vw {

/// Plays the game's sound through the system's audio device. If there is none it says so, and the game runs
/// silent.
class AudioDevice {
public:
    /// Throws `std::runtime_error` if a baked sound is missing from the folder.
    explicit AudioDevice(const std::filesystem::path& folder);
    ~AudioDevice();

    Audio& audio() { return mixer_; }

private:
    void openDevice();

    Mixer mixer_;
    std::optional<Subsystem> subsystem_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace vw
