// Plays a script as playtest does, from a profile, with one command more: "black LABEL" draws the frame as
// the game's renderer would with every picture at hand, and prints "black LABEL 1" if it is black (black.h),
// else "black LABEL 0". So the bench learns which frames the game's own fades draw black, with none of the
// waiting of a real window.
//
//   bench_fades PROFILE < script

#include <cstdlib>
#include <iostream>

#include "black.h"
#include "platform/file_storage.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/system.h"
#include "playtest/session.h"

namespace vw {
namespace {

bool isBlack(const Image& image) {
    for (int n = 0; n < bench::blackRows; ++n) {
        const Pixel* row =
            &image.pixels[static_cast<std::size_t>(bench::blackRow(n, image.height) * image.width)];
        if (!bench::darkRow(&row->red, image.width)) return false;
    }
    return true;
}

void play(const char* profile) {
    Session session({.dataFolder = dataFolder(), .storage = std::make_shared<FileStorage>(profile)});
    Camera camera(session.game().display.library());
    runScript(std::cin, [&](const std::string& line) {
        if (!line.starts_with("black ")) return session.run(line);
        return line + (isBlack(camera.shoot({&session.game().display})) ? " 1\n" : " 0\n");
    });
}

} // namespace
} // namespace vw

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: bench_fades PROFILE < script\n";
        return 2;
    }
    try {
        vw::play(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "bench_fades: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
