/*
 * Builds the pictures of techs, from a small plate to the full description sheet, out of nested
 * clips. Each part hangs on one plate or window, so placing or scaling that clip carries the rest
 * along. The labelled slot extends the plain slot, which extends the icon. Both slots, and the
 * sheet's Deployed mark, depend on what `gameCache.tech` holds for the tier.
 */
#include "screens/tech_views.h"

#include "drawing/label.h"
#include "drawing/paragraph.h"
#include "drawing/text.h"
#include "screens/widgets.h"

namespace vw {
namespace {

constexpr Point iconSize{48, 40};
constexpr Point sheetSize{315, 310};
constexpr double sheetMargin = 26;
constexpr double sheetColumn = sheetSize.x - 2 * sheetMargin;

// The size is counted inside the plate's own scale: on a plate at 1.5, a 48 by 40 picture shows as
// 72 by 60.
ClipPtr addFitted(Game& game, Clip& plate, ClipName name) {
    ClipPtr clip = addClip(game, plate, name);
    clip->setSize(iconSize.x, iconSize.y);
    return clip;
}

/// The maker and the cost, to the right of the large icon.
void writeMakerAndCost(Game& game, Clip& sheet, const TechEntry& tech) {
    constexpr double left = 122;
    constexpr double makerWidth = 168;
    constexpr double costY = 86;

    const ClipPtr maker =
        writeText(game, sheet, tech.sub.name, {left, 56}, {.size = 45, .color = {100, 255, 255}});
    maker->scaleY = 0.7;
    if (maker->width() > makerWidth) maker->setWidth(makerWidth);

    writePrice(game, sheet, "Costs:", tech.cost, {left, costY}, 22, Align::left);
}

void writeDescription(Game& game, Clip& sheet, const TechEntry& tech) {
    addClip(game, sheet, "stage_textBG", {sheetSize.x / 2, 128}, 1.25);
    createLabel(game, sheet, tech.name, {sheetMargin, 128},
                {.size = 25, .align = Align::left, .maxWidth = sheetColumn, .color = ink::gold});
    createParagraph(game, sheet, tech.info, {sheetMargin - 2, 148, sheetColumn, 102}, {.size = 23});
}

/// Stands where any other tech has its Deploy button.
void markAsDeployed(Game& game, Clip& sheet) {
    constexpr int tickFrame = 1;
    const ClipPtr mark = addContainer(game, sheet, {sheetSize.x / 2, 276});
    // The backing is a sibling of the tick and the label, so resizing it to 190 by 34 does not
    // distort them.
    addClip(game, *mark, "stage_textBG")->setSize(190, 34);
    addFrame(game, *mark, "stage_scoreIcon", tickFrame, {-50, 3}, 1.1);
    createLabel(game, *mark, "Deployed", {-26, 0}, {.size = 23, .align = Align::left, .color = 0x9dffb0});
}

} // namespace

TechIcon createTechIcon(Game& game, Clip& parent, std::optional<TechId> id, Point at, double scale) {
    const TechEntry& tech = generateTech(id);
    TechIcon icon{
        .plate = addFrame(game, parent, "stage_techIconBG", static_cast<int>(tech.grade) + 1, at, scale)};
    if (tech.model) icon.model = addFitted(game, *icon.plate, *tech.model);
    // Added after the picture, so that it lies over the picture's edges. An empty plate gets it
    // too.
    addFitted(game, *icon.plate, "icon_border");
    return icon;
}

ClipPtr addTierIcon(Game& game, Clip& parent, int tier, Point at, double scale) {
    return addFrame(game, parent, "stage_techTierIcon", tier + 1, at, scale);
}

TechIcon createTechSlot(Game& game, Clip& parent, int tier, Point at, double scale) {
    const std::optional<TechId> id = game.gameCache.tech.at(static_cast<std::size_t>(tier));
    TechIcon icon = createTechIcon(game, parent, id, at, scale);
    if (id) {
        addTierIcon(game, *icon.plate, tier, {-17, 14}, 0.29);
    } else {
        addTierIcon(game, *icon.plate, tier, {}, 0.55);
    }
    return icon;
}

TechIcon createLabelledTechSlot(Game& game, Clip& parent, int tier, Point at, double scale) {
    TechIcon icon = createTechSlot(game, parent, tier, at, scale);
    // An empty tier is looked up as well, without an id, and that entry's short name becomes the
    // label.
    const TechEntry& tech = generateTech(game.gameCache.tech.at(static_cast<std::size_t>(tier)));
    createLabel(game, *icon.plate, tech.sub.shortName, {0, -32}, {.size = 16, .maxWidth = 64});
    return icon;
}

ClipPtr createTechInfo(Game& game, Clip& parent, TechId id, int tier) {
    const TechEntry& tech = generateTech(id);
    ClipPtr window = addContainer(game, parent, screenCentre - sheetSize * 0.5);
    const ClipPtr sheet = addClip(game, *window, "stage_techInfoWindow");
    // The tint goes on the sheet's picture and not on the window, so the icon and the texts keep
    // their colours.
    if (tech.grade == Grade::rareGrade) sheet->tint = {15, -10, 15};

    addTierIcon(game, *window, tier, {268, 90}, 0.55);
    // A plate 56 wide spans 84 at 1.5, so a centre 42 past the margin puts its left edge on the
    // margin.
    createTechIcon(game, *window, id, {sheetMargin + 42, 66}, 1.5);
    writeMakerAndCost(game, *window, tech);
    writeDescription(game, *window, tech);
    // An empty tier equals no id, so its sheet goes unmarked.
    if (game.gameCache.tech.at(static_cast<std::size_t>(tier)) == id) markAsDeployed(game, *window);
    return window;
}

} // namespace vw
