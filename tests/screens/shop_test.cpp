/*
 * Checks the trader's shop from the stock and prices he draws to the end of his visit. The Offers
 * tests call the drawing functions directly with a seeded generator and look at the spread over
 * many draws. The ShopTest fixture brings on a real visit in an empty battle, then works the shop
 * through its buttons or sets the inspect page's item and redraws it. The live gear windows form
 * one list of the ship's own and the offers, and its order changes after a purchase, so indexes
 * hold only until then.
 */
#include <map>
#include <set>

#include "combat/rewards.h"
#include "combat/ship/hud.h"
#include "drawing/panels.h"
#include "screens/battle/inspect_page.h"
#include "screens/battle/offers.h"
#include "screens/battle/shop.h"
#include "screens/widgets.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

TEST(Offers, EachTraderSellsHisOwnStockAndNothingTwice) {
    // The last column counts the different items of each grade over all visits. In the first row
    // they add up to 3, as many as a visit offers, so each visit there shows the whole stock.
    const struct {
        int tier;
        Act act;
        std::size_t perVisit;
        std::array<int, 3> stockByGrade;
    } cases[] = {
        {1, Act::starterAct, 3, {2, 1, 0}},
        {1, Act::finalAct, 8, {3 + 8, 9, 6}},
        {2, Act::normalAct, 5, {2 + 8, 13, 6}},
        {3, Act::advancedAct, 8, {8, 10, 7}},
    };
    // A fixed seed makes the draws the same in each run.
    Random random{1};
    for (const auto& [tier, act, perVisit, stockByGrade] : cases) {
        std::set<std::optional<GearId>> stock;
        // A visit shows a few items, so many are gathered until the whole stock has turned up.
        for (int visit = 0; visit < 500; ++visit) {
            const auto offers = drawOffers(random, tier, act);
            ASSERT_EQ(std::set(offers.begin(), offers.end()).size(), perVisit);
            stock.insert(offers.begin(), offers.end());
        }
        std::array<int, 3> seen{};
        // The grade serves as the index. value() throws on an empty offer and at() on a grade
        // beyond the third.
        for (const auto& id : stock) ++seen.at(static_cast<std::size_t>(generateGear(id.value()).grade));
        EXPECT_EQ(seen, stockByGrade) << "tier " << tier;
    }
}

TEST(Offers, FittedGearIsTradedInDownToAQuarterOfTheCost) {
    // The same core is priced against three fitted ones. With noCore it costs the full 1000,
    // warTech takes 200 off, and dreamCore brings it down to 250, the quarter at which the
    // trade-in stops.
    const std::pair<GearId, int> cases[] = {
        {GearId::noCore, 1000}, {GearId::warTech, 800}, {GearId::dreamCore, 250}};
    Random random{1};
    for (const auto& [fitted, usualPrice] : cases) {
        GearLoadout gear;
        gear.fit(fitted);
        std::map<int, int> prices;
        for (int draw = 0; draw < 2000; ++draw) ++prices[drawPrice(random, GearId::powerCore, gear)];
        // About 70 percent of the 2000 draws give the usual price itself. The others stay within
        // 30 percent of it: for 800, from 560 to 1040. The map is sorted by price, so its ends are
        // the lowest and the highest drawn.
        EXPECT_NEAR(prices[usualPrice], 1400, 80);
        EXPECT_NEAR(prices.begin()->first, 0.7 * usualPrice, 1);
        EXPECT_NEAR(prices.rbegin()->first, 1.3 * usualPrice, 1);
    }
}

class ShopTest : public GameTest {
protected:
    /// The four windows of the ship's own gear come before the offers.
    static constexpr std::size_t armorOffer = 4;

    void SetUp() override {
        RunState& run = launchIntoEmptyBattle().run;
        // Timeline and tier are set before schedule starts the visit, and the shop must then open
        // within 91 frames.
        run.timeline = Timeline::traderVisit;
        run.merchantTier = 1;
        schedule(run, 0, 1);
        waitUntil([&] { return game().eventArr.shop.has_value(); }, 91);
        wait(5);
    }

    InspectPage& page() { return game().eventArr.shop->inspectPage; }

    /// The figure and the name on each stat chip of the page, from the left.
    std::vector<std::string> chips() {
        std::vector<std::string> words;
        for (const ClipPtr& part : page().displayMC->children()) {
            if (!part->is("stage_gearStatIcons_bg")) continue;
            for (const ClipPtr& text : part->children()) {
                // Parts of a chip that carry no text, such as a picture, are passed over.
                if (text->textField()) words.emplace_back(text->textField()->text());
            }
        }
        return words;
    }
};

TEST_F(ShopTest, TheTraderStopsBehindTheTopRowOfOffersAndOverTheShopsBacking) {
    const EnemyUnit& merchant = *game().eventArr.merchant;
    // The overlaps below are meaningful only once the trader has come to rest.
    waitUntil([&] { return merchant.move.x == 0; }, 30);
    std::vector<const Clip*> drawn;
    // Visits a clip before its children and siblings in their order, which is the order of
    // drawing: a clip with a higher place lies on top.
    const std::function<void(const Clip&)> walk = [&](const Clip& clip) {
        drawn.push_back(&clip);
        for (const ClipPtr& child : clip.children()) walk(*child);
    };
    walk(game().display.root());
    const auto place = [&](const Clip& clip) { return std::ranges::find(drawn, &clip) - drawn.begin(); };

    const Shop& shop = *game().eventArr.shop;
    const Clip& trader = *merchant.clip;
    const Clip& backing = *shop.shopFrame->children().front();
    ASSERT_TRUE(backing.is("stage_gearBGBig"));
    EXPECT_LT(place(backing), place(trader));

    int overlapping = 0;
    for (const ButtonPtr& window : liveButtons("gear")) {
        if (!window->clip->overlaps(trader)) continue;
        ++overlapping;
        EXPECT_GT(place(*window->clip), place(trader));
    }
    // Also makes sure that the loop above has compared something.
    EXPECT_EQ(overlapping, 2) << "both offers of the top row";
}

TEST_F(ShopTest, ThePageCountsTheTechsPercentOnEveryChipOverAHundred) {
    // At 50 percent a chip shows 1.5 times the item's own armor, so +60 stands for 40. The ship
    // counts the same 40 over 150, as 40 * (1 + 50 / 150), which is about 53.
    game().bonusStats.armorP = 50;
    game().bonusStats.damageP = 10;
    const struct {
        GearId item;
        std::vector<std::string> chips;
    } cases[] = {
        // The ship itself gains only 53 armor from it, since its armor percent counts over 150.
        {GearId::prismaticShield, {"+60", "Armor"}},
        {GearId::powerCore, {"+82", "Damage", "-25", "Fire"}},
        {GearId::watcher, {}},
        {GearId::noArmor, {}},
    };
    for (const auto& [item, expected] : cases) {
        // Puts the item straight on the page, so it need not be among the offers drawn for this
        // visit.
        page().item = {item, 100};
        updateInspectPage(game(), page());
        EXPECT_THAT(chips(), testing::ElementsAreArray(expected)) << generateGear(item).name;
    }
}

TEST_F(ShopTest, ThePageTakesTheTintOfTheItemsGradeAndShowsItsNameInItsColour) {
    const struct {
        GearId item;
        Tint tint;
        std::uint32_t name;
    } cases[] = {
        {GearId::trueEtherlinPlates, {}, 0xd9e9ff},
        {GearId::silverStariumPatches, {-40, 40, 0}, 0x0088ff},
        {GearId::warlordCorpAugment, {40, 0, -40}, 0xffdd00},
    };
    for (const auto& [item, tint, name] : cases) {
        page().item = {item, 100};
        updateInspectPage(game(), page());
        EXPECT_EQ(page().BG->tint, tint) << generateGear(item).name;
        // Searches depth first for the text that equals the item's name. If there is none, the
        // result stays empty and cannot equal the colour expected below.
        const std::function<std::optional<std::uint32_t>(const Clip&)> nameColour = [&](const Clip& clip) {
            if (clip.textField() && clip.textField()->text() == generateGear(item).name)
                return std::optional{clip.textField()->format().color};
            for (const ClipPtr& child : clip.children()) {
                if (const auto found = nameColour(*child)) return found;
            }
            return std::optional<std::uint32_t>{};
        };
        EXPECT_EQ(nameColour(*page().displayMC), name) << generateGear(item).name;
    }
}

TEST_F(ShopTest, AnOfferIsBoughtOnceAndOnlyWithEnoughSalvage) {
    // The windows of offers carry a price, those of the ship's own gear do not.
    const int price = *std::get<but::GearWindow>(liveButtons("gear").at(armorOffer)->but).price;
    const double armor = ship().stats.armor;
    // One short of the price: the page still opens, but without a purchase button.
    ship().salv = price - 1;
    press("gear", armorOffer);
    EXPECT_TRUE(page().noBut->visible);
    EXPECT_THAT(liveButtons("purchase"), testing::IsEmpty());
    // A button that has just appeared does not take a press until this hold is over.
    wait(freshButtonHold);
    press("traderReturn");

    ship().salv = price;
    press("gear", armorOffer);
    press("purchase");
    EXPECT_EQ(ship().salv, 0);
    EXPECT_TRUE(ship().gear.has(GearId::plateEncrusting));
    EXPECT_EQ(ship().stats.armor, armor + 30);
    // The four windows of the ship and the two offers left of three.
    EXPECT_EQ(liveButtons("gear").size(), 4u + 2u);

    // The ship's windows have been rebuilt, so its armor now follows the two offers that are left.
    press("gear", 2);
    EXPECT_EQ(page().item.gear, GearId::plateEncrusting);
    EXPECT_TRUE(page().retBut->visible);
}

TEST_F(ShopTest, ABuyPlaysItsGradesSoundAndStampsTheOfferSold) {
    const auto frameMarks = [&](int frame) {
        return std::ranges::count_if(game().eventArr.shop->offers->children(), [&](const ClipPtr& part) {
            return part->is("stage_gearMark") && part->currentFrame() == frame;
        });
    };
    const struct {
        GearId item;
        bool upgrade;
    } cases[] = {
        {GearId::plateEncrusting, false},
        {GearId::aluminiumShields, true},
        {GearId::etherlinPlates, true},
    };
    ship().salv = 100000;
    for (int bought = 0; const auto& [item, upgrade] : cases) {
        SCOPED_TRACE(generateGear(item).name);
        const std::vector<ButtonPtr> windows = liveButtons("gear");
        // The first window with a price is searched for anew each time, since a purchase reorders
        // the list.
        const auto offer = std::ranges::find_if(windows, [](const ButtonPtr& window) {
            return std::get<but::GearWindow>(window->but).price.has_value();
        });
        ASSERT_NE(offer, windows.end());
        tap(pointOn(**offer));
        // Swapped after the page has opened, so that the row decides the grade bought and not the
        // draw.
        page().item.gear = item;
        // Leaves just the sounds of the purchase to be counted.
        audio.started.clear();
        press("purchase");
        EXPECT_EQ(audio.count("upgrade"), upgrade ? 1 : 0);
        EXPECT_EQ(audio.count("purchase"), upgrade ? 0 : 1);
        EXPECT_EQ(frameMarks(1), ++bought);
    }
}

TEST_F(ShopTest, DoneRepairsOnceAndEndsTheVisit) {
    ship().hp = ship().hpMax / 2;
    // Both taps use a point taken beforehand, as the button may be gone by the second.
    const Point done = pointOn(*liveButtons("done").at(0));
    tap(done);
    tap(done);
    // The repair adds a fifth of hpMax to the half that was left; done twice it would reach 0.9.
    EXPECT_DOUBLE_EQ(ship().hp, 0.7 * ship().hpMax);
    EXPECT_THAT(liveButtons("gear"), testing::IsEmpty());

    // Held here so that the star can still be asked about its display after the visit has ended.
    const ClipPtr star = game().eventArr.gearStar;
    EXPECT_EQ(star->scaleX, 1.3);
    EXPECT_NE(star->rotation, 0);
    const int frames = waitUntil([&] { return game().run.timeline != Timeline::traderVisit; });
    EXPECT_EQ(frames, 30 + 30 + 60);
    EXPECT_FALSE(star->onDisplay());
}

TEST_F(ShopTest, ADoubleTapThatTurnsOrClosesTheGuideOpensNoOfferUnderIt) {
    // Taken before the guide covers the offer, since the taps are meant to land right above it.
    const Point offer = pointOn(*liveButtons("gear").at(armorOffer));
    createGuide(game(), Guide::trader, 0);
    wait(31);
    // The first turn goes to the next page and the second closes the guide. Each time the quick
    // second tap must not fall through to the offer.
    for (int turn = 1; turn <= 2; ++turn) {
        tap(offer);
        wait(1);
        tap(offer);
        wait(6);
        EXPECT_FALSE(page().clip->visible) << "turn " << turn;
    }
    EXPECT_THAT(liveButtons("guide"), testing::IsEmpty());
}

TEST_F(ShopTest, ADoubleTapOnAnOfferLeavesItsPageOpen) {
    const Point offer = pointOn(*liveButtons("gear").at(armorOffer));
    tap(offer);
    wait(1);
    tap(offer);
    EXPECT_TRUE(page().clip->visible);
    // After the hold, a tap on the same spot closes the page, so the tap ignored above was held
    // back by its timing and not by its place.
    wait(freshButtonHold);
    tap(offer);
    EXPECT_FALSE(page().clip->visible);
}

TEST_F(ShopTest, SevenDigitsOfSalvAndOfScoreFitTheirPlates) {
    constexpr int widest = 4444444; // 4 is the widest digit of the score's letters.
    // The shop is closed and opened again so that its counter is drawn with the new sum.
    removeShop(game());
    ship().salv = widest;
    openShop(game());
    const Shop& shop = *game().eventArr.shop;
    EXPECT_TRUE(fitsAcross(bodyOnScreen(*shop.salvageCounter), shop.salvageTxt->screenBounds()));

    game().run.score = widest;
    redrawScore(game());
    const BattleScreen& screen = *game().battle;
    EXPECT_TRUE(fitsAcross(bodyOnScreen(*screen.scoreMC), screen.scoreTxt->screenBounds()));
}

TEST_F(ShopTest, ShopAndPauseMenuLeaveEachOtherAlone) {
    handleInput(game(), FocusEvent{false});
    // Losing the focus does not pause the battle while the shop is open.
    EXPECT_TRUE(game().gamePause) << "nothing can harm the ship here";
    pressKeyOnce(Key::menu);
    pressKeyOnce(Key::back);
    // With the pause menu up, the shop's buttons must not be live; the press of "done" further
    // down shows that they come back.
    for (const char* kind : {"gear", "done", "info"})
        EXPECT_THAT(liveButtons(kind), testing::IsEmpty()) << kind;
    press("unpause");

    press("done");
    // Pauses while the shop is closing. It must still be gone after ten frames, and Resume must
    // set the battle running.
    pressKeyOnce(Key::menu);
    wait(10);
    EXPECT_FALSE(game().eventArr.shop);
    press("unpause");
    EXPECT_TRUE(game().gamePause);
}

TEST_F(ShopTest, TheUnseenHudTakesNoTapsMeantForTheShop) {
    // Makes the ammo button ready, so that a tap reaching it would raise the cannon level.
    ship().ammo = 500;
    setAmmoButton(*ship().hud, AmmoButtonState::ready);
    tap(ship().hud->ammoBG->screenBounds().centre());
    EXPECT_EQ(ship().cannonLevel, CannonLevel::baseCannons);
}

} // namespace
} // namespace vw
