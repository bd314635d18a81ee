#pragma once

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

/// Storage in one file that is only ever replaced whole, so that a crash or a full disk loses nothing.
/// Beside NAME lie NAME.good, the last good copy, and NAME.damaged-1 and so on, the damaged entries that were
/// set aside. Deleting NAME starts afresh. Nothing is ever written through a link, nor anywhere outside the
/// folder, and no damaged entry is stored over before it is set aside. New files are private to the user
/// (0600).
///
/// The object locks the folder for as long as it lives, so that two launches never share a profile.
class FileStorage final : public Storage {
public:
    /// Throws `ProfileInUse` if another launch still holds the folder after `patience`, which lets a launch
    /// that is closing finish.
    explicit FileStorage(std::filesystem::path file,
                         std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    nlohmann::json load() override;
    void store(const nlohmann::json& object) override;
    void keepDamagedCopy(std::string_view reason) override;

private:
    void lock(std::chrono::milliseconds patience);
    void removeLeftTemporaries() const;
    std::filesystem::path goodCopy() const;
    void reportAndSetAside(const FileText& damaged, std::string_view reason);
    bool trySetAside(const FileText& damaged) const;
    std::optional<std::filesystem::path> damagedNameHolding(const std::filesystem::path& entry) const;
    std::filesystem::path placeUnderFreeDamagedName(const FileText& damaged) const;
    void retrySettingAside();
    bool holdsUnkept(const std::filesystem::path& name) const;
    void syncFolder() const;

    std::filesystem::path file_;
    std::filesystem::path folder_;
    int folderHandle_ = -1; ///< Open, and locked where the file system allows, for the object's life.
    bool locked_ = false;
    std::string lastStored_;
    /// What the last `load` returned came from here.
    std::optional<FileText> loaded_;
    /// Damaged entries whose setting aside failed once; the next store tries each once more.
    std::vector<FileText> toRetry_;
    /// Damaged entries whose setting aside failed twice. While one is still at its name, stores go only to
    /// the other name, and the next launch finds it again.
    std::vector<FileText> unkept_;
};

} // namespace vw
