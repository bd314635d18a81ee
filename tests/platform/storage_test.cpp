#include <csignal>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_storage.h"
#include "platform/json_file.h"
#include "platform/settings.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

using nlohmann::json;

struct StorageTest : testing::Test {
    ScratchFolder folder;

    FileStorage open() const { return FileStorage(folder / "cache.json"); }
};

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastStoreComesBack) {
    EXPECT_EQ(open().load(), json::object());
    const json profile{{"starium", 7}};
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
}

TEST_F(StorageTest, AStoreKilledAtAnyPointLeavesAWholeProfile) {
    const auto profile = [](int count) {
        return json{{"count", count}, {"padding", std::string(20'000, 'x')}};
    };
    open().store(profile(0));
    int reached = 0;
    for (useconds_t round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int count = reached + 1;; ++count) open().store(profile(count));
        }
        usleep(round * 25);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto found = readJsonObject(folder / "cache.json");
        ASSERT_TRUE(found);
        ASSERT_GE(found->at("count"), reached);
        reached = found->at("count");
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
