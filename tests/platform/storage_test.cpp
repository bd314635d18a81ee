#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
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
std::vector<std::string> namesIn(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

/// Runs `scenario` in a child process that can write no file larger than 500 bytes, as on a full disk, and
/// returns what it said on stderr.
std::string onFullDisk(const std::function<void()>& scenario) {
    int errors[2];
    if (pipe(errors) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(errors[1], STDERR_FILENO);
        const rlimit limit{500, 500};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        scenario();
        _exit(0);
    }
    close(errors[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t count; (count = read(errors[0], buffer, sizeof buffer)) > 0;) said.append(buffer, count);
    close(errors[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    return said;
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

struct StorageTest : testing::Test {
    ScratchFolder folder;
    const json profile{{"starium", 7}};

    FileStorage open() const { return FileStorage(folder / "cache.json"); }
};

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastStoreComesBack) {
    EXPECT_EQ(open().load(), json::object());
    open().store(profile);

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

TEST_F(StorageTest, AFullDiskLeavesTheOldFileWhole) {
    open().store({{"starium", 7}});
    const auto storeOnFullDisk = [this] {
        const rlimit limit{500, 500};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
        open().store({{"padding", std::string(1000, 'x')}});
        _exit(0);
    };
    EXPECT_EXIT(storeOnFullDisk(), testing::ExitedWithCode(0), "cannot store");
    EXPECT_EQ(readJsonObject(folder / "cache.json"), (json{{"starium", 7}}));
    EXPECT_THAT(namesIn(folder), ElementsAre("cache.json", "cache.json.good")) << "a temporary file was left";
}

TEST_F(StorageTest, AStoreKilledAtAnyPointLeavesAWholeProfile) {
    const auto counted = [](int count) {
        return json{{"count", count}, {"padding", std::string(20'000, 'x')}};
    };
    open().store(counted(0));
    int reached = 0;
    for (useconds_t round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int count = reached + 1;; ++count) open().store(counted(count));
        }
        usleep(round * 25);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto found = readJsonObject(folder / "cache.json");
        ASSERT_TRUE(found);
        ASSERT_GE(found->at("count"), reached);
        reached = found->at("count");
    }
    // What the killed stores left behind is cleared by the next launch.
    open();
    EXPECT_THAT(namesIn(folder), ElementsAre("cache.json", "cache.json.good"));
}

TEST_F(StorageTest, NothingIsWrittenThroughALinkAtATemporaryName) {
    const ScratchFolder outside;
    outside.write("precious", "not a profile");
    for (const char* name : {"cache.json.new", "cache.json.good.new"}) {
        fs::create_symlink(outside / "precious", folder / name);
    }
    open().store(profile);
    EXPECT_EQ(outside.read("precious"), "not a profile");
    for (const char* name : {"cache.json", "cache.json.good"}) {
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
            EXPECT_EQ(fs::symlink_status(home / "cache.json.damaged-1").type(), made.type());
            for (const char* copy : {"cache.json", "cache.json.good"}) {
                EXPECT_EQ(fs::symlink_status(home / copy).type(), fs::file_type::regular) << copy;
                EXPECT_EQ(readJsonObject(home / copy), profile) << copy;
            }
        }
    }
}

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

TEST_F(StorageTest, BothDamagedCopiesAreSetAsideBeforeAnythingIsStoredOverThem) {
    folder.write("cache.json", "{\"starium\": 1");
    folder.write("cache.json.good", "[1]");
    FileStorage storage = open();
    EXPECT_EQ(storage.load(), json::object());
    storage.store(profile);
    EXPECT_EQ(folder.read("cache.json.damaged-1"), "{\"starium\": 1");
    EXPECT_EQ(folder.read("cache.json.damaged-2"), "[1]");
    EXPECT_EQ(readJsonObject(folder / "cache.json.good"), profile);
}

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
    const std::string damage = "{\"starium\": " + std::string(2000, '7');
    folder.write("cache.json", damage);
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
    folder.write("cache.json", json{{"padding", std::string(1000, 'x')}}.dump());
    const std::string said = onFullDisk([this] {
        FileStorage storage = open();
        storage.load();
        // Gone, so only the text that was read is left to copy, and the full disk has no room for it.
        fs::remove(folder / "cache.json");
        storage.keepDamagedCopy("it has bad values");
        for (int count = 0; count < 3; ++count) storage.store({{"padding", std::string(1000, 'y')}});
        storage.store(profile);
    });
    EXPECT_EQ(countOf(said, "cannot keep a copy"), 2) << said;
    EXPECT_THAT(namesIn(folder), ElementsAre("cache.json", "cache.json.good"));
    EXPECT_EQ(readJsonObject(folder / "cache.json"), profile);
}

/// Gives every name that a damaged entry could be set aside under to a dangling link, so that no setting
/// aside can succeed.
void takeEverySpareName(const ScratchFolder& home) {
    for (int number = 1; number <= 10'000; ++number) {
        fs::create_symlink("nowhere", home / ("cache.json.damaged-" + std::to_string(number)));
    }
}

TEST_F(StorageTest, ADamagedEntryThatCannotBeSetAsideIsNeverStoredOver) {
    const json later{{"starium", 8}};
    struct Case {
        const char* what;
        std::string main;
        std::string good;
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
            EXPECT_EQ(storage.load(), each.loaded);
            if (each.callerFindsFault) storage.keepDamagedCopy("it has bad values");
            storage.store(later);
        }
        EXPECT_EQ(home.read("cache.json"), each.main);
        if (each.goodAfter.empty()) {
            EXPECT_EQ(readJsonObject(home / "cache.json.good"), later);
        } else {
            EXPECT_EQ(home.read("cache.json.good"), each.goodAfter);
        }
        if (each.nextLaunch) {
            fs::remove(home / "cache.json.damaged-10000");
            EXPECT_EQ(FileStorage(home / "cache.json").load(), *each.nextLaunch);
            EXPECT_EQ(home.read("cache.json.damaged-10000"), each.main);
        }
    }
}

TEST_F(StorageTest, ASecondLaunchOnTheProfileIsRefusedUntilTheFirstEnds) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const FileStorage storage = open();
        _exit(write(ready[1], "!", 1) == 1 ? pause() : 1);
    }
    close(ready[1]);
    char mark = 0;
    const bool locked = read(ready[0], &mark, 1) == 1;
    close(ready[0]);
    if (locked) {
        try {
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

TEST_F(StorageTest, SettingsAreTakenWholeOrNotAtAll) {
    const auto load = [this](const std::string& text) {
        folder.write("settings.json", text);
        return loadSettings(folder / "settings.json");
    };
    const Settings settings = load(R"({"bannerUnit": "b", "slideme": {"fullEdition": "https://x"}})");
    EXPECT_EQ(settings.bannerUnit, "b");
    EXPECT_EQ(settings.slideme.fullEdition, "https://x");
    EXPECT_EQ(load(R"({"bannerUnit": "b", "google": 3})").bannerUnit, "");
    EXPECT_EQ(load(R"({"bannerUnit": "b")").bannerUnit, "");
}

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
