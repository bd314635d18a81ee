#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "state/animation.h"
#include "state/effect.h"
#include "state/enemy.h"
#include "state/shop.h"

namespace vw {

struct VortexHazard {
    ClipPtr clip;
    int shootInterval = 120; ///< Frames to its next pair of rocks.
    bool fade = false;       ///< Its stage is over, and it shrinks away.
};

struct FuseBomb {
    ClipPtr clip;
    ClipPtr border;
    Point move;
    int colorInterval = 10; ///< Frames until it reddens a little more.
};

/// The main objects of the running stage. Each stage's start forgets them, but leaves them on the display.
struct EventSlots {
    EnemyPtr boss; ///< Stays here after its defeat.
    ClipPtr stormerOrb;
    AnimationPtr cosmic;            ///< The whirlpool of the final act.
    std::optional<double> trackVol; ///< The volume of the boss music.
    std::optional<double> fadeOut;  ///< Its volume while it fades after the boss's defeat.

    std::shared_ptr<VortexHazard> vortex;
    ClipPtr vortexDepth; ///< The vignette over the vortex.
    std::shared_ptr<FuseBomb> bomb;

    EnemyPtr merchant;
    ClipPtr gearStar; ///< The docking pad under the ship.
    std::optional<Shop> shop;

    EffectPtr warpCover;
    /// The dark that falls over everything as the ship leaves at the end of an act.
    EffectPtr leavingCover;
    EffectPtr flash;                 ///< The tutorial's pointer at the special-cannon button.
    std::vector<EffectPtr> captions; ///< What the tutorial has said on its present subject.
    EnemyPtr introEnemy;
    AnimationPtr openingClip;
};

/// What the battle screen shows besides the ship's own HUD.
struct BattleScreen {
    ClipPtr scoreMC; ///< The score plate, which is also the pause button.
    ClipPtr scoreTxt;
    ClipPtr adCover;                 ///< Backs the banner. It is shown in the stages that have one.
    std::array<ClipPtr, 5> scoreArr; ///< The rows of the notice column.

    ClipPtr pauseMenu;
    ClipPtr techInfoWindow; ///< Stands in for the pause menu while it is open.
};

} // namespace vw
