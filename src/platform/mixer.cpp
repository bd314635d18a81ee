/*
 * Mixes the playing sounds into blocks of stereo frames. Starting, stopping and changing volumes
 * only queue orders; `mix` takes them all at once, obeys them in the order given, and then
 * renders. The lists of voices and samples are therefore touched only from within `mix`, and the
 * mutex guards nothing but the queue of orders. Each block is summed from its voices, scaled by
 * the master volume and passed through the limiter.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/report.h"

namespace vw {
namespace {

constexpr double loudestVolume = 1.6;
/// A full-scale sound at the loudest volume just fits.
constexpr float headroom = 1 / loudestVolume;
constexpr std::size_t mostVoices = 32;
constexpr std::size_t mostVoicesOfOneSound = 5;
/// Takes in the shots and hits, which start many times a second, for a few megabytes.
constexpr std::size_t longestKeptFrames = sampleRate * 65 / 100;

// Zero, negative volumes and NaN all become 0, and 2.0 becomes 1.6.
float toGain(double volume) {
    return volume > 0 ? static_cast<float>(std::min(volume, loudestVolume)) : 0;
}

Samples decodeAll(SoundFile& file) {
    Samples samples{.channels = file.channels()};
    samples.values.resize(file.frames() * static_cast<std::size_t>(file.channels()));
    file.read(samples.values);
    return samples;
}

} // namespace

Mixer::Mixer(std::filesystem::path folder)
    : folder_(std::move(folder)), lengthsMs_(SoundName::count()), sounds_(SoundName::count()) {}

Channel Mixer::play(SoundName sound, double volume) {
    return start(sound, volume, false);
}

Channel Mixer::loop(SoundName sound, double volume) {
    return start(sound, volume, true);
}

Channel Mixer::start(SoundName sound, double volume, bool looped) {
    // The number is handed out before the sound starts. If the sound cannot be read, later orders
    // for this channel find no voice and do nothing.
    const Channel channel{++lastChannel_};
    queue(Start{channel, sound, toGain(volume), looped});
    return channel;
}

void Mixer::setVolume(Channel channel, double volume) {
    queue(SetVolume{channel, toGain(volume)});
}

void Mixer::stop(Channel channel) {
    queue(Stop{channel});
}

void Mixer::setMasterVolume(double volume) {
    queue(SetMasterVolume{toGain(volume)});
}

double Mixer::lengthMs(SoundName sound) {
    std::optional<double>& length = lengthsMs_[sound.index()];
    if (!length) length = soundLengthMs(folder_, sound);
    return *length;
}

void Mixer::queue(const Order& order) {
    if (ignoring_) return;
    const std::lock_guard lock(mutex_);
    orders_.push_back(order);
}

void Mixer::mix(std::span<StereoFrame> output) {
    {
        const std::lock_guard lock(mutex_);
        // Only the swap happens under the lock, so a caller that queues an order never waits for
        // decoding or mixing. The emptied vector goes back next time with its capacity.
        takenOrders_.swap(orders_);
    }
    for (const Order& order : takenOrders_) std::visit([this](const auto& each) { obey(each); }, order);
    takenOrders_.clear();

    for (std::size_t done = 0; done < output.size(); done += Voice::blockFrames) {
        mixBlock(output.subspan(done, std::min(Voice::blockFrames, output.size() - done)));
    }
}

void Mixer::mixBlock(std::span<StereoFrame> block) {
    std::ranges::fill(block, StereoFrame{});
    for (Playing& each : playing_) each.voice.mixInto(block);
    // Ended voices go only after they have been mixed, so that their last frames are heard.
    std::erase_if(playing_, [](const Playing& each) { return each.voice.ended(); });

    // The master volume moves evenly across the block, since a sudden jump would click: from 0 to
    // 1 over 100 frames it rises by 0.01 a frame.
    const float step = (targetMasterVolume_ - masterVolume_) / static_cast<float>(block.size());
    for (StereoFrame& frame : block) {
        masterVolume_ += step;
        const float gain = headroom * masterVolume_;
        frame = limiter_({frame.left * gain, frame.right * gain});
    }
    // Drops the rounding error that the steps have gathered.
    masterVolume_ = targetMasterVolume_;
}

void Mixer::obey(const Start& order) {
    Sound& sound = sounds_[order.sound.index()];
    if (sound.unreadable) return;
    try {
        // Comes before making room, so that a file that cannot be read costs no other voice its
        // place.
        Voice voice = makeVoice(order);
        makeRoom(mostVoicesOfOneSound, order.sound);
        // A voice that the call above has faded no longer counts here, so it helps to satisfy this
        // limit too.
        makeRoom(mostVoices, std::nullopt);
        playing_.push_back({order.channel, order.sound, std::move(voice)});
    } catch (const std::runtime_error& failure) {
        // Later starts of this sound return early, so the failure is reported once.
        sound.unreadable = true;
        report(failure.what());
    }
}

void Mixer::obey(const SetVolume& order) {
    if (Voice* voice = voiceOn(order.channel)) voice->setVolume(order.volume);
}

void Mixer::obey(const Stop& order) {
    if (Voice* voice = voiceOn(order.channel)) voice->fadeOut();
}

void Mixer::obey(const SetMasterVolume& order) {
    targetMasterVolume_ = order.volume;
    // With nothing playing there is no jump to smooth, and the next sound begins at the new
    // volume.
    if (playing_.empty()) masterVolume_ = order.volume;
}

// Null if the voice has ended or never began. The pointer holds only until `playing_` changes.
Voice* Mixer::voiceOn(Channel channel) {
    const auto found = std::ranges::find(playing_, channel, &Playing::channel);
    return found == playing_.end() ? nullptr : &found->voice;
}

Voice Mixer::makeVoice(const Start& order) {
    std::optional<Samples>& samples = sounds_[order.sound.index()].samples;
    if (!samples) {
        SoundFile file(soundPath(folder_, order.sound));
        // A sound longer than 0.65 seconds plays from its own open file and is not kept, so every
        // start opens it again; shorter ones are decoded once.
        if (file.frames() > longestKeptFrames) return {std::move(file), order.looped, order.volume};
        samples = decodeAll(file);
    }
    return {*samples, order.looped, order.volume};
}

/// The voice nearest its end is the least missed, which spares music and speech. Loops are never cut off.
void Mixer::makeRoom(std::size_t limit, std::optional<SoundName> among) {
    std::size_t count = 0;
    Voice* victim = nullptr;
    for (auto& [channel, sound, voice] : playing_) {
        if (voice.fading() || (among && sound != *among)) continue;
        ++count;
        if (!voice.looped() && (!victim || voice.framesLeft() < victim->framesLeft())) victim = &voice;
    }
    // With five of one sound playing, a sixth fades one out, leaving four and the new one. If all
    // are loops there is no victim, and the new voice joins over the limit.
    if (count >= limit && victim) victim->fadeOut();
}

} // namespace vw
