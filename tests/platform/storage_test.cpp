/*
 * Checks how FileStorage keeps a JSON profile in two copies, cache.json and cache.json.good,
 * through damage, full disks, kills, missing rights and rival launches, and then the user data
 * folder, the settings and web addresses. Most cases lay out entries in a ScratchFolder, run a
 * storage on them, and compare the entries left and the text on stderr with what is expected.
 * Limits that hold for a whole process, such as file size or user, are set in a forked child, so
 * later tests run without them. A storage locks its folder while it lives, so one must end before
 * another opens there.
 */
#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <grp.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_storage.h"
#include "platform/json_file.h"
#include "platform/settings.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

/// The names in a folder, in order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    // A directory iterator gives entries in no set order, so without the sort the ElementsAre
    // checks would depend on the file system.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> namesIn(const ScratchFolder& folder) {
    return namesIn(folder.path());
}

/// A user without the rights of root, which pass every check of rights.
constexpr uid_t player = 65534;

/// Lets the player, whom `asPlayer` runs a scenario as, make and replace entries in the folder.
void lendToPlayer(const fs::path& folder) {
    // Only root can give a folder away. When the tests run as another user, the child of `inChild`
    // keeps that user, who owns the folder already.
    if (geteuid() == 0) {
        // A failed ASSERT returns from this helper only, so the calling test is marked as failed
        // but runs on.
        ASSERT_EQ(chown(folder.c_str(), player, player), 0);
    }
}

std::string nameOfUser(uid_t user) {
    const passwd* entry = getpwuid(user);
    // A user id need not have an entry, as is common in containers. Id 1234 without one gives
    // "user 1234", the form the storage's own message is expected to use.
    return entry ? entry->pw_name : "user " + std::to_string(user);
}

struct Child {
    bool fullDisk = false; ///< No file larger than 500 bytes can be written.
    bool asPlayer = false; ///< As the player rather than root, where the tests run as root.
};

/// Runs `scenario` in a child process, which fails if the scenario is false, and returns what it said on
/// stderr.
std::string inChild(const std::function<bool()>& scenario, Child how = {}) {
    // The pipe carries the child's stderr to the parent. The verdict comes back as the exit
    // status: 0 for true, 2 for false, 3 if the change of user failed. A scenario must return its
    // result, as an EXPECT that fails in the child does not mark the parent's test.
    int errors[2];
    if (pipe(errors) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        if (how.fullDisk) {
            const rlimit limit{500, 500};
            setrlimit(RLIMIT_FSIZE, &limit);
            // By default this signal kills a process that writes past the limit. Ignored, it lets
            // the write fail with an error instead, which the storage can then report as it would
            // a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
        }
        // The order matters: groups and group id go first, because after setuid the process no
        // longer has the right to change them. Keeping root's groups could still open files that
        // the player may not read.
        if (how.asPlayer && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(player) != 0 || setuid(player) != 0))
            _exit(3);
        // _exit skips the exit handlers and the destructors of objects copied from the parent, so
        // the child neither runs the remaining tests nor removes the parent's scratch folder.
        _exit(scenario() ? 0 : 2);
    }
    // The parent must close its own write end, or the read loop below would never see the end of
    // the pipe and would hang after the child is gone.
    close(errors[1]);
    std::string said;
    char buffer[4096];
    // All output is read before waitpid. Waiting first could block both sides for good, once a
    // talkative child had filled the pipe and stopped in its write.
    for (ssize_t count; (count = read(errors[0], buffer, sizeof buffer)) > 0;) said.append(buffer, count);
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal fails here as well, since WIFEXITED is then false. What it said
    // is shown with the failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    return said;
}

/// Runs `scenario` in a child process that can write no file larger than 500 bytes, as on a full disk, and
/// returns what it said on stderr.
std::string onFullDisk(const std::function<void()>& scenario) {
    return inChild(
        [&] {
            // Only a crash or a signal can fail the child here, as the scenario returns nothing.
            // Callers judge the outcome by the text returned and by the files left behind.
            scenario();
            return true;
        },
        {.fullDisk = true});
}

/// Every entry under the folder, with the text of each file and the mode of each entry.
std::map<std::string, std::string> contentOf(const fs::path& folder) {
    std::map<std::string, std::string> content;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        struct stat status {};
        // lstat describes a link itself and not its target, so a link swapped for a regular file
        // changes the recorded mode.
        lstat(entry.path().c_str(), &status);
        std::string& held = content[fs::relative(entry.path(), folder).string()];
        held = std::to_string(status.st_mode) + ' ';
        // is_regular_file follows links, hence the second test. Pipes are left unopened too, as
        // opening one without a writer would block.
        if (entry.is_regular_file() && !entry.is_symlink()) {
            std::ifstream file(entry.path());
            // A file that may not be opened adds no text, so only its mode is compared. Both
            // snapshots of a test are taken by the same user, which keeps them comparable.
            held.append(std::istreambuf_iterator<char>(file), {});
        }
    }
    return content;
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search goes on one character after each match, so overlapping matches count: "aa" is
    // found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Each test gets a fixture of its own and with it a fresh folder, so the numbers of the damaged-N
// names start at 1 in every test.
struct StorageTest : testing::Test {
    ScratchFolder folder;
    const json profile{{"starium", 7}};

    // Used as `open().store(...)`, the storage is a temporary that ends with the statement and
    // gives up its lock, so the next `open()` in the same test is a new launch.
    FileStorage open() const { return FileStorage(folder / "cache.json"); }
};

// Each round damages only the latest copy. The load must return the profile from the good copy and
// also write it back, so the next round starts from two whole copies. The four damages end up in
// damaged-1 to damaged-4, in the order they were made.
TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastStoreComesBack) {
    EXPECT_EQ(open().load(), json::object());
    open().store(profile);

    // This text is well-formed JSON, so nothing but its 50,000 levels of nesting can make it fail.
    // A reader that recursed without a bound could exhaust the stack on it.
    const std::string nested = "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    const std::vector<std::string> damages{"{\"starium\": 1", "[1]", "", nested};
    for (const std::string& damage : damages) {
        folder.write("cache.json", damage);
        EXPECT_EQ(open().load(), profile);
        EXPECT_EQ(readJsonObject(folder / "cache.json"), profile);
    }
    for (std::size_t index = 0; index < damages.size(); ++index) {
        EXPECT_EQ(folder.read("cache.json.damaged-" + std::to_string(index + 1)), damages[index]);
    }
}

// The object holds 1,000 characters of padding against a limit of 500 bytes, so the store must
// fail part way. Both old copies have to survive and no temporary file may stay.
TEST_F(StorageTest, AFullDiskLeavesTheOldFileWhole) {
    open().store({{"starium", 7}});
    const auto storeOnFullDisk = [this] {
        const rlimit limit{500, 500};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        open().store({{"padding", std::string(1000, 'x')}});
        _exit(0);
    };
    // EXPECT_EXIT runs the lambda in a child, so the limit and the ignored signal never reach this
    // process. It checks the exit code and looks for the message in the child's stderr.
    EXPECT_EXIT(storeOnFullDisk(), testing::ExitedWithCode(0), "cannot store");
    EXPECT_EQ(readJsonObject(folder / "cache.json"), (json{{"starium", 7}}));
    EXPECT_THAT(namesIn(folder), ElementsAre("cache.json", "cache.json.good")) << "a temporary file was left";
}

TEST_F(StorageTest, AStoreKilledAtAnyPointLeavesAWholeProfile) {
    const auto counted = [](int count) {
        // The padding makes each store write about 20 kB, which gives the kill a real chance to
        // land within a write. A file cut short would no longer parse.
        return json{{"count", count}, {"padding", std::string(20'000, 'x')}};
    };
    open().store(counted(0));
    int reached = 0;
    for (useconds_t round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The loop has no end, so the child never returns into the test code. Only the SIGKILL
            // below stops it.
            for (int count = reached + 1;; ++count) open().store(counted(count));
        }
        // The delay grows from 0 to 4,975 microseconds over the 200 rounds, which moves the kill
        // through the start of the child, its first store and later ones.
        usleep(round * 25);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto found = readJsonObject(folder / "cache.json");
        ASSERT_TRUE(found);
        // The count may stay the same, when the child was killed before its first store was done,
        // but it may never fall back. The writer starts at reached + 1, so a smaller count would
        // mean that an older profile had returned.
        ASSERT_GE(found->at("count"), reached);
        reached = found->at("count");
        // Three names are the two copies and one temporary file. Leftovers must not add up over
        // the rounds, since each writer opens the folder anew.
        ASSERT_LE(namesIn(folder).size(), 3) << "more than one temporary file was left";
    }
    // What the killed stores left behind is cleared by the next launch.
    open();
    EXPECT_THAT(namesIn(folder), ElementsAre("cache.json", "cache.json.good"));
}

// Links wait at the names where the storage prepares its files. Opening such a name without care
// would follow the link and overwrite `precious`, outside the profile's folder.
TEST_F(StorageTest, NothingIsWrittenThroughALinkAtATemporaryName) {
    const ScratchFolder outside;
    outside.write("precious", "not a profile");
    for (const char* name : {"cache.json.new", "cache.json.good.new"}) {
        fs::create_symlink(outside / "precious", folder / name);
    }
    open().store(profile);
    EXPECT_EQ(outside.read("precious"), "not a profile");
    for (const char* name : {"cache.json", "cache.json.good"}) {
        // symlink_status looks at the entry itself. A plain status would follow a link and report
        // a regular file even if the link had been moved into place.
        EXPECT_EQ(fs::symlink_status(folder / name).type(), fs::file_type::regular) << name;
        EXPECT_EQ(readJsonObject(folder / name), profile) << name;
    }
}

TEST_F(StorageTest, AnEntryThatIsNoReadableProfileIsSetAsideAndTheOtherCopyServes) {
    struct Odd {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // Each entry breaks reading in its own way. Opening the pipe could block for a writer that
    // never comes, and /dev/zero never ends, so the kind of an entry has to be known before its
    // content is read.
    const std::vector<Odd> odds{
        {"a dangling link", [](const fs::path& at) { fs::create_symlink("nowhere", at); },
         "a link to nothing"},
        {"a looping link", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
         "levels of symbolic"},
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }, "it is a folder"},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }, "no regular file"},
        {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         "no regular file"},
        {"a file too large",
         [](const fs::path& at) {
             std::ofstream{at}.put('{');
             // 65 << 20 is 68,157,440 bytes, one MiB over the limit named in the message. Growing
             // the file this way leaves a hole on most file systems, so the test needs little disk
             // space.
             fs::resize_file(at, 65 << 20);
         },
         "larger than 64 MiB"},
        {"a damaged text", [](const fs::path& at) { std::ofstream{at} << "{"; }, "as one JSON object"},
    };
    for (const char* name : {"cache.json", "cache.json.good"}) {
        for (const Odd& odd : odds) {
            SCOPED_TRACE(std::string(odd.what) + " at " + name);
            const ScratchFolder home;
            FileStorage(home / "cache.json").store(profile);
            fs::remove(home / name);
            odd.make(home / name);
            const fs::file_status made = fs::symlink_status(home / name);

            // The capture spans load and store, so the test holds no matter which of the two finds
            // the damage in the good copy.
            testing::internal::CaptureStderr();
            FileStorage storage(home / "cache.json");
            EXPECT_EQ(storage.load(), profile);
            storage.store(profile);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_THAT(said, HasSubstr(std::string(name) + " is damaged: "));
            EXPECT_THAT(said, HasSubstr(odd.reason));
            EXPECT_THAT(said, HasSubstr("kept as "));
            EXPECT_EQ(said.find("cannot store"), std::string::npos) << said;
            if (name == std::string("cache.json")) {
                EXPECT_THAT(said, HasSubstr("using the last good copy"));
            }
            // The kept entry has the type of the odd one: a link stays a link and a pipe a pipe.
            // Copying the content could not achieve this.
            EXPECT_EQ(fs::symlink_status(home / "cache.json.damaged-1").type(), made.type());
            for (const char* copy : {"cache.json", "cache.json.good"}) {
                EXPECT_EQ(fs::symlink_status(home / copy).type(), fs::file_type::regular) << copy;
                EXPECT_EQ(readJsonObject(home / copy), profile) << copy;
            }
        }
    }
}

// The folder appears only after this storage has loaded and stored, so the entry was whole when it
// was examined. The store must then report the failed replacement with the full path of the copy
// concerned.
TEST_F(StorageTest, AStoreThatFailsNamesTheFileItCouldNotReplace) {
    for (const char* name : {"cache.json", "cache.json.good"}) {
        const ScratchFolder home;
        FileStorage storage(home / "cache.json");
        storage.load();
        storage.store(profile);
        fs::remove(home / name);
        fs::create_directory(home / name);
        testing::internal::CaptureStderr();
        storage.store({{"starium", 8}});
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("cannot store " + (home / name).string() + ": Is a directory"));
    }
}

// With no copy to load, the game starts from an empty object. The next store replaces both copies,
// so both texts must be set aside by then, the latest first.
TEST_F(StorageTest, BothDamagedCopiesAreSetAsideBeforeAnythingIsStoredOverThem) {
    folder.write("cache.json", "{\"starium\": 1");
    folder.write("cache.json.good", "[1]");
    FileStorage storage = open();
    EXPECT_EQ(storage.load(), json::object());
    storage.store(profile);
    EXPECT_EQ(folder.read("cache.json.damaged-1"), "{\"starium\": 1");
    EXPECT_EQ(folder.read("cache.json.damaged-2"), "[1]");
    EXPECT_EQ(readJsonObject(folder / "cache.json.good"), profile);

    // Two entries without text are never taken for one.
    const ScratchFolder home;
    // Links have no text to compare, so these two must both be kept. Two refused files with the
    // same text are kept once, as ACopyThatServesWinsOverOneThatNeedsRepair shows.
    fs::create_symlink("nowhere", home / "cache.json");
    fs::create_symlink("nowhere", home / "cache.json.good");
    FileStorage(home / "cache.json").load();
    for (const char* kept : {"cache.json.damaged-1", "cache.json.damaged-2"}) {
        EXPECT_TRUE(fs::is_symlink(home / kept)) << kept;
    }
}

// The first three spare names are held by a dangling link, a folder and a file, so the damage goes
// to damaged-4. The dangling link is the hard one: a check that follows links would call its name
// free, and writing there would create `nowhere`.
TEST_F(StorageTest, ADamagedFileIsSetAsideUnderANameThatNoEntryHolds) {
    fs::create_symlink(folder / "nowhere", folder / "cache.json.damaged-1");
    fs::create_directory(folder / "cache.json.damaged-2");
    folder.write("cache.json.damaged-3", "older");
    folder.write("cache.json", "{");
    FileStorage storage = open();
    EXPECT_EQ(storage.load(), json::object());
    storage.store(profile);
    EXPECT_EQ(readJsonObject(folder / "cache.json"), profile);
    EXPECT_EQ(folder.read("cache.json.damaged-4"), "{");
    EXPECT_EQ(folder.read("cache.json.damaged-3"), "older");
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

TEST_F(StorageTest, ADamagedFileOnAFullDiskIsSetAsideOnceAndWhole) {
    // Too large for the full disk, so that the good copy cannot take the damaged file's place.
    open().store({{"padding", std::string(1000, 'g')}});
    // The text has 2,012 bytes, far more than the 500 that can be written, so a complete damaged-1
    // shows that it was not made by writing the text anew.
    const std::string damage = "{\"starium\": " + std::string(2000, '7');
    folder.write("cache.json", damage);
    // Two launches with five stores each make ten attempts, and all of them fail for lack of room.
    // They must still leave one kept file, not one for each launch or store.
    for (int launch = 0; launch < 2; ++launch) {
        onFullDisk([this] {
            FileStorage storage = open();
            storage.load();
            for (int count = 0; count < 5; ++count) storage.store({{"padding", std::string(1000, 'x')}});
        });
    }
    EXPECT_THAT(namesIn(folder), ElementsAre("cache.json", "cache.json.damaged-1", "cache.json.good"));
    EXPECT_EQ(folder.read("cache.json.damaged-1"), damage);
}

TEST_F(StorageTest, ASetAsideThatFailsLeavesNothingIsTriedOnceMoreAndNeverStopsAStore) {
    // The file is written before the limit applies. It is valid JSON, so the load reaches the
    // caller's check below, which then refuses it.
    folder.write("cache.json", json{{"padding", std::string(1000, 'x')}}.dump());
    const std::string said = onFullDisk([this] {
        FileStorage storage = open();
        // Gone once read, so only the text that was read is left to copy, and the full disk has no room for
        // it.
        storage.load([this](const json&) {
            fs::remove(folder / "cache.json");
            return Storage::Verdict{.fault = "it has bad values"};
        });
        for (int count = 0; count < 3; ++count) storage.store({{"padding", std::string(1000, 'y')}});
        storage.store(profile);
    });
    // The two messages are for the first attempt and one more. The load and four stores would give
    // a higher count if every store tried again.
    EXPECT_EQ(countOf(said, "cannot keep a copy"), 2) << said;
    EXPECT_THAT(namesIn(folder), ElementsAre("cache.json", "cache.json.good"));
    // The last store is small enough for the limit and must succeed, though the copy of the
    // refused text could not be kept.
    EXPECT_EQ(readJsonObject(folder / "cache.json"), profile);
}

/// Gives every name that a damaged entry could be set aside under to a dangling link, so that no setting
/// aside can succeed.
void takeEverySpareName(const ScratchFolder& home) {
    // The upper bound has to match the last number that the storage tries. With a smaller one a
    // name would stay free and the setting aside would succeed.
    for (int number = 1; number <= 10'000; ++number) {
        fs::create_symlink("nowhere", home / ("cache.json.damaged-" + std::to_string(number)));
    }
}

// When the latest copy cannot be set aside it must stay as it is, and progress goes to the good
// copy instead. That is allowed only where the good copy holds a usable profile or the same text
// as the latest. In the last case the two damaged texts differ, so neither may be replaced and
// nothing is stored.
TEST_F(StorageTest, ADamagedEntryThatCannotBeSetAsideIsNeverStoredOver) {
    const json later{{"starium", 8}};
    struct Case {
        const char* what;
        std::string main;
        std::string good;
        // Makes the caller's check refuse objects that parse well. The refused object is still
        // loaded, as the verdict does not call it beyond repair.
        bool callerFindsFault;
        json loaded;
        std::string goodAfter; ///< Empty where the progress goes there.
        /// What a later launch that can set the damaged file aside loads.
        std::optional<json> nextLaunch;
    };
    const std::vector<Case> cases{
        {"a damaged file", "{\"starium\": 1", profile.dump(), false, profile, "", later},
        {"a file with bad values",
         R"({"starium": "many"})",
         R"({"starium": "many"})",
         true,
         {{"starium", "many"}},
         ""},
        {"both copies damaged", "{\"starium\": 1", "[1]", false, json::object(), "[1]"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ScratchFolder home;
        home.write("cache.json", each.main);
        home.write("cache.json.good", each.good);
        takeEverySpareName(home);
        {
            FileStorage storage(home / "cache.json");
            EXPECT_EQ(storage.load([&](const json&) {
                return Storage::Verdict{.fault = each.callerFindsFault ? "it has bad values" : ""};
            }),
                      each.loaded);
            storage.store(later);
        }
        EXPECT_EQ(home.read("cache.json"), each.main);
        if (each.goodAfter.empty()) {
            EXPECT_EQ(readJsonObject(home / "cache.json.good"), later);
        } else {
            EXPECT_EQ(home.read("cache.json.good"), each.goodAfter);
        }
        if (each.nextLaunch) {
            // Freeing only the last name shows that the search goes through all 10,000 of them.
            // The damaged file moves there, and the progress stored in the good copy is loaded.
            fs::remove(home / "cache.json.damaged-10000");
            EXPECT_EQ(FileStorage(home / "cache.json").load(), *each.nextLaunch);
            EXPECT_EQ(home.read("cache.json.damaged-10000"), each.main);
        }
    }
}

// The first launch is a real process, as the lock has to be seen across processes and has to
// vanish with a kill.
TEST_F(StorageTest, ASecondLaunchOnTheProfileIsRefusedUntilTheFirstEnds) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const FileStorage storage = open();
        // The byte is sent only once the storage exists, and so holds its lock. pause then keeps
        // the process, and the lock with it, until the kill.
        _exit(write(ready[1], "!", 1) == 1 ? pause() : 1);
    }
    // With this end closed, a child that dies before it writes makes the read return 0 rather than
    // block forever.
    close(ready[1]);
    char mark = 0;
    const bool locked = read(ready[0], &mark, 1) == 1;
    close(ready[0]);
    if (locked) {
        try {
            // The file name differs on purpose: the lock covers the folder, not a single file in
            // it.
            FileStorage(folder / "other.json", std::chrono::milliseconds(0));
            ADD_FAILURE() << "a second launch shared the folder";
        } catch (const ProfileInUse& refusal) {
            EXPECT_EQ(refusal.what(),
                      "the game is already running on the profile in " + folder.path().string());
        }
    }
    // A launch that is killed leaves no lock behind.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    ASSERT_TRUE(locked);
    open().store(profile);
    EXPECT_EQ(readJsonObject(folder / "cache.json"), profile);
}

// A whole copy wins over one with faults, even if the faulty one is the latest. Without a whole
// copy, one that can be mended is loaded, and one beyond repair is passed over. Every refused text
// is set aside first.
TEST_F(StorageTest, ACopyThatServesWinsOverOneThatNeedsRepair) {
    const json whole{{"starium", 7}};
    const json bad{{"starium", 7}, {"bad", true}};
    const json lost{{"lost", true}};
    // Stands in for the game's own check. An empty fault accepts the object, a fault alone asks
    // for repair, and `mendable = false` rules the object out altogether.
    const auto judge = [](const json& object) -> Storage::Verdict {
        if (object.contains("lost")) return {.fault = "it is beyond repair", .mendable = false};
        return {.fault = object.contains("bad") ? "it has a bad value" : ""};
    };
    struct Case {
        const char* what;
        std::optional<std::string> latest, good; ///< Missing where empty.
        json loaded;
        std::vector<std::string> kept; ///< The texts set aside, in order.
        const char* said;              ///< Empty where nothing is said.
    };
    // `dump()` and `dump(1)` give the same value as different text, since the second is indented.
    // That is why "both refused" keeps two files where "both refused alike" keeps one.
    const std::vector<Case> cases{
        {"no copy", std::nullopt, std::nullopt, json::object(), {}, ""},
        {"the latest missing", std::nullopt, whole.dump(), whole, {}, "using the last good copy of "},
        {"the latest refused", bad.dump(), whole.dump(), whole, {bad.dump()}, "using the last good copy"},
        {"both refused alike", bad.dump(), bad.dump(), bad, {bad.dump()}, "it has a bad value"},
        {"both refused", bad.dump(), bad.dump(1), bad, {bad.dump(), bad.dump(1)}, "it has a bad value"},
        {"the latest unreadable, the good refused", "{", bad.dump(), bad, {"{", bad.dump()}, "as one JSON"},
        {"the latest beyond repair, the good refused",
         lost.dump(),
         bad.dump(),
         bad,
         {lost.dump(), bad.dump()},
         "beyond repair"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ScratchFolder home;
        if (each.latest) home.write("cache.json", *each.latest);
        if (each.good) home.write("cache.json.good", *each.good);
        testing::internal::CaptureStderr();
        EXPECT_EQ(FileStorage(home / "cache.json").load(judge), each.loaded);
        const std::string said = testing::internal::GetCapturedStderr();
        // The first character of an empty C string is its terminator, so this is false where
        // nothing should be said.
        if (*each.said) {
            EXPECT_THAT(said, HasSubstr(each.said));
        } else {
            EXPECT_EQ(said, "");
        }
        for (std::size_t index = 0; index < each.kept.size(); ++index) {
            EXPECT_EQ(home.read("cache.json.damaged-" + std::to_string(index + 1)), each.kept[index]);
        }
        // Counts the kept texts, the copies that were there, and a latest copy made from the good
        // one. With only a good copy that is 0 + 0 + 1 + 1 = 2 entries; with both refused, 2 + 1 +
        // 1 + 0 = 4. In an empty folder it is 0, so the lock must leave no entry either.
        EXPECT_EQ(namesIn(home).size(), each.kept.size() + each.latest.has_value() + each.good.has_value() +
                                            (each.good && !each.latest));
        // A good copy that stands in is stored at once under the latest's name too.
        if (each.loaded == whole) {
            EXPECT_EQ(readJsonObject(home / "cache.json"), whole);
        }
    }
}

// One copy is blocked while the storage runs. Three stores must each still reach the other copy,
// and the exact comparison of stderr allows one message in all, not one per store.
TEST_F(StorageTest, AStoreThatFailsAtOneNameStillStoresTheOtherAndSaysWhyOnce) {
    for (const char* name : {"cache.json", "cache.json.good"}) {
        SCOPED_TRACE(name);
        const ScratchFolder home;
        {
            FileStorage storage(home / "cache.json");
            storage.store({{"count", 0}});
            // A folder that holds something, as a file cannot take its place.
            fs::remove(home / name);
            fs::create_directory(home / name);
            home.write(std::string(name) + "/inside", "x");
            testing::internal::CaptureStderr();
            for (int count = 1; count <= 3; ++count) storage.store({{"count", count}});
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(said, "voidwake: cannot store " + (home / name).string() + ": Is a directory\n");
        }
        const std::string other = name == std::string("cache.json") ? "cache.json.good" : "cache.json";
        EXPECT_EQ(readJsonObject(home / other), (json{{"count", 3}}));
        // This capture only keeps the expected message about the folder out of the test output;
        // its text is not checked.
        testing::internal::CaptureStderr();
        EXPECT_EQ(FileStorage(home / "cache.json").load(), (json{{"count", 3}}));
        testing::internal::GetCapturedStderr();
        // The next launch moves the blocking folder aside like any damaged entry and loads count 3
        // from the copy that was still written.
        EXPECT_TRUE(fs::is_directory(home / "cache.json.damaged-1"));
    }
}

/// A list nested so deep that its indents, were it stored with them, would take more than 64 MiB.
json deeplyIndented() {
    json list = json::array();
    // The zeros lie 61 levels deep: the object, 59 outer lists and this one. With one space for
    // each level, a line takes 61 + 3 = 64 bytes, together 76,800,000, and 64 MiB is 67,108,864.
    // Without indents a zero takes two bytes, about 2.4 MB in all.
    list.get_ref<json::array_t&>().assign(1'200'000, 0);
    for (int depth = 0; depth < 59; ++depth) {
        json outer = json::array();
        // Moving avoids a copy of the 1,200,000 elements at each of the 59 levels.
        outer.push_back(std::move(list));
        list = std::move(outer);
    }
    json object;
    object["deep"] = std::move(list);
    return object;
}

TEST_F(StorageTest, AStoreNeverWritesWhatTheNextLaunchWouldRefuse) {
    const json before{{"starium", 7}};
    json tooDeep = json::array();
    // Seventy wraps around an empty list make 71 levels, and the object in the case below adds one
    // more. The 61 levels of `deeplyIndented` must still be accepted, so the limit on depth lies
    // between the two.
    for (int depth = 0; depth < 70; ++depth) tooDeep = json::array({tooDeep});
    struct Case {
        const char* what;
        json object;
        bool stored;
    };
    const std::vector<Case> cases{
        {"one that needs no indents to fit", deeplyIndented(), true},
        {"one too large", {{"padding", std::string(std::size_t{65} << 20, 'x')}}, false},
        {"one nested too deep", {{"deep", tooDeep}}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ScratchFolder home;
        FileStorage(home / "cache.json").store(before);
        testing::internal::CaptureStderr();
        FileStorage(home / "cache.json").store(each.object);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(FileStorage(home / "cache.json").load(), each.stored ? each.object : before);
        if (each.stored) {
            EXPECT_EQ(said, "");
        } else {
            // The refusal is one line and comes before either copy is touched: `before` is still
            // loaded, and the good copy still holds it.
            EXPECT_EQ(countOf(said, "\n"), 1) << said;
            EXPECT_THAT(said, HasSubstr("the next launch would refuse it"));
            EXPECT_EQ(readJsonObject(home / "cache.json.good"), before);
        }
        EXPECT_THAT(namesIn(home), ElementsAre("cache.json", "cache.json.good"));
    }
}

// A file that may not be read could hold real progress, so it is neither set aside nor replaced,
// and the readable copy is not written either. The game plays on with what it could load.
TEST_F(StorageTest, ACopyThatMayNotBeReadStaysAsItIsAndNothingIsStored) {
    const json latest{{"starium", 8}};
    const json good{{"starium", 7}};
    struct Case {
        const char* what;
        bool latestForbidden, goodForbidden;
        json played; ///< What the game plays on with, in memory.
    };
    const std::vector<Case> cases{
        {"both", true, true, json::object()},
        {"the latest", true, false, good},
        {"the good copy", false, true, latest},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ScratchFolder home;
        // The player may make and replace entries in this folder, so a store would be possible.
        // That nothing changes is thus the storage's decision, not a lack of rights.
        lendToPlayer(home.path());
        home.write("cache.json", latest.dump());
        home.write("cache.json.good", good.dump());
        if (each.latestForbidden) fs::permissions(home / "cache.json", fs::perms::none);
        if (each.goodForbidden) fs::permissions(home / "cache.json.good", fs::perms::none);
        const auto before = contentOf(home.path());

        // Root reads files of any mode, so under root these cases would prove nothing. Hence the
        // child that runs as the player.
        const std::string said = inChild(
            [&] {
                FileStorage storage(home / "cache.json");
                const json loaded = storage.load();
                storage.store({{"starium", 9}});
                storage.store({{"starium", 10}});
                return loaded == each.played;
            },
            {.asPlayer = true});
        struct stat copy {};
        stat((home / "cache.json").c_str(), &copy);
        // The latest copy is examined first, so it is the one named when both are forbidden.
        const std::string first = each.latestForbidden ? "cache.json" : "cache.json.good";
        // Comparing the whole text also shows that two stores after the load add no further
        // message.
        EXPECT_EQ(said, "voidwake: progress will not be kept, for " + (home / first).string() +
                            " belongs to " + nameOfUser(copy.st_uid) + " and may not be read\n");
        EXPECT_EQ(contentOf(home.path()), before);
    }
}

TEST_F(StorageTest, AFolderThatCannotServeIsSaidOnceInOneLine) {
    struct Case {
        const char* what;
        std::function<fs::path(const ScratchFolder&)> make; ///< Gives the folder.
        const char* said;
        bool kept; ///< Progress is still stored.
    };
    const auto withProfile = [](const ScratchFolder& home, fs::perms rights) {
        fs::create_directory(home / "voidwake");
        lendToPlayer(home / "voidwake");
        std::ofstream(home / "voidwake" / "cache.json") << json{{"starium", 7}};
        // The rights are narrowed last, as a user other than root could no longer create the file
        // inside after that.
        fs::permissions(home / "voidwake", rights);
        return home / "voidwake";
    };
    const std::vector<Case> cases{
        {"a file in its place",
         [](const ScratchFolder& home) {
             home.write("voidwake", "a file");
             return home / "voidwake";
         },
         "progress will not be kept, for ", false},
        {"a path too long",
         [](const ScratchFolder& home) {
             fs::path deep = home.path();
             // Each part of 200 characters is a valid name, but 25 of them with their slashes come
             // to 5,025, more than the 4,096 bytes Linux allows for a path. So the length of the
             // whole path is what fails.
             for (int part = 0; part < 25; ++part) deep /= std::string(200, 'p');
             return deep;
         },
         "File name too long", false},
        {"no right to write",
         [&](const ScratchFolder& home) {
             return withProfile(home, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "may not be written: Permission denied", false},
        {"no rights at all", [&](const ScratchFolder& home) { return withProfile(home, fs::perms::none); },
         "may not be written: Permission denied", false},
        {"no right to read",
         [&](const ScratchFolder& home) {
             // Without the right to read, the folder cannot be opened for the lock, but files in
             // it can still be made and replaced by name. This is the one case where stores go on
             // after the message.
             return withProfile(home, fs::perms::owner_write | fs::perms::owner_exec);
         },
         "may not be read, so it cannot be locked", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ScratchFolder home;
        lendToPlayer(home.path());
        const fs::path profiles = each.make(home);
        const auto before = contentOf(home.path());
        const std::string said = inChild(
            [&] {
                FileStorage storage(profiles / "cache.json");
                storage.load();
                storage.store({{"starium", 8}});
                storage.store({{"starium", 9}});
                return true;
            },
            {.asPlayer = true});
        EXPECT_EQ(countOf(said, "\n"), 1) << said;
        EXPECT_THAT(said, HasSubstr(each.said));
        EXPECT_EQ(countOf(said, "progress will not be kept"), each.kept ? 0 : 1) << said;
        if (each.kept) {
            EXPECT_EQ(readJsonObject(profiles / "cache.json"), (json{{"starium", 9}}));
        } else {
            // The snapshot holds modes and texts of all entries that can be reached, so a leftover
            // temporary file or a changed mode would fail here too.
            EXPECT_EQ(contentOf(home.path()), before);
        }
        std::error_code ignored;
        // Gives the owner all rights back, so that the scratch folder can be emptied when the
        // tests do not run as root. The path that is too long does not exist, so the error is
        // dropped.
        fs::permissions(profiles, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

// After the lock is taken, the path comes to lead to a different folder that holds another's
// profile. Stores must follow the folder that was locked, wherever it is now, and must not touch
// the new one.
TEST_F(StorageTest, ALaunchWritesOnlyIntoTheFolderThatItLocked) {
    struct Case {
        const char* what;
        std::function<void(const ScratchFolder&)> change; ///< Leaves a new folder at home/voidwake.
        const char* kept;                                 ///< Where the later stores went, if anywhere.
        bool throughLink = false;                         ///< home/voidwake is at first a link to home/first.
    };
    const auto newFolder = [](const ScratchFolder& home, const char* name) {
        fs::create_directory(home / name);
        home.write(std::string(name) + "/cache.json", "another's");
    };
    const std::vector<Case> cases{
        {"moved",
         [&](const ScratchFolder& home) {
             fs::rename(home / "voidwake", home / "moved");
             newFolder(home, "voidwake");
         },
         "moved"},
        {"deleted",
         [&](const ScratchFolder& home) {
             fs::remove_all(home / "voidwake");
             newFolder(home, "voidwake");
         },
         nullptr},
        {"its link pointed elsewhere",
         [&](const ScratchFolder& home) {
             fs::remove(home / "voidwake");
             newFolder(home, "other");
             fs::create_directory_symlink("other", home / "voidwake");
         },
         "first", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ScratchFolder home;
        if (each.throughLink) {
            fs::create_directory(home / "first");
            fs::create_directory_symlink("first", home / "voidwake");
        }
        // Without a link nothing has made home/voidwake yet, so the storage creates the folder
        // itself.
        FileStorage storage(home / "voidwake" / "cache.json");
        storage.load();
        storage.store({{"count", 1}});
        each.change(home);
        testing::internal::CaptureStderr();
        storage.store({{"count", 2}});
        storage.store({{"count", 3}});
        const std::string said = testing::internal::GetCapturedStderr();

        // Neither a good copy nor a temporary file may appear beside the other profile. For the
        // link case this looks into the folder `other`, which the path now leads to.
        EXPECT_THAT(namesIn(home / "voidwake"), ElementsAre("cache.json"));
        EXPECT_EQ(home.read("voidwake/cache.json"), "another's");
        if (each.kept) {
            EXPECT_EQ(said, "");
            EXPECT_EQ(readJsonObject(home / each.kept / "cache.json.good"), (json{{"count", 3}}));
        } else {
            // A deleted folder leaves nowhere to store. The game goes on, and two stores give a
            // single message.
            EXPECT_EQ(said, "voidwake: progress will not be kept, for its folder " +
                                (home / "voidwake").string() + " was deleted\n");
        }
    }
}

TEST_F(StorageTest, ADamagedEntryThatCannotBeSetAsideIsToldTheRealReason) {
    // Its spare names are longer than a name may be.
    const std::string name(250, 'p');
    folder.write(name, "{");
    testing::internal::CaptureStderr();
    FileStorage(folder / name).load();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("cannot keep a copy of it: File name too long"));
    EXPECT_EQ(said.find("File exists"), std::string::npos) << said;
}

// An XDG_DATA_HOME that is unset, empty or relative is passed over in silence. Only a HOME that
// cannot serve either is reported, and then there is no folder at all.
TEST(UserDataFolder, IsAnAbsoluteXdgDataHomeElseTheSharedFolderInAnAbsoluteHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::optional<fs::path> folder;
        const char* said = "";
    };
    const std::vector<Case> cases{
        {"/data", "/home/a", "/data"},
        {nullptr, "/home/a", "/home/a/.local/share"},
        {"", "/home/a", "/home/a/.local/share"},
        {"data", "/home/a", "/home/a/.local/share"},
        {"data", "home", std::nullopt,
         "progress will not be kept, for HOME is home, which is no absolute path\n"},
        {nullptr, "", std::nullopt, "progress will not be kept, for HOME is not set\n"},
        {nullptr, nullptr, std::nullopt, "progress will not be kept, for HOME is not set\n"},
    };
    for (const Case& each : cases) {
        // A null stands for an unset variable and is replaced before the text is joined, as a
        // std::string cannot be built from a null pointer.
        SCOPED_TRACE(std::string(each.dataHome ? each.dataHome : "unset") + ", " +
                     (each.home ? each.home : "unset"));
        testing::internal::CaptureStderr();
        EXPECT_EQ(userDataFolder(each.dataHome, each.home), each.folder);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, *each.said ? "voidwake: " + std::string(each.said) : "");
    }
}

TEST_F(StorageTest, SettingsAreTakenWholeOrNotAtAll) {
    const auto load = [this](const std::string& text) {
        folder.write("settings.json", text);
        return loadSettings(folder / "settings.json");
    };
    const Settings settings = load(R"({"bannerUnit": "b", "slideme": {"fullEdition": "https://x"}})");
    EXPECT_EQ(settings.bannerUnit, "b");
    EXPECT_EQ(settings.slideme.fullEdition, "https://x");
    // One value of the wrong type drops the whole file, so the valid bannerUnit beside it stays
    // empty too. The last text lacks its closing brace and ends the same way.
    EXPECT_EQ(load(R"({"bannerUnit": "b", "google": 3})").bannerUnit, "");
    EXPECT_EQ(load(R"({"bannerUnit": "b")").bannerUnit, "");
}

// The address must begin with one of the three accepted schemes, which a leading dash already
// breaks, and have something after it. Spaces and line breaks are refused anywhere, even at the
// very end.
TEST(Addresses, OnlyWebAndStoreAddressesPass) {
    for (const char* good : {"http://a.example", "https://a.example/?b=c&d", "market://details?id=a"}) {
        EXPECT_TRUE(isWebAddress(good)) << good;
    }
    for (const char* bad :
         {"", "https://", "file:///etc/passwd", "-https://a", "https://a b", "https://a\n"}) {
        EXPECT_FALSE(isWebAddress(bad)) << bad;
    }
}

} // namespace
} // namespace vw
