#include "platform/file_storage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/json_file.h"
#include "platform/report.h"

namespace vw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A temporary file is NAME.new- and six random characters.
constexpr std::string_view temporaryMark = ".new-";
constexpr std::string_view randomPart = "XXXXXX";

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

[[noreturn]] void fail(int error = errno) {
    throw std::system_error(error, std::generic_category());
}

/// Some file systems cannot sync a folder, and say so with EINVAL.
void syncHandle(int handle) {
    if (::fsync(handle) != 0 && errno != EINVAL) fail();
}

/// An open file or folder. Every failure throws `std::system_error`.
class Descriptor {
public:
    explicit Descriptor(int handle) : handle_(handle) {
        if (handle_ < 0) fail();
    }
    Descriptor(const fs::path& path, int flags) : Descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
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

    void sync() const { syncHandle(handle_); }

private:
    int handle_;
};

/// A new file beside another, under a name that no entry held, so that no link there is ever written through.
/// It is removed unless it takes the other's place.
class Temporary {
public:
    explicit Temporary(const fs::path& file)
        : name_(file.string() + std::string(temporaryMark) + std::string(randomPart)),
          output_(::mkostemp(name_.data(), O_CLOEXEC)) {}
    ~Temporary() {
        if (!placed_) ::unlink(name_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    void replace(const fs::path& file, std::string_view text) {
        output_.write(text);
        output_.sync();
        if (::rename(name_.c_str(), file.c_str()) != 0) fail();
        placed_ = true;
    }

private:
    std::string name_;
    Descriptor output_;
    bool placed_ = false;
};

/// At every moment the file holds either all of its old text or all of the new.
void replaceFile(const fs::path& file, std::string_view text) {
    Temporary(file).replace(file, text);
}

/// Writes a file that did not exist; false if an entry holds the name. A failure leaves nothing.
bool writeNewFile(const fs::path& file, std::string_view text) {
    const int handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle < 0 && errno == EEXIST) return false;
    const Descriptor output(handle);
    try {
        output.write(text);
        output.sync();
    } catch (const std::system_error&) {
        ::unlink(file.c_str());
        throw;
    }
    return true;
}

/// Puts the damaged entry, or its text, under the free name `spare`; false if an entry took that name
/// meanwhile.
bool linkCopyOrMove(const FileText& damaged, const fs::path& spare) {
    // A second name for the entry itself needs no room on a full disk, and keeps a link rather than its
    // target.
    if (::linkat(AT_FDCWD, damaged.path.c_str(), AT_FDCWD, spare.c_str(), 0) == 0) return true;
    if (errno == EEXIST) return false;
    if (damaged.text) return writeNewFile(spare, *damaged.text);
    // A folder, or an entry on a file system without hard links, moves aside whole.
    if (::renameat2(AT_FDCWD, damaged.path.c_str(), AT_FDCWD, spare.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    fail();
}

/// True unless the name is free; where that cannot be told, it is taken to be held.
bool isHeld(const fs::path& name) {
    struct stat entry {};
    return ::lstat(name.c_str(), &entry) == 0 || errno != ENOENT;
}

std::string faultIn(const FileText& found) {
    return found.text ? "it cannot be read as one JSON object" : found.fault;
}

std::optional<json> objectIn(const FileText& found) {
    return found.text ? parseJsonObject(*found.text) : std::nullopt;
}

} // namespace

FileStorage::FileStorage(fs::path file, std::chrono::milliseconds patience)
    : file_(std::move(file)), folder_(fs::absolute(file_).parent_path()) {
    std::error_code error;
    fs::create_directories(folder_, error);
    folderHandle_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle_ < 0) {
        report("cannot lock " + folder_.string() + ": " + std::strerror(errno));
        return;
    }
    lock(patience);
    if (locked_) removeLeftTemporaries();
}

FileStorage::~FileStorage() {
    if (folderHandle_ >= 0) ::close(folderHandle_);
}

void FileStorage::lock(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (::flock(folderHandle_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // A file system without locks still keeps the profile, only not from a second launch.
        if (errno != EWOULDBLOCK)
            return report("cannot lock " + folder_.string() + ": " + std::strerror(errno));
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(std::exchange(folderHandle_, -1));
            throw ProfileInUse("the game is already running on the profile in " + folder_.string());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    locked_ = true;
}

/// What a store that was killed left behind. Only the holder of the lock may do this, since no store of its
/// own has begun yet.
void FileStorage::removeLeftTemporaries() const {
    const std::string name = file_.filename().string();
    const std::string marks[] = {name + std::string(temporaryMark),
                                 name + ".good" + std::string(temporaryMark)};
    std::error_code error;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string found = entry->path().filename().string();
        for (const std::string& mark : marks) {
            if (found.size() == mark.size() + randomPart.size() && found.starts_with(mark)) {
                ::unlink(entry->path().c_str());
            }
        }
    }
}

fs::path FileStorage::goodCopy() const {
    return withSuffix(file_, ".good");
}

json FileStorage::load() {
    loaded_.reset();
    FileText found = readFileText(file_);
    FileText lastGood = readFileText(goodCopy());
    const auto object = objectIn(found);
    const auto goodObject = objectIn(lastGood);
    // Each damaged entry is set aside before anything is stored over it, a damaged good copy also when the
    // profile itself reads well.
    if (!object && !found.missing) reportAndSetAside(found, faultIn(found));
    if (!goodObject && !lastGood.missing) reportAndSetAside(lastGood, faultIn(lastGood));
    if (object) {
        loaded_ = std::move(found);
        return *object;
    }
    if (found.missing || !goodObject) return json::object();

    report("using the last good copy of " + file_.string());
    store(*goodObject);
    loaded_ = std::move(lastGood);
    return *goodObject;
}

void FileStorage::store(const json& object) {
    std::string text = object.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
    if (text == lastStored_) return;
    retrySettingAside();
    lastStored_.clear();
    fs::path name = file_;
    try {
        fs::create_directories(folder_);
        bool stored = false;
        for (const fs::path& copy : {file_, goodCopy()}) {
            // A damaged entry that could not be set aside is never stored over; the other copy keeps the
            // progress until a later launch sets it aside.
            if (holdsUnkept(copy)) continue;
            name = copy;
            replaceFile(copy, text);
            stored = true;
        }
        if (!stored)
            return report("cannot store " + file_.string() + ": neither damaged copy could be set aside");
        syncFolder();
        lastStored_ = std::move(text);
        loaded_.reset();
    } catch (const std::system_error& failure) {
        report("cannot store " + name.string() + ": " + failure.code().message());
    }
}

void FileStorage::keepDamagedCopy(std::string_view reason) {
    if (std::optional<FileText> damaged = std::exchange(loaded_, std::nullopt))
        return reportAndSetAside(*damaged, reason);
    report(file_.string() + " is damaged: " + std::string(reason));
    lastStored_.clear();
}

void FileStorage::reportAndSetAside(const FileText& damaged, std::string_view reason) {
    report(damaged.path.string() + " is damaged: " + std::string(reason));
    lastStored_.clear();
    if (!trySetAside(damaged)) toRetry_.push_back(damaged);
}

/// Says where the entry is kept, or why it could not be.
bool FileStorage::trySetAside(const FileText& damaged) const {
    try {
        if (const auto kept = damagedNameHolding(damaged.path)) {
            report("it is already kept as " + kept->string());
        } else {
            report("it is kept as " + placeUnderFreeDamagedName(damaged).string());
        }
        return true;
    } catch (const std::system_error& failure) {
        report("cannot keep a copy of " + damaged.path.string() + ": " + failure.code().message());
        return false;
    }
}

/// The NAME.damaged-N that is a second name of the very entry (same device and inode), as a launch on a full
/// disk leaves it, which set the entry aside and then could not store over it.
std::optional<fs::path> FileStorage::damagedNameHolding(const fs::path& entry) const {
    struct stat held {};
    if (::lstat(entry.c_str(), &held) != 0 || S_ISDIR(held.st_mode) || held.st_nlink < 2) return std::nullopt;
    const std::string mark = file_.filename().string() + ".damaged-";
    std::error_code error;
    for (fs::directory_iterator name(folder_, error), end; !error && name != end; name.increment(error)) {
        struct stat kept {};
        if (name->path().filename().string().starts_with(mark) && ::lstat(name->path().c_str(), &kept) == 0 &&
            kept.st_dev == held.st_dev && kept.st_ino == held.st_ino) {
            return name->path();
        }
    }
    return std::nullopt;
}

/// Links, copies or moves the entry to the first NAME.damaged-N that no entry holds, and returns that name.
fs::path FileStorage::placeUnderFreeDamagedName(const FileText& damaged) const {
    for (int number = 1; number <= 10'000; ++number) {
        const fs::path spare = withSuffix(file_, ".damaged-" + std::to_string(number));
        if (isHeld(spare)) continue;
        if (linkCopyOrMove(damaged, spare)) {
            syncFolder();
            return spare;
        }
    }
    fail(EEXIST);
}

/// Each damaged entry is tried once more at the next store. One that still cannot be set aside stays where it
/// is, and is forgotten once its name is free.
void FileStorage::retrySettingAside() {
    for (FileText& damaged : std::exchange(toRetry_, {})) {
        if (trySetAside(damaged)) continue;
        if (isHeld(damaged.path)) {
            report(damaged.path.string() + " stays as it is until a later launch can set it aside");
        }
        unkept_.push_back(std::move(damaged));
    }
    std::erase_if(unkept_, [](const FileText& damaged) { return !isHeld(damaged.path); });
}

bool FileStorage::holdsUnkept(const fs::path& name) const {
    return std::ranges::any_of(unkept_, [&](const FileText& damaged) { return damaged.path == name; });
}

void FileStorage::syncFolder() const {
    if (folderHandle_ >= 0) return syncHandle(folderHandle_);
    Descriptor(folder_, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace vw
