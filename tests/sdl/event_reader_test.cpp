/*
 * Pushes events onto SDL's own queue, has EventReader read them as one frame and turns the result
 * into a line of text, so that one comparison checks kinds, finger numbers, places and order. The
 * reader keeps its state between frames, which the focus test relies on.
 */
#include <gmock/gmock.h>
#include <sstream>

#include "platform/sdl/event_reader.h"
#include "platform/sdl/subsystem.h"

namespace vw {
namespace {

struct Describe {
    std::ostream& out;

    void operator()(const TouchEvent& touch) const {
        // Indexed by the phase's number, so the words must stay in the enum's order; so must the
        // key letters below.
        out << std::array{"down", "move", "up"}[static_cast<std::size_t>(touch.phase)] << touch.id << '@'
            << touch.at.x << ',' << touch.at.y << ' ';
    }
    void operator()(const MousePress&) const { out << "press "; }
    void operator()(const KeyEvent& key) const {
        out << (key.down ? '+' : '-') << "BMwasde_"[static_cast<std::size_t>(key.key)] << ' ';
    }
    void operator()(const FocusEvent& focus) const { out << (focus.gained ? "in " : "out "); }
};

SDL_Event mouse(Uint32 type, int x, int y) {
    if (type == SDL_MOUSEMOTION) return {.motion = {.type = type, .x = x, .y = y}};
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event keyDown(SDL_Scancode place, SDL_Keycode caption, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.scancode = place, .sym = caption}}};
}

constexpr SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};

struct EventReaderTest : testing::Test {
    Subsystem events{SDL_INIT_EVENTS, "no events"};
    EventReader reader{EventReader::Mouse::finger};

    std::string frame(std::initializer_list<SDL_Event> arriving = {}) {
        for (SDL_Event event : arriving) SDL_PushEvent(&event);
        std::ostringstream text;
        // The window is 640 wide and the game's screen 320, so x is halved and y kept: (100, 100)
        // reads as (50, 100).
        for (const InputEvent& event : reader.read({640, 480}, {0, 0, 640, 480}))
            std::visit(Describe{text}, event);
        return text.str();
    }
};

TEST_F(EventReaderTest, TheMouseIsOneFingerThatStaysOnTheScreen) {
    // The first motion, with no button down, yields nothing. The drag to (900, -5) would land at
    // (450, -5) and is held to (320, 0).
    const auto drag = {mouse(SDL_MOUSEMOTION, 1, 1), mouse(SDL_MOUSEBUTTONDOWN, 100, 100),
                       mouse(SDL_MOUSEMOTION, 900, -5), mouse(SDL_MOUSEBUTTONUP, 20, 20)};
    EXPECT_EQ(frame(drag), "down1@50,100 move1@320,0 up1@10,20 ");
    reader = EventReader(EventReader::Mouse::pressesOnly);
    EXPECT_EQ(frame(drag), "press ");
}

TEST_F(EventReaderTest, OnlySteeringKeysRepeatAndOnceAFrame) {
    // The key at W's place bears the caption z here and still reads as w: steering keys go by
    // place.
    EXPECT_EQ(frame({keyDown(SDL_SCANCODE_W, SDLK_z), keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)}), "+w +B ");
    EXPECT_EQ(frame({keyDown(SDL_SCANCODE_W, SDLK_z, 1), keyDown(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1)}),
              "+w ");
}

TEST_F(EventReaderTest, LosingTheFocusReleasesEverythingOnce) {
    frame({finger(SDL_FINGERDOWN, 70, 0.5, 0.5), finger(SDL_FINGERDOWN, 9, 0, 0),
           keyDown(SDL_SCANCODE_A, SDLK_a)});
    // The fingers are 2 and 3, the mouse being 1. Each is lifted where it was last seen, and the
    // real lift afterwards adds nothing.
    EXPECT_EQ(frame({finger(SDL_FINGERMOTION, 9, 1, 1), focusLost}),
              "move3@320,480 up2@160,240 up3@320,480 -a out ");
    EXPECT_EQ(frame({finger(SDL_FINGERUP, 9, 1, 1)}), "");
}

} // namespace
} // namespace vw
