#pragma once

#include "state/game.h"

namespace vw {

/// Gives the crew a talk, in place of any that is running. The bubble on show stays until its first line.
void say(Game& game, CrewTalkId id);
void enemySay(Game& game, EnemyUnit& speaker, BossTalkId id);

/// Plays one frame of the speaker's talk.
void stepSpeech(Game& game, Unit& speaker);

} // namespace vw
