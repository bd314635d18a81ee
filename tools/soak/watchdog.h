#pragma once

#include <stdexcept>
#include <vector>

#include "platform/memory_storage.h"
#include "playtest/session.h"

namespace vw {

/// Throws `std::runtime_error` with the text unless the condition holds.
inline void require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

/// Checks what must hold at every moment of a launch, whatever the player does.
class Watchdog {
public:
    /// `storage` is the one that the session stores in.
    Watchdog(const Session& session, const MemoryStorage& storage);

    /// Both throw `std::runtime_error`, saying what is broken.
    void afterInput(const InputEvent& event);
    void afterFrame();

private:
    /// What the Starium balance is held against at the next check.
    struct Books {
        GameStage screen{};
        int starium = 0;
        int crewRank = 0;
        int difMax = 0;
        int findable = 0;  ///< The most that the bonuses in play could give.
        bool paid = false; ///< The run is over, and has had its rewards.
    };

    void checkState();
    void checkHands() const;
    void checkStarium();
    void checkStoredProfile();
    void checkHud();
    Books readBooks() const;

    const Session& session_;
    const Game& game_;
    const MemoryStorage& storage_;
    std::vector<int> fingers_; ///< Those that are down.
    std::vector<Key> keys_;
    Books books_;
    int storesChecked_ = 0;
    int framesWithoutHud_ = 0;
    double hudAlpha_ = 0;
};

} // namespace vw
