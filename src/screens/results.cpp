/*
 * Pays out a finished run and builds the screen that shows it. buildResults pays first, since the
 * plates show the amounts that payRewards returns; each call pays again, so it must run once for a
 * run. All the pieces are then made in one go, most of them nearly invisible, and the hold in each
 * one's effect curve decides when it appears. The show therefore needs no stepping from here.
 */
#include "screens/results.h"

#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/label.h"
#include "drawing/symbols.h"
#include "drawing/text.h"
#include "screens/payout.h"
#include "screens/widgets.h"
#include "state/sound.h"

namespace vw {
namespace {

// The screen, from the top.
constexpr Point titleAt{160, 6};
constexpr Point scoreAt{160, 92};
constexpr Point planetsAt{160, 130};
constexpr Point bonusesAt{160, 334};
constexpr double platesY = 382;
constexpr double platePitch = 103;
constexpr Point finishAt{160, 446};

constexpr int planetsPerRow = 5;
constexpr Point firstSpot{-108, 52}; ///< In the planet panel.
/// The rows stand far enough apart for the names that come between them to keep two lines.
constexpr Point spotPitch{54, 96};
constexpr double nameOffset = 33;

/// In Starium.
struct Rewards {
    int planets = 0;
    int score = 0;
    int fighter = 0;
};

struct FirstVictory {
    int gift = 0; ///< Starium, of which only the guide tells.
    Guide guide{};
};

// Indexed by act, so the order must be that of the acts.
constexpr ByAct<FirstVictory> firstVictories{{{{10, Guide::starterDone},
                                               {30, Guide::normalDone},
                                               {70, Guide::advancedDone},
                                               {200, Guide::finalDone}}}};

void recordVictory(SaveProfile& profile, Act act) {
    ++profile.difCompletes[act];
    // Only a win in the highest open act opens the next one and earns the gift; a repeated win
    // just adds to the count. After the final act difMax lies past the last act, so that gift
    // cannot come twice either.
    if (profile.difMax != static_cast<int>(act)) return;

    ++profile.difMax;
    profile.starium += firstVictories[act].gift;
    profile.setDue(firstVictories[act].guide, true);
    // The final act has no act after it to announce as new.
    if (act != Act::finalAct) profile.difNew = true;
}

Rewards payRewards(Game& game) {
    const RunState& run = game.run;
    // The formula does not reach zero by itself: no planets at a multiplier of 4 would still make
    // 3.33, so an empty catch is settled here.
    Rewards rewards{.planets = run.planetsCatched.empty() ? 0 : planetReward(run), .score = scoreReward(run)};
    if (!run.gameOverByDeath) {
        // Half of the other two together, rounded down, and for a victory only: 7 and 4 give 5.
        rewards.fighter = (rewards.planets + rewards.score) / 2;
        recordVictory(game.gameCache, run.gameDif);
    }
    // Comes after recordVictory, because payOut stores the profile and the victory must be in it.
    payOut(game, rewards.planets + rewards.score + rewards.fighter);
    return rewards;
}

/// Keeps a piece all but unseen for the curve's hold, and then fades it in.
ClipPtr reveal(Game& game, ClipPtr piece, EffectCurve curve) {
    piece->alpha = 0.01;
    makeEffect(game, piece, curve);
    return piece;
}

void addHeadingAndButton(Game& game) {
    Clip& layer = game.hudLayer;
    const int outcomeFrame = game.run.gameOverByDeath ? 1 : 2;

    // The holds set the order of the show: title and button after 60 frames, the score after 90,
    // the planet panel after 120, this ray after 150 and the nova after 180.
    reveal(game, addClip(game, layer, "stage_gameoverRay", {}, 0.85), {0, -0.005, 150});
    reveal(game, addFrame(game, layer, "stage_gameoverText", outcomeFrame, titleAt, 0.75), {0, -0.05, 60});
    const ClipPtr finish = addBigButton(game, layer, BigButton::finish, finishAt, 0.9);
    addButton(game, reveal(game, finish, {0, -0.05, 60}), but::Finish{});
    reveal(game, addClip(game, layer, "stage_gameoverNova", screenCentre), {0, -0.02, 180});
}

void addScorePanel(Game& game) {
    const ClipPtr panel = reveal(game, addContainer(game, game.hudLayer, scoreAt, 1.5), {-0.015, -0.05, 90});
    createLabel(game, *panel, "Score", {0, -16}, {.size = 21, .color = ink::gold});
    writeText(game, *panel, std::to_string(game.run.score), {0, 9},
              {.size = 100, .centerize = true, .color = {0, 100, 255}})
        ->scaleY = 1.1;
}

Point spotOf(int planetFrame) {
    // Frames count from 1, hence the subtraction. Frame 7 falls in column 1 of row 1, at (-54,
    // 148).
    const int column = (planetFrame - 1) % planetsPerRow;
    const int row = (planetFrame - 1) / planetsPerRow;
    return firstSpot + Point{spotPitch.x * column, spotPitch.y * row};
}

void addPlanetPanel(Game& game) {
    const ClipPtr panel = reveal(game, addContainer(game, game.hudLayer, planetsAt), {0, -0.1, 120});
    createLabel(game, *panel, "Tiny Planets Catched...", {}, {.size = 23, .color = ink::gold});

    const std::vector<TinyPlanet>& caught = game.run.planetsCatched;
    double nameY = -nameOffset;
    for (int frame = 1; frame <= planetKindCount; ++frame) {
        // Each row starts above, so that the names between the rows fall between each other's planets.
        if ((frame - 1) % planetsPerRow == 0) nameY = -nameOffset;
        addFrame(game, *panel, "stage_gameoverPlanetBG", 1, spotOf(frame));
        // A dark shape stands for every kind, and a caught planet is drawn in full colour on top
        // of it.
        setColor(*addFrame(game, *panel, "bonus_planet", frame, spotOf(frame)), shade(-180), 0.7);

        // Finds the first catch of this kind, so a kind caught twice is still shown once.
        const auto planet = std::ranges::find(caught, frame, &TinyPlanet::frameID);
        if (planet == caught.end()) continue;
        const int wait = 160 - 10 * static_cast<int>(planet - caught.begin());
        const ClipPtr lit = addFrame(game, *panel, "bonus_planet", frame, spotOf(frame));
        // The name is a child of the lit planet and fades in along with it. nameY turns over only
        // after a caught planet, so it is the names on show that alternate, not the columns.
        createLabel(game, *reveal(game, lit, {0, -0.05, wait}), planet->nick, {0, nameY},
                    {.size = 17, .maxWidth = 96});
        // Names are wider than their spots, so neighbours take turns above and below.
        nameY = -nameY;
    }
}

struct RewardPlate {
    std::string_view caption;
    int amount = 0;
    int wait = 0;
};

void addRewardPlate(Game& game, const RewardPlate& reward, Point at) {
    constexpr int plateFrame = 2;
    constexpr double iconWidth = 17;
    constexpr double amountWidth = 70;
    const auto [caption, amount, wait] = reward;

    const ClipPtr plate = addFrame(game, game.hudLayer, "stage_gameoverPlanetBG", plateFrame, at, 1.5);
    reveal(game, plate, {-0.015, -0.05, wait});
    createLabel(game, *plate, caption, {0, -13}, {.size = 18, .maxWidth = amountWidth});

    const ClipPtr sum = addContainer(game, *plate);
    // The width of the digits is needed twice: to put the symbol right behind them, and to fit
    // both into the plate.
    const double digitsWidth =
        writeText(game, *sum, "+" + std::to_string(amount), {}, {.size = 55, .color = {0, 150, 255}})
            ->width();
    addStariumSymbol(game, *sum, {digitsWidth + iconWidth / 2, 0}, 0.6);
    // Digits 83 wide and the 17 of the icon make 100, which is scaled by 0.7 to fit 70. Shorter
    // sums keep their size.
    sum->setScale(std::min(1.0, amountWidth / (digitsWidth + iconWidth)));
    // Centred after the scaling, since the shift must use the final width.
    sum->moveTo({-sum->width() / 2, 9});
}

void addRewards(Game& game, const Rewards& rewards) {
    // Each planet caught delays the bonuses by 14 frames: with five, the heading waits 220 and the
    // plates 250, 260 and 270.
    const int planetsWait = 14 * static_cast<int>(game.run.planetsCatched.size());
    const ClipPtr heading = addContainer(game, game.hudLayer, bonusesAt);
    createLabel(game, *reveal(game, heading, {0, -0.1, 150 + planetsWait}), "Additional Bonuses...", {},
                {.size = 23, .color = ink::gold});

    std::vector<RewardPlate> plates{{"Tiny Planets", rewards.planets, 180 + planetsWait},
                                    {"Score", rewards.score, 190 + planetsWait},
                                    {"Fighter", rewards.fighter, 200 + planetsWait}};
    // Empty rewards go before the places are worked out, so the rest stay centred: two plates
    // stand 51.5 to either side of the middle. The size becomes a double before 1 is taken off, as
    // an unsigned zero would wrap round.
    std::erase_if(plates, [](const RewardPlate& plate) { return plate.amount == 0; });
    Point at{screenCentre.x - platePitch * (static_cast<double>(plates.size()) - 1) / 2, platesY};
    for (const RewardPlate& plate : plates) {
        addRewardPlate(game, plate, at);
        at.x += platePitch;
    }
}

} // namespace

void expectResults(Game& game) {
    game.display.expect("stage_gameoverText");
    game.display.expect("stage_gameoverNova");
    game.display.expect("blackBG");
}

void buildResults(Game& game) {
    const Rewards rewards = payRewards(game);
    game.adService.hideBanner();
    playMusicOnce(game, game.run.gameOverByDeath ? SoundName{"gameOverDefeat"} : SoundName{"victoryTheme"},
                  0.3);

    // The sky is dimmed, or its planets would outshine the text.
    addFrame(game, game.hudLayer, "blackBG", 1)->alpha = 0.55;
    addHeadingAndButton(game);
    addScorePanel(game);
    addPlanetPanel(game);
    addRewards(game, rewards);
    // Added last, to lie over everything else. An endgame victory gets a quarter of the usual fade
    // rate.
    createCover(game, game.hudLayer, 1, game.run.endgameVictory ? 0.01 : 0.04);
}

} // namespace vw
