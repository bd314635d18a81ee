/*
 * Plays a script from standard input in one game session. parseOptions turns the arguments into
 * the session's options, and runScript then hands the lines to Session::run. An exception on the
 * way, from a bad option to a failed command, is printed to standard error and makes the exit
 * status a failure.
 */
#include <cstdlib>
#include <iostream>
#include <span>

#include "platform/file_storage.h"
#include "platform/sdl/system.h"
#include "playtest/session.h"
#include "playtest/words.h"

namespace vw {
namespace {

constexpr const char* usage =
    "usage: playtest [--seed N] [--profile FILE] [--settings FILE] [--switch NAME]... < script";

// Gives a pointer to the member, so that parseOptions can set whichever flag was named in a single
// statement.
bool Switches::*switchNamed(std::string_view name) {
    return parseChoice<bool Switches::*>(name, {{"test", &Switches::test},
                                                {"statsTest", &Switches::statsTest},
                                                {"eventTest", &Switches::eventTest},
                                                {"blockSound", &Switches::blockSound},
                                                {"blockGuides", &Switches::blockGuides},
                                                {"dis", &Switches::dis}});
}

SessionOptions parseOptions(std::span<char*> arguments) {
    // Every option has a value, so the arguments must come in pairs; the loop below reads two at a
    // time.
    if (arguments.size() % 2 != 0) throw std::runtime_error(usage);
    SessionOptions options{.dataFolder = dataFolder()};
    // Taken from left to right: a second --seed replaces the first, while each --switch adds to
    // those already set.
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        const std::string_view option = arguments[0];
        const std::string_view value = arguments[1];
        if (option == "--seed") {
            options.seed = parseNumber<std::uint64_t>(value);
        } else if (option == "--profile") {
            options.storage = std::make_shared<FileStorage>(value);
        } else if (option == "--settings") {
            options.settings = loadSettings(value);
        } else if (option == "--switch") {
            options.switches.*switchNamed(value) = true;
        } else {
            throw std::runtime_error(usage);
        }
    }
    return options;
}

} // namespace
} // namespace vw

int main(int argc, char** argv) {
    try {
        // The program's own name is left out. The session is made inside the try, so that its
        // failures are reported too.
        vw::Session session(vw::parseOptions({argv + 1, argv + argc}));
        vw::runScript(std::cin, [&session](const std::string& line) { return session.run(line); });
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
