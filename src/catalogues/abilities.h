#pragma once

namespace vw {

/// In the order of the frames of the ability icon.
enum class PlayerAbility { mirrorShield, cannonBoost, galaSwarm, fireSpray, thunderChain };

enum class EnemyAbility { rage, mirror, shields, nuke, ghost };

} // namespace vw
