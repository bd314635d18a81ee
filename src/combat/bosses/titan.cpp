// The Titan fires ever longer volleys, and calls in Shadowflames.

#include "combat/bonuses/spawn.h"
#include "combat/bosses/fight.h"
#include "combat/enemies/spawn.h"
#include "combat/missiles/launch.h"

namespace vw {
namespace {

int actNumber(const Game& game) {
    return static_cast<int>(game.run.gameDif);
}

void dropSuppliesInTime(Game& game, Titan& titan) {
    if (!runsOut(titan.count3)) return;
    // With an act number of 2, a roll of 200 gives 30 + 140 = 170 frames, and one below 60 gives
    // the least wait, 30.
    titan.count3 = 30 + std::max(whole(game.random.upTo(300) - 30 * actNumber(game)), 0);

    if (game.ship->hp < 0.6 * game.ship->hpMax) {
        dropSupplies(game, BonusId::energyRestore);
    } else {
        scatterBonus(game, *dropSupplies(game, game.random.chance(0.3) ? BonusId::usable : BonusId::ammo),
                     0.4, 0.8);
    }
}

void startVolleyInTime(Game& game, Titan& titan) {
    if (!runsOut(titan.count)) return;
    openFight(game, titan, 0.35);
    titan.count = game.random.from(400, 599);
    titan.shootInt = 1;
    // Volleys grow to 13, 21 and 29 shots. The number is assigned, not added, so shots left from a
    // volley still running are dropped.
    titan.shootTimes = 5 + 8 * ++titan.shootedTimes;
}

void fireShot(Game& game, const Clip& body) {
    constexpr std::array arsenal{MissileId::titanTorpedo, MissileId::titanGlobe, MissileId::titanStar};
    Random& random = game.random;
    // The arsenal's order matters: the starter act picks from the first two and never fires the
    // titanStar.
    const MissileId missile =
        random.pick(std::span{arsenal}.first(game.run.gameDif == Act::starterAct ? 2 : 3));

    const MissilePtr shot =
        missileShoot(game, {missile, {body.x + random.spread(0.4 * body.width()), body.y}});
    shot->move.y *= random.between(0.75, 1.25);
    shot->clip->x += random.spread(25);
    shot->disable = 30;
    turnDown(*shot);
}

void fireVolley(Game& game, const EnemyUnit& unit, Titan& titan) {
    // Testing shootTimes first keeps shootInt from counting down between volleys.
    if (titan.shootTimes == 0 || !runsOut(titan.shootInt)) return;
    // The first volley fires every 35 frames. From the second on the act sets the pace: with an
    // act number of 1, the larger of 10 and 19 gives 19.
    titan.shootInt = std::max(60 - 25 * titan.shootedTimes, 22 - 3 * actNumber(game));
    --titan.shootTimes;
    fireShot(game, *unit.clip);
}

void summonInTime(Game& game, Titan& titan) {
    if (--titan.count2 > 0) return;
    // A higher act number widens the range, so raiders come less often on average.
    titan.count2 += 30 + game.random.below(150 + 15 * actNumber(game));
    const EnemyPtr raider =
        summon(game, {.id = EnemyId::shadowflame, .reloaded = 90, .framesAcross = 100, .framesUp = 200});
    raider->hp /= 2;
    createPortal(game, *raider, 0.6, summonsPortal);
}

} // namespace

void stepBoss(Game& game, EnemyUnit& unit, Titan& titan) {
    glideToMiddle(unit);
    roar(game, unit, titan, 210, 509);
    dropSuppliesInTime(game, titan);
    // Must come before fireVolley: a shootInt of 1 then runs out in the same frame, and the
    // volley's first shot goes off at once.
    startVolleyInTime(game, titan);
    fireVolley(game, unit, titan);
    summonInTime(game, titan);
}

} // namespace vw
