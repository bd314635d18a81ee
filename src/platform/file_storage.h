#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json_file.h"
#include "platform/storage.h"

namespace vw {

/// Another launch holds the folder of the profile.
class ProfileInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The user's folder for the data of programs: an absolute $XDG_DATA_HOME, else $HOME/.local/share, where
/// $HOME is absolute. Without one, it says that progress will not be kept, and there is none.
std::optional<std::filesystem::path> userDataFolder(const char* dataHome, const char* home);

/// Storage in two copies, NAME and NAME.good, each only ever replaced whole, so that a crash or a full disk
/// loses nothing and either copy can stand in for the other. NAME.damaged-1 and so on are the damaged entries
/// that were set aside. Nothing is ever written through a link, nor anywhere but in the folder that was
/// opened, even once that folder has been moved or deleted, and no damaged entry is stored over before it is
/// set aside. New files are private to the user (0600).
///
/// Where the folder cannot be used, or a copy may not be read for want of rights, it says once that progress
/// will not be kept, touches nothing, and every store is left undone.
///
/// The object locks the folder for as long as it lives, so that two launches never share a profile.
class FileStorage final : public Storage {
public:
    /// Makes the folder if need be. Throws `ProfileInUse` if another launch still holds the folder after
    /// `patience`, which lets a launch that is closing finish.
    explicit FileStorage(const std::filesystem::path& file,
                         std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    using Storage::load;
    nlohmann::json load(const Judge& judge) override;
    void store(const nlohmann::json& object) override;

private:
    enum Copy { latest, good };

    void openFolder();
    void lock(std::chrono::milliseconds patience);
    void stopKeeping(const std::string& reason);
    void removeLeftTemporaries() const;
    std::string shown(const std::filesystem::path& name) const;
    void setAsidePassedOver(const std::array<FileText, 2>& found, const std::array<std::string, 2>& faults,
                            bool standsIn);
    void sayOnce(Copy copy, const std::string& fault);
    void setAside(const FileText& damaged, const std::string& fault, const std::string& outcome);
    std::filesystem::path keep(const FileText& damaged) const;
    std::optional<std::filesystem::path> damagedNameHolding(const std::filesystem::path& entry) const;
    std::filesystem::path placeUnderFreeDamagedName(const FileText& damaged) const;
    void retrySettingAside();
    bool holdsUnkept(const std::filesystem::path& name) const;
    void syncFolder() const;

    std::filesystem::path folder_;
    std::array<std::filesystem::path, 2> names_; ///< Of each `Copy`, in the folder.
    int folderHandle_ = -1; ///< Open, and locked where the file system allows, for the object's life.
    bool readable_ = false; ///< The folder may be listed, synced and locked.
    bool keeps_ = true;     ///< Progress is still written to the folder.
    std::string lastStored_;
    /// The last failure said of each copy, which is not said again until that copy has been stored.
    std::array<std::string, 2> said_;
    /// Damaged entries whose setting aside failed once; the next store tries each once more.
    std::vector<FileText> toRetry_;
    /// Damaged entries whose setting aside failed twice. While one is still at its name, stores go only to
    /// the other name, and the next launch finds it again.
    std::vector<FileText> unkept_;
};

} // namespace vw
