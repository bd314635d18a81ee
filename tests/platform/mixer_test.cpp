/*
 * Mixes generated sine tones into memory and compares the samples with what the volumes should
 * give. SetUp writes the files with the sox command, which must be installed, and each call to
 * listen moves the mixer on by that much time.
 */
#include <gmock/gmock.h>
#include <numbers>

#include "platform/mixer.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

constexpr SoundName blip = SoundName::fromIndex(0); ///< Short enough to be kept decoded.
constexpr SoundName tune = SoundName::fromIndex(1); ///< Streamed, in stereo.
constexpr SoundName missing = SoundName::fromIndex(2);

struct MixerTest : testing::Test {
    ScratchFolder folder;
    Mixer mixer{folder.path()};

    void SetUp() override {
        writeTone(blip, "0.2", 1);
        writeTone(tune, "1", 2);
    }

    /// 100 Hz at half of full scale: a whole number of waves, so that it can loop.
    void writeTone(SoundName sound, const std::string& seconds, int channels) {
        const std::string command = "sox -n -r 44100 -C 8 -c " + std::to_string(channels) + " '" +
                                    soundPath(folder.path(), sound).string() + "' synth " + seconds +
                                    " sine 100 vol 0.5";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    std::vector<StereoFrame> listen(double seconds) {
        std::vector<StereoFrame> heard(static_cast<std::size_t>(seconds * sampleRate));
        mixer.mix(heard);
        return heard;
    }

    // Reads the right channel, while the loop test reads the left. Measuring uses up playing time,
    // so the order of calls matters.
    float peakOver(double seconds) {
        float peak = 0;
        for (const StereoFrame& frame : listen(seconds)) peak = std::max(peak, std::abs(frame.right));
        return peak;
    }
};

// The file's peak of 0.5 as it comes out at volume 1.
constexpr float tonePeak = 0.5f / 1.6f;

TEST_F(MixerTest, LoopsHaveNoGapUntilTheyAreStopped) {
    for (const SoundName sound : {blip, tune}) {
        const Channel channel = mixer.loop(sound);
        double worstError = 0;
        // The phase runs on over the 2.5 seconds, so a gap or repeated sample where the sound
        // starts over would shift all that follows.
        for (double frame = 0; const StereoFrame& heard : listen(2.5)) {
            const double wanted = tonePeak * std::sin(2 * std::numbers::pi * 100 * frame++ / sampleRate);
            worstError = std::max(worstError, std::abs(heard.left - wanted));
        }
        EXPECT_LT(worstError, 0.02) << sound.index();
        mixer.stop(channel);
        listen(0.01);
        EXPECT_EQ(peakOver(0.1), 0);
    }
}

TEST_F(MixerTest, StreamsOverlapAtTheirOwnVolumesAndEnd) {
    EXPECT_EQ(mixer.lengthMs(tune), 1000);
    const Channel first = mixer.play(tune, 1.6);
    mixer.play(tune, 0.4);
    mixer.play(missing);
    // Volumes of 1.6 and 0.4 add up to 2, and the missing sound adds nothing.
    EXPECT_NEAR(peakOver(0.2), 2 * tonePeak, 0.03);

    mixer.setVolume(first, 0.6);
    mixer.setMasterVolume(0.5);
    // Lets the new volumes settle before the measurement. They give (0.6 + 0.4) x 0.5, and by the
    // end 1.01 seconds have passed, so both tones are over.
    listen(0.01);
    EXPECT_NEAR(peakOver(0.8), tonePeak / 2, 0.02);
    EXPECT_EQ(peakOver(0.1), 0);
}

TEST_F(MixerTest, ADinNeitherClipsNorCutsOffTheMusic) {
    mixer.loop(tune);
    for (int shot = 0; shot < 200; ++shot) mixer.play(blip, 1.6);
    EXPECT_LT(peakOver(0.2), 1);
    listen(2);
    EXPECT_NEAR(peakOver(0.1), tonePeak, 0.02);
}

} // namespace
} // namespace vw
