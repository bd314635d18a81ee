/*
 * Lists the sounds that are asked for instead of playing them. `play` adds an entry under a new
 * channel, `loop` copies that entry into a second list, and later calls look in both by channel.
 * The search needs both lists in order of channel, and a channel that is no longer listed is
 * passed over.
 */
#include "platform/recording_audio.h"

#include <algorithm>

#include "platform/sound_file.h"

namespace vw {
namespace {

constexpr double assumedLengthMs = 20'000;

/// Channels are numbered in the order in which they start, so the lists are sorted.
RecordingAudio::Playing* find(std::vector<RecordingAudio::Playing>& list, Channel channel) {
    const auto found = std::ranges::lower_bound(list, channel, {}, &RecordingAudio::Playing::channel);
    return found != list.end() && found->channel == channel ? &*found : nullptr;
}

} // namespace

int RecordingAudio::count(SoundName sound) const {
    return static_cast<int>(std::ranges::count(started, sound, &Playing::sound));
}

Channel RecordingAudio::play(SoundName sound, double volume) {
    started.push_back({.sound = sound, .channel = Channel{++lastChannel_}, .volume = volume});
    return started.back().channel;
}

Channel RecordingAudio::loop(SoundName sound, double volume) {
    const Channel channel = play(sound, volume);
    // Set before the copy is made, so that both entries say it.
    started.back().looped = true;
    loops.push_back(started.back());
    return channel;
}

void RecordingAudio::setVolume(Channel channel, double volume) {
    for (Playing* playing : {find(started, channel), find(loops, channel)}) {
        if (playing && !playing->stopped) playing->volume = volume;
    }
}

void RecordingAudio::stop(Channel channel) {
    // The entry in `started` stays as a record, while the one in `loops` goes.
    if (Playing* playing = find(started, channel)) playing->stopped = true;
    std::erase_if(loops, [channel](const Playing& playing) { return playing.channel == channel; });
}

double RecordingAudio::lengthMs(SoundName sound) {
    const auto [entry, isNew] = lengths_.try_emplace(sound.index());
    // A length of 0 is remembered too, so each sound's file is asked only once.
    if (isNew) entry->second = soundLengthMs(folder_, sound);
    return entry->second > 0 ? entry->second : assumedLengthMs;
}

} // namespace vw
