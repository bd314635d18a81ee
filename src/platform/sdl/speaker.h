#pragma once

#include "platform/mixer.h"
#include "platform/sdl/subsystem.h"

namespace vw {

/// Plays a mixer through the system's audio device for as long as it lives.
class Speaker {
public:
    /// Throws `std::runtime_error` if there is no device.
    explicit Speaker(Mixer& mixer);
    ~Speaker();

private:
    Subsystem audio_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace vw
