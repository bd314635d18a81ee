/*
 * Plays one sound into a mix, block by block. `mixInto` adds to what the block already holds,
 * taking samples from `read`, which handles looping, and that from `readOnce`, which hides whether
 * they come from memory or a stream. Changes of volume and fades only set a target, which the next
 * block reaches.
 */
#include "platform/voice.h"

#include <algorithm>
#include <array>

namespace vw {

Voice::Voice(const Samples& samples, bool looped, float volume)
    : samples_(&samples), channels_(static_cast<std::size_t>(samples.channels)),
      length_(samples.values.size()), volume_(volume), targetVolume_(volume), looped_(looped) {}

// `stream_` is declared before `channels_` and `length_`, so it is already filled when their
// initialisers ask it.
Voice::Voice(SoundFile stream, bool looped, float volume)
    : stream_(std::move(stream)), channels_(static_cast<std::size_t>(stream_->channels())),
      length_(stream_->frames() * channels_), volume_(volume), targetVolume_(volume), looped_(looped) {}

void Voice::mixInto(std::span<StereoFrame> block) {
    std::array<std::int16_t, 2 * blockFrames> values;
    // The block may hold at most `blockFrames` frames, or this would reach past the array.
    const std::size_t frames = read(std::span(values).first(block.size() * channels_)) / channels_;

    constexpr float fullScale = 32768;
    const float target = fading_ ? 0 : targetVolume_;
    // Going from 1 to 0 over 256 frames lowers the volume by 1/256 a frame; the next block starts
    // at the target, without a jump.
    const float step = (target - volume_) / static_cast<float>(block.size());
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float gain = (volume_ + step * static_cast<float>(frame)) / fullScale;
        block[frame].left += gain * values[frame * channels_];
        // For mono this is the same sample as on the left, for stereo the second of the pair.
        block[frame].right += gain * values[frame * channels_ + channels_ - 1];
    }
    volume_ = target;
    ended_ = fading_ || frames < block.size();
}

/// A loop goes on from its first sample in the same block, so it has no gap.
std::size_t Voice::read(std::span<std::int16_t> values) {
    std::size_t filled = readOnce(values);
    while (looped_ && filled < values.size()) {
        position_ = 0;
        if (stream_) stream_->rewind();
        const std::size_t more = readOnce(values.subspan(filled));
        // A sound that yields nothing even from its start would otherwise loop here forever.
        if (more == 0) break;
        filled += more;
    }
    return filled;
}

std::size_t Voice::readOnce(std::span<std::int16_t> values) {
    std::size_t count = std::min(values.size(), length_ - position_);
    if (stream_) {
        count = stream_->read(values.first(count));
    } else {
        std::copy_n(samples_->values.data() + position_, count, values.data());
    }
    position_ += count;
    return count;
}

} // namespace vw
