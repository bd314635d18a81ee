#pragma once

#include <SDL.h>
#include <stdexcept>
#include <string>

namespace vw {

/// Throws what went wrong, with SDL's reason.
[[noreturn]] inline void throwSdlError(const std::string& problem) {
    throw std::runtime_error(problem + ": " + SDL_GetError());
}

/// Keeps a part of SDL running.
class Subsystem {
public:
    Subsystem(Uint32 flag, const std::string& problem) : flag_(flag) {
        if (SDL_InitSubSystem(flag) != 0) throwSdlError(problem);
    }
    ~Subsystem() {
        SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 flag_;
};

} // namespace vw
