#pragma once

#include "state/game.h"

namespace vw {

/// The one way in which an enemy dies: pays for it, rolls its drop, shows its death and takes it out of play.
/// A boss withdraws instead, and ends its stage.
void killTarget(Game& game, EnemyUnit& target);

/// Kills every enemy-side unit that missiles can touch, except `survivor`.
void killAllBut(Game& game, const EnemyUnit& survivor);

/// Shows the end of an enemy or a bonus, whose picture is `model` and whose speed was `move`.
void createOnDeathEffects(Game& game, const DeathProgram& onDeath, std::optional<ClipName> model,
                          const Clip& target, Point move);
void createOnDeathEffects(Game& game, const EnemyUnit& target);

} // namespace vw
