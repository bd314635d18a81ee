/*
 * Draws the pieces from which views of gear are put together: plates, price tags, and an item's
 * name, icon and slot symbol. `addItemView` generates the item from its id, picks the look of its
 * grade from a table, and passes both on, while the caller's `ItemLayout` fixes the positions. The
 * clips are added to the plate given, which the caller has to clear before drawing another item.
 */
#include "screens/battle/item_view.h"

#include "drawing/color.h"
#include "drawing/paragraph.h"
#include "drawing/symbols.h"
#include "drawing/text.h"

namespace vw {
namespace {

// How a grade is shown. Without a glow frame, the name is drawn with nothing behind it.
struct GradeLook {
    TextFormat name;
    int badgeFrame = 0;
    std::optional<int> glowFrame{};
};

/// In the order of `Grade`.
constexpr std::array<GradeLook, 3> gradeLooks{{
    {{.face = Face::basic, .size = 18, .color = 0xffffff}, 6},
    {{.face = Face::hobo, .size = 13, .color = 0x0088ff}, 7, 2},
    {{.face = Face::hobo, .size = 13, .color = 0xffdd00}, 8, 3},
}};

/// In the order of `GearSlot`.
constexpr std::array<int, allGearSlots.size()> slotSymbolFrames{3, 4, 2, 1, 5, 6};

ClipPtr addSlotSymbol(Game& game, Clip& plate, GearSlot slot, Point at, double scale) {
    const int frame = slotSymbolFrames.at(static_cast<std::size_t>(slot));
    return addFrame(game, plate, "stage_gearSymbols", frame, at, scale);
}

/// An empty slot shows a ghost of its symbol.
void addIcon(Game& game, Clip& plate, const GearEntry& item, const GradeLook& look, Point at) {
    if (item.model) {
        // Whatever the model's own size, it is fitted inside the 52 by 48 border, with 1.5 to
        // spare on each side.
        addClip(game, plate, *item.model, at)->setSize(49, 45);
    } else {
        addSlotSymbol(game, plate, item.type(), at, 0.34)->alpha = 0.2;
    }
    const ClipPtr border = addClip(game, plate, "icon_border", at);
    border->setSize(52, 48);
    border->tint = shade(-255);
    // An empty slot gets no badge, although it too has a grade and thus a look.
    if (item.model) addFrame(game, plate, "stage_gearMark", look.badgeFrame, at + Point{-20, -18}, 0.6);
}

void addName(Game& game, Clip& plate, const GearEntry& item, const GradeLook& look,
             const ItemLayout& layout) {
    // Added before the name so that it lies behind it.
    if (look.glowFrame) {
        const ClipPtr glow = addFrame(game, plate, "stage_gearMark", *look.glowFrame, layout.name.centre());
        glow->setSize(layout.name.width, layout.name.height);
    }
    // A copy, since the table's entry is constant and is shared by every layout. At a scale of
    // 1.35, size 18 becomes 24.3.
    TextFormat format = look.name;
    format.size *= layout.nameScale;
    // Only the normal grade takes the layout's colour; the others keep their own.
    if (item.grade == Grade::normalGrade) format.color = layout.plainName;
    createParagraph(game, plate, item.name, layout.name, format);
}

} // namespace

ClipPtr addShopPlate(Game& game, Clip& parent, ShopPlate plate, Point at, double scale) {
    // The enumerator's value is the frame number, so renumbering `ShopPlate` changes which picture
    // appears.
    return addFrame(game, parent, "stage_gearWindow", static_cast<int>(plate), at, scale);
}

void addItemView(Game& game, Clip& plate, GearId id, const ItemLayout& layout) {
    const GearEntry item = generateGear(id);
    const GradeLook& look = gradeLooks.at(static_cast<std::size_t>(item.grade));
    addName(game, plate, item, look, layout);
    addIcon(game, plate, item, look, layout.icon);
    addSlotSymbol(game, plate, item.type(), layout.slotSymbol, 0.2);
}

ClipPtr addPriceTag(Game& game, Clip& parent, int price, Point at, double scale) {
    // Symbol and digits share a container, so a caller can move the tag as one piece after its
    // width is known.
    ClipPtr tag = addContainer(game, parent, at, scale);
    addSalvageSymbol(game, *tag, {}, 0.9);
    writeText(game, *tag, std::to_string(price), {14, 0}, {.size = 70});
    return tag;
}

} // namespace vw
