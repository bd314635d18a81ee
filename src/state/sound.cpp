/*
 * Starts sounds through the game's audio and keeps in `game.sound` the channels that later calls
 * must stop: one for music, two for the hum.
 */
#include "state/sound.h"

namespace vw {

void playOneOf(Game& game, const SoundFamily& family, double volume) {
    game.audio.play(game.random.pick(family), volume);
}

void playOneOf(Game& game, const SoundFamily& family, double softest, double loudest) {
    playOneOf(game, family, game.random.between(softest, loudest));
}

void playBirdCry(Game& game, bool burning) {
    if (burning) {
        playOneOf(game, {"birdAttack_", 1, 8}, 0.06, 0.11);
    } else {
        playOneOf(game, birdCalls, 0.05, 0.1);
    }
}

void queueSound(Game& game, SoundName sound, double volume) {
    // Nothing plays here; a second request simply overwrites the first.
    game.sound.soundPerFrame = QueuedSound{sound, volume};
}

void loopMusic(Game& game, SoundName track, double volume) {
    // This must come before the new channel is stored, or it would stop the new track.
    stopMusic(game);
    game.sound.soundDynamicLoop = game.audio.loop(track, volume);
}

void playMusicOnce(Game& game, SoundName track, double volume) {
    stopMusic(game);
    game.sound.soundDynamicLoop = game.audio.play(track, volume);
}

void stopMusic(Game& game) {
    // The field is cleared as it is read, so a second call passes `Channel::none`, not the old
    // channel again.
    game.audio.stop(std::exchange(game.sound.soundDynamicLoop, Channel::none));
}

void playLoopSound(Game& game) {
    constexpr SoundName atmosphere = "Basic_Atmosphere";
    constexpr double overlapMs = 600;

    // Only the playback before this one plays out under it: screens built in quick succession would pile up
    // a hum for each.
    SoundState& sound = game.sound;
    // Stops the playback from two calls ago: the third call ends the first and lets the second run
    // on.
    game.audio.stop(std::exchange(sound.runningOutLoop, sound.loopChannel));
    sound.loopChannel = game.audio.play(atmosphere, 0.15);
    const double length = game.audio.lengthMs(atmosphere);
    // 10000 ms gives 9400; a sound of 600 ms or less waits its full length, as the difference
    // would not be positive.
    sound.loopTimer.start(length > overlapMs ? length - overlapMs : length);
}

} // namespace vw
