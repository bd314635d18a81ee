/*
 * Runs a boss from the moment it is attached until its defeat. The attached handler picks the
 * stepBoss overload for the boss's type, and killTarget calls endBossFight for a unit that
 * retreats instead of dying. That call makes the boss untouchable, detaches the handler, clears
 * the field and sets the time to the next stage. The enemy pass then carries the unit away or
 * blows it up.
 */
#include "combat/bosses/boss.h"

#include "combat/bosses/fight.h"
#include "combat/enemies/kills.h"
#include "drawing/effects.h"
#include "drawing/speech.h"

namespace vw {
namespace {

// Steps the boss only while gamePause is true. The plain SpaceTrader case wins over the generic
// one; another type in the variant needs a stepBoss overload, or this won't compile.
void bossHandler(Game& game, EnemyUnit& unit) {
    if (!game.gamePause) return;
    std::visit(Overloaded{[&](SpaceTrader) { glideToMiddle(unit); },
                          [&](auto& fight) { stepBoss(game, unit, fight); }},
               *unit.boss);
}

/// An act that ends before a boss comes has that boss's first words.
BossTalkId lastWords(EnemyId boss, Act act) {
    using enum BossTalkId;
    constexpr ByAct<BossTalkId> titan{titanEasyOut, titanNormalOut, titanHardOut, titanFinalOut};
    constexpr ByAct<BossTalkId> stormer{stormerNormalOut, stormerNormalOut, stormerHardOut, stormerFinalOut};
    constexpr ByAct<BossTalkId> ancient{ancientHardOut, ancientHardOut, ancientHardOut, ancientFinalOut};
    return boss == EnemyId::titan ? titan[act] : boss == EnemyId::stormer ? stormer[act] : ancient[act];
}

void talkOfDefeat(Game& game, EnemyUnit& unit) {
    const Act act = game.run.gameDif;
    enemySay(game, unit, lastWords(unit.ID(), act));
    if (unit.ID() != EnemyId::titan) return;
    if (act == Act::starterAct) say(game, CrewTalkId::titanEasyOut);
    if (act == Act::normalAct) say(game, CrewTalkId::titanNormalOut);
}

void withdraw(Game& game, EnemyUnit& unit) {
    // Makes killTarget return at once for this unit, so a defeat is paid for and played out a
    // single time.
    unit.cancelNormalDeath = true;
    unit.immune = true;
    unit.hp = 1;
    unit.move = {game.random.spread(0.6), -game.random.between(0.2, 0.3)};
    unit.hpBar.reset();
    discard(unit.hpGauge);
    // A running step would overwrite the retreat speed just set, since descend slows or stops
    // vertical movement.
    game.display.detachHandler(*unit.clip);

    if (game.run.gameDif == Act::finalAct) {
        unit.dying = true;
        unit.deathTime = 90;
    } else {
        // Matches the shortest wait in endBossFight, so the music is cut before the next stage can
        // start its own. In the final act stepBossDeath cuts it after 90 frames.
        unit.cutTrackIn = 150;
    }
}

} // namespace

void attachBoss(Game& game, const EnemyPtr& unit, Boss boss) {
    // Must be set before the handler can run, as that dereferences it unchecked.
    unit->boss = boss;
    game.display.attachHandler(*unit->clip, [&game, unit] { bossHandler(game, *unit); });
}

void createBossGauge(Game& game, EnemyUnit& unit) {
    unit.hpGauge = addContainer(game, game.overlayLayer, {screenWidth, screenCentre.y});
    unit.hpGauge->alpha = 0.7;
    unit.hpBar = addFrame(game, *unit.hpGauge, "hpBar_boss", 1);
    addClip(game, *unit.hpGauge, "event4_hpBar");
}

void endBossFight(Game& game, EnemyUnit& unit) {
    withdraw(game, unit);
    killAllBut(game, unit);
    // The orb is no target, so it would not die with the minions. A broken mirror lives out its time.
    discard(game.eventArr.stormerOrb);
    talkOfDefeat(game, unit);

    // Fades from the volume that openFight stored.
    game.eventArr.fadeOut = game.eventArr.trackVol;
    game.audio.play("titanDeath", 0.3);
    game.audio.play("bossTrackEnd", 0.4);
    // A boss can be rammed to death before its first attack has freed the cannons.
    game.run.blockShoot = false;
    game.run.eventlineNext = game.run.gameDif == Act::starterAct ? 240 : 150;
}

void createRoarPulse(Game& game, const EnemyUnit& unit) {
    createEffect(game, game.shipLayer, unit.clip->position(), 2, "effect_16", {0.1, 0.05, 30});
}

} // namespace vw
