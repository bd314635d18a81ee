#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "platform/clip.h"
#include "state/backdrop.h"

namespace vw {

/// The rules by which the animation list moves a clip, on every screen, paused or not.
namespace ani {

/// Fades a panel in or out over four frames.
struct Toggle {
    bool inOut = true;
    bool disableResize = false; ///< Only fades, without growing and shrinking.
    bool removeOnEnd = false;   ///< Leaves the display once it has faded out.
    bool eventRemove = false;   ///< The trader's whole shop goes once it has faded out.
    bool guide = false;         ///< Pauses a battle as it fades in.
    /// Where the panel stood on the screen when it began to fade out: while it is still drawn, it covers that
    /// much, however it has shrunk since.
    Matrix closingFrom;
};

enum class CloudType { darkCloud, tintedOverlay };

struct CloudDrift {
    CloudType Type{};
    double moveX = 1; ///< Pixels per step.
    int moveTimerCount = 0;
};

struct BackdropScroll {
    PanelPtr panel;
};

/// Flies straight across the screen.
struct DecorDrift {
    Point move;
    double rotating = 0;
    bool fadingOnEvent = false; ///< Fades away outside squad waves.
};

/// Blinks, then fades out.
struct FlashFade {
    int flashTimes = 0;
    bool cosmicVortex = false; ///< The clip is the cosmic whirlpool, whose rings spin.
    int wait = 5;
};

/// Leaves at the frame labelled "remove".
struct PlayToRemove {};

/// Runs the frames of the hub's mode panel.
struct ModeButton {
    bool started = false; ///< A mode has been chosen, so the panel stays away.
};

/// The banner that announces a stage. Its maker starts it at alpha 0.
struct EventBanner {
    enum class Phase { fadeIn, hold, fadeOut };

    Phase aniPhase = Phase::fadeIn;
    int aniPhaseCount = 75;
    double moveX = 4.5;
};

/// A row of the notice column.
struct ScorePopup {
    int wait = 0;
};

struct WispWander {
    Point move;
    Point change;
};

/// The whirlpool that looms behind the end of the final act.
struct CosmicPulse {
    int count = 5;
    bool fade = true;      ///< Brightening.
    bool unstable = false; ///< Collapsing: it swells, shakes and whitens.
    double grow = 0;
};

/// The splash screen's star shower.
struct SplashSequence {
    enum class Step { firstStar, fewStars, manyStars, shower, leave };

    Step aniType = Step::firstStar; ///< The step to come.
    int count = 240;
    int skipBlock = 60;     ///< Frames before a tap may cut a wait short.
    bool countDone = false; ///< A tap has done so.
};

struct SpeechBubble {
    ClipPtr tar;
    bool alien = false; ///< A boss speaks, and not the crew.
    int moveTimes = 20;
};

struct IdleWarning {
    ClipPtr tar;
};

/// Swells to a scale and turns.
struct Growing {
    double aniGrowCap = 1;
    double aniGrowRate = 0;
    double rotating = 0;
};

using Rule = std::variant<Toggle, CloudDrift, BackdropScroll, DecorDrift, FlashFade, PlayToRemove, ModeButton,
                          EventBanner, ScorePopup, WispWander, CosmicPulse, SplashSequence, SpeechBubble,
                          IdleWarning, Growing>;

} // namespace ani

/// An entry ends with its clip: to stop one, take the clip off the display.
struct AnimationEntry {
    ClipPtr clip;
    ani::Rule rule;
    std::optional<int> delayAni; ///< Frames before the rule starts.
};

using AnimationPtr = std::shared_ptr<AnimationEntry>;

} // namespace vw
