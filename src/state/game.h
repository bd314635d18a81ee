#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "state/animation.h"
#include "state/backdrop.h"
#include "state/bonus.h"
#include "state/buttons.h"
#include "state/effect.h"
#include "state/enemy.h"
#include "state/idioms.h"
#include "state/menu.h"
#include "state/missile.h"
#include "state/profile.h"
#include "state/run.h"
#include "state/ship.h"
#include "state/slots.h"

namespace vw {

enum class TargetSite { google, slideme };

/// Fixed for a build, and all off in the game as it ships.
struct Switches {
    bool test = false;        ///< Starts in a battle, on a fresh profile with some tech.
    bool statsTest = false;   ///< A new ship is strong.
    bool eventTest = false;   ///< A squad wave lasts one second.
    bool blockSound = false;  ///< Starts muted.
    bool blockGuides = false; ///< Guide pages are not shown.
    bool dis = false;         ///< The desktop build: the mouse presses buttons and the keys steer.
    TargetSite targetSite = TargetSite::google;
};

struct QueuedSound {
    SoundName sound;
    double volume = 1;
};

enum class Track { none, squad, event };

struct SoundState {
    Channel soundDynamicLoop = Channel::none; ///< The music.
    Track lastTrack = Track::none;            ///< Which of the two battle tracks was started last.
    std::optional<QueuedSound> soundPerFrame; ///< The last one queued in this frame.
    Timer loopTimer;                          ///< Starts the atmosphere again.
    Channel loopChannel = Channel::none;      ///< The atmosphere's last playback.
    Channel runningOutLoop = Channel::none;   ///< The one before it, which may still be playing out.
    int nextSpaceSound = 0;                   ///< Frames to the next far-off noise.
};

struct ScreenSwitch {
    int frames = 0;
    GameStage screen{};
};

/// All the state of the game. Operations on it are free functions.
struct Game {
    Game(const Services& services, const Switches& buildSwitches, std::uint64_t seed);

    // The world outside.
    Audio& audio;
    Storage& storage;
    AdService& adService;
    Browser& browser;
    const Settings settings;
    const Switches switches;
    Random random;
    bool shipCannotDie = false; ///< For playtest: the ship keeps its last hit point.

    // The display, and its layers from the back. A screen change keeps the first two.
    Display display;
    Clip& backdropLayer;
    Clip& farLayer;
    Clip& missileLayer;
    Clip& shipLayer;
    Clip& overlayLayer;
    Clip& hudLayer;
    Clip& guideLayer;

    // What outlasts a screen.
    SaveProfile gameCache;   ///< The profile.
    BonusStatSet bonusStats; ///< The deployed tech's, and from a battle's start the crew's too.
    RunState run;
    SoundState sound;
    Backdrop backdrop;
    std::vector<AnimationPtr> aniArr;

    // The flow of the screens.
    GameStage gameStage = GameStage::menu;
    bool gamePause = true;                   ///< True while the game RUNS.
    bool justLaunched = true;                ///< The next menu opens on its title, not on the hub.
    std::optional<bool> stageFade;           ///< The HUD layer is fading in (true) or out.
    std::optional<int> firstFadeIn = 90;     ///< Frames until it starts to fade in.
    std::optional<ScreenSwitch> moveToStage; ///< A switch that is waiting for its frame.
    std::uint64_t frameNumber = 0;           ///< Frames begun since start-up: the one running, or the last.

    // What belongs to one screen.
    std::optional<MenuScreen> menu;
    std::optional<BattleScreen> battle;
    EventSlots eventArr;
    std::vector<ButtonPtr> buttons;        ///< In the order in which a tap tries them.
    std::vector<AbilityOption> offButtons; ///< The choice of ability, while it is open.
    std::shared_ptr<PlayerShip> ship;
    std::vector<UnitPtr> hitable; ///< What missiles can touch.
    std::vector<EnemyPtr> enemyArr;
    std::vector<MissilePtr> missileArr;
    std::vector<BonusPtr> bonusArr;
    std::vector<BonusPtr> bonusHandler; ///< The bonuses that can be tapped.
    std::vector<EffectPtr> effectArr;

    // Hidden, on their layers, waiting to be used again.
    std::vector<EnemyPtr> storeEnemy;
    std::vector<MissilePtr> storeMissiles;
    std::vector<EffectPtr> storeEffects;
};

/// Makes a clip of the class and puts it on top of what `parent` holds.
ClipPtr addClip(Game& game, Clip& parent, ClipName name, Point at = {}, double scale = 1);
/// The same, stopped on one of its frames.
ClipPtr addFrame(Game& game, Clip& parent, ClipName name, int frame, Point at = {}, double scale = 1);
ClipPtr addContainer(Game& game, Clip& parent, Point at = {}, double scale = 1);
/// Takes the clip, if there is one, off the display and lets go of it.
void discard(ClipPtr& clip);

/// Empties a list of records, and takes their clips off the display.
template <typename Record>
void discardAll(std::vector<std::shared_ptr<Record>>& list) {
    for (const auto& record : list) record->clip->remove();
    list.clear();
}
/// Whether the clip's origin is more than 1.2 times its size beyond an edge.
bool hasLeftScreen(const Clip& clip);

ButtonPtr addButton(Game& game, ClipPtr clip, but::Kind kind);
AnimationPtr animate(Game& game, ClipPtr clip, ani::Rule rule);

/// Whether the tech is deployed.
bool checkTech(const Game& game, TechId id);
/// Sums the deployed tech into `bonusStats`.
void updateBonusStats(Game& game);
/// The tech of a tier that has not been found yet.
std::vector<TechId> lockedTech(const Game& game, int tier);

void storeProfile(Game& game);
/// Forgets the resumable run, and stores the profile.
void dropResumableRun(Game& game);

} // namespace vw
