/*
 * Decodes Ogg Vorbis files piecemeal into interleaved 16-bit samples. The constructor opens a file
 * and settles its format and length, after which `read` continues from wherever the last call
 * stopped and `rewind` returns to the start. `soundLengthMs` opens a file just to learn its
 * length.
 */
#include "platform/sound_file.h"

#include <bit>
#include <stdexcept>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace vw {

std::filesystem::path soundPath(const std::filesystem::path& folder, SoundName sound) {
    return folder / (std::string(sound.text()) + ".ogg");
}

void SoundFile::Closer::operator()(OggVorbis_File* file) const {
    // `ov_clear` closes the file and frees what the decoder allocated, but not the struct itself,
    // which came from `new`.
    ov_clear(file);
    delete file;
}

// The braces zero the struct, because the deleter hands it to `ov_clear` even if opening fails and
// the constructor throws.
SoundFile::SoundFile(const std::filesystem::path& file) : vorbis_(new OggVorbis_File{}) {
    if (ov_fopen(file.c_str(), vorbis_.get()) != 0) throw std::runtime_error("cannot read " + file.string());
    const vorbis_info& info = *ov_info(vorbis_.get(), -1);
    // Counted for one channel, so in frames. An error comes back negative and is refused below
    // with the empty file.
    const ogg_int64_t length = ov_pcm_total(vorbis_.get(), -1);
    if (info.rate != sampleRate || info.channels > 2 || length <= 0) {
        throw std::runtime_error(file.string() + " is not a mono or stereo sound at 44.1 kHz");
    }
    channels_ = info.channels;
    frames_ = static_cast<std::size_t>(length);
}

std::size_t SoundFile::read(std::span<std::int16_t> samples) {
    constexpr int bigEndian = std::endian::native == std::endian::big;
    std::size_t filled = 0;
    // One `ov_read` may return far less than was asked, hence the loop. It counts bytes: 4096 of
    // them are 2048 samples, or 1024 stereo frames.
    while (filled < samples.size()) {
        const std::span room = samples.subspan(filled);
        const long bytes = ov_read(vorbis_.get(), reinterpret_cast<char*>(room.data()),
                                   static_cast<int>(room.size_bytes()), bigEndian, sizeof(std::int16_t),
                                   /*sgned=*/1, nullptr);
        if (bytes <= 0) break;
        filled += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    }
    return filled;
}

void SoundFile::rewind() {
    ov_pcm_seek(vorbis_.get(), 0);
}

double soundLengthMs(const std::filesystem::path& folder, SoundName sound) {
    try {
        // 66150 frames, for example, last 1500 ms.
        return 1000.0 * static_cast<double>(SoundFile(soundPath(folder, sound)).frames()) / sampleRate;
    } catch (const std::runtime_error&) {
        return 0;
    }
}

} // namespace vw
