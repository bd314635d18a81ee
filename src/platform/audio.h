#pragma once

#include <cstdint>

#include "platform/asset_names.h"

namespace vw {

/// One playing of a sound. The default one, and one that has ended, ignore every call.
enum class Channel : std::uint32_t { none };

class Audio {
public:
    virtual ~Audio() = default;

    /// Volumes run from 0 to 1.6.
    virtual Channel play(SoundName sound, double volume = 1) = 0;
    virtual Channel loop(SoundName sound, double volume = 1) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setMasterVolume(double volume) = 0;
    virtual double lengthMs(SoundName sound) = 0;
};

} // namespace vw
