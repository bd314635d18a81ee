#pragma once

#include "state/game.h"

namespace vw {

/// Pauses or resumes the game, and with it the frames of every missile and enemy.
void callPause(Game& game, bool paused);

/// Ends the run or the story: resets the run for the next one and asks for `target` in `wait` frames.
/// It leaves what the results screen reads. A battle ends only once: the first request stands.
void quitGame(Game& game, int wait, GameStage target);

/// Takes up the recorded run. The battle screen restores the rest: the score, the planets and the ship.
void restoreRun(Game& game);

void emptyPools(Game& game);

std::vector<SquadGroupId> freshSquadLine(Random& random);
/// The flock first, then the other hazards in random order.
HazardLine freshHazardLine(Random& random);

/// Sets the stage's script to take the step `phase` in `frames` frames.
void schedule(RunState& run, int phase, int frames);

bool missionRuns(const RunState& run, MissionKind kind);

/// Whether fingers and keys steer the ship now.
bool steeringAllowed(const Game& game);
/// Whether this kind of stage is fought with cannons, rather than only dodged.
bool stageAllowsFire(const Game& game);

} // namespace vw
