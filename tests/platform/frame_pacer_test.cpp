/*
 * Checks that FramePacer holds its average rate when frames come late.
 */
#include <gmock/gmock.h>

#include "platform/frame_pacer.h"

namespace vw {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsItsBeatAndDoesNotRaceAfterAStall) {
    const FramePacer::Time start;
    FramePacer pacer(start);
    FramePacer::Time now = start;
    // Delays of 0 to 29 ms must not add up: 300 frames still take 10 seconds.
    for (int frame = 0; frame < 300; ++frame) now = pacer.nextDue(now + frame % 30 * 1ms);
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(now - start), 10s);

    now += 2s;
    EXPECT_EQ(pacer.nextDue(now), now);
    EXPECT_EQ(pacer.nextDue(now + 1ms), now + FramePacer::period);
}

} // namespace
} // namespace vw
