#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "platform/asset_names.h"

struct OggVorbis_File;

namespace vw {

/// Of every baked sound, and of the mix.
inline constexpr int sampleRate = 44100;

std::filesystem::path soundPath(const std::filesystem::path& folder, SoundName sound);

/// A baked sound, decoded as it is read. A frame is one sample for each channel.
class SoundFile {
public:
    /// Throws `std::runtime_error` unless the file is mono or stereo Ogg Vorbis at `sampleRate`.
    explicit SoundFile(const std::filesystem::path& file);

    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }

    /// Returns the number of samples read, which falls short only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> vorbis_;
    int channels_ = 0;
    std::size_t frames_ = 0;
};

/// 0 for a sound that cannot be read.
double soundLengthMs(const std::filesystem::path& folder, SoundName sound);

} // namespace vw
