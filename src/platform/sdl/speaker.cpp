/*
 * Opens the default output device through SDL, whose audio thread then pulls stereo float frames
 * from the mixer, so the mixer must outlive the `Speaker`.
 */
#include "platform/sdl/speaker.h"

namespace vw {
namespace {

constexpr Uint16 bufferFrames = 1024; // 23 ms: less than a frame of the game.

void fill(void* mixer, Uint8* buffer, int bytes) {
    // Two 4-byte floats make a frame, so 8192 bytes are 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(StereoFrame);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoFrame*>(buffer), frames});
}

} // namespace

Speaker::Speaker(Mixer& mixer) : audio_(SDL_INIT_AUDIO, "no audio device") {
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = fill,
                               .userdata = &mixer};
    // With no changes allowed, SDL converts for differing hardware and `fill` keeps this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) throwSdlError("no audio device");
    // Devices open paused.
    SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    // Runs before `audio_` is destroyed, while the subsystem is still up.
    SDL_CloseAudioDevice(device_);
}

} // namespace vw
