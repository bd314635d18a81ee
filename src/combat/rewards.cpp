/*
 * Pays out score, salvage and stats, and shows the player what was earned. Score changes pass
 * through one function that also redraws the number, and the version with a notice builds on it to
 * fill a row on the screen and pay salvage. Missions end here too: their counter runs down, and
 * the result is a win or a failure notice. Salvage changes refresh each display that is present.
 */
#include "combat/rewards.h"

#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/symbols.h"
#include "drawing/text.h"

namespace vw {
namespace {

struct NoticeStyle {
    int icon = 1;
    Tint tint;
    double alpha = 1;
    int wait = 120;
    std::optional<SoundName> sound;
};

/// In the order of `Notice`.
constexpr std::array<NoticeStyle, 5> noticeStyles{{
    {.icon = 2, .tint = {150, -200, -200}},
    {.icon = 3, .tint = {50, -150, 200}, .sound = SoundName{"note_normal"}},
    {.icon = 1, .tint = {-200, 85, -100}, .sound = SoundName{"note_mission"}},
    {.icon = 5, .tint = {0, -150, -150}, .alpha = 0.7, .sound = SoundName{"note_fail"}},
    {.icon = 4, .tint = {115, 70, -200}, .wait = 210, .sound = SoundName{"note_normal"}},
}};

// A kill worth 60 adds only score. One worth 61 can also get a row, and with it salvage.
constexpr int leastKillWorthANotice = 61;

ClipPtr createNotice(Game& game, int slot, const NoticeStyle& style, const std::string& words,
                     bool paysSalvage) {
    // The tutorial's captions have the usual place.
    const double top = game.run.timeline == Timeline::tour ? 175 : 120;
    // Rows lie 23 pixels apart, so in the usual place slot 2 starts at 166.
    ClipPtr row = addContainer(game, game.hudLayer, {0, top + 23.0 * slot});
    const ClipPtr background = addClip(game, *row, "stage_scoreMethodBG");
    const ClipPtr icon = addFrame(game, *row, "stage_scoreIcon", style.icon, {4, 0});
    const ClipPtr text =
        createText(game, *row, words, {icon->width() + 7, -15.5}, {.size = 18, .width = 300});
    setColor(*background, style.tint, style.alpha);
    // The text must exist first, as its width sets how far the background stretches.
    background->setSize(text->x + text->width() + 15, 0.85 * background->height());
    if (paysSalvage) addSalvageSymbol(game, *row, {text->width() + 16, -2}, 0.5);

    animate(game, row, ani::ScorePopup{style.wait});
    if (style.sound) game.audio.play(*style.sound);
    return row;
}

/// An empty label that rises from `at` and fades.
Clip& floatLabel(Game& game, Point at, EffectCurve curve, double speed) {
    const EffectPtr label = createEmptyEffect(game, game.hudLayer, at, 1, curve);
    label->move.y = -speed;
    // The local pointer ends here, so the reference relies on the game keeping the effect alive.
    return *label->clip;
}

} // namespace

void addScore(Game& game, int amount) {
    game.run.score += amount;
    redrawScore(game);
}

// Score is added in any case. The salvage, equal to the score, comes only with a notice, so it is
// not paid outside battle or when no row is free.
void addScore(Game& game, int amount, Notice method, std::string_view note) {
    addScore(game, amount);
    if (!game.battle || (method == Notice::kill && amount < leastKillWorthANotice)) return;

    auto& rows = game.battle->scoreArr;
    const auto free = std::ranges::find(rows, nullptr);
    // A null entry marks a free row. With none left the notice is dropped, not queued.
    if (free == rows.end()) return;

    std::string words{note};
    if (amount > 0) words += " +" + std::to_string(amount);
    const NoticeStyle& style = noticeStyles.at(static_cast<std::size_t>(method));
    *free = createNotice(game, static_cast<int>(free - rows.begin()), style, words, amount > 0);
    if (amount > 0) addSalv(game, amount);
}

void redrawScore(Game& game) {
    // The total is still kept without a battle screen; there is just nowhere to draw it.
    if (!game.battle) return;
    BattleScreen& screen = *game.battle;
    discard(screen.scoreTxt);
    // Seven digits still fit the plate.
    screen.scoreTxt = writeText(game, *screen.scoreMC, std::to_string(game.run.score), {0, 22},
                                {.size = 80, .centerize = true, .maxWidth = 84});
}

void announce(Game& game, std::string_view note) {
    // Zero points leave the score alone, pay no salvage and add no number to the words.
    addScore(game, 0, Notice::note, note);
}

void winMission(Game& game) {
    const int stage = game.run.eventCount;
    // Stage 5 pays 50 + 6 * 25 = 200.
    addScore(game, 50 + 6 * stage * stage, Notice::eventDone, "Mission Successful");
    // An empty tracker means that no mission runs, so later events count for nothing.
    game.run.eventTracker.reset();
}

void failMission(Game& game) {
    addScore(game, 0, Notice::eventFail, "Mission Failed!");
    game.run.eventTracker.reset();
}

void countForMission(Game& game, MissionKind kind) {
    std::optional<MissionRecord>& mission = game.run.eventTracker;
    // The count drops only for an event of the mission's own kind, as the earlier tests end the
    // check first.
    if (!mission || mission->kind != kind || --mission->left > 0) return;
    // For this kind the count is a limit: with 3 left, the third hit fails the mission. For
    // others, reaching zero wins it.
    if (kind == MissionKind::avoidDamage) {
        failMission(game);
    } else {
        winMission(game);
    }
}

void addStat(Game& game, Stat type, int amount) {
    game.ship->stats[type] += amount;

    const Clip& ship = *game.ship->clip;
    const Point at{ship.x + game.random.between(-10, 10),
                   ship.y + game.random.between(-5, 5) - ship.height() / 2};
    Clip& label = floatLabel(game, at, {0, 0.1, 30}, 0.7);
    writeText(game, label, "+" + std::to_string(amount), {15, 0}, {.size = 50});
    addStatIcon(game, label, type, {}, 0.35)->alpha = 0.8;
}

// Without `loc` the salvage is added with no floating label, as for notices, whose row already
// shows the amount.
void addSalv(Game& game, int amount, const Clip* loc) {
    game.ship->salv += amount;
    updateSalv(game);
    if (!loc) return;

    Clip& label = floatLabel(game, {loc->x, loc->y - loc->height() / 3}, {0, 0.34, 25}, 1);
    createText(game, label, std::to_string(amount), {6, -11.5}, {.face = Face::hobo, .size = 15});
    addSalvageSymbol(game, label, {}, 0.5)->alpha = 0.8;
}

void updateSalv(Game& game) {
    const std::string amount = std::to_string(game.ship->salv);
    // The HUD and the shop may each be absent, so each is tested on its own.
    if (game.ship->hud) rewriteText(*game.ship->hud->salvTxt, amount);
    if (game.eventArr.shop) rewriteText(*game.eventArr.shop->salvageTxt, amount);
}

} // namespace vw
