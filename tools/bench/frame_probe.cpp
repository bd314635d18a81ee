// Preloaded into the unchanged game, this writes a line to the file $FRAME_LOG for each frame that it shows:
// the time of day and the main thread's processor time so far, both in milliseconds, and the frame's draw
// calls.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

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

} // namespace

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto draw = original<decltype(glDrawElements)>("glDrawElements");
    ++drawCalls;
    draw(mode, count, type, indices);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = original<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow");
    static std::FILE* const log = std::fopen(std::getenv("FRAME_LOG"), "w");
    swap(window);
    std::fprintf(log, "%.3f %.3f %d\n", millisecondsOn(CLOCK_REALTIME),
                 millisecondsOn(CLOCK_THREAD_CPUTIME_ID), drawCalls);
    std::fflush(log);
    drawCalls = 0;
}
