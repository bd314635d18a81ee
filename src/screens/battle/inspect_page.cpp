/*
 * Builds and refreshes the page that shows one item of gear. `createInspectPage` makes the lasting
 * parts once: backing, content container, action plates and buttons. `updateInspectPage` then
 * empties and refills only the content container from `page.item`, and lets `showAction` choose
 * which action plate is visible. The caller must therefore set the item before updating, and
 * update again when the item or the player's salvage changes.
 */
#include "screens/battle/inspect_page.h"

#include "drawing/label.h"
#include "drawing/paragraph.h"
#include "drawing/symbols.h"
#include "screens/battle/item_view.h"
#include "screens/widgets.h"

namespace vw {
namespace {

// Measured from the middle of the screen.
constexpr Point helpAt{-139, -212};
constexpr Point namePlateAt{0, -132};
// Centred on the page: it runs from -138 to 138.
constexpr Rect descriptionBox{-138, -90, 276, 104};
constexpr double chipsY = 68;
constexpr Point actionAt{0, 160};
constexpr Point hintAt{0, 211};

constexpr ItemLayout itemLayout{.icon = {-102, 0},
                                .name = {-70, -30, 200, 34},
                                .nameScale = 1.35,
                                .slotSymbol = {-58, 16},
                                .plainName = 0xd9e9ff};
constexpr Point slotLabelAt{-43, 16};

/// In the order of `Grade`.
constexpr std::array<Tint, 3> gradeTints{{{}, {-40, 40, 0}, {40, 0, -40}}};

// A stat with the caption of its chip. The colour applies to the caption alone, not to the figure.
struct Chip {
    Stat stat{};
    std::string_view label;
    std::uint32_t color = 0;
};

constexpr std::array<Chip, 5> chips{{
    {Stat::damage, "Damage", 0xffc6ad},
    {Stat::fire, "Fire", 0xfffcad},
    {Stat::ammo, "Ammo", 0xffe6ad},
    {Stat::armor, "Armor", 0xe4cfff},
    {Stat::regen, "Repair", 0xbdffad},
}};

// With two texts the box is halved: `info` takes -90 to -38 in smaller pale type, and `info2`
// takes -38 to 14. A lone `info` gets the full height and the larger type.
void addDescription(Game& game, Clip& content, const GearEntry& item) {
    Rect box = descriptionBox;
    if (!item.info2.empty()) {
        box.height /= 2;
        createParagraph(game, content, item.info, box,
                        {.size = 18, .color = ink::pale, .align = Align::center});
        box.y += box.height;
    }
    createParagraph(game, content, item.info2.empty() ? item.info : item.info2, box,
                    {.size = 21, .align = Align::center});
}

// The labels and the icon are children of the plate, so their offsets and sizes are in the plate's
// units and shrink with `scale`. A negative figure brings its own sign, so only a positive one
// needs a prefix.
void addChip(Game& game, Clip& content, const Chip& chip, int figure, Point at, double scale) {
    constexpr double textWidth = 120;
    const ClipPtr plate = addClip(game, content, "stage_gearStatIcons_bg", at, scale);
    addStatIcon(game, *plate, chip.stat, {0, -42}, 0.95);
    createLabel(game, *plate, (figure > 0 ? "+" : "") + std::to_string(figure), {0, 22},
                {.face = Face::hobo, .size = 42, .maxWidth = textWidth});
    createLabel(game, *plate, chip.label, {0, 60}, {.size = 42, .maxWidth = textWidth, .color = chip.color});
}

/// One chip for each main stat that the item changes, with the tech's and the crew's share counted in.
void addChips(Game& game, Clip& content, const StatBlock& points) {
    constexpr double rowWidth = 290;
    constexpr double fullPitch = 148; ///< At scale 1.

    const auto count = static_cast<double>(
        std::ranges::count_if(chips, [&](const Chip& chip) { return points[chip.stat] != 0; }));
    // Four chips or fewer stand 66 apart; five would not fit the row that way and close up to 290
    // / 5 = 58. The inner `max` avoids dividing by zero for an item without main stats.
    const double pitch = std::min(66.0, rowWidth / std::max(count, 1.0));
    // Centres the row on 0: five chips stand at -116, -58, 0, 58 and 116.
    double x = -pitch * (count - 1) / 2;
    for (const Chip& chip : chips) {
        // Must be the same test as in the count above, or the row would be off centre.
        if (points[chip.stat] == 0) continue;
        // The bonus is a percentage: 20 points with a bonus of 25 make 25.
        const int figure = whole(points[chip.stat] * (1 + game.bonusStats.percents()[chip.stat] / 100));
        // Chips shrink along with their pitch, to about 0.45 at 66 and 0.39 at 58, so the gaps
        // stay in proportion.
        addChip(game, content, chip, figure, {x, chipsY}, pitch / fullPitch);
        x += pitch;
    }
}

// The text is a child of the plate, so hiding the returned plate hides both.
ClipPtr addNotice(Game& game, Clip& page, std::string_view text) {
    ClipPtr plate = addShopPlate(game, page, ShopPlate::notice, actionAt);
    createParagraph(game, *plate, text, {-60, -24, 120, 48},
                    {.face = Face::hobo, .size = 16, .color = 0xffb3b3, .align = Align::center});
    return plate;
}

// Exactly one of the three plates, which share a position, ends up visible. An item with a price
// can show the purchase plate or the lack of funds; the installed notice needs an item without a
// price.
void showAction(Game& game, InspectPage& page) {
    const auto& [gear, price] = page.item;
    // The price is tested before it is dereferenced. Salvage equal to the price is enough.
    page.buyBut->visible = price && game.ship->salv >= *price;
    page.retBut->visible = !price && numberOf(gear) != 0;
    page.noBut->visible = !page.buyBut->visible && !page.retBut->visible;

    // Removed before the early return, so that no old price outlasts a change to another plate.
    discard(page.priceMC);
    if (!page.buyBut->visible) return;
    page.priceMC = addPriceTag(game, *page.buyBut, *price, {0, 13}, 0.85);
    // The width depends on the number of digits, so the tag can be centred on the plate only once
    // it is drawn.
    page.priceMC->x -= page.priceMC->bounds().centre().x;
}

} // namespace

InspectPage createInspectPage(Game& game) {
    InspectPage page{.clip = addContainer(game, game.shipLayer, screenCentre)};
    // The reference stays valid when the page is returned, as the clip is held by pointer.
    Clip& sheet = *page.clip;
    sheet.visible = false;
    page.BG = addClip(game, sheet, "stage_gearWindowBig");
    // A container of its own lets an update clear the item's details without touching the backing
    // or the buttons.
    page.displayMC = addContainer(game, sheet);
    createLabel(game, sheet, "Tap to go back", hintAt, {.size = 17, .color = ink::pale});

    page.buyBut = addShopPlate(game, sheet, ShopPlate::action, actionAt);
    createLabel(game, *page.buyBut, "purchase", {0, -14}, {.size = 24});
    page.retBut = addNotice(game, sheet, "Status\nInstalled");
    page.noBut = addNotice(game, sheet, "Insufficient\nfunds");

    addButton(game, page.buyBut, but::Purchase{});
    addInfoButton(game, sheet, Guide::stats, helpAt, 0.65);
    return page;
}

void updateInspectPage(Game& game, InspectPage& page) {
    const GearEntry item = generateGear(page.item.gear);
    // `at` throws if a grade has no entry in the table.
    page.BG->tint = gradeTints.at(static_cast<std::size_t>(item.grade));

    Clip& content = *page.displayMC;
    // Without this, each update would pile new details on the old.
    content.removeChildren();
    const ClipPtr namePlate = addShopPlate(game, content, ShopPlate::name, namePlateAt);
    addItemView(game, *namePlate, item.id, itemLayout);
    createLabel(game, *namePlate, slotLabel(item.type()), slotLabelAt,
                {.face = Face::hobo, .size = 12, .align = Align::left});
    addDescription(game, content, item);
    addChips(game, content, item.stats);
    showAction(game, page);
}

} // namespace vw
