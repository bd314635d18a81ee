#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/sound_file.h"

namespace vw {

/// One moment of the mix. Full scale is 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// A sound that is short enough to keep decoded.
struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;
};

/// One playing of a sound, from memory or streamed from its file.
class Voice {
public:
    /// The most that `mixInto` takes at once, and so the time in which a change of volume is made: 6 ms.
    static constexpr std::size_t blockFrames = 256;

    /// The samples must outlive the voice.
    Voice(const Samples& samples, bool looped, float volume);
    Voice(SoundFile stream, bool looped, float volume);

    void setVolume(float volume) { targetVolume_ = volume; }
    /// Ends the voice within the next block, without a click.
    void fadeOut() { fading_ = true; }

    bool looped() const { return looped_; }
    bool fading() const { return fading_; }
    bool ended() const { return ended_; }
    std::size_t framesLeft() const { return (length_ - position_) / channels_; }

    void mixInto(std::span<StereoFrame> block);

private:
    std::size_t read(std::span<std::int16_t> values);
    std::size_t readOnce(std::span<std::int16_t> values);

    const Samples* samples_ = nullptr;
    std::optional<SoundFile> stream_;
    std::size_t channels_;
    std::size_t length_; ///< In samples, like the position.
    std::size_t position_ = 0;
    float volume_;
    float targetVolume_;
    bool looped_;
    bool fading_ = false;
    bool ended_ = false;
};

} // namespace vw
