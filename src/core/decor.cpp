// When each piece of scenery comes. What the pieces are is in scenery.cpp and weather.cpp.

#include "core/decor.h"

#include "combat/enemies/spawn.h"
#include "core/scenery.h"
#include "core/weather.h"

namespace vw {
namespace {

/// The one draw that most pieces of a round test. A piece that comes draws it afresh, so rare pieces bring
/// no crowd of commoner ones with them.
class SharedDraw {
public:
    explicit SharedDraw(Random& random) : random_(random), value_(random.next()) {}

    bool below(double chance) const { return value_ < chance; }
    double value() const { return value_; }
    void renew() { value_ = random_.next(); }

    // Renews the draw only on a win. After a loss the same value goes on to the next test, so a
    // draw of 0.5 that fails at 0.3 also fails each smaller chance until something renews it.
    bool wins(double chance) {
        const bool won = below(chance);
        if (won) renew();
        return won;
    }

private:
    Random& random_;
    double value_;
};

constexpr int firstStageOfDeepSpace = 11;

void sendFallingThings(Game& game, SharedDraw& draw) {
    const RunState& run = game.run;
    const GameStage screen = game.gameStage;
    const bool nearHome = run.eventCount < firstStageOfDeepSpace;

    if (screen != GameStage::splash) {
        if (draw.wins(run.timeline == Timeline::endgame ? 0.8 : 0.3)) addStarFall(game);
        if (draw.wins(0.02)) addFrontStar(game);
    }
    // Comets and distant meteors roll their own chance but still renew the shared draw, which
    // gives the rarer pieces below another try.
    if (game.random.chance(0.09)) {
        draw.renew();
        addComet(game);
    }
    if (screen == GameStage::battle &&
        game.random.chance(run.timeline == Timeline::meteorStorm ? 0.73 : 0.1)) {
        draw.renew();
        addDistantMeteor(game);
    }
    if (nearHome && screen != GameStage::storyIntro && draw.wins(0.003)) addSun(game);
    // The asteroid receives the value drawn after the win, which is not confined to the range
    // below 0.2.
    if (nearHome && draw.wins(0.2)) addAsteroid(game, draw.value());
}

double lightningChance(const Game& game) {
    const RunState& run = game.run;
    // The draw is compared with this chance, so 1 is meant as certain and 0 as never. A
    // thunderTouch outranks every screen and stage.
    if (game.backdrop.thunderTouch) return 1;
    if (game.gameStage == GameStage::menu) return 0.15;
    if (game.gameStage != GameStage::battle) return 0;
    if (isOneOf(run.timeline, Timeline::vortexStorm, Timeline::ancientBattle)) return 0.5;
    return !run.pressureMode && run.eventCount < firstStageOfDeepSpace ? 0.04 : 0;
}

void sendWeather(Game& game, SharedDraw& draw) {
    // Effects stand still in a pause, so they would only pile up.
    if (game.gamePause) {
        const Timeline stage = game.run.timeline;
        if (stage == Timeline::endgame) createEndgameStorm(game);
        if (stage == Timeline::titanBattle && draw.below(0.8)) createSkyFlashes(game, {});
        if (stage == Timeline::stormerBattle && draw.below(0.5)) createStormerSparks(game);
    }
    if (draw.wins(lightningChance(game))) strikeLightning(game);
    if (!game.run.pressureMode && draw.wins(0.03)) createGlowBurst(game);
}

void sendBirds(Game& game) {
    Random& random = game.random;
    // Only a run that did not end in death is celebrated.
    const bool celebrating = game.gameStage == GameStage::results && !game.run.gameOverByDeath;
    if (celebrating && random.chance(0.4)) createGalacticon(game)->clip->y += random.between(-100, 100);
    // Birds roll chances of their own, whatever the shared draw did. While celebrating, the two
    // rolls together come to about 16 percent.
    if (random.chance(0.015) || (celebrating && random.chance(0.15))) addDistantBird(game);
    if (game.run.timeline == Timeline::galaRage && random.chance(0.3)) addDistantFirebird(game);
}

} // namespace

void stepDecor(Game& game) {
    if (!runsOut(game.backdrop.bgEffect)) return;
    game.backdrop.bgEffect = 20;

    const Timeline stage = game.run.timeline;
    const bool calm = !game.run.pressureMode;
    SharedDraw draw{game.random};
    if (stage == Timeline::cacheRush && draw.wins(0.8)) addDebris(game, draw.value());
    // Trash and specks test the draw without renewing it: in a calm round a value of 0.05 brings
    // both and is then still there for the pieces that follow.
    if (calm && draw.below(0.5)) addTrash(game);
    if (draw.below(0.1)) addSpeck(game);
    if (stage == Timeline::spiritRaid && draw.wins(0.8)) addWisps(game);
    // Falling things come before the weather and may renew the draw, so the order of these calls
    // affects what can appear together.
    if (calm) sendFallingThings(game, draw);
    sendWeather(game, draw);
    if (calm && stage == Timeline::squadWave && draw.wins(0.1)) addSilhouette(game);
    sendBirds(game);
}

} // namespace vw
