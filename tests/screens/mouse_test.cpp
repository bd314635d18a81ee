/*
 * Drives the game with mouse presses instead of touches and checks what a press does at once. The
 * fixture turns a button kind into a point on that button and feeds it to handleInput, with no
 * frame run in between. Launches with the desktop switch set are the ones in which presses are
 * expected to work.
 */
#include "combat/bonuses/spawn.h"
#include "combat/ship/hud.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

class MouseTest : public GameTest {
protected:
    static constexpr Switches desktop{.dis = true};

    void launchIntoDesktopBattle() { launchIntoEmptyBattle(Act::starterAct, 1, desktop); }

    void click(Point at) { handleInput(game(), MousePress{at}); }
    // The position is looked up at the moment of the click, so the button has to be live by then;
    // at() throws if there is no nth one.
    void click(std::string_view kind, std::size_t nth = 0) { click(pointOn(*liveButtons(kind).at(nth))); }
};

TEST_F(MouseTest, PressesButtonsOnlyInTheDesktopBuild) {
    launchIntoEmptyBattle();
    click("pause");
    // gamePause is true while the battle runs and false while it stands still, so true means that
    // the press did nothing.
    EXPECT_TRUE(game().gamePause);

    launchIntoDesktopBattle();
    click("pause");
    EXPECT_FALSE(game().gamePause);
}

TEST_F(MouseTest, DoesNotHurryTheBattlesFadeIn) {
    const std::optional<int> pending = launchInto(GameStage::battle, desktop).firstFadeIn;
    click(screenCentre);
    EXPECT_EQ(game().firstFadeIn, pending);
}

TEST_F(MouseTest, UsesAnItemAtThePressAndArmsNothing) {
    launchIntoDesktopBattle();
    ItemSlot& slot = ship().hud->abiBG;
    slot.ID = PlayerAbility::cannonBoost;
    slot.clip->visible = true;
    updateEffectBar(game());

    click("item");
    EXPECT_EQ(slot.clip->currentFrame(), ItemSlot::coolingFrame);
    click("ammo");
    for (const ButtonPtr& button : game().buttons) EXPECT_FALSE(button->pressed) << button->kindName();
}

TEST_F(MouseTest, HitsCarriersAndCollectsBonusesWithoutHoldingTheShip) {
    launchIntoDesktopBattle();
    const BonusPtr carrier = createCarrier(game(), BonusId::stariumCarrier, 100, 10);
    carrier->clip->moveTo({60, 200});
    // Copied before the press, which changes the count on the carrier itself.
    const int hits = *carrier->hits;
    click("carrier");
    EXPECT_EQ(carrier->hits, hits - 1);
    EXPECT_EQ(ship().disableMovement, 0);

    const BonusPtr bonus = createBonus(game(), BonusId::starium, {260, 200}, true);
    click(bonus->clip->position());
    wait(2);
    EXPECT_GT(game().gameCache.starium, 0);
}

TEST_F(MouseTest, StartsAnActWithAFleetOfItsOwn) {
    // Stored before the launch, which reads the profile from storage.
    writeProfile(storage, {.difMax = 1});
    launchInto(GameStage::menu, desktop);
    for (const std::string_view kind : {"new", "mode", "start"}) {
        waitUntil([&] { return !liveButtons(kind).empty(); });
        // Takes the last live button of the kind, the newest act where several are offered.
        click(kind, liveButtons(kind).size() - 1);
    }
    constexpr int enemy02 = 3; // Its frame of the fleet's ships.
    EXPECT_EQ(std::ranges::count_if(game().shipLayer.children(),
                                    [](const ClipPtr& clip) {
                                        return clip->is("stage_flyBy") && clip->currentFrame() == enemy02;
                                    }),
              3);
}

} // namespace
} // namespace vw
