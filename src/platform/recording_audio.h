#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/audio.h"

namespace vw {

/// Makes no sound, and lists what the game asked for. For tests and tools.
class RecordingAudio final : public Audio {
public:
    struct Playing {
        SoundName sound;
        Channel channel = Channel::none;
        double volume = 1;
        bool looped = false;
        bool stopped = false;
    };

    std::vector<Playing> started; ///< Oldest first. Whoever reads it may clear it.
    std::vector<Playing> loops;   ///< Those that have not been stopped.
    double masterVolume = 1;

    /// Lengths are those of the baked sounds in the folder. Any that is not there lasts 20 seconds.
    explicit RecordingAudio(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    /// How often the sound is in `started`.
    int count(SoundName sound) const;

    Channel play(SoundName sound, double volume = 1) override;
    Channel loop(SoundName sound, double volume = 1) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void setMasterVolume(double volume) override { masterVolume = volume; }
    double lengthMs(SoundName sound) override;

private:
    std::filesystem::path folder_;
    std::map<std::size_t, double> lengths_;
    std::uint32_t lastChannel_ = 0;
};

} // namespace vw
