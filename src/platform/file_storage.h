#pragma once

#include <filesystem>
#include <string>

#include "platform/storage.h"

namespace vw {

/// Storage in one file that is only ever replaced whole, so that a crash or a full disk loses nothing.
/// Beside NAME lie NAME.good, the last good copy, and NAME.damaged-1 and so on, the files that were set
/// aside. Deleting NAME starts afresh.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path file) : file_(std::move(file)) {}

    nlohmann::json load() override;
    void store(const nlohmann::json& object) override;
    void keepDamagedCopy(std::string_view reason) override;

private:
    void setAside();

    std::filesystem::path file_;
    std::string lastStored_;
    /// The file is damaged and no copy of it is safe yet, so it may not be replaced.
    bool mustSetAside_ = false;
};

} // namespace vw
