/*
 * Reads, replaces and prunes whole files, and condenses bytes into a short name. A failed read
 * gives an empty optional, while failures to write, rename or delete throw.
 */
#include "bake/files.h"

#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

#include <unistd.h>

namespace vw::bake {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream{file, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ostringstream draft;
    // Process and thread are part of the name, so that simultaneous writers of one file do not
    // share a draft. It lies beside its target, which lets the rename swap it in as one step.
    draft << file.string() << '.' << getpid() << '.' << std::this_thread::get_id();
    std::ofstream out{draft.str(), std::ios::binary};
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so the check below also catches errors that show up late, such
    // as a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft.str(), file);
}

void removeStale(const std::filesystem::path& folder, std::string_view extension,
                 const std::set<std::string>& keep) {
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        if (entry.path().extension() == extension && !keep.contains(entry.path().filename().string()))
            std::filesystem::remove(entry);
    }
}

std::string digest(std::string_view bytes) {
    std::ostringstream text;
    // Padding keeps the length fixed when the hash starts with zeros. Another standard library may
    // hash differently.
    text << std::hex << std::setfill('0') << std::setw(16) << std::hash<std::string_view>{}(bytes);
    return text.str();
}

} // namespace vw::bake
