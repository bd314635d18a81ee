#include "core/director/hazard_stages.h"

#include "combat/bonuses/spawn.h"
#include "combat/enemies/spawn.h"
#include "combat/hazards.h"
#include "combat/rewards.h"
#include "core/director/stage_setup.h"
#include "drawing/backdrop.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "state/sound.h"

namespace vw {
namespace {

void startMission(Game& game, MissionRecord mission, std::string_view note) {
    game.run.eventTracker = mission;
    announce(game, note);
}

void askToAvoidDamage(Game& game, int hits, std::string_view ending) {
    startMission(game, {MissionKind::avoidDamage, hits},
                 "Avoid Damage! Max " + std::to_string(hits) + " hits" + std::string{ending});
}

void startMeteorStorm(Game& game) {
    changeEvent(game, {.timeline = Timeline::meteorStorm,
                       .delay = 150,
                       .length = 900,
                       .sky = ColorPlan{{25, 0, 0}, {10, 30}}});
    if (game.random.chance(0.8) || allPlanetsCaught(game.run)) {
        askToAvoidDamage(game, game.random.from(3, 4), ".");
    } else {
        startMission(game, {MissionKind::catchPlanet}, "Catch a Tiny Planet!");
        game.run.nextTiny = game.random.from(200, 599);
    }
    say(game, CrewTalkId::meteorites);
}

void startVortexStorm(Game& game) {
    changeEvent(game, {.timeline = Timeline::vortexStorm,
                       .delay = 180,
                       .length = 900,
                       .sky = ColorPlan{shade(-150), {5, 25}}});
    say(game, CrewTalkId::vortex);
}

void startGalaFlock(Game& game) {
    changeEvent(game, {.timeline = Timeline::galaFlock,
                       .delay = 150,
                       .length = 600,
                       .sky = ColorPlan{{25, 0, 25}, {5, 15}}});
    if (game.random.chance(0.7)) {
        startMission(game, {MissionKind::enrageGalacticons}, "Enrage the Galacticons!");
    } else {
        const int feathers = game.random.from(2, 3);
        startMission(game, {MissionKind::gatherFeathers, feathers},
                     "Gather " + std::to_string(feathers) + " feathers!");
    }
    say(game, CrewTalkId::gala);
}

void startSpiritRaid(Game& game) {
    changeEvent(game, {.timeline = Timeline::spiritRaid,
                       .delay = 200,
                       .length = 1000,
                       .sky = ColorPlan{shade(40), {5, 25}}});
    askToAvoidDamage(game, game.random.from(2, 5), ".");
    say(game, CrewTalkId::spirits);
    game.audio.play("spiritsStand", 0.65);
}

void startCacheRush(Game& game) {
    changeEvent(game, {.timeline = Timeline::cacheRush,
                       .delay = 200,
                       .length = 700,
                       .sky = ColorPlan{{30, 0, 30}, {5, 25}}});
    announce(game, "STARIUM CACHE RAGE!!!");
    say(game, CrewTalkId::cacherage);
}

/// Whether the spawner acts in this frame. If so, it acts again after `soonest` to `latest` frames.
bool spawnIsDue(Game& game, int soonest, int latest) {
    if (!runsOut(game.run.timelineCount)) return false;
    game.run.timelineCount = game.random.from(soonest, latest);
    return true;
}

/// The sky brightens again, to blue, and turns behind the vortex.
void stirSky(Game& game) {
    startColorPlan(game, {.colorTarget = {150, 150, 185}, .interval = {10, 30}, .returnTo = Tint{0, 0, 35}});
    const EffectPtr swirl =
        createEffect(game, game.backdropLayer, {160, 260}, 3, "event3_vortex", {0, 0.01, 800});
    swirl->clip->alpha = 0.75;
    swirl->rotating = 3;
    swirl->rotatingMatched = true;

    const Point at = randomScreenPoint(game);
    const double scale = game.random.between(1, 4);
    addLightning(game, at, scale, game.random.between(0.3, 1), 2);
}

} // namespace

void startNextHazard(Game& game) {
    RunState& run = game.run;
    if (++run.eventlineCurrent >= std::ssize(run.eventline)) {
        game.random.shuffle(run.eventline);
        run.eventlineCurrent = 0;
    }

    switch (run.eventline.at(static_cast<std::size_t>(run.eventlineCurrent))) {
    case Timeline::seekingBomb: return changeEvent(game, {.timeline = Timeline::seekingBomb, .delay = 200});
    case Timeline::vortexStorm: return startVortexStorm(game);
    case Timeline::galaFlock: return startGalaFlock(game);
    case Timeline::spiritRaid: return startSpiritRaid(game);
    case Timeline::cacheRush: return startCacheRush(game);
    default: return startMeteorStorm(game);
    }
}

void stepMeteorStorm(Game& game) {
    if (spawnIsDue(game, 20, 34)) createMeteor(game);
}

void stepSeekingBomb(Game& game) {
    if (!runsOut(game.run.timelineCount)) return;
    createBomb(game);
    announce(game, "Avoid the seeking bomb!");
}

void stepVortexStorm(Game& game) {
    if (!runsOut(game.run.timelineCount)) return;
    stirSky(game);
    createVortex(game);
    askToAvoidDamage(game, game.random.from(2, 3), "");
    game.audio.play("vortexStand", 0.8);
    game.audio.play("thunder_3");
}

void stepGalaFlock(Game& game) {
    if (!spawnIsDue(game, 15, 44)) return;
    createGalacticon(game);
    playBirdCry(game, /*burning=*/false);
}

void stepGalaRage(Game& game) {
    if (!spawnIsDue(game, 5, 19)) return;
    Random& random = game.random;
    const EnemyPtr bird = createEnemy(game, EnemyId::ragingGalacticon, Side::random);
    setHitPoints(*bird, 50);
    bird->move.x *= random.between(0.5, 1.8);

    Clip& clip = *bird->clip;
    clip.setScale(clip.scaleX * random.between(0.7, 1.2));
    clip.moveTo({clip.x > 0 ? screenWidth + clip.width() : -clip.width(), clip.y - random.upTo(120)});
    playBirdCry(game, /*burning=*/true);
}

void stepSpiritRaid(Game& game) {
    if (spawnIsDue(game, 20, 39)) createSpirit(game);
}

void stepCacheRush(Game& game) {
    if (spawnIsDue(game, 10, 59)) game.run.nextMeteor = 1;
}

} // namespace vw
