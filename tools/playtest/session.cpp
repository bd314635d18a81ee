/*
 * Plays the game without a window: input and frames are fed by hand, and sounds are noted as they
 * start. Events pass through the input_ queue, then the advertisements, and what they do not
 * swallow reaches the game. A step lets the pilot act, delivers what is queued, runs one frame and
 * then notes the sounds.
 */
#include "playtest/session.h"

#include <algorithm>
#include <iostream>

#include "core/app.h"
#include "core/house_campaign.h"
#include "platform/memory_storage.h"
#include "platform/sdl/camera.h"

namespace vw {
namespace {

/// Far from the identities that scripts give their own fingers.
constexpr int tappingFinger = 1000;

} // namespace

// The services given to game_ are built from library_, audio_, storage_, ads_ and browser_, so
// those must stay declared before it.
Session::Session(const SessionOptions& options)
    : library_(loadLibrary(options.dataFolder / "pictures")), audio_(options.dataFolder / "sounds"),
      storage_(options.storage ? options.storage : std::make_shared<MemoryStorage>()),
      ads_(library_, houseCampaign), game_{Services{library_, audio_, *storage_, ads_, browser_,
                                                    options.settings},
                                           options.switches, options.seed},
      monkey_(~options.seed) {
    startUp(game_);
    noteSounds();
}

Session::~Session() {
    shutDown(game_);
}

void Session::send(const InputEvent& event) {
    input_.push(event);
    deliverInput();
    noteSounds();
}

void Session::tap(Point at) {
    send(TouchEvent{TouchPhase::begin, tappingFinger, at});
    send(TouchEvent{TouchPhase::end, tappingFinger, at});
}

void Session::setPilot(bool on) {
    if (on && !pilot_) pilot_.emplace();
    if (on || !pilot_) return;
    // Lifted before the pilot goes, or the game would still hold its finger down.
    for (const TouchEvent& touch : pilot_->letGo()) send(touch);
    pilot_.reset();
}

void Session::runMonkey(int frames) {
    const bool piloted = pilot_.has_value();
    setPilot(false);
    for (; frames > 0; --frames) {
        for (const InputEvent& event : monkey_.act(game_)) send(event);
        step();
    }
    for (const InputEvent& event : monkey_.letGo()) send(event);
    // A pilot that was on comes back as a new one, with its course and frame count at their
    // defaults.
    setPilot(piloted);
}

void Session::deliverInput() {
    for (const InputEvent& event : input_.take()) {
        if (!ads_.swallows(event)) handleInput(game_, event);
    }
}

void Session::step() {
    if (pilot_) {
        for (const TouchEvent& touch : pilot_->act(game_)) send(touch);
    }
    input_.repeatKeys();
    deliverInput();
    runFrame(game_);
    noteSounds();
    ++frame_;
}

void Session::shoot(const std::filesystem::path& file) {
    if (!camera_) camera_ = std::make_unique<Camera>(library_);
    savePng(camera_->shoot({&game_.display, &ads_.display()}), file);
}

void Session::noteSounds() {
    for (const RecordingAudio::Playing& playing : audio_.started) {
        if (std::ranges::count(sounds_, playing.sound) == 0) sounds_.push_back(playing.sound);
    }
    // Left in place, a noted sound would be listed again after forgetSounds.
    audio_.started.clear();
}

void runScript(std::istream& script, const std::function<std::string(const std::string&)>& run) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            // Flushed so that the output of this line is out before the next one runs.
            std::cout << run(line) << std::flush;
        } catch (const std::exception& failure) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + line + ": " + failure.what());
        }
    }
}

} // namespace vw
