/*
 * Finds the data folder relative to the executable, gives freed heap memory back to the system and
 * passes web addresses on to SDL.
 */
#include "platform/sdl/system.h"

#include <SDL.h>
#include <memory>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/report.h"
#include "platform/settings.h"

namespace vw {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

} // namespace

std::filesystem::path dataFolder() {
    // SDL allocates this string, so `SDL_free` must release it; if it is null, the working
    // directory stands in.
    const SdlText base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path program = base ? base.get() : ".";
    const std::filesystem::path installed = (program / VOIDWAKE_INSTALLED_DATA).lexically_normal();
    std::error_code error;
    // With the error code, a path that cannot be examined counts as no directory instead of
    // throwing.
    return std::filesystem::is_directory(installed, error)
               ? installed
               : (program / VOIDWAKE_BUILT_DATA).lexically_normal();
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
    // Left to itself, glibc learns from the first large block that is freed to keep the later ones.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void SystemBrowser::open(std::string_view address) {
    if (address.empty()) return;
    // SDL needs a terminated string, which a view does not promise.
    const std::string text(address);
    if (!isWebAddress(address))
        return report("not opening " + text + ": it is no http, https or market address");
    if (SDL_OpenURL(text.c_str()) != 0) report("cannot open " + text + ": " + SDL_GetError());
}

} // namespace vw
