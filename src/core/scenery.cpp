/*
 * Creates the scenery that drifts past the field: rocks, trash, streaks, wisps, ships and birds.
 * Each function draws a scale at random and derives most of the rest from it, so that small pieces
 * tend to be slower and darker and look farther away. Most go through `sendAcross` or
 * `sendStreak`, which place the clip at an edge and hand its movement to `animate`; nothing here
 * moves a clip afterwards. Colour is set last, on the clip that these return.
 */
#include "core/scenery.h"

#include "drawing/color.h"
#include "drawing/effects.h"
#include "state/sound.h"

namespace vw {
namespace {

constexpr ClipFamily asteroids{"bg_meteor_", 0, 2};
constexpr ClipFamily carriers{"bonus_carrier_", 0, 2};
constexpr Tint violet{30, 0, 60};

// The bounds belong to the lower model: 0.5 gives model 0, 0.85 gives model 1, and only more than
// that gives model 2.
ClipName modelByRarity(const ClipFamily& family, double rarity) {
    return family[rarity > 0.85 ? 2 : rarity > 0.5 ? 1 : 0];
}

double anyHeight(Game& game) {
    return game.random.upTo(screenHeight);
}

/// Sends a clip in from just beyond the left edge, or the right one if it moves left.
Clip& sendAcross(Game& game, Clip& layer, ClipName type, double scale, double y,
                 const ani::DecorDrift& drift) {
    const ClipPtr clip = addClip(game, layer, type, {0, y}, scale);
    // The width depends on the type and scale, so the clip has to exist before it can be placed.
    // Half of it hides the whole clip beyond the edge, and the sign of `move.x` picks the edge
    // from which it will cross.
    clip->x = drift.move.x < 0 ? screenWidth + clip->width() / 2 : -clip->width() / 2;
    animate(game, clip, drift);
    return *clip;
}

/// A streak has its origin at its head, so it starts right on the edge.
Clip& sendStreak(Game& game, bool near, ClipName type, double scale, Point move) {
    const ClipPtr clip =
        addClip(game, near ? game.shipLayer : game.backdropLayer, type, {0, anyHeight(game)}, scale);
    animate(game, clip, ani::DecorDrift{.move = move});
    return *clip;
}

/// One piece of junk in five races by.
double junkSpeed(Random& random, double usual) {
    // The caller has already drawn `usual`, even when the race replaces it.
    return random.chance(0.2) ? random.between(3, 12) : usual;
}

Point farJunkMove(Random& random) {
    return {junkSpeed(random, random.between(0.5, 5.5)), random.between(0.25, 2.75)};
}

void sendRock(Game& game, ClipName type, double scale, double alpha, const ani::DecorDrift& drift) {
    // Rocks drift downwards, so their starting heights are shifted up by 60. The offset darkens
    // small ones more: scale 0.1 gives -87.5, scale 0.6 gives -25.
    setColor(sendAcross(game, game.backdropLayer, type, scale, anyHeight(game) - 60, drift),
             shade(-100 + scale * 125), alpha);
}

struct ScaleRange {
    double least = 0;
    double most = 0;
};

// Three in ten pass in front, larger, faster and fainter. At scale 0.06 a far one moves by {4.1,
// 1.3} a frame; at 0.3 a near one moves by {26, 6.1}.
void sendShallowStreak(Game& game, ClipName type, ScaleRange far, ScaleRange near) {
    const bool isNear = game.random.chance(0.3);
    const ScaleRange range = isNear ? near : far;
    const double scale = game.random.between(range.least, range.most);
    const Point move{2 + scale * (isNear ? 80 : 35), 0.1 + scale * 20};
    sendStreak(game, isNear, type, scale, move).alpha = isNear ? 0.35 : 0.7;
}

void addWisp(Game& game) {
    Random& random = game.random;
    Clip& layer = random.chance(0.7) ? game.backdropLayer : game.overlayLayer;
    const ClipPtr wisp = addClip(game, layer, "effect_07", {}, random.between(0.05, 0.3));

    const bool upright = random.chance(0.3);
    const bool backward = random.chance(0.5);
    const double radius = wisp->width() / 2;
    // A wisp crosses upwards, downwards, left or right, and starts one radius outside the edge
    // that it comes from. Its speed takes its sign from the same `backward`, so change the two
    // together or it will drift away from the screen.
    const double start = backward ? (upright ? screenHeight : screenWidth) + radius : -radius;
    const double speed = random.between(1, 5) * (backward ? -1 : 1);
    wisp->moveTo(upright ? Point{random.upTo(screenWidth), start} : Point{start, anyHeight(game)});
    const Point move = upright ? Point{random.spread(4), speed} : Point{speed, random.spread(4)};
    animate(game, wisp, ani::WispWander{.move = move, .change = randomOffset(game, 0.6)});
}

struct Silhouette {
    ClipName type;
    int firstStage = 0;
    int lastStage = std::numeric_limits<int>::max();
    double chance = 1; ///< Rolled only if those before it failed.
    double largest = 0;
};

// Searched in order, with a roll for each row whose stages fit. At stage 5, "enemy_01" comes with
// 0.1, "enemy_02" with 0.9 * 0.15 = 0.135, and "enemy_00" takes the remaining 0.765. The last row
// must keep fitting every stage at chance 1, because `addSilhouette` uses the result without
// checking that a row was found.
constexpr std::array<Silhouette, 5> silhouettes{{
    {.type = "enemy_01", .firstStage = 4, .chance = 0.1, .largest = 1.2},
    {.type = "enemy_02", .firstStage = 2, .chance = 0.15, .largest = 0.7},
    {.type = "enemy_04", .firstStage = 6, .chance = 0.2, .largest = 0.7},
    {.type = "enemy_05", .lastStage = 2, .chance = 0.7, .largest = 0.6},
    {.type = "enemy_00", .largest = 0.55},
}};

} // namespace

void addDebris(Game& game, double rarity) {
    Random& random = game.random;
    const ClipName type = modelByRarity(random.chance(0.5) ? asteroids : carriers, rarity);
    const ani::DecorDrift drift{.move = farJunkMove(random), .rotating = random.spread(5)};
    const double scale = random.between(0.1, 0.25);
    sendRock(game, type, scale, random.between(0.5, 0.8), drift);
}

void addAsteroid(Game& game, double rarity) {
    Random& random = game.random;
    const double scale = random.between(0.02, 0.62);
    // A larger asteroid usually drifts faster: scale 0.1 gives {0.65, 0.43}, scale 0.6 gives {0.9,
    // 0.58}.
    const ani::DecorDrift drift{.move = {junkSpeed(random, 0.6 + scale * 0.5), 0.4 + scale * 0.3},
                                .rotating = random.spread(1.5)};
    sendRock(game, modelByRarity(asteroids, rarity), scale, random.between(0.4, 1), drift);
}

void addTrash(Game& game) {
    Random& random = game.random;
    const double scale = random.between(0.03, 0.63);
    const bool near = random.chance(0.2);
    const ani::DecorDrift drift{.move = near ? Point{random.between(5, 20), random.between(0.5, 5)}
                                             : farJunkMove(random),
                                .rotating = random.spread(random.chance(0.2) ? 15 : 5)};
    Clip& trash = sendAcross(game, near ? game.shipLayer : game.backdropLayer, "bg_trash", scale,
                             anyHeight(game) - 60, drift);
    showRandomFrame(game, trash);
    trash.x = -trash.width() / 2; // The pieces differ in size.
    // Near pieces keep their own colours; far ones are darkened by scale, from -144 at 0.03 to -24
    // at 0.63.
    if (!near) setColor(trash, shade(-150 + scale * 200), random.between(0.4, 1));
}

void addSpeck(Game& game) {
    Random& random = game.random;
    const double scale = random.between(0.02, 0.12);
    const ani::DecorDrift drift{.move = {random.between(0.1, 2.6), random.spread(0.3)}};
    Clip& speck = sendAcross(game, game.backdropLayer, "effect_07", scale, anyHeight(game), drift);
    setColor(speck, violet, random.between(0.2, 0.8));
}

void addWisps(Game& game) {
    for (int wisp = 0; wisp < 4; ++wisp) addWisp(game);
}

void addStarFall(Game& game) {
    const bool near = game.random.chance(0.3);
    const double scale = near ? game.random.between(0.3, 0.6) : game.random.between(0.005, 0.205);
    // The fixed part keeps even the smallest streak fast: scale 0.01 gives {16, 8.3}, scale 0.5
    // gives {65, 23}.
    sendStreak(game, near, "bg_starFall", scale, Point{15, 8} + Point{100, 30} * scale);
    if (near) playOneOf(game, {"starfall_", 0, 2}, scale / 20);
}

void addFrontStar(Game& game) {
    const Point at{0, anyHeight(game)};
    animate(game, addClip(game, game.shipLayer, "bg_frontWhiteStar", at, game.random.between(1, 3)),
            ani::PlayToRemove{});
}

void addComet(Game& game) {
    sendShallowStreak(game, "bg_blueStarFall", {0.01, 0.07}, {0.2, 0.34});
}

void addDistantMeteor(Game& game) {
    sendShallowStreak(game, "event1_meteor", {0.06, 0.21}, {0.3, 0.6});
}

void addSun(Game& game) {
    const double scale = game.random.between(0.2, 0.8);
    const ani::DecorDrift drift{.move = Point{0.6, 0.4} + Point{0.5, 0.3} * scale};
    Clip& sun = sendAcross(game, game.backdropLayer, "bg_whiteStar", scale, anyHeight(game), drift);
    sun.alpha = game.random.between(0.9, 1.2);
}

void addSilhouette(Game& game) {
    Random& random = game.random;
    // A negative count would fit no row, not even the last, whose stages start at 0.
    const int stage = std::max(game.run.eventCount, 0);
    const Silhouette& kind = *std::ranges::find_if(silhouettes, [&](const Silhouette& each) {
        return stage >= each.firstStage && stage <= each.lastStage && random.chance(each.chance);
    });
    const double scale = random.between(0.2, kind.largest);
    // Each axis picks its direction separately, and `sendAcross` reads the horizontal one to
    // choose the edge.
    const Point move{random.eitherWay(0.05 + scale * 0.25), random.eitherWay(0.15 + scale * 0.1)};
    Clip& ship = sendAcross(game, game.backdropLayer, kind.type, scale, anyHeight(game),
                            {.move = move, .fadingOnEvent = true});
    // A small ship is a faint, dark shape: scale 0.2 gives offset -160 and alpha 0.14. At 1.2 the
    // offset is 40 and alpha 0.84.
    setColor(ship, shade(-200 + scale * 200), scale * 0.7);
}

void addDistantBird(Game& game) {
    const double scale = game.random.between(0.1, 0.3);
    Clip& bird = sendAcross(game, game.backdropLayer, "event5_bird", scale, anyHeight(game),
                            {.move = {0.1 + scale * 0.4, 0}});
    setColor(bird, violet, 0.1 + scale / 2);
}

void addDistantFirebird(Game& game) {
    Random& random = game.random;
    const double scale = random.between(0.2, 0.5);
    const double speed = random.eitherWay(3 + scale * 4);
    Clip& bird = sendAcross(game, game.backdropLayer, "event5_firebird", scale, random.between(180, 380),
                            {.move = {speed, 0}});
    // One signed speed decides both the starting edge and the mirroring, so the bird faces the way
    // it flies.
    bird.scaleX = std::copysign(scale, speed);
    bird.alpha = random.between(0.1, 0.5);
    playBirdCry(game, /*burning=*/false);
}

} // namespace vw
