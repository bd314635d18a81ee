#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "catalogues/talks.h"

namespace vw {
namespace {

constexpr int bubbleRows = 3;
/// Three words a second: what a player can read in a glance between shots.
constexpr int framesPerWord = 10;

void expectReadable(const Talk& talk, std::size_t lettersPerRow) {
    EXPECT_GT(talk.delay, 0) << "a count that starts at 0 never runs out";
    for (const TalkLine& line : talk.lines) {
        SCOPED_TRACE(line.text);
        EXPECT_LT(std::ranges::count(line.text, '\n'), bubbleRows);
        EXPECT_TRUE(
            std::ranges::all_of(line.text, [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }));

        std::istringstream rows{std::string{line.text}};
        for (std::string row; std::getline(rows, row);) EXPECT_LE(row.size(), lettersPerRow);

        std::istringstream words{std::string{line.text}};
        EXPECT_LE(std::distance(std::istream_iterator<std::string>{words}, {}), line.frames / framesPerWord);
    }
}

TEST(Talks, EveryLineFitsItsBubbleAndCanBeReadInItsTime) {
    for (const CrewTalkEntry& entry : allCrewTalks())
        for (const Talk& talk : entry.variants) expectReadable(talk, 31);

    // A boss's bubble is drawn larger, so less of it is left on the screen.
    for (const BossTalkEntry& entry : allBossTalks()) expectReadable(entry.talk, 28);
}

} // namespace
} // namespace vw
