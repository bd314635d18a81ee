#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "catalogues/abilities.h"
#include "catalogues/cannons.h"
#include "catalogues/gear.h"
#include "catalogues/tech.h"
#include "state/run.h"

namespace vw {

class Storage;

inline constexpr int maxCrewRank = 20;

/// The run as it stood at the start of its last recorded stage. The values here are those of a new profile,
/// which nothing reads.
struct ContinueRecord {
    Act dif = Act::finalAct;
    int eventCurrent = -1;
    int eventCount = 15; ///< One less than the stage, which the first transition counts again.
    int sector = 2;
    int score = 5427;
    int salv = 852;
    double hp = 750;
    double ammo = 450;
    CannonSetId specialCannon = CannonSetId::charger;
    std::optional<PlayerAbility> specialAbility = PlayerAbility::mirrorShield;
    int specialAbilityCD = 150;
    int nextTiny = 2150;
    int nextMeteor = 8000;
    std::vector<TinyPlanet> planetsCatched;
    HazardLine eventLine{Timeline::vortexStorm, Timeline::meteorStorm, Timeline::seekingBomb,
                         Timeline::spiritRaid, Timeline::cacheRush};
    int useBonusCD = 3000;
    std::vector<SquadGroupId> squads = std::vector(6, SquadGroupId::phalanx);
    /// Without the share of the gear.
    StatBlock stats{.damage = 47, .fire = 82, .ammo = 100, .armor = 100, .regen = 500, .special = 1};
    GearLoadout gear = installedGear();

    static GearLoadout installedGear();
    friend bool operator==(const ContinueRecord&, const ContinueRecord&) = default;
};

/// All that the player keeps. The values here are those of a new profile.
struct SaveProfile {
    bool intro = true;   ///< The story is still to be shown.
    bool toured = false; ///< The tutorial has been played through.
    bool rated = false;
    bool pauseGuide = false; ///< The hint on pausing has been shown.
    bool volumeOn = true;
    std::optional<int> tips = 1; ///< The next loading tip, until all have been shown.

    int topScore = 0;
    int starium = 0;
    int difMax = 0; ///< Acts beaten, in order.
    ByAct<int> difCompletes{};
    bool difNew = false; ///< An act has opened since the act panel was last shown.

    std::array<std::optional<TechId>, techTierCount> tech{}; ///< Deployed, by tier.
    std::vector<TechId> techUnlocked;
    std::vector<TechId> techNewID; ///< Unlocked, but not looked at yet.
    bool techNew = false;          ///< A tech has been unlocked since the hub was last entered.

    int crewRank = 0;
    StatBlock crewStats; ///< Percent on the points of gear.

    /// True for the guides that are due.
    std::map<std::string, bool, std::less<>> guides{{"opening", false},    {"techInfo", false},
                                                    {"techDetails", true}, {"bonus", true},
                                                    {"trader", true},      {"carrier", true}};
    int guidesTinyFlash = 4;    ///< Tiny planets that still come slowly and highlighted.
    int guidesCarrierFlash = 3; ///< Carriers that still come slowly.

    bool continueExist = false;
    ContinueRecord continueRun;

    /// The stored keys that this game does not read. They are written back as they were.
    std::shared_ptr<const nlohmann::json> otherKeys;

    bool isDue(Guide guide) const;
    void setDue(Guide guide, bool due);
};

/// The stored profile, or a new one, stored at once, if there is none. A copy without fault wins over one
/// with any; where neither is without fault, the profile is repaired and stored: a value that makes no sense
/// takes that of a new profile, a list or a map keeps its good entries, and a fault in the resumable run
/// drops the run.
SaveProfile openProfile(Storage& storage);

/// Stores a new profile with some tech unlocked and no guide to the trader, for the `test` switch.
SaveProfile installTestProfile(Storage& storage);

void writeProfile(Storage& storage, const SaveProfile& profile);

} // namespace vw
