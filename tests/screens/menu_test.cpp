/*
 * Tests the title, the hub and its tech and crew windows by tapping buttons and then reading the
 * game and the saved profile. A test builds a SaveProfile, openTitle writes it to storage and
 * launches the menu, and openHub goes on through "new". Buttons are found by kind, or by their
 * content where several share a kind. Time matters throughout: panels and pages fade, and a button
 * that is fading or has just come up must not take a tap, so many tests differ only in the frames
 * between two taps.
 */
#include "screens/menu/menu.h"
#include "screens/taps.h"

#include "screens/menu/crew_training.h"
#include "screens/menu/window.h"
#include "screens/screens.h"
#include "screens/taps.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MenuTest : public GameTest {
protected:
    /// A player who has beaten two acts and found every tech.
    static SaveProfile veteran(int starium) {
        // difMax 2 leaves acts 0 to 2 open to start; a test that needs the last act raises it to
        // 3.
        SaveProfile player{.intro = false, .toured = true, .starium = starium, .difMax = 2};
        for (int tier = 0; tier < techTierCount; ++tier) {
            for (const TechId id : techOfTier(tier)) player.techUnlocked.push_back(id);
        }
        // No guide is left to cover the hub; tests that want one call setDue on the result.
        player.guides.clear();
        return player;
    }

    void openTitle(const SaveProfile& player) {
        // The profile has to be in storage before the launch, which is when the game reads it.
        writeProfile(storage, player);
        launchInto(GameStage::menu);
        waitUntil([&] { return game().hudLayer.alpha >= 1; });
    }

    void openHub(const SaveProfile& player) {
        // Goes through "new", which gives up any stored run, so a test of "continue" has to stop
        // at openTitle.
        openTitle(player);
        pressAndWait("new");
    }

    void pressAndWait(std::string_view kind, std::size_t nth = 0) {
        press(kind, nth);
        // Long enough for a panel or window to finish its fade: 5 frames after "new" the mode
        // button is still out of reach, after 20 it is not.
        wait(20);
    }

    template <typename Kind, typename Match>
    Point pointOnButton(Match matches) {
        // The name has to match first, since std::get throws if the button holds another kind.
        // Without a match the failure is recorded and a default point returned, so the test runs
        // on and may fail again further down.
        for (const ButtonPtr& button : liveButtons(Kind::name)) {
            if (matches(std::get<Kind>(button->but))) return pointOn(*button);
        }
        ADD_FAILURE() << "no such button: " << Kind::name;
        return {};
    }

    Point infoButton(Guide guide) {
        return pointOnButton<but::Info>([&](but::Info info) { return info.guide == guide; });
    }

    void inspect(TechId id) {
        // The tier that holds this tech must be on show and no description open, or the cell is
        // not among the live buttons.
        tap(pointOnButton<but::TechCell>([&](but::TechCell cell) { return cell.ID == id; }));
        wait(1);
    }

    /// Two taps, with some frames of the fade between them.
    void doubleTap(Point at, int gap = 1) {
        // A gap of 0 puts both taps into the same frame.
        tap(at);
        wait(gap);
        tap(at);
    }

    std::vector<StatBlock> offers() {
        std::vector<StatBlock> points;
        // Live buttons only: offers that cannot be paid are left out, so an empty result can mean
        // an empty purse.
        for (const ButtonPtr& button : liveButtons("recruit"))
            points.push_back(std::get<but::Recruit>(button->but).stats);
        return points;
    }

    // Reads the storage afresh, so it shows what the game has saved and not what it only holds in
    // memory.
    SaveProfile stored() { return openProfile(storage); }
};

TEST_F(MenuTest, ANewPlayerFindsTheTilesAndLaterActsLockedAndFliesIntoTheFirst) {
    openHub({.intro = false, .toured = true});
    EXPECT_THAT(liveButtons("tech"), IsEmpty());
    EXPECT_THAT(liveButtons("crew"), IsEmpty());

    pressAndWait("mode");
    EXPECT_THAT(liveButtons("mode"), IsEmpty());
    EXPECT_THAT(liveButtons("start"), SizeIs(1));
    press("start");
    // Pins the exact length of the flight from the tap to the battle, in frames.
    EXPECT_EQ(waitUntil([&] { return game().gameStage == GameStage::battle; }), 201);
    EXPECT_EQ(stored().tips, 2);
}

TEST_F(MenuTest, ContinueResumesTheStoredRunAndNewGivesItUp) {
    SaveProfile player = veteran(0);
    player.continueExist = true;
    player.continueRun.dif = Act::advancedAct;
    openTitle(player);
    press("continue");
    EXPECT_EQ(game().gameStage, GameStage::battle);
    EXPECT_EQ(game().run.gameDif, Act::advancedAct);

    // The same profile, with its stored run, is written again; this time the way leads through
    // "new".
    openHub(player);
    EXPECT_THAT(liveButtons("continue"), IsEmpty());
    EXPECT_FALSE(stored().continueExist);
}

TEST_F(MenuTest, FadesInEvenIfTheLastFadeInWasSpentBeforeItWasBuilt) {
    openHub(veteran(0));
    ASSERT_FALSE(game().firstFadeIn);
    // Enters the menu a second time with the first fade-in already used up. The layer must still
    // reach full alpha, within 120 frames, or the menu would stay unseen.
    changeStage(game(), GameStage::menu);
    waitUntil([&] { return game().hudLayer.alpha >= 1; }, 120);
}

TEST_F(MenuTest, EachEntryIntoTheHubShowsOneDueGuide) {
    SaveProfile player = veteran(0);
    player.setDue(Guide::normalDone, true);
    player.setDue(Guide::starterDone, true);
    openHub(player);
    ASSERT_THAT(liveButtons("guide"), SizeIs(1));
    // starterDone goes first although it was set last, and only the guide that was shown is ticked
    // off. The other one waits for the next entry.
    EXPECT_FALSE(game().gameCache.isDue(Guide::starterDone));
    EXPECT_TRUE(game().gameCache.isDue(Guide::normalDone));
}

TEST_F(MenuTest, GuidePagesLeaveTheOtherButtonsInTheirOrder) {
    openHub(veteran(0));
    const auto liveKinds = [&] {
        std::vector<std::string_view> kinds;
        for (const ButtonPtr& button : game().buttons) {
            // Compares only buttons that take taps, so closed ones that are still in the list do
            // not disturb the order.
            if (takesTaps(game(), *button)) kinds.push_back(button->kindName());
        }
        return kinds;
    };
    const std::vector<std::string_view> before = liveKinds();
    // Several rounds, because an order that shifts a little with each page could still look right
    // after one.
    for (int opening = 0; opening < 3; ++opening) {
        tap(infoButton(Guide::credits));
        wait(10);
        pressAndWait("guide");
        EXPECT_EQ(liveKinds(), before);
    }
}

TEST_F(MenuTest, TheHubMarksNewTechOnceAndForgetsIt) {
    const auto markers = [&] {
        std::vector<ClipPtr> found;
        for (const ClipPtr& part : game().menu->techTile.clip->children())
            if (part->is("stage_techNew")) found.push_back(part);
        return found;
    };
    SaveProfile player = veteran(0);
    player.techNew = true;
    openHub(player);
    ASSERT_THAT(markers(), SizeIs(1));
    EXPECT_DOUBLE_EQ(markers().front()->scaleX, 1.1);
    // The flag is cleared in storage as soon as the hub is entered, not when the marker goes.
    EXPECT_FALSE(stored().techNew);
    // openHub has already waited 20 frames after "new", so this ends at frame 150, the last on
    // which the marker must still be there.
    wait(150 - 20);
    EXPECT_THAT(markers(), SizeIs(1)) << "it holds for 150 frames";
    wait(6);
    EXPECT_THAT(markers(), IsEmpty());

    openHub(stored());
    EXPECT_THAT(markers(), IsEmpty());
}

TEST_F(MenuTest, TheModeCanBeChosenOnlyWhileItsPanelRests) {
    openTitle(veteran(0));
    press("new");
    // The panel is still moving at frame 5 and rests by frame 20. Pressing the mode sets it moving
    // again, so the button goes out of reach at once.
    wait(5);
    EXPECT_THAT(liveButtons("mode"), IsEmpty());
    wait(15);
    press("mode");
    EXPECT_THAT(liveButtons("mode"), IsEmpty());
}

TEST_F(MenuTest, DeployingPaysAndReplacesTheTiersBonus) {
    SaveProfile player = veteran(10);
    player.tech[0] = TechId::energyClips;
    player.techNewID = {TechId::criticalCovers};
    openHub(player);
    pressAndWait("tech");

    inspect(TechId::energyClips);
    EXPECT_THAT(liveButtons("deploy"), IsEmpty()) << "it is deployed already";
    pressAndWait("techInfo");
    inspect(TechId::plainshipSkin);
    EXPECT_THAT(liveButtons("deploy"), IsEmpty()) << "it costs 15";
    pressAndWait("techInfo");
    inspect(TechId::criticalCovers);
    // Opening the description is enough to take the tech off the new ones; it need not be
    // deployed.
    EXPECT_THAT(stored().techNewID, IsEmpty());
    pressAndWait("deploy");

    // criticalCovers costs 10, all that the purse held.
    EXPECT_EQ(stored().starium, 0);
    EXPECT_EQ(stored().tech[0], TechId::criticalCovers);
    // Compares the whole set, so any bonus left over from energyClips would fail here.
    EXPECT_EQ(game().bonusStats, BonusStatSet{.armor = 35});
}

TEST_F(MenuTest, ADeployKeepsTheCandidatesButNotWhatCanNoLongerBePaid) {
    // Each of the two deploys costs 10, so the purse goes from 22 to 12 and then to 2. The first
    // recruit costs 3: 12 still pays for one and 2 does not.
    openHub(veteran(22));
    const auto deployThenVisitCrew = [&](TechId id) {
        // Closes whichever window is open, here the crew's, since both windows share the kind
        // "techDone".
        pressAndWait("techDone");
        pressAndWait("tech");
        inspect(id);
        pressAndWait("deploy");
        pressAndWait("techDone");
        pressAndWait("crew");
    };
    pressAndWait("crew");
    const std::vector<StatBlock> before = offers();
    ASSERT_THAT(before, SizeIs(3));

    deployThenVisitCrew(TechId::criticalCovers);
    // The same three offers must come back, or a visit to the tech window would be a free new
    // draw.
    EXPECT_EQ(offers(), before);
    deployThenVisitCrew(TechId::energyClips);
    EXPECT_THAT(offers(), IsEmpty());
    EXPECT_EQ(stored().starium, 2);
}

TEST_F(MenuTest, OnlyUnlockedTechTakesTapsAndAnEmptyTierHasNothingToShow) {
    SaveProfile player = veteran(0);
    // Replaces the full list from veteran, which leaves one tech in tier 0 and one in tier 1.
    player.techUnlocked = {TechId::criticalCovers, TechId::emfEngineer};
    openHub(player);
    pressAndWait("tech");
    const auto cellsOnShow = [&] {
        std::vector<TechId> ids;
        for (const ButtonPtr& cell : liveButtons("techBut"))
            ids.push_back(std::get<but::TechCell>(cell->but).ID);
        return ids;
    };
    EXPECT_THAT(cellsOnShow(), ElementsAre(TechId::criticalCovers));

    // A tap on the tier already on show opens the description of its deployed tech; here there is
    // none to open.
    pressAndWait("tier", 0);
    EXPECT_THAT(liveButtons("techInfo"), IsEmpty()) << "nothing is deployed in the tier on show";
    pressAndWait("tier", 1);
    EXPECT_THAT(cellsOnShow(), ElementsAre(TechId::emfEngineer));
}

TEST_F(MenuTest, EachCellShowsWhetherItIsDeployedNewOrTooDear) {
    SaveProfile player = veteran(10);
    player.tech[0] = TechId::criticalCovers;
    player.tech[1] = TechId::emfEngineer;
    player.techNewID = {TechId::criticalCovers, TechId::energyClips};
    openHub(player);
    pressAndWait("tech");

    // The order matters: the values are compared with the frame number of the symbol clip, so
    // deployed is frame 1 and tooDear frame 2. A cell without a symbol stays at none.
    enum Mark { none, deployed, tooDear };
    const struct {
        int tier;
        TechId id;
        double scale;
        Mark mark;
        bool isNew;
    } cases[] = {
        {0, TechId::criticalCovers, 1.1, deployed, true},
        {0, TechId::energyClips, 1.1, none, true}, // It costs all there is.
        {0, TechId::plainshipSkin, 0.95, tooDear, false},
        {1, TechId::emfEngineer, 1.3 * 0.95, deployed, false},
    };
    for (const auto& [tier, id, scale, mark, isNew] : cases) {
        SCOPED_TRACE(generateTech(id).name);
        // Only a change of tier is pressed, because a tap on the tier on show would open the
        // deployed tech's description over the cells.
        if (game().menu->tier != tier) pressAndWait("tier", static_cast<std::size_t>(tier));
        const std::vector<ButtonPtr> cells = liveButtons("techBut");
        const auto cell = std::ranges::find_if(
            cells, [&](const ButtonPtr& button) { return std::get<but::TechCell>(button->but).ID == id; });
        // Has to be an ASSERT, as the lines below dereference the iterator.
        ASSERT_NE(cell, cells.end());
        Mark shown = none;
        bool flashes = false;
        for (const ClipPtr& part : (*cell)->clip->children()) {
            if (part->is("stage_techSymbol")) shown = static_cast<Mark>(part->currentFrame());
            flashes = flashes || part->is("stage_flash");
        }
        EXPECT_DOUBLE_EQ((*cell)->clip->scaleX, scale);
        EXPECT_EQ(shown, mark);
        EXPECT_EQ(flashes, isNew);
    }
}

TEST_F(MenuTest, OnlyAFlashingCellTakesItsTechOffTheNewOnesAndOnlyOnce) {
    SaveProfile player = veteran(0);
    player.tech[0] = TechId::criticalCovers;
    // criticalCovers is listed twice on purpose, to show that one look takes away one entry.
    player.techNewID = {TechId::criticalCovers, TechId::energyClips, TechId::criticalCovers};
    openHub(player);
    pressAndWait("tech");
    const auto flashes = [&] {
        // Searches all buttons and not just the live ones, because it is also called while a
        // description lies over the cells.
        for (const ButtonPtr& button : game().buttons) {
            const auto* cell = std::get_if<but::TechCell>(&button->but);
            if (!cell || cell->ID != TechId::criticalCovers || !button->clip->onDisplay()) continue;
            return std::ranges::any_of(button->clip->children(),
                                       [](const ClipPtr& part) { return part->is("stage_flash"); });
        }
        ADD_FAILURE() << "the deployed tech has no cell";
        return false;
    };

    pressAndWait("tier", 0); // The deployed tech's description, from a button that never flashes.
    ASSERT_THAT(liveButtons("techInfo"), SizeIs(1));
    EXPECT_EQ(stored().techNewID, player.techNewID);
    EXPECT_TRUE(flashes());
    pressAndWait("techInfo");

    for (int opening = 0; opening < 2; ++opening) {
        inspect(TechId::criticalCovers);
        // The first round removes the leading entry and leaves energyClips and the second
        // criticalCovers. In the second round the cell no longer flashes, so the list must stay as
        // it is.
        EXPECT_THAT(stored().techNewID, ElementsAre(TechId::energyClips, TechId::criticalCovers)) << opening;
        EXPECT_FALSE(flashes());
        pressAndWait("techInfo");
    }

    // Leaving the tier and coming back builds its cells anew from the list, where the second entry
    // still stands.
    pressAndWait("tier", 1);
    pressAndWait("tier", 0);
    EXPECT_TRUE(flashes()) << "it is listed once more";
}

TEST_F(MenuTest, AnOrderThatCannotBePaidAtTheTapChangesNothing) {
    openHub(veteran(10));
    pressAndWait("crew");
    // The purse is changed behind the open window, so the button is still there but its price of 3
    // can no longer be paid. The check at the tap has to catch that.
    game().gameCache.starium = 2;
    pressAndWait("recruit");
    EXPECT_EQ(game().gameCache.crewRank, 0);

    game().gameCache.starium = 10;
    pressAndWait("techDone");
    pressAndWait("tech");
    inspect(TechId::criticalCovers);
    // One short of the price of 10. The tier must stay empty and the purse untouched.
    game().gameCache.starium = 9;
    pressAndWait("deploy");
    EXPECT_EQ(game().gameCache.tech[0], std::nullopt);
    EXPECT_EQ(game().gameCache.starium, 9);
}

TEST_F(MenuTest, TheCrewTrainsToTheTopAndAResetRefundsHalf) {
    // Exactly the price of all ranks together, so the purse is empty at the top and the refund of
    // half comes to 645.
    openHub(veteran(1290));
    pressAndWait("crew");
    StatBlock hired;
    for (int rank = 0; rank < maxCrewRank; ++rank) {
        // Read before the press, because training brings up new offers for the next rank.
        hired += offers().at(1);
        pressAndWait("recruit", 1);
    }
    EXPECT_EQ(stored().crewStats, hired);
    EXPECT_EQ(stored().starium, 0);

    const Point reset = infoButton(Guide::crewReset);
    tap(reset);
    wait(5);
    // Comes 5 frames after the tap that opened the page, at the same point, as a double tap would.
    tap(reset);
    wait(20);
    EXPECT_EQ(stored().crewRank, maxCrewRank) << "a double tap must not confirm";

    tap(reset);
    wait(20);
    // This point lies on the part of the page that confirms the reset.
    tap({160, 400});
    EXPECT_EQ(stored().crewRank, 0);
    EXPECT_EQ(stored().crewStats, StatBlock{});
    EXPECT_EQ(stored().starium, 645);
}

TEST(CrewTraining, OffersScaleWithTheRankAndAreCutToWholePoints) {
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(offeredPoints(CrewRole::electrician, 0), (StatBlock{.armor = 3, .regen = 3}));
    EXPECT_EQ(offeredPoints(CrewRole::mechanic, 5), StatBlock{.regen = 30});
    EXPECT_EQ(offeredPoints(CrewRole::mechanic, 19), StatBlock{.regen = 60});
}

TEST_F(MenuTest, DoubleTapsDuringAFadeActOnce) {
    openHub(veteran(0));
    doubleTap(infoButton(Guide::credits));
    EXPECT_THAT(game().guideLayer.children(), SizeIs(1));

    openHub(veteran(0));
    // Taken before the tech window opens, since the crew tile is no longer live after that. The
    // tap then lands where the tile was, while the hub fades out.
    const Point crewTile = pointOn(*liveButtons("crew").at(0));
    press("tech");
    tap(crewTile);
    wait(20);
    EXPECT_THAT(liveButtons("techDone"), SizeIs(1));

    pressAndWait("techDone");
    pressAndWait("mode");
    doubleTap(pointOn(*liveButtons("start").at(2)));
    EXPECT_EQ(game().run.gameDif, Act::advancedAct);
    // Each flight to the battle is an effect with a changeStage, so a count of one shows that the
    // second tap launched nothing.
    EXPECT_EQ(std::ranges::count_if(game().effectArr,
                                    [](const EffectPtr& effect) { return effect->changeStage.has_value(); }),
              1);
}

TEST_F(MenuTest, TheSecondTapOfADoubleTapDoesNotTakeWhatTheFirstBroughtUp) {
    SaveProfile player = veteran(100);
    player.difMax = 3; // The last act's card comes up under the mode.
    const auto isFlyBy = [](const EffectPtr& effect) { return effect->changeStage.has_value(); };

    for (const int gap : {0, 1, 5}) {
        openHub(player);
        const Point mode = pointOn(*liveButtons("mode").at(0));
        tap(mode);
        wait(gap);
        tap(mode);
        // New buttons refuse taps for this many frames. Once they have passed, the same place must
        // work, as the press of "start" below shows.
        wait(freshButtonHold);
        EXPECT_EQ(std::ranges::count_if(game().effectArr, isFlyBy), 0) << gap;
        press("start", 3);
        EXPECT_EQ(std::ranges::count_if(game().effectArr, isFlyBy), 1) << gap;

        openHub(player);
        pressAndWait("crew");
        const Point recruit = pointOn(*liveButtons("recruit").at(1));
        tap(recruit);
        wait(gap);
        tap(recruit);
        wait(freshButtonHold);
        EXPECT_EQ(stored().crewRank, 1) << gap;
        // Only one recruit was paid for: 100 less 3.
        EXPECT_EQ(stored().starium, 97) << gap;
        // The hold is over by now, so a deliberate tap at the same point does hire again.
        tap(recruit);
        EXPECT_EQ(stored().crewRank, 2) << gap;
    }
}

TEST_F(MenuTest, TheSecondTapOfADoubleTapStaysWithWhatTheFirstClosed) {
    SaveProfile victor = veteran(100);
    victor.setDue(Guide::starterDone, true);
    for (const int gap : {1, 2, 3}) {
        openHub(victor);
        ASSERT_THAT(liveButtons("guide"), SizeIs(1));
        // The first tap closes the guide that covers the hub, and the second falls on the mode
        // button underneath. An alpha of 0 shows that the act panel was never brought up.
        doubleTap(pointOn(*liveButtons("mode").at(0)), gap);
        wait(20);
        EXPECT_EQ(game().menu->actPanel->alpha, 0) << "the mode lies under the act's guide, gap " << gap;

        for (const char* window : {"tech", "crew"}) {
            openHub(veteran(100));
            pressAndWait(window);
            // The credits button of the hub lies where Done was, so a second tap that fell through
            // would open a page in guideLayer.
            doubleTap(pointOn(*liveButtons("techDone").at(0)), gap);
            wait(20);
            EXPECT_THAT(game().guideLayer.children(), IsEmpty()) << "the credits lie under Done, gap " << gap;
            EXPECT_THAT(liveButtons("techDone"), IsEmpty());
        }
    }
}

TEST_F(MenuTest, TheHubTakesTapsAsSoonAsTheWindowOverItHasFaded) {
    for (const char* window : {"tech", "crew"}) {
        for (const bool byBack : {false, true}) {
            // The counterpart of the test above: up to 3 frames after a close the second tap is
            // swallowed, but from 5 frames on it must reach the hub.
            for (const int gap : {5, 8, 14}) {
                openHub(veteran(100));
                // The mode button is live only while the hub is, so its place is noted before the
                // window opens.
                const Point mode = pointOn(*liveButtons("mode").at(0));
                pressAndWait(window);
                if (byBack) {
                    stepBackInMenu(game());
                } else {
                    press("techDone");
                }
                wait(gap);
                tap(mode);
                wait(20);
                EXPECT_GT(game().menu->actPanel->alpha, 0)
                    << "mode tapped " << gap << " frames after " << (byBack ? "BACK" : "Done") << " in the "
                    << window;
            }
        }
    }
}

TEST_F(MenuTest, ATapOnAGuidePageThatIsStillFadingInDoesNothing) {
    SaveProfile player = veteran(100);
    player.crewRank = 5;
    openHub(player);
    pressAndWait("crew");
    // Chosen because it lies low enough to meet the confirming part of the reset page, as a hasty
    // player's next tap on a recruit would.
    const Point lowestRecruit = pointOn(*liveButtons("recruit").at(2));
    ASSERT_GT(lowestRecruit.y, 350) << "where the reset's page asks for a yes";
    for (const int gap : {2, 3, 4}) {
        tap(infoButton(Guide::crewReset));
        wait(gap);
        tap(lowestRecruit);
        wait(20);
        // A tap that got through would have set the rank to 0 or closed the page; rank 5 and one
        // open guide rule out both.
        EXPECT_EQ(stored().crewRank, 5) << gap;
        EXPECT_THAT(liveButtons("guide"), SizeIs(1)) << gap;
        pressAndWait("guide");
    }
}

TEST_F(MenuTest, SevenDigitsOfStariumAndOfTheBestScoreFitTheirPlates) {
    constexpr int widest = 4444444; // 4 is the widest digit.
    SaveProfile player = veteran(widest);
    player.topScore = widest;
    openHub(player);

    // The dark well of the purse's picture, where it has its full height: its left end is cut off.
    const MenuPanel& purse = game().menu->stariumPanel;
    EXPECT_TRUE(fitsAcross(onScreen(*purse.clip, {-70, -13, 65, 26}), purse.content->screenBounds()));

    const auto best = std::ranges::find_if(
        game().menu->hubPanels, [](const ClipPtr& panel) { return panel->is("stage_topScoreBG"); });
    ASSERT_NE(best, game().menu->hubPanels.end());
    // Clear of the plate's laurels, whose inner leaves reach 53 pixels either side of its centre.
    const Rect clearOfLaurels = onScreen(**best, {-50, -28, 100, 56});
    // Every part is measured, so a label that is too wide fails as well as the number.
    for (const ClipPtr& part : (*best)->children()) {
        EXPECT_TRUE(fitsAcross(clearOfLaurels, part->screenBounds()));
    }
}

TEST_F(MenuTest, BackLeadsToTheHubFromTheWindowsAndTheActPanel) {
    openHub(veteran(0));
    for (const std::string_view away : {"tech", "crew", "mode"}) {
        pressAndWait(away);
        // The tech tile stands for the whole hub: it must be gone while the window or panel is
        // open, or its return would prove nothing.
        ASSERT_THAT(liveButtons("tech"), IsEmpty()) << away;
        stepBackInMenu(game());
        wait(20);
        EXPECT_THAT(liveButtons("tech"), SizeIs(1)) << away;
    }
}

TEST_F(MenuTest, TheRateButtonOpensTheStoreOnceAndNeverComesBack) {
    // Set before the hub is built, and compared below with what the browser was asked to open.
    settings.google.thisEdition = "https://example.org/voidwake";
    openHub(veteran(0));
    pressAndWait("rateus");
    pressAndWait("tech");
    pressAndWait("techDone");
    // Exactly one entry, so neither the press nor the later visit to another window opened the
    // page again.
    EXPECT_THAT(browser.opened, ElementsAre(settings.google.thisEdition));
    EXPECT_THAT(liveButtons("rateus"), IsEmpty());

    // Starts over from the saved profile, which shows that the button stays away after a new
    // launch too.
    openHub(stored());
    EXPECT_THAT(liveButtons("rateus"), IsEmpty());
}

TEST_F(MenuTest, ATurningIconComesBackToItsSize) {
    openHub(veteran(0));
    pressAndWait("tech");
    TurningIcon& icon = game().menu->cellIcons.front();
    // A flip of 0 means the icon is at rest; it may be in the middle of a turn when the window
    // opens, and its bounds would then be too narrow.
    waitUntil([&] { return icon.flip == 0; });
    const Rect atRest = icon.ani->bounds();
    icon.flip = -1;
    wait(3);
    EXPECT_LT(icon.ani->width(), atRest.width);
    waitUntil([&] { return icon.flip == 0; });
    // Compares the exact bounds, so an icon that lost a little of its size with each turn would
    // fail.
    EXPECT_EQ(icon.ani->bounds(), atRest);
}

TEST_F(MenuTest, EveryDescriptionEndsAboveTheDeployButton) {
    // Enough for every tech, because the deploy button is missing when the price is too high and
    // at(0) below would throw.
    openHub(veteran(1000));
    pressAndWait("tech");
    for (int tier = 0; tier < techTierCount; ++tier) {
        pressAndWait("tier", static_cast<std::size_t>(tier));
        for (const TechId id : techOfTier(tier)) {
            SCOPED_TRACE(generateTech(id).name);
            inspect(id);
            const double buttonTop = liveButtons("deploy").at(0)->clip->bounds().y;
            for (const ClipPtr& part : game().menu->techInfoWindow->children()) {
                // Only parts with text are measured, by the height of the text itself and not of
                // its field.
                if (!part->textField()) continue;
                EXPECT_LE(part->y + part->textField()->textHeight(), buttonTop);
            }
            // The description must be closed again before the next cell can be tapped.
            pressAndWait("techInfo");
        }
    }
}

} // namespace
} // namespace vw
