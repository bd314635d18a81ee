#pragma once

#include <array>
#include <optional>
#include <vector>

#include "catalogues/squads.h"
#include "catalogues/talks.h"
#include "state/bonus.h"
#include "state/kinds.h"

namespace vw {

enum class MissionKind { avoidDamage, catchPlanet, gatherFeathers, enrageGalacticons };

struct MissionRecord {
    MissionKind kind{};
    int left = 1; ///< Hits that fail it, or feathers or kills that win it.
};

/// A squad of the running wave, rewritten for it: every unit has its alien and its height.
struct SquadScript {
    AniType aniType{};
    std::optional<int> globalWait; ///< Frames until it is released.
    std::vector<SquadToken> tokens;
    std::size_t next = 0; ///< The first token still to be played.
};

/// The order in which a run's hazards come.
using HazardLine = std::array<Timeline, 5>;

/// Frames for each of the three volley groups.
using VolleyClocks = std::array<int, 3>;
inline constexpr VolleyClocks shootTimerMemory{30, 90, 150}; ///< `shootTimer` at the start of a stage.

/// The steps of the tutorial, in the order in which they come.
enum TourPhase {
    tourGreeting = 0,
    tourBasics = 1,
    tourGoal = 2,
    tourAlienArrives = 3,
    tourFirstAlien = 4,
    tourAmmoDrop = 5,
    tourBigAlienNear = 6,
    tourCannonHint = 8,
    tourBigAlien = 7,
    tourCache = 9,
    tourPraise = 10,
    tourReady = 11,
    tourFarewell = 12,
};

/// The battle director's state. Counts are frames of the running battle unless they say otherwise.
struct RunState {
    Act gameDif = Act::starterAct;
    GameMode gameMode = GameMode::survive;
    int sector = 0; ///< Which sky is shown, from 0.
    int score = 0;
    std::vector<TinyPlanet> planetsCatched;
    bool gameOverByDeath = true; ///< Until the run is won.
    bool endgameVictory = false;

    int eventCount = 0;    ///< The number of the stage.
    int eventlineNext = 1; ///< To the stage's end. From 0 it runs on, until something sets it again.
    HazardLine eventline{};
    int eventlineCurrent = -1;          ///< The last hazard that was started.
    bool warped = false;                ///< The next transition follows a warp, so it begins no other.
    std::vector<CrewTalkId> loreCalled; ///< Heard since the launch.

    Timeline timeline = Timeline::meteorStorm;
    int timelinePhase = 0;                     ///< The step of the stage's script.
    int timelineCount = 0;                     ///< To that step, or to the next spawn.
    int timelineCount2 = 0;                    ///< To the next hazard of a squad wave; 0 if none comes.
    std::optional<MissionRecord> eventTracker; ///< The stage's mission, until it is won or failed.
    int merchantTier = 0;
    bool blockShoot = false; ///< The ship's cannons are held.

    std::vector<SquadGroupId> squadTotal; ///< What the squad-line waves still have to play.
    std::vector<SquadScript> squads;
    int squadsBurst = 3;      ///< Squads that still start early.
    int alienCount = 0;       ///< Kills that end a squad-line wave.
    int alienCountCheck = 0;  ///< To the next look at `alienCount`; 0 if none comes.
    bool eventUnique = false; ///< This wave has had its one big ship.

    VolleyClocks shootCommand{};                ///< Since each group's last volley.
    VolleyClocks shootTimer = shootTimerMemory; ///< The least time between its volleys.

    int nextTiny = 0;      ///< To the next tiny planet; -1 once all are caught.
    int nextMeteor = 0;    ///< To the next carrier.
    int useBonusCD = 3600; ///< Until a usable bonus can drop.
    int ammoBoostCD = 300; ///< Until a kill is again likelier to drop ammo.
    int scoreCount = 0;    ///< Toward the next point for staying alive.

    bool pressureMode = false;  ///< The field is crowded, so the scenery keeps still.
    int pressureModeTimer = 90; ///< To the next look at the crowd.
};

} // namespace vw
