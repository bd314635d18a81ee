#include "platform/file_storage.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/report.h"

namespace vw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A temporary file is NAME.new- and six random letters or digits.
constexpr std::string_view temporaryMark = ".new-";
constexpr std::size_t randomLength = 6;
constexpr int spareNames = 10'000;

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

/// An open file. Every failure throws `std::system_error`.
class Descriptor {
public:
    explicit Descriptor(int handle) : handle_(handle) {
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

    void sync() const { syncHandle(handle_); }

private:
    int handle_;
};

/// Creates a file in the folder that no entry held, so that nothing is ever written through a link.
int createFile(int folder, const fs::path& name) {
    return ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

std::string randomPart() {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string part;
    for (std::size_t count = 0; count < randomLength; ++count) part += letters[pick(source)];
    return part;
}

/// A new file beside another, which is removed unless it takes the other's place.
class Temporary {
public:
    Temporary(int folder, const fs::path& file) : folder_(folder), output_(create(file)) {}
    ~Temporary() {
        if (!placed_) ::unlinkat(folder_, name_.c_str(), 0);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    void replace(const fs::path& file, std::string_view text) {
        output_.write(text);
        output_.sync();
        if (::renameat(folder_, name_.c_str(), folder_, file.c_str()) != 0) fail();
        placed_ = true;
    }

private:
    int create(const fs::path& file) {
        for (int tries = 1;; ++tries) {
            name_ = file.string() + std::string(temporaryMark) + randomPart();
            const int handle = createFile(folder_, name_);
            if (handle >= 0 || errno != EEXIST || tries == 100) return handle;
        }
    }

    int folder_;
    std::string name_;
    Descriptor output_;
    bool placed_ = false;
};

/// Writes a file that did not exist; false if an entry holds the name. A failure leaves nothing.
bool writeNewFile(int folder, const fs::path& file, std::string_view text) {
    const int handle = createFile(folder, file);
    if (handle < 0 && errno == EEXIST) return false;
    const Descriptor output(handle);
    try {
        output.write(text);
        output.sync();
    } catch (const std::system_error&) {
        ::unlinkat(folder, file.c_str(), 0);
        throw;
    }
    return true;
}

/// Puts the damaged entry, or its text, under the free name `spare`; false if an entry took that name
/// meanwhile.
bool linkCopyOrMove(int folder, const FileText& damaged, const fs::path& spare) {
    // A second name for the entry itself needs no room on a full disk, and keeps a link rather than its
    // target.
    if (::linkat(folder, damaged.path.c_str(), folder, spare.c_str(), 0) == 0) return true;
    if (errno == EEXIST) return false;
    if (damaged.text) return writeNewFile(folder, spare, *damaged.text);
    // A folder, or an entry on a file system without hard links, moves aside whole.
    if (::renameat2(folder, damaged.path.c_str(), folder, spare.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    fail();
}

/// Whether an entry holds the name; a failure to tell throws.
bool isHeld(int folder, const fs::path& name) {
    struct stat entry {};
    if (::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT) fail();
    return false;
}

/// Where it cannot be told, the name is taken to be held.
bool mayBeHeld(int folder, const fs::path& name) {
    try {
        return isHeld(folder, name);
    } catch (const std::system_error&) {
        return true;
    }
}

/// The names in the open folder, or none where it may not be listed.
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return names;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

std::string userName(uid_t user) {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(user, &entry, buffer, sizeof buffer, &found) == 0 && found) return found->pw_name;
    return "user " + std::to_string(user);
}

/// Makes each missing folder of the path, private to the user. A failure shows when the folder is opened.
void makeFolders(const fs::path& folder) {
    // Only the beginning of a path too long to open could be made.
    if (folder.native().size() >= PATH_MAX) return;
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        ::mkdir(made.c_str(), 0700);
    }
}

/// Why the next launch would refuse the text of the object, or nothing.
std::string refusalOf(const json& object, const std::string& text) {
    if (!object.is_object()) return "it is no JSON object";
    if (text.size() > largestJsonFile) return "it would be larger than 64 MiB";
    if (!nestsWithinLimit(object)) return "it is nested too deep";
    return {};
}

/// What the reader made of one copy: an object unless it could not be read as one, and its fault, if any.
struct Judged {
    std::optional<json> object;
    std::string fault;
    bool mendable = false;

    bool serves() const { return object && fault.empty(); }
    bool mends() const { return object && mendable; }
};

Judged judgeCopy(const FileText& entry, const Storage::Judge& judge) {
    if (entry.missing || entry.forbidden) return {};
    Judged judged{.object = entry.text ? parseJsonObject(*entry.text) : std::nullopt};
    if (!judged.object) {
        judged.fault = entry.text ? "it cannot be read as one JSON object" : entry.fault;
        return judged;
    }
    Storage::Verdict verdict = judge(*judged.object);
    judged.fault = std::move(verdict.fault);
    judged.mendable = verdict.mendable;
    return judged;
}

/// The copy that serves, else the first that a repair can keep whole, else the first that reads, for the
/// caller to repair; -1 for none. The latest comes first in each.
int chosenOf(const std::array<Judged, 2>& judged) {
    for (const auto wanted : {&Judged::serves, &Judged::mends}) {
        for (int copy = 0; copy < 2; ++copy) {
            if ((judged[copy].*wanted)()) return copy;
        }
    }
    for (int copy = 0; copy < 2; ++copy) {
        if (judged[copy].object) return copy;
    }
    return -1;
}

} // namespace

std::optional<fs::path> userDataFolder(const char* dataHome, const char* home) {
    // Relative paths are to be ignored, for they would name a different folder from each working folder.
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    if (absolute(dataHome)) return fs::path(dataHome);
    if (absolute(home)) return fs::path(home) / ".local" / "share";
    report(
        std::string("progress will not be kept, for ") +
        (home && *home ? "HOME is " + std::string(home) + ", which is no absolute path" : "HOME is not set"));
    return std::nullopt;
}

FileStorage::FileStorage(const fs::path& file, std::chrono::milliseconds patience)
    : folder_(fs::absolute(file).parent_path()), names_{file.filename(),
                                                        withSuffix(file.filename(), ".good")} {
    openFolder();
    if (readable_) lock(patience);
}

FileStorage::~FileStorage() {
    if (folderHandle_ >= 0) ::close(folderHandle_);
}

void FileStorage::openFolder() {
    makeFolders(folder_);
    folderHandle_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    readable_ = folderHandle_ >= 0;
    // A folder that may be written but not read still holds the profile, only unlocked.
    if (!readable_ && errno == EACCES)
        folderHandle_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle_ < 0) {
        const int error = errno;
        return stopKeeping(folder_.string() + " cannot hold it: " + std::strerror(error));
    }
    if (::faccessat(folderHandle_, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return stopKeeping(folder_.string() + " may not be written: " + std::strerror(error));
    }
    if (!readable_)
        report(folder_.string() + " may not be read, so it cannot be locked against a second launch");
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
    if (keeps_) removeLeftTemporaries();
}

void FileStorage::stopKeeping(const std::string& reason) {
    if (std::exchange(keeps_, false)) report("progress will not be kept, for " + reason);
}

/// What a store that was killed left behind. Only the holder of the lock may do this, since no store of its
/// own has begun yet.
void FileStorage::removeLeftTemporaries() const {
    for (const std::string& found : namesIn(folderHandle_)) {
        for (const fs::path& name : names_) {
            const std::string mark = name.string() + std::string(temporaryMark);
            if (found.size() == mark.size() + randomLength && found.starts_with(mark))
                ::unlinkat(folderHandle_, found.c_str(), 0);
        }
    }
}

std::string FileStorage::shown(const fs::path& name) const {
    return (folder_ / name).string();
}

json FileStorage::load(const Judge& judge) {
    if (folderHandle_ < 0) return json::object();
    const std::array<FileText, 2> found{readFileText(folderHandle_, names_[latest]),
                                        readFileText(folderHandle_, names_[good])};
    // A copy that may not be read is another user's, no damage: it stays as it is, and so does the other.
    for (const FileText& copy : found) {
        if (copy.forbidden) {
            stopKeeping(shown(copy.path) + " belongs to " + userName(copy.owner) + " and may not be read");
            break;
        }
    }
    const std::array<Judged, 2> judged{judgeCopy(found[latest], judge), judgeCopy(found[good], judge)};
    const int chosen = chosenOf(judged);
    if (keeps_) {
        const bool standsIn = chosen == good && judged[good].serves();
        setAsidePassedOver(found, {judged[latest].fault, judged[good].fault}, standsIn);
        if (standsIn) store(*judged[good].object);
    }
    return chosen < 0 ? json::object() : *judged[chosen].object;
}

/// Each entry that is passed over for a fault is set aside before anything is stored over it, a damaged good
/// copy also when the latest serves. The two copies mostly hold the same text, which is kept once.
void FileStorage::setAsidePassedOver(const std::array<FileText, 2>& found,
                                     const std::array<std::string, 2>& faults, bool standsIn) {
    for (const Copy copy : {latest, good}) {
        const bool sameText = copy == good && !faults[latest].empty() && found[good].text &&
                              found[good].text == found[latest].text;
        if (!faults[copy].empty() && !sameText)
            setAside(found[copy], faults[copy],
                     copy == latest && standsIn ? ", using the last good copy" : "");
    }
    if (standsIn && faults[latest].empty())
        report("using the last good copy of " + shown(names_[latest]) + ", which is missing");
}

void FileStorage::store(const json& object) {
    if (!keeps_) return;
    std::string text = object.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
    // Indents can take more room than the values, and a large profile is better kept without them.
    if (text.size() > largestJsonFile)
        text = object.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
    if (const std::string refusal = refusalOf(object, text); !refusal.empty())
        return sayOnce(latest, "not storing " + shown(names_[latest]) +
                                   ", for the next launch would refuse it: " + refusal);
    if (text == lastStored_) return;
    retrySettingAside();
    lastStored_.clear();

    bool whole = true;
    bool storedAny = false;
    for (const Copy copy : {latest, good}) {
        // A damaged entry that could not be set aside is never stored over; the other copy keeps the
        // progress until a later launch sets it aside.
        if (holdsUnkept(names_[copy])) continue;
        try {
            Temporary(folderHandle_, names_[copy]).replace(names_[copy], text);
            said_[copy].clear();
            storedAny = true;
        } catch (const std::system_error& failure) {
            whole = false;
            struct stat folder {};
            if (::fstat(folderHandle_, &folder) == 0 && folder.st_nlink == 0)
                return stopKeeping("its folder " + folder_.string() + " was deleted");
            sayOnce(copy, "cannot store " + shown(names_[copy]) + ": " + failure.code().message());
        }
    }
    if (!storedAny && whole)
        return sayOnce(latest,
                       "cannot store " + shown(names_[latest]) + ": neither damaged copy could be set aside");
    try {
        syncFolder();
    } catch (const std::system_error& failure) {
        return sayOnce(latest, "cannot store " + shown(names_[latest]) + ": " + failure.code().message());
    }
    if (whole) lastStored_ = std::move(text);
}

void FileStorage::sayOnce(Copy copy, const std::string& fault) {
    if (std::exchange(said_[copy], fault) != fault) report(fault);
}

/// Says in one line what is wrong with the entry, and where it is kept or why it could not be.
void FileStorage::setAside(const FileText& damaged, const std::string& fault, const std::string& outcome) {
    lastStored_.clear();
    const std::string line = shown(damaged.path) + " is damaged: " + fault + "; ";
    try {
        report(line + "it is kept as " + shown(keep(damaged)) + outcome);
    } catch (const std::runtime_error& failure) {
        report(line + "cannot keep a copy of it: " + failure.what() + outcome);
        toRetry_.push_back(damaged);
    }
}

/// The name under which the entry is kept; throws if it cannot be kept.
fs::path FileStorage::keep(const FileText& damaged) const {
    if (const auto kept = damagedNameHolding(damaged.path)) return *kept;
    return placeUnderFreeDamagedName(damaged);
}

/// The NAME.damaged-N that is a second name of the very entry (same device and inode), as a launch on a full
/// disk leaves it, which set the entry aside and then could not store over it.
std::optional<fs::path> FileStorage::damagedNameHolding(const fs::path& entry) const {
    struct stat held {};
    if (::fstatat(folderHandle_, entry.c_str(), &held, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(held.st_mode) ||
        held.st_nlink < 2) {
        return std::nullopt;
    }
    const std::string mark = names_[latest].string() + ".damaged-";
    for (const std::string& name : namesIn(folderHandle_)) {
        struct stat kept {};
        if (name.starts_with(mark) &&
            ::fstatat(folderHandle_, name.c_str(), &kept, AT_SYMLINK_NOFOLLOW) == 0 &&
            kept.st_dev == held.st_dev && kept.st_ino == held.st_ino) {
            return name;
        }
    }
    return std::nullopt;
}

/// Links, copies or moves the entry to the first NAME.damaged-N that no entry holds, and returns that name.
fs::path FileStorage::placeUnderFreeDamagedName(const FileText& damaged) const {
    for (int number = 1; number <= spareNames; ++number) {
        const fs::path spare = withSuffix(names_[latest], ".damaged-" + std::to_string(number));
        if (isHeld(folderHandle_, spare)) continue;
        if (linkCopyOrMove(folderHandle_, damaged, spare)) {
            syncFolder();
            return spare;
        }
    }
    throw std::runtime_error("every name up to " + shown(names_[latest]) + ".damaged-" +
                             std::to_string(spareNames) + " is taken");
}

/// Each damaged entry is tried once more at the next store. One that still cannot be set aside stays where it
/// is, and is forgotten once its name is free.
void FileStorage::retrySettingAside() {
    for (FileText& damaged : std::exchange(toRetry_, {})) {
        try {
            report(shown(damaged.path) + " is kept as " + shown(keep(damaged)));
            continue;
        } catch (const std::runtime_error& failure) {
            report("cannot keep a copy of " + shown(damaged.path) + ": " + failure.what() +
                   (mayBeHeld(folderHandle_, damaged.path)
                        ? ", so it stays as it is until a later launch can set it aside"
                        : ""));
        }
        unkept_.push_back(std::move(damaged));
    }
    std::erase_if(unkept_, [&](const FileText& damaged) { return !mayBeHeld(folderHandle_, damaged.path); });
}

bool FileStorage::holdsUnkept(const fs::path& name) const {
    return std::ranges::any_of(unkept_, [&](const FileText& damaged) { return damaged.path == name; });
}

/// A folder that may not be read cannot be synced either.
void FileStorage::syncFolder() const {
    if (readable_) syncHandle(folderHandle_);
}

} // namespace vw
