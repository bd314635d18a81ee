/*
 * Checks the baked Ogg Vorbis sounds against a text table that gives the group, length and ending
 * of each class. A row leads to the file of the same name, which is decoded to a list of floats
 * per channel and measured for rate, length, loudness and ends. Looping sounds go through the seam
 * check, the others through the check for quiet ends. A second test leaves the table aside and
 * adds up file sizes.
 */
#include "asset_classes.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace vw {
namespace {

namespace fs = std::filesystem;

constexpr long sampleRate = 44100;

/// What the table of sounds promises of one class.
struct Row {
    std::string name;
    bool music = false;
    bool loops = false;
    double seconds = 0;
};

struct Sound {
    long rate = 0;
    std::vector<std::vector<float>> channels;
};

fs::path bakedFile(const std::string& name) {
    return fs::path(VOIDWAKE_DATA_DIR) / "sounds" / (name + ".ogg");
}

std::vector<Row> readTable() {
    std::ifstream table(fs::path(VOIDWAKE_SOURCE_DIR) / "assets/sounds/classes.txt");
    std::vector<Row> rows;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream columns(line);
        Row row;
        std::string group, ending;
        // std::getline returns the stream, so reading goes on behind the slash: "music/x 1.5 loop"
        // gives group music, name x, 1.5 seconds and a loop.
        std::getline(columns, group, '/') >> row.name >> row.seconds >> ending;
        row.music = group == "music";
        row.loops = ending == "loop";
        rows.push_back(row);
    }
    return rows;
}

/// A sound without channels if the file cannot be read.
Sound decode(const fs::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    Sound sound{ov_info(&file, -1)->rate, {}};
    sound.channels.resize(ov_info(&file, -1)->channels);
    float** block = nullptr;
    // The count is per channel, and a successful call sets block anew, so the steps below do not
    // carry over. Zero ends the file and a negative count is an error; either stops the loop.
    for (long count; (count = ov_read_float(&file, &block, 4096, nullptr)) > 0;)
        for (auto& channel : sound.channels) {
            channel.insert(channel.end(), *block, *block + count);
            ++block;
        }
    ov_clear(&file);
    return sound;
}

float peak(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

double rms(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// Full scale, less the room needed by the sounds that the game plays above volume 1.
float ceiling(const std::string& name) {
    const std::map<std::string, float> loudestVolume{
        {"cosmicDeath", 1.6F}, {"Voice_Track", 1.35F}, {"rockHit", 1.2F}, {"flameHit", 1.2F},
        {"chatIn1", 1.2F},     {"chatIn2", 1.2F},      {"chatIn3", 1.2F},
    };
    // Played at volume 1.6, a peak of 0.96 / 1.6 = 0.6 comes out at 0.96 again.
    return loudestVolume.contains(name) ? 0.96F / loudestVolume.at(name) : 0.96F;
}

void expectSeamless(std::span<const float> samples) {
    EXPECT_NEAR(samples.back(), samples.front(), 0.06) << "clicks at the seam";
    constexpr size_t moment = sampleRate / 50;
    // The quieter of the first and last 882 samples, a fiftieth of a second each, must exceed a
    // quarter of the overall level.
    EXPECT_GT(std::min(rms(samples.first(moment)), rms(samples.last(moment))), rms(samples) / 4)
        << "has a gap at the seam";
}

void expectQuietEnds(std::span<const float> samples) {
    EXPECT_LT(std::abs(samples.front()), 0.03) << "starts with a click";
    EXPECT_LT(peak(samples.last(16)), 0.01) << "ends with a click";
}

TEST(Sounds, EveryClassIsBakedWholeAndClean) {
    const auto rows = readTable();
    ASSERT_EQ(rows.size(), soundClasses.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Sound sound = decode(bakedFile(row.name));
        EXPECT_EQ(sound.rate, sampleRate);
        EXPECT_EQ(sound.channels.size(), row.music ? 2U : 1U);
        for (const auto& samples : sound.channels) {
            // Stays ahead of the measurements and asserts, because it leaves the test at a wrong
            // length instead of measuring a channel that may be empty or cut short.
            ASSERT_NEAR(static_cast<double>(samples.size()), row.seconds * sampleRate, 1);
            EXPECT_GT(rms(samples), 0.02) << "is all but silent";
            EXPECT_LT(peak(samples), ceiling(row.name)) << "clips";
            if (row.loops)
                expectSeamless(samples);
            else
                expectQuietEnds(samples);
        }
    }
}

TEST(Sounds, FitInTenMebibytes) {
    std::uintmax_t bytes = 0;
    for (const auto name : soundClasses) bytes += fs::file_size(bakedFile(std::string(name)));
    EXPECT_LE(bytes, 10U << 20);
}

} // namespace
} // namespace vw
