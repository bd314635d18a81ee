/*
 * Plays the opening story as a fixed script of scenes, each a function paired with the frames to
 * wait before the next. stepStory counts down that wait and plays one scene when it ends. The
 * scenes share state through the game: the ship made in shipAttacks and the enemy kept in
 * introEnemy are used by later ones, so their order in the script matters.
 */
#include "core/director/story.h"

#include "combat/bosses/boss.h"
#include "combat/enemies/spawn.h"
#include "combat/ship/cannons.h"
#include "combat/ship/motion.h"
#include "combat/ship/ship.h"
#include "core/director/boss_stages.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/label.h"
#include "drawing/paragraph.h"
#include "drawing/speech.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

void sendTroopers(Game& game, int count) {
    for (int sent = 0; sent < count; ++sent) {
        const EnemyPtr trooper = createEnemy(game, EnemyId::trooper, Side::random);
        // The factor is positive, so each trooper keeps the direction it was created with: a speed
        // of -1 becomes one between -1.5 and -3.5.
        trooper->move.x *= game.random.between(1.5, 3.5);
    }
}

void setTheScene(Game& game) {
    game.run.gameDif = Act::starterAct;
    game.run.eventCount = 0;
    createEffect(game, game.hudLayer, screenCentre, 1, "effect_04", {0, 0, 90});

    // It starts high enough to have risen past the first bubble.
    const EffectPtr caption =
        createEmptyEffect(game, game.overlayLayer, {0, screenHeight - 50}, 1, {0, 0.01, 200});
    caption->move.y = -1;
    createParagraph(game, *caption->clip, storyCaptions[0], {30, -15, 260, 56},
                    {.size = 22, .align = Align::center});
    createLabel(game, *caption->clip, storyCaptions[1], {screenCentre.x, 60}, {.size = 21, .maxWidth = 300});
    game.audio.play("introSpeach", 0.4);

    const EnemyPtr scout = createEnemy(game, EnemyId::trooper, Side::random, 150);
    // Overrides the random side: it starts half its width beyond the left edge and drifts in to
    // the right.
    scout->clip->x = -scout->clip->width() / 2;
    scout->move.x = 0.6;
    scout->hp = 400;
}

void shipAttacks(Game& game) {
    PlayerShip& ship = createPlayer(game);
    ship.clip->x = 100;
    glideTo(ship, shipStation, 30);
    ship.fire = true;
    ship.hp = 1'000'000;
    ship.stats.damage = 150;
    ship.stats.fire = 300;
    say(game, CrewTalkId::intro1);
}

void crewBanters(Game& game) {
    game.ship->fire = false;
    say(game, CrewTalkId::intro2);
}

void distantRoar(Game& game) {
    game.audio.play("titanSound5");
}

void swarmArrives(Game& game) {
    PlayerShip& ship = *game.ship;
    ship.ammo = 100'000;
    ship.cannonSet = CannonSetId::hail;
    ship.cannonLevel = CannonLevel::specialCannons;
    // Comes after the set and the level, so that it finds both already changed.
    updateCannons(game);

    const EnemyPtr penetrator = createEnemy(game, EnemyId::penetrator, Side::left, 190);
    penetrator->hp *= 6;
    penetrator->reloaded = 30;
    penetrator->move.x = 0.65;
    createEnemy(game, EnemyId::alphaShip, Side::right, 100)->move.x = -1.3;
    sendTroopers(game, 6);

    playMusicOnce(game, "introAction", 0.5);
    game.audio.play("alien_alpha_rwar", 0.25);
}

void shipSweepsRight(Game& game) {
    glideTo(*game.ship, {280, 450}, 60);
    game.ship->fire = true;
    sendTroopers(game, 8);
}

void titanPassesBehind(Game& game) {
    glideTo(*game.ship, {50, 400}, 60);

    // Only the titan's picture is borrowed, for the backdrop layer. No enemy is created, so the
    // ship has nothing to shoot at.
    const ClipPtr shadow =
        addClip(game, game.backdropLayer, *generateEnemyDetails(EnemyId::titan).model, {}, 0.8);
    shadow->moveTo({-shadow->width() / 2, screenCentre.y});
    setColor(*shadow, shade(-40), 0.2);
    animate(game, shadow, ani::DecorDrift{.move = {0.8, 0.2}});
}

void crewSeesIt(Game& game) {
    glideTo(*game.ship, shipStation, 45);
    game.ship->fire = false;
    say(game, CrewTalkId::intro3);
}

void ancientDescends(Game& game) {
    // Kept for the scenes that halt it, let it speak and make it roar.
    game.eventArr.introEnemy = lowerBoss(game, EnemyId::ancient, 1.6);
    game.audio.play("titanSound3", 0.5);
    loopMusic(game, "Voice_Track", 1);
}

void ancientSpeaks(Game& game) {
    EnemyUnit& ancient = *game.eventArr.introEnemy;
    ancient.move.y = 0;
    enemySay(game, ancient, BossTalkId::opening);
}

void captainOrdersRetreat(Game& game) {
    say(game, CrewTalkId::intro4);
}

void shipFlees(Game& game) {
    // The glide takes 30 frames and the next scene starts after 20, so the first laser is created
    // while the ship is still on its way.
    glideTo(*game.ship, {screenWidth, 540}, 30);
    createRoarPulse(game, *game.eventArr.introEnemy);
    game.audio.play("titanSound7", 0.4);
}

void laserFalls(Game& game) {
    createLaserColumn(game, {game.random.between(100, 220), 100}, 0.1);
}

void fadeIntoBattle(Game& game) {
    createCover(game, game.hudLayer, 0, -0.03);
    quitGame(game, 60, GameStage::battle);
    game.audio.play("Basic_pass");
}

// The last scene leaves its frames at 0, since nothing follows it. The waits before it add up to
// 1280 frames.
struct Scene {
    void (*play)(Game&) = nullptr;
    int frames = 0; ///< Until the next one.
};

// clang-format off
constexpr auto script = std::to_array<Scene>({
    {setTheScene, 210},
    {shipAttacks, 60},
    {crewBanters, 220},
    {distantRoar, 60},
    {swarmArrives, 75},
    {shipSweepsRight, 60},
    {titanPassesBehind, 90},
    {crewSeesIt, 60},
    {ancientDescends, 150},
    {ancientSpeaks, 120},
    {captainOrdersRetreat, 45},
    {shipFlees, 20},
    {laserFalls, 10}, {laserFalls, 10}, {laserFalls, 10}, {laserFalls, 10}, {laserFalls, 10}, {laserFalls, 60},
    {fadeIntoBattle},
});
// clang-format on

} // namespace

void stepStory(Game& game) {
    // The story borrows two of the director's counts: the frames to the next scene, and the last one played.
    RunState& run = game.run;
    // The two bosses that it shows have pages of their own, and the trooper of its first scene is on the
    // battle's sheet, which would otherwise load whole in that scene's first frame: each comes ahead.
    for (const EnemyId shown : {EnemyId::trooper, EnemyId::titan, EnemyId::ancient})
        game.display.expect(*generateEnemyDetails(shown).model);
    if (!runsOut(run.eventlineNext)) return;
    // The count is raised before it is used, so it has to stand at -1 for setTheScene, at index 0,
    // to be played first. at() throws on an index past the script's end.
    const Scene& scene = script.at(static_cast<std::size_t>(++run.timelineCount));
    run.eventlineNext = scene.frames;
    scene.play(game);
}

} // namespace vw
