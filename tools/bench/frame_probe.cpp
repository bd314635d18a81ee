// Preloaded into the unchanged game, this writes a line to the file $FRAME_LOG for each frame that it shows:
// the time of day and the main thread's processor time so far, both in milliseconds, and the frame's draw
// calls. With $FRAME_BLACK set, two more: 1 if the frame is black (black.h) and 0 if not, and the
// milliseconds that telling it took, which are the probe's own. Last, the whole process's processor time so
// far, every thread's, in milliseconds.
//
// With $FRAME_SEED set, the game draws that number as its seed, so that it plays the same chance as playtest
// does with that seed. The seed is the game's first draw from a random device; later ones, such as the names
// of the profile's temporary files, are left to chance: a number drawn again and again would give every file
// the same name, and some numbers, 0 among them, would keep the storage drawing letters for ever.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <utility>
#include <vector>

#include "black.h"

namespace {

int drawCalls = 0;

template <typename Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Reads the grid's rows of the frame about to be shown, from the back buffer.
bool isBlack(SDL_Window* window) {
    static const auto read = reinterpret_cast<decltype(glReadPixels)*>(dlsym(RTLD_DEFAULT, "glReadPixels"));
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    static std::vector<std::uint8_t> row;
    row.resize(4 * static_cast<std::size_t>(width));
    for (int n = 0; n < vw::bench::blackRows; ++n) {
        read(0, vw::bench::blackRow(n, height), width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        if (!vw::bench::darkRow(row.data(), width)) return false;
    }
    return true;
}

} // namespace

// std::random_device::_M_getval(), by its linker name: what the game's std::random_device{}() comes to.
extern "C" unsigned int _ZNSt13random_device9_M_getvalEv(void* device) {
    static const char* seed = std::getenv("FRAME_SEED");
    if (seed != nullptr)
        return static_cast<unsigned int>(std::strtoul(std::exchange(seed, nullptr), nullptr, 10));
    static const auto draw = original<unsigned int(void*)>("_ZNSt13random_device9_M_getvalEv");
    return draw(device);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto draw = original<decltype(glDrawElements)>("glDrawElements");
    ++drawCalls;
    draw(mode, count, type, indices);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = original<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    static std::FILE* const log = std::fopen(std::getenv("FRAME_LOG"), "w");
    static const bool tellBlack = std::getenv("FRAME_BLACK") != nullptr;
    int black = -1;
    double telling = 0;
    if (tellBlack) {
        // The swap would wait as long for the renderer's threads to finish the frame, so that is not the
        // probe's.
        static const auto finish = reinterpret_cast<decltype(glFinish)*>(dlsym(RTLD_DEFAULT, "glFinish"));
        finish();
        const double from = millisecondsOn(CLOCK_MONOTONIC);
        black = isBlack(window) ? 1 : 0;
        telling = millisecondsOn(CLOCK_MONOTONIC) - from;
    }
    swap(window);
    std::fprintf(log, "%.3f %.3f %d", millisecondsOn(CLOCK_REALTIME), millisecondsOn(CLOCK_THREAD_CPUTIME_ID),
                 drawCalls);
    if (tellBlack) std::fprintf(log, " %d %.3f", black, telling);
    std::fprintf(log, " %.3f\n", millisecondsOn(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(log);
    drawCalls = 0;
}
