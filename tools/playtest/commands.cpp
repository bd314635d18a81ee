// The script language: one function for each command.

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/batches.h"
#include "platform/display.h"
#include "playtest/buttons.h"
#include "playtest/session.h"
#include "playtest/state_report.h"
#include "playtest/words.h"

namespace vw {
namespace {

/// A line that is being run.
struct Call {
    Session& session;
    // Each command takes its arguments from the front, and Session::run objects to what is left
    // over.
    Words words;
    // Stays empty for a command that reports nothing.
    std::string output;
};

Point readPoint(Words& words) {
    const auto x = parseNumber<double>(words.next());
    return {x, parseNumber<double>(words.next())};
}

void wait(Call& call) {
    for (int left = call.words.count(); left > 0; --left) call.session.step();
}

// Steps the game until a field of the state has the wanted value, and throws if the given number
// of frames was not enough.
void until(Call& call) {
    const std::string field(call.words.next());
    const std::string word(call.words.next());
    // The word is read as JSON first, so that 3 or true is compared as a number or a truth value.
    // A bare word such as menu is not JSON and is compared as a string.
    nlohmann::json wanted = nlohmann::json::parse(word, nullptr, /*allow_exceptions=*/false);
    if (wanted.is_discarded()) wanted = word;

    // The field is tested before each step, so a value that is already there costs no frame. A
    // count of 2 allows two steps and three tests, and the last test throws if it fails.
    for (int left = call.words.count(); stateField(call.session, field) != wanted; --left) {
        if (left == 0)
            throw std::runtime_error(field + " is still " + stateField(call.session, field).dump());
        call.session.step();
    }
}

// One instance for each phase, so that the table of commands can hold it as a plain function.
template <TouchPhase phase>
void touch(Call& call) {
    const int id = parseNumber<int>(call.words.next());
    call.session.send(TouchEvent{phase, id, readPoint(call.words)});
}

void tap(Call& call) {
    call.session.tap(readPoint(call.words));
}

// Taps a button by its kind, where an optional number skips that many of the same kind: "press
// continue 1" taps the second one within reach. The order is that of reachableButtons.
void press(Call& call) {
    const std::string_view kind = call.words.next();
    int skip = call.words.empty() ? 0 : call.words.count();
    std::string others;
    for (const ReachableButton& button : reachableButtons(call.session.game())) {
        // The kind is compared first, so buttons of other kinds do not use up the skip.
        if (button.kind == kind && skip-- == 0) return call.session.tap(button.at);
        // Skipped buttons of the wanted kind are listed too, so the error shows how many there
        // were.
        others += ' ' + std::string(button.kind);
    }
    throw std::runtime_error("no such button is within reach; there are:" +
                             (others.empty() ? " none" : others));
}

void key(Call& call) {
    const Key which = parseChoice<Key>(call.words.next(), {{"back", Key::back},
                                                           {"menu", Key::menu},
                                                           {"w", Key::w},
                                                           {"a", Key::a},
                                                           {"s", Key::s},
                                                           {"d", Key::d},
                                                           {"e", Key::e},
                                                           {"space", Key::space}});
    call.session.send(KeyEvent{which, parseChoice<bool>(call.words.next(), {{"down", true}, {"up", false}})});
}

void focus(Call& call) {
    call.session.send(FocusEvent{parseChoice<bool>(call.words.next(), {{"in", true}, {"out", false}})});
}

void pilot(Call& call) {
    call.session.setPilot(parseChoice<bool>(call.words.next(), {{"on", true}, {"off", false}}));
}

// Set directly in the game's state, not sent as input as the keys and touches are.
void shield(Call& call) {
    call.session.game().shipCannotDie = parseChoice<bool>(call.words.next(), {{"on", true}, {"off", false}});
}

void monkey(Call& call) {
    call.session.runMonkey(call.words.count());
}

void shot(Call& call) {
    call.session.shoot(call.words.next());
}

/// The screen's share that this frame's quads cover, whole, and by sheet and way of drawing as the renderer
/// cuts and sorts them.
void fill(Call& call) {
    // Built from the display as it stands, without a step, so asking does not move the game on.
    Scene scene;
    const Display& display = call.session.game().display;
    collectQuads(display, scene);
    chooseCopies(display.library(), scene);
    // To a thousandth of a screen: 0.12345 becomes 0.123.
    const auto rounded = [](double screens) { return std::round(screens * 1000) / 1000; };
    double whole = 0;
    // Quads that overlap are each counted in full, so the sum can be more than one screen.
    for (const Quad& quad : scene.quads) whole += screensOf(quad);
    nlohmann::json report{{"whole", rounded(whole)}, {"drawn", nlohmann::json::array()}};
    Batches batches;
    for (const Fill& each : fillOf(display.library(), batches.sort(display.library(), scene.quads))) {
        report["drawn"].push_back({{"sheet", each.sheet},
                                   {"as", each.drawn},
                                   {"screens", rounded(each.screens)},
                                   {"faint", rounded(each.faint)}});
    }
    // One line of JSON for each call, so that a reader can take the output line by line.
    call.output = report.dump() + '\n';
}

void state(Call& call) {
    call.output = stateReport(call.session).dump() + '\n';
}

using Command = void (*)(Call&);

// A new command needs a function that takes a Call, and an entry here.
Command commandNamed(std::string_view name) {
    return parseChoice<Command>(name, {
                                          {"wait", wait},
                                          {"until", until},
                                          {"down", touch<TouchPhase::begin>},
                                          {"move", touch<TouchPhase::move>},
                                          {"up", touch<TouchPhase::end>},
                                          {"tap", tap},
                                          {"press", press},
                                          {"key", key},
                                          {"focus", focus},
                                          {"pilot", pilot},
                                          {"shield", shield},
                                          {"monkey", monkey},
                                          {"shot", shot},
                                          {"fill", fill},
                                          {"state", state},
                                      });
}

} // namespace

// Runs one line of a script and returns what it prints. Blank lines and remarks give an empty
// string; a line is a remark if its first word starts with #.
std::string Session::run(std::string_view line) {
    Call call{*this, Words(line)};
    if (call.words.empty()) return {};
    const std::string_view name = call.words.next();
    if (name.starts_with('#')) return {};

    commandNamed(name)(call);
    // Only the command knows how many words it takes, so this can be tested only after it has run.
    // By then the session has changed, and the output is lost to the exception.
    if (!call.words.empty()) throw std::runtime_error("there are too many arguments");
    return call.output;
}

} // namespace vw
