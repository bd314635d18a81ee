#include "platform/file_storage.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "platform/json_file.h"
#include "platform/report.h"

namespace vw {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(fs::path file, const std::string& suffix) {
    return file += suffix;
}

/// An open file or folder. Every failure throws `std::system_error`.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : handle_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (handle_ < 0) fail();
    }
    ~Descriptor() { ::close(handle_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = ::write(handle_, text.data(), text.size());
            if (written < 0 && errno != EINTR) fail();
            if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// Some file systems cannot sync a folder, and say so with EINVAL.
    void sync() const {
        if (::fsync(handle_) != 0 && errno != EINVAL) fail();
    }

private:
    [[noreturn]] static void fail() { throw std::system_error(errno, std::generic_category()); }

    int handle_;
};

/// At every moment the file holds either all of its old text or all of the new.
void replaceFile(const fs::path& file, std::string_view text) {
    const fs::path temporary = withSuffix(file, ".new");
    const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    output.write(text);
    output.sync();
    fs::rename(temporary, file);
}

} // namespace

nlohmann::json FileStorage::load() {
    std::error_code error;
    if (!fs::exists(file_, error)) return nlohmann::json::object();
    if (auto object = readJsonObject(file_)) return *object;

    keepDamagedCopy("it cannot be read as one JSON object");
    const auto lastGood = readJsonObject(withSuffix(file_, ".good"));
    if (!lastGood) return nlohmann::json::object();
    report("using the last good copy of " + file_.string());
    store(*lastGood);
    return *lastGood;
}

void FileStorage::store(const nlohmann::json& object) {
    std::string text = object.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (text == lastStored_) return;
    try {
        const fs::path folder = fs::absolute(file_).parent_path();
        fs::create_directories(folder);
        if (mustSetAside_) setAside();
        lastStored_.clear();
        replaceFile(file_, text);
        replaceFile(withSuffix(file_, ".good"), text);
        Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
        lastStored_ = std::move(text);
    } catch (const std::system_error& failure) {
        report("cannot store " + file_.string() + ": " + failure.code().message());
    }
}

void FileStorage::keepDamagedCopy(std::string_view reason) {
    report(file_.string() + " is damaged: " + std::string(reason));
    lastStored_.clear();
    mustSetAside_ = true;
    try {
        setAside();
    } catch (const std::system_error& failure) {
        report("cannot keep a copy of it: " + failure.code().message());
    }
}

void FileStorage::setAside() {
    if (fs::exists(file_)) {
        fs::path copy;
        for (int number = 1; copy.empty() || fs::exists(copy); ++number) {
            copy = withSuffix(file_, ".damaged-" + std::to_string(number));
        }
        fs::copy_file(file_, copy);
        Descriptor(copy, O_RDONLY).sync();
        report("it is kept as " + copy.string());
    }
    mustSetAside_ = false;
}

} // namespace vw
