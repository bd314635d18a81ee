#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/app.h"
#include "platform/memory_storage.h"
#include "platform/recording_audio.h"
#include "platform/recording_browser.h"

namespace vw {

struct RecordingAds final : AdService {
    bool bannerShown = false;
    bool ready = false;
    int cached = 0;
    int shown = 0;

    void configure(std::string_view, std::string_view) override {}
    void showBanner() override { bannerShown = true; }
    void hideBanner() override { bannerShown = false; }
    void cacheInterstitial() override { ++cached; }
    bool interstitialReady() const override { return ready; }
    void showInterstitial() override { ++shown; }
};

/// A whole game on the baked library, with no window and nothing outside it.
class GameTest : public testing::Test {
protected:
    /// Starts the game afresh, on the profile in `storage`. A test may call it again to launch a second time.
    Game& launch(Switches switches = {}, std::uint64_t seed = 1);

    /// Launches a player who has seen the story and the tutorial into the screen.
    Game& launchInto(GameStage stage, Switches switches = {}, std::uint64_t seed = 1);

    /// A squad wave that never ends and sends nothing, with the ship at rest at (160, 430) and the HUD shown.
    Game& launchIntoEmptyBattle(Act act = Act::starterAct, std::uint64_t seed = 1, Switches switches = {});

    Game& game() { return *game_; }
    PlayerShip& ship() { return *game_->ship; }

    void wait(int frames);

    /// Runs frames until `done`, and gives how many that took. The test fails after `limit`.
    template <typename Condition>
    int waitUntil(Condition done, int limit = 3000) {
        int frames = 0;
        for (; frames < limit && !done(); ++frames) wait(1);
        EXPECT_TRUE(done()) << "still waiting after " << limit << " frames";
        return frames;
    }

    void touch(TouchPhase phase, int finger, Point at);
    void tap(Point at);
    void pressKeyOnce(Key key);

    /// The buttons of a kind that a tap could reach now, in tap order.
    std::vector<ButtonPtr> liveButtons(std::string_view kind);
    /// A point on the button's shape, as near its middle as there is one.
    static Point pointOn(const TapButton& button);
    /// Whether `inner` lies between the left and right edges of `outer`.
    static bool fitsAcross(const Rect& outer, const Rect& inner);
    /// Where a box in the clip's own space lies on the screen, the clip being neither turned nor mirrored.
    static Rect onScreen(const Clip& clip, const Rect& local);
    /// The clip's picture on its current frame, without its children.
    static Rect bodyOnScreen(const Clip& clip);
    /// Taps the nth of them. The test fails if there is none.
    void press(std::string_view kind, std::size_t nth = 0);

    // How many of a kind are in play.
    int shots(MissileId id) { return countOf(game().missileArr, id); }
    int enemies(EnemyId id) { return countOf(game().enemyArr, id); }
    int bonuses(BonusId id) { return countOf(game().bonusArr, id); }

    RecordingAudio audio;
    MemoryStorage storage;
    RecordingAds ads;
    RecordingBrowser browser;
    Settings settings;

private:
    template <typename List, typename Id>
    static int countOf(const List& list, Id id) {
        return static_cast<int>(
            std::ranges::count_if(list, [id](const auto& item) { return item->ID() == id; }));
    }

    std::optional<Game> game_;
};

} // namespace vw
