#pragma once

#include "state/game.h"

namespace vw {

// Each boss's stage brings the boss in, and lasts until it is beaten. The fights are in combat/bosses.
void startTitanBattle(Game& game);
void stepTitanBattle(Game& game);

void startStormerBattle(Game& game);
void stepStormerBattle(Game& game);

void startAncientBattle(Game& game);
void stepAncientBattle(Game& game);

/// Holds the ship's fire until the boss, who comes in `delay` frames, first attacks.
void startBossStage(Game& game, Timeline timeline, int delay);
/// Starts the boss's fight, with its gauge, its first words and its fanfare.
void presentBoss(Game& game, const EnemyPtr& unit, Boss fight, BossTalkId greeting);
/// Places a boss just above the top edge, sinking.
EnemyPtr lowerBoss(Game& game, EnemyId id, double speed);

/// Lets the whirlpool of the final act loom behind the field, unless it does already.
void raiseCosmic(Game& game);

} // namespace vw
