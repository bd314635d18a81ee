/*
 * Builds the window in which the player trains the crew, and fills it from the profile. The
 * candidates are drawn at random into the menu's state and stay there, so a redraw shows the same
 * ones until drawCandidates runs again. createCrew can run at any time after the window exists: it
 * replaces the whole content and chooses between the offers and the notice for the highest rank. A
 * tap on a card is handled elsewhere, with the points that its button carries.
 */
#include "screens/menu/crew_window.h"

#include "drawing/label.h"
#include "drawing/symbols.h"
#include "screens/menu/crew_training.h"
#include "screens/menu/window.h"
#include "screens/stat_row.h"
#include "screens/widgets.h"

namespace vw {
namespace {

constexpr double costY = 70;
constexpr double statRowY = 112;
constexpr double firstCardY = 194;
constexpr double cardPitch = 106;

/// In the order in which a card lists them.
constexpr std::array offeredStats{Stat::armor, Stat::fire, Stat::damage, Stat::ammo, Stat::regen};

void addRecruitButton(Game& game, Clip& card, const StatBlock& points) {
    constexpr Point at{100, -20};
    if (!canTrain(game.gameCache)) {
        addClip(game, card, "stage_crewRecruitButOff", at);
        return;
    }
    const ClipPtr button = addClip(game, card, "stage_crewRecruitBut", at);
    button->gotoAndPlay(game.random.from(1, button->totalFrames())); // The three do not pulse in step.
    // The button holds the very points that the card lists, so a tap need not work them out again
    // from a rank that may have changed.
    addButton(game, button, but::Recruit{points});
}

void listPoints(Game& game, Clip& card, const StatBlock& points) {
    Point at{-24, 23};
    for (const Stat stat : offeredStats) {
        // A stat without points takes up no room, because x moves on only after an entry. With
        // just fire and ammo on offer, the icons stand at -24 and 36.
        if (points[stat] == 0) continue;
        addStatIcon(game, card, stat, at, 0.36);
        createLabel(game, card, wholeText(points[stat]), at + Point{17, 0},
                    {.size = 26, .align = Align::left});
        at.x += 60;
    }
}

void createCandidate(Game& game, Clip& parent, CrewRole role, int number, Point at) {
    const CrewRoleEntry& details = generateCrewDetails(role);
    // The rank must be below maxCrewRank, since offeredPoints looks its factor up with a checked
    // index that ends there.
    const StatBlock points = offeredPoints(role, game.gameCache.crewRank);

    Clip& card = *addClip(game, parent, "stage_crewBlackBG", at);
    createLabel(game, card, std::to_string(number) + ".", {-129, 0}, {.size = 36, .color = ink::pale})
        ->alpha = 0.5;
    addFrame(game, card, "stage_crewIcons", details.icon, {-77, 0}, 0.95);
    createLabel(game, card, details.name, {-38, -20}, {.size = 28, .align = Align::left, .maxWidth = 92});
    listPoints(game, card, points);
    addRecruitButton(game, card, points);
}

void showOffers(Game& game, Clip& content) {
    // The price depends on the rank alone, so one line serves all the cards. At rank 5 it is 3 +
    // 25 / 2 = 15, with the half dropped.
    writePrice(game, content, "Train Cost:", trainingCost(game.gameCache.crewRank), {screenCentre.x, costY},
               28);
    int listed = 0;
    for (const CrewRole role : game.menu->candidates) {
        // The cards stand at y 194, 300 and 406, while the number shown starts from 1.
        createCandidate(game, content, role, listed + 1, {screenCentre.x, firstCardY + cardPitch * listed});
        ++listed;
    }
}

void showTopRank(Game& game, Clip& content) {
    Clip& card = *addClip(game, content, "stage_crewBlackBG", screenCentre);
    createLabel(game, card, "Maximum rank achieved!", {}, {.size = 30, .maxWidth = 280, .color = ink::gold});
}

} // namespace

void createCrewWindow(Game& game) {
    // The window has to be in the menu's state before createCrew runs, which finds it there, and
    // the candidates have to be drawn before it lists them.
    const MenuWindow& window = game.menu->crewWindow = createWindow(game, "stage_crewWindow");
    drawCandidates(game);
    createCrew(game);
    addWindowButtons(game, window, Guide::crewInfo);
    // Far above the part of its page that confirms, so that a double tap cannot reset the crew.
    addInfoButton(game, *window.sheet, Guide::crewReset, {290, costY}, infoButtonScale, "stage_guideReset");
}

void drawCandidates(Game& game) {
    std::vector<CrewRole> roles;
    for (const CrewRoleEntry& role : allCrewRoles()) roles.push_back(role.id);
    game.random.shuffle(roles);
    // Taking the front of a shuffled list gives different roles without any check for repeats.
    // There must be at least as many roles as places.
    std::copy_n(roles.begin(), game.menu->candidates.size(), game.menu->candidates.begin());
}

void createCrew(Game& game) {
    const SaveProfile& profile = game.gameCache;
    MenuWindow& window = game.menu->crewWindow;
    Clip& content = renew(game, *window.sheet, window.holder2);

    createLabel(game, content, "Rank " + std::to_string(profile.crewRank), {screenCentre.x, windowHeaderY},
                {.size = 26, .color = ink::gold});
    createStatRow(game, content, {screenCentre.x, statRowY}, [&](Stat stat) {
        const double percent = profile.crewStats[stat];
        return StatFigures{.amount = wholeText(percent) + "%", .tone = toneOf(percent)};
    });
    if (profile.crewRank < maxCrewRank) {
        showOffers(game, content);
    } else {
        showTopRank(game, content);
    }
}

} // namespace vw
