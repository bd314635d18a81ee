/*
 * Gives a test its own folder under the system's temporary directory, with whole-text reads and
 * writes by file name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vw {

/// An empty folder that is deleted with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "voidwake-XXXXXX";
        // mkdtemp replaces the X's in place, so the string holds the real path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // A copy would delete the same folder when it goes.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes with this statement, which flushes the text.
        std::ofstream(path_ / name) << text;
    }

    std::string read(const std::string& name) const {
        std::ostringstream text;
        // A missing file reads as an empty string.
        text << std::ifstream(path_ / name).rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};

} // namespace vw
