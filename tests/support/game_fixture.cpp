/*
 * Drives a whole game for the tests: launches it on the fixture's own services, moves it to a
 * stage, feeds it input and steps it frame by frame. Taps aimed at buttons go through liveButtons
 * and pointOn, so they use the button's real shape and its present state.
 */
#include "support/game_fixture.h"

#include "platform/library.h"
#include "screens/screens.h"
#include "screens/taps.h"

namespace vw {
namespace {

// Loaded at the first call and shared by all later launches in the process.
const Library& bakedLibrary() {
    static const Library library = loadLibrary(std::filesystem::path{VOIDWAKE_DATA_DIR} / "pictures");
    return library;
}

} // namespace

Game& GameTest::launch(Switches switches, std::uint64_t seed) {
    // emplace destroys the former game first, so references taken from game() or ship() before a
    // relaunch are dead. The services are fixture members and carry over, storage included.
    startUp(game_.emplace(Services{bakedLibrary(), audio, storage, ads, browser, settings}, switches, seed));
    return game();
}

Game& GameTest::launchInto(GameStage stage, Switches switches, std::uint64_t seed) {
    launch(switches, seed);
    game().gameCache.intro = false;
    game().gameCache.toured = true;
    changeStage(game(), stage);
    return game();
}

Game& GameTest::launchIntoEmptyBattle(Act act, std::uint64_t seed, Switches switches) {
    RunState& run = launchInto(GameStage::battle, switches, seed).run;
    run.gameDif = act;
    run.timeline = Timeline::squadWave;
    run.eventCount = 1;
    run.eventlineNext = run.nextTiny = run.nextMeteor = -1;
    wait(58);
    return game();
}

void GameTest::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) runFrame(game());
}

void GameTest::touch(TouchPhase phase, int finger, Point at) {
    handleInput(game(), TouchEvent{phase, finger, at});
}

void GameTest::tap(Point at) {
    touch(TouchPhase::begin, 0, at);
    touch(TouchPhase::end, 0, at);
}

void GameTest::pressKeyOnce(Key key) {
    handleInput(game(), KeyEvent{key, true});
    handleInput(game(), KeyEvent{key, false});
}

std::vector<ButtonPtr> GameTest::liveButtons(std::string_view kind) {
    // Works on a copy, so the game's own list keeps its buttons.
    std::vector<ButtonPtr> found = game().buttons;
    std::erase_if(found, [&](const ButtonPtr& button) {
        return button->kindName() != kind || !takesTaps(game(), *button);
    });
    return found;
}

bool GameTest::fitsAcross(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.right() <= outer.right();
}

Rect GameTest::onScreen(const Clip& clip, const Rect& local) {
    const Point start = clip.toScreen({local.x, local.y});
    const Point end = clip.toScreen({local.right(), local.bottom()});
    return {start.x, start.y, end.x - start.x, end.y - start.y};
}

Rect GameTest::bodyOnScreen(const Clip& clip) {
    // currentFrame counts from 1, the frames vector from 0.
    return onScreen(clip,
                    clip.clipClass()->frames.at(static_cast<std::size_t>(clip.currentFrame() - 1)).bounds);
}

Point GameTest::pointOn(const TapButton& button) {
    const Rect box = button.clip->screenBounds();
    // Tries the middle, then points further out along both axes. In a box of 100 by 40, a reach of
    // 0.2 means 8 up or down and 20 sideways; 0.45 stays just inside the edge at 0.5.
    for (const double reach : {0.0, 0.2, 0.45}) {
        for (const Point way : {Point{0, -1}, Point{0, 1}, Point{-1, 0}, Point{1, 0}}) {
            const Point at = box.centre() + Point{way.x * box.width, way.y * box.height} * reach;
            if (button.clip->hitsPoint(at)) return at;
        }
    }
    ADD_FAILURE() << "the button " << button.kindName() << " has no shape to tap";
    return box.centre();
}

void GameTest::press(std::string_view kind, std::size_t nth) {
    const std::vector<ButtonPtr> buttons = liveButtons(kind);
    // Leaves only this function on failure, before the index is used; the calling test runs on.
    ASSERT_LT(nth, buttons.size()) << "no such button: " << kind;
    tap(pointOn(*buttons[nth]));
}

} // namespace vw
