#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/limiter.h"
#include "platform/voice.h"

namespace vw {

/// Plays the baked sounds. The game's calls only queue orders; all reading and decoding happens in `mix`, on
/// the audio device's thread, so no sound can delay a frame. Short sounds stay decoded and long ones are
/// streamed.
class Mixer final : public Audio {
public:
    explicit Mixer(std::filesystem::path folder);

    Channel play(SoundName sound, double volume = 1) override;
    Channel loop(SoundName sound, double volume = 1) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void setMasterVolume(double volume) override;
    double lengthMs(SoundName sound) override;

    /// Writes the next stretch of sound. The only call that may come from another thread.
    void mix(std::span<StereoFrame> output);
    /// For when nothing will ever call `mix`, and the orders would only pile up.
    void ignoreOrders() { ignoring_ = true; }

private:
    struct Start {
        Channel channel;
        SoundName sound;
        float volume;
        bool looped;
    };
    struct SetVolume {
        Channel channel;
        float volume;
    };
    struct Stop {
        Channel channel;
    };
    struct SetMasterVolume {
        float volume;
    };
    using Order = std::variant<Start, SetVolume, Stop, SetMasterVolume>;

    struct Playing {
        Channel channel;
        SoundName sound;
        Voice voice;
    };

    struct Sound {
        std::optional<Samples> samples;
        bool unreadable = false;
    };

    Channel start(SoundName sound, double volume, bool looped);
    void queue(const Order& order);

    void obey(const Start& order);
    void obey(const SetVolume& order);
    void obey(const Stop& order);
    void obey(const SetMasterVolume& order);
    Voice* voiceOn(Channel channel);
    Voice makeVoice(const Start& order);
    void makeRoom(std::size_t limit, std::optional<SoundName> among);
    void mixBlock(std::span<StereoFrame> block);

    const std::filesystem::path folder_;

    // The game's thread.
    std::uint32_t lastChannel_ = 0;
    bool ignoring_ = false;
    std::vector<std::optional<double>> lengthsMs_;

    std::mutex mutex_; ///< Guards the orders, and is held only to add one or to take them all.
    std::vector<Order> orders_;

    // The device's thread.
    std::vector<Order> takenOrders_;
    std::vector<Sound> sounds_;
    std::vector<Playing> playing_;
    float masterVolume_ = 1;
    float targetMasterVolume_ = 1;
    Limiter limiter_;
};

} // namespace vw
