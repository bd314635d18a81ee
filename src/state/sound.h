#pragma once

#include "state/game.h"

namespace vw {

inline constexpr SoundFamily thunderSounds{"thunder_", 0, 3};
inline constexpr SoundFamily birdCalls{"bird", 1, 9};

/// Plays one of the family at once.
void playOneOf(Game& game, const SoundFamily& family, double volume);
/// The same, at a random volume between the two.
void playOneOf(Game& game, const SoundFamily& family, double softest, double loudest);

/// A Galacticon calls, or screeches if it is burning.
void playBirdCry(Game& game, bool burning);

/// For the sounds that come in crowds: only the last one queued in a frame is played.
void queueSound(Game& game, SoundName sound, double volume);

/// These take over the one music channel.
void loopMusic(Game& game, SoundName track, double volume);
void playMusicOnce(Game& game, SoundName track, double volume);
void stopMusic(Game& game);

/// Starts the hum of space, and arms the timer that starts it again shortly before its end.
void playLoopSound(Game& game);

} // namespace vw
