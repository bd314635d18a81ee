#pragma once

#include "state/game.h"

namespace vw {

/// Makes the unit a boss, or the trader's ship, and attaches the handler that runs it.
void attachBoss(Game& game, const EnemyPtr& unit, Boss boss);

/// Hangs the boss's gauge on the right edge.
void createBossGauge(Game& game, EnemyUnit& unit);

/// What follows a boss's defeat: it takes its minions with it, withdraws or blows up, and its stage ends.
void endBossFight(Game& game, EnemyUnit& unit);

/// The rings that a roar sends out.
void createRoarPulse(Game& game, const EnemyUnit& unit);

/// The mirror before the Stormer, and the orb that it charges.
void raiseStormerMirror(Game& game);
void createStormerOrb(Game& game, const EnemyUnit& stormer);

/// A blue column that warns of a laser, and the unseen unit that fires it 23 frames later.
EnemyPtr createLaserColumn(Game& game, Point warningAt, double warningScaleX);

} // namespace vw
