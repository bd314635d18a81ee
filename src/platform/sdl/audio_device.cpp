/*
 * Feeds a `Mixer` to SDL's audio callback. The constructor checks the sound files and then opens
 * the device; if that fails, it reports the problem and has the mixer ignore orders. Once the
 * device is unpaused, SDL calls `fill` on its own thread for each buffer.
 */
#include "platform/sdl/audio_device.h"

#include "platform/report.h"
#include "platform/sdl/muted_stderr.h"

namespace vw {
namespace {

constexpr Uint16 bufferFrames = 1024; // 23 ms: less than a frame of the game.

void requireAllSounds(const std::filesystem::path& folder) {
    for (std::size_t index = 0; index < SoundName::count(); ++index) {
        const std::filesystem::path file = soundPath(folder, SoundName::fromIndex(index));
        if (!std::filesystem::exists(file))
            throw std::runtime_error("cannot find the sound " + file.string());
    }
}

void fill(void* mixer, Uint8* buffer, int bytes) {
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(StereoFrame);
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<StereoFrame*>(buffer), frames});
}

} // namespace

AudioDevice::AudioDevice(const std::filesystem::path& folder) : mixer_(folder) {
    // Outside the `try`, so a missing sound reaches the caller, while a missing device only means
    // silence.
    requireAllSounds(folder);
    try {
        openDevice();
    } catch (const std::runtime_error& failure) {
        report(failure.what());
        mixer_.ignoreOrders();
    }
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks, which must happen before `mixer_` is destroyed. 0 means that no
    // device was opened.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioDevice::openDevice() {
    const std::string problem = "no audio device, so there will be no sound";
    const MutedStderr muted;
    subsystem_.emplace(SDL_INIT_AUDIO, problem);
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = fill,
                               .userdata = &mixer_};
    // The last 0 allows no change of format, so SDL converts if need be and `fill` still gets
    // stereo floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) throwSdlError(problem);
    SDL_PauseAudioDevice(device_, 0);
}

} // namespace vw
