#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vw {

/// Silences stderr while it lives. The system's libraries print a screenful as they look for a device that is
/// not there, and the player needs one clear line.
class MutedStderr {
public:
    MutedStderr() : saved_(dup(STDERR_FILENO)) { replaceStderr(open("/dev/null", O_WRONLY)); }
    ~MutedStderr() { replaceStderr(saved_); }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    static void replaceStderr(int descriptor) {
        dup2(descriptor, STDERR_FILENO);
        close(descriptor);
    }

    int saved_;
};

} // namespace vw
