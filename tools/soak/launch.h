#pragma once

#include <map>
#include <string>

#include "playtest/monkey.h"
#include "playtest/pilot.h"
#include "soak/watchdog.h"

namespace vw {

/// What has been played, to show that a soak went everywhere.
struct Tally {
    std::int64_t frames = 0;
    std::int64_t monkeyFrames = 0;
    int launches = 0;
    int mostClips = 0;
    std::map<std::string_view, std::int64_t> framesByPlace; ///< By screen, and in battle by kind of stage.
};

/// One launch of the game under the watchdog, played in turns by the monkey and the pilot.
class Launch {
public:
    Launch(SessionOptions options, const std::shared_ptr<MemoryStorage>& storage, Tally& tally);

    void playMonkey(int frames, bool withPilot);
    /// Stops early, now and then, where something begins or ends: input does most harm there.
    void playPilot(int frames);
    /// Plays by touch to the next screen or stage. Throws `std::runtime_error` if there is no way there.
    void makeProgress();
    /// Holds one finger down in a squad wave, and throws unless the ship comes toward it and fires.
    void tryControls();
    /// Lets the game run untouched.
    void wait(int frames);

    Session& session() { return session_; }
    const Game& game() const { return session_.game(); }

private:
    template <typename Events>
    void send(const Events& events);
    void step();
    void stepPilot(int framesPerMenuTap);

    Session session_;
    Watchdog watchdog_;
    Tally& tally_;
    Random random_;
    Monkey monkey_;
    Pilot pilot_;
};

} // namespace vw
