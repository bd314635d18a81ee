#pragma once

#include "combat/enemies/spawn.h"
#include "combat/missiles/flight.h"
#include "combat/missiles/launch.h"
#include "combat/ship/cannons.h"
#include "combat/ship/handler.h"
#include "support/game_fixture.h"

namespace vw {

/// An empty battle in which the ship and the missiles can be stepped apart, while the enemies stand still.
class ArmedShipTest : public GameTest {
protected:
    static constexpr double targetHp = 100'000;

    void SetUp() override { launchIntoEmptyBattle(); }

    void stepShip(int frames) {
        for (int frame = 0; frame < frames; ++frame) playerHandler(game());
    }

    void flyMissiles(int frames) {
        for (int frame = 0; frame < frames; ++frame) stepMissiles(game());
    }

    void mount(CannonSetId set, double ammo = PlayerShip::ammoMax) {
        ship().ammo = ammo;
        ship().cannonSet = set;
        ship().cannonLevel = CannonLevel::specialCannons;
        updateCannons(game());
    }

    void deploy(TechId id) { game().gameCache.tech[0] = id; }

    /// An enemy that outlasts the test.
    EnemyPtr addTarget(Point at, EnemyId id = EnemyId::trooper) {
        EnemyPtr target = createEnemy(game(), id, at);
        setHitPoints(*target, targetHp);
        return target;
    }

    /// A shot that stands still, and can hit in the next pass.
    MissilePtr placeShot(MissileId id, Point at, bool player) {
        MissilePtr shot = missileShoot(game(), {.missile = id, .at = at, .player = player});
        shot->move = {};
        shot->disable = shot->waitPene = 0;
        return shot;
    }

    MissilePtr shootAtShip(MissileId id = MissileId::trooperPlasma) {
        MissilePtr shot = placeShot(id, ship().clip->position(), false);
        flyMissiles(1);
        return shot;
    }
};

} // namespace vw
