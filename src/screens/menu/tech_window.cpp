/*
 * Shows the tech of one tier at a time, and lets the player look at a tech and deploy it. The
 * shown tier in the menu's state decides what the grid lists and which slot of the profile a
 * purchase fills. A tap on a cell swaps the window for a description, which holds the deploy
 * button, and closing that brings the window back. Nothing here redraws after a purchase:
 * deployTech changes only the profile and the bonus stats, and its caller stores and refreshes.
 */
#include "screens/menu/tech_window.h"

#include "drawing/color.h"
#include "drawing/label.h"
#include "drawing/panels.h"
#include "screens/menu/window.h"
#include "screens/stat_row.h"
#include "screens/tech_views.h"
#include "screens/widgets.h"

namespace vw {
namespace {

constexpr double firstRowY = 92;
constexpr double rowPitch = 77;
constexpr double firstColumnX = 58;
constexpr double columnPitch = 68;
constexpr double cellScale = 0.95;
constexpr double deployedCellScale = 1.3 * cellScale;
constexpr double newCellScale = 1.1;

constexpr Point firstTierButton{46, 405};
constexpr double tierPitch = 76;
constexpr double statRowY = 452;

/// The frames of the marks that lie over a cell.
enum class Mark { deployed = 1, tooDear, locked };

// Gives the slot itself, not a copy, so deployTech can write through it. It is empty while the
// tier has nothing deployed.
std::optional<TechId>& deployedInShownTier(Game& game) {
    return game.gameCache.tech.at(static_cast<std::size_t>(game.menu->tier));
}

bool canAfford(const Game& game, TechId id) {
    return generateTech(id).cost <= game.gameCache.starium;
}

void addMark(Game& game, Clip& cell, Mark mark) {
    addFrame(game, cell, "stage_techSymbol", static_cast<int>(mark));
}

void showCost(Game& game, const TechIcon& cell, TechId id) {
    constexpr double y = 17;
    if (!canAfford(game, id)) {
        cell.model->tint = shade(-70);
        // The mark goes in before the price tag, so that the cost lies over it. The cell still
        // opens its description, where the deploy button is the part that is disabled.
        addMark(game, *cell.plate, Mark::tooDear);
    }
    const ClipPtr tag = addFrame(game, *cell.plate, "stage_techIconBG", 1, {0, y});
    tag->setSize(50, 17);
    setColor(*tag, shade(-255), 0.8);
    addFrame(game, *cell.plate, "stage_starium", 1, {-15, y}, 0.55);
    createLabel(game, *cell.plate, std::to_string(generateTech(id).cost), {7, y}, {.size = 18});
}

ClipPtr markAsNew(Game& game, Clip& cell) {
    cell.setScale(newCellScale);
    ClipPtr flash = game.display.makeClip("stage_flash");
    flash->setSize(68, 68);
    flash->alpha = 0.9;
    cell.addChildAt(flash, 0); // Under the picture and the cost.
    return flash;
}

void createCell(Game& game, Clip& list, TechId id, Point at) {
    const TechIcon cell = createTechIcon(game, list, id, at, cellScale);
    // A locked cell ends here: it shows its mark, but it has no price, takes no tap and never
    // turns.
    if (!contains(game.gameCache.techUnlocked, id)) return addMark(game, *cell.plate, Mark::locked);

    if (deployedInShownTier(game) == id) {
        cell.plate->setScale(deployedCellScale);
        addMark(game, *cell.plate, Mark::deployed);
    } else {
        showCost(game, cell, id);
    }
    ClipPtr flash;
    // markAsNew sets the scale last, so a cell that is both deployed and new ends up at 1.1, not
    // at 1.3 * 0.95 = 1.235.
    if (contains(game.gameCache.techNewID, id)) flash = markAsNew(game, *cell.plate);
    // The button keeps hold of the flash so that the tap can remove it. For a tech that is not new
    // it is empty.
    addButton(game, cell.plate, but::TechCell{id, flash});
    // The turn changes the scale of the picture, so its present scale is noted as the one to come
    // back to.
    game.menu->cellIcons.push_back(
        {.ani = cell.model, .restScale = {cell.model->scaleX, cell.model->scaleY}});
}

void createMakerRow(Game& game, Clip& list, const TechRow& row, double y) {
    addClip(game, list, "stage_techBG_window", {screenCentre.x, y})->setHeight(58);
    const double labelY = y - 38;
    addClip(game, list, "stage_textBG", {100, labelY}, 0.75);
    createLabel(game, list, std::string{row.maker.name} + ":", {20, labelY},
                {.size = 18, .align = Align::left, .color = ink::pale});

    Point at{firstColumnX, y};
    for (const std::optional<TechId> id : row.cells) {
        if (id) createCell(game, list, *id, at);
        // An empty place moves x on as well, which keeps the columns in line. The second cell
        // stands at 58 + 68 = 126 even if the first is missing.
        at.x += columnPitch;
    }
}

void writeTierHeading(Game& game, Clip& list) {
    constexpr Point at{164, windowHeaderY};
    constexpr Point halfGap{17, 0};
    createLabel(game, list, "Tier", at - halfGap, {.size = 22, .align = Align::right});
    addTierIcon(game, list, game.menu->tier, at, 0.44);
    createLabel(game, list, "Tech", at + halfGap, {.size = 22, .align = Align::left});
}

StatFigures bonusFigures(const BonusStatSet& bonus, Stat stat) {
    const double points = bonus.points()[stat];
    const double percent = bonus.percents()[stat];
    // Points and percent are added up to pick one tone. 10 points with -4 percent are judged as 6,
    // while 5 with -5 would give zero and is shown plain, as neither gain nor loss.
    const bool cancelOut = points != 0 && points + percent == 0;
    return {wholeText(points), signedPercent(percent),
            cancelOut ? StatTone::plain : toneOf(points + percent)};
}

void addDeployButton(Game& game, Clip& sheet, TechId id) {
    const ClipPtr button = addClip(game, sheet, "stage_techInfoWindowBut", {157, 278});
    // The button is drawn in both cases. If the tech is too dear it is tinted, stands still and
    // takes no tap.
    if (canAfford(game, id)) {
        addButton(game, button, but::Deploy{id});
    } else {
        setColor(*button, {80, 0, 0}, 0.6);
        button->stop();
    }
}

/// The tap that opens a flashing cell takes its flash away, and the first mention of its tech from the new
/// ones. A tech that is listed twice flashes again when the grid is next drawn.
void markAsSeen(Game& game, TechId id, const std::weak_ptr<Clip>& newID) {
    // There is no flash if the tech was not new, if a tier button opened it, or if the clip is
    // gone by now. The profile is then neither changed nor stored.
    const ClipPtr flash = newID.lock();
    if (!flash) return;
    flash->remove();
    std::vector<TechId>& unseen = game.gameCache.techNewID;
    if (const auto first = std::ranges::find(unseen, id); first != unseen.end()) unseen.erase(first);
    storeProfile(game);
}

/// At once, without the fade.
void showTechWindow(Game& game, bool shown) {
    const ClipPtr& window = game.menu->techWindow.clip;
    togglePanel(game, window, shown);
    // These two lines put the window straight into its final state after the toggle. At alpha 0
    // the menu's frame step also stops the sparks and turning icons of the hidden window.
    window->alpha = shown ? 1 : 0;
    window->setScale(1);
}

/// Puts the description of a tech in place of the tech window. `newID` is the flash of the cell that was
/// tapped, if it has one.
void openTechInfo(Game& game, TechId id, const std::weak_ptr<Clip>& newID) {
    game.audio.play("Basic_Click");
    showTechWindow(game, false);

    // The sheet comes last among the buttons, so that it takes only the taps that miss those on it.
    const ClipPtr sheet = game.menu->techInfoWindow =
        createTechInfo(game, game.hudLayer, id, game.menu->tier);
    // A tech that is already in the slot gets no deploy button, so it cannot be paid for twice in
    // a row.
    if (deployedInShownTier(game) != id) addDeployButton(game, *sheet, id);
    addInfoButton(game, *sheet, Guide::stats, {288, 27}, infoButtonScale);
    addButton(game, sheet, but::TechInfo{});

    markAsSeen(game, id, newID);
    if (game.gameCache.isDue(Guide::techDetails)) createGuide(game, Guide::techDetails, 1);
}

} // namespace

void createTechWindow(Game& game) {
    // The window is stored first, because the two calls below look up its sheet in the menu's
    // state.
    game.menu->techWindow = createWindow(game, "stage_techBG");
    createActiveTech(game);
    createTechList(game);
    addWindowButtons(game, game.menu->techWindow, Guide::techInfo);
}

void createActiveTech(Game& game) {
    MenuScreen& menu = *game.menu;
    Clip& bar = renew(game, *menu.techWindow.sheet, menu.tierBar);
    for (int tier = 0; tier < techTierCount; ++tier) {
        const TechIcon slot =
            createLabelledTechSlot(game, bar, tier, firstTierButton + Point{tierPitch * tier, 0}, 1.1);
        // The tiers that are not shown are darkened, but they remain buttons, as they are the way
        // to switch.
        if (tier != menu.tier) setColor(*slot.plate, shade(-80), 0.7);
        // This list is not cleared here. The frame step drops the icons of the old bar once they
        // are off the display.
        if (slot.model) menu.deployedIcons.push_back(slot.model);
        addButton(game, slot.plate, but::Tier{tier});
    }
    createStatRow(game, bar, {screenCentre.x, statRowY},
                  [&](Stat stat) { return bonusFigures(game.bonusStats, stat); });
}

void createTechList(Game& game) {
    MenuScreen& menu = *game.menu;
    Clip& list = renew(game, *menu.techWindow.sheet, menu.techWindow.holder2);
    // The old pictures went with the old grid. Left in this list, they would go on being turned,
    // and each redraw would make it longer.
    menu.cellIcons.clear();

    writeTierHeading(game, list);
    double y = firstRowY;
    for (const TechRow& row : techList(menu.tier)) {
        createMakerRow(game, list, row, y);
        y += rowPitch;
    }
}

void tapTier(Game& game, int tier) {
    // The exchange switches the tier and gives the one shown before. With tier 0 shown, a first
    // tap on tier 1 redraws the bar and the grid, and a second opens the tech deployed there. If
    // that tier is empty, the second tap does nothing.
    if (std::exchange(game.menu->tier, tier) != tier) {
        game.audio.play("Basic_Click");
        createActiveTech(game);
        createTechList(game);
    } else if (const std::optional<TechId> deployed = deployedInShownTier(game)) {
        // A tier button never flashes, so the tech stays new.
        openTechInfo(game, *deployed, {});
    }
}

void tapTechCell(Game& game, const but::TechCell& cell) {
    openTechInfo(game, cell.ID, cell.newID);
}

void closeTechInfo(Game& game) {
    discard(game.menu->techInfoWindow);
    // Brings the window back as it was. After a purchase the caller still has to redraw it.
    showTechWindow(game, true);
}

bool deployTech(Game& game, TechId id) {
    // Checked before anything changes, so the Starium cannot fall below zero. A cost equal to what
    // is left is accepted.
    if (!canAfford(game, id)) return false;

    const TechEntry& tech = generateTech(id);
    game.gameCache.starium -= tech.cost;
    // The exchange puts the new tech in the slot and hands back the old one, whose stats are taken
    // off, so bonusStats stays the sum over the deployed tech. Going from 4 armor to 10 raises it
    // by 6. The Starium paid for the old tech is not given back.
    game.bonusStats -= generateTech(std::exchange(deployedInShownTier(game), id)).stats;
    game.bonusStats += tech.stats;
    return true;
}

} // namespace vw
