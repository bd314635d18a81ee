#pragma once

#include "state/game.h"

namespace vw {

enum class Side { random, left, right };

/// Places a unit, standing still.
EnemyPtr createEnemy(Game& game, EnemyId id, Point at);

/// Lets a unit fly in from just beyond a side edge, at the screen height `y` or at a random one.
EnemyPtr createEnemy(Game& game, EnemyId id, Side side, std::optional<double> y = {});

/// The portal through which a placed unit arrives.
EffectPtr createPortal(Game& game, const EnemyUnit& unit, double scale, EffectCurve curve);

void setHitPoints(EnemyUnit& unit, double hp);
void setAcceleration(EnemyUnit& unit, Point changeMove);

/// A Galacticon of random size and pace that enters from the left.
EnemyPtr createGalacticon(Game& game);
/// One that is on fire. It is frail in every act.
EnemyPtr createRagingGalacticon(Game& game, Side side, std::optional<double> y = {});

/// These take the unit, and its shield, out of play: into the pool, or for good.
void storeTarget(Game& game, EnemyUnit& target);
void clearTarget(Game& game, EnemyUnit& target);
/// Pools an alien and removes anything else.
void retireTarget(Game& game, EnemyUnit& target);

/// The enemies that missiles can touch now: a list to walk while they die. Check `inPlay` on the way.
std::vector<EnemyPtr> hitableEnemies(const Game& game);

} // namespace vw
