#include "drawing/text.h"

#include "drawing/paragraph.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

class Letters : public GameTest {
protected:
    std::vector<ClipPtr> write(std::string_view text, const Lettering& style) {
        return writeText(game(), game().hudLayer, text, {}, style)->children();
    }

    void SetUp() override { launch(); }
};

TEST_F(Letters, AreNarrowedButKeepTheirHeight) {
    const auto letters = write("D[o", {.size = 60});
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0]->currentLabel(), "a68");
    EXPECT_EQ(letters[1]->scaleX, 0.6);
    EXPECT_EQ(letters[1]->scaleY, 1);
    EXPECT_DOUBLE_EQ(letters[1]->x, letters[0]->width() + 1);
}

TEST_F(Letters, AWordThatReachesTheLimitMovesWholeToTheNextLine) {
    const double lastLetterX = write("on one", {.size = 50}).back()->x;
    const auto letters = write("on one", {.size = 50, .limitWidth = lastLetterX + 1});
    EXPECT_EQ(letters[1]->y, 0);
    EXPECT_EQ(letters[3]->position(), (Point{0, 30}));
    EXPECT_EQ(letters[5]->y, 30);
}

TEST_F(Letters, ALeadingMarkStandsAtThePenAndAMissingLetterIsBlank) {
    EXPECT_EQ(write("'a", {})[0]->position(), Point{});
    EXPECT_EQ(write(",a", {})[0]->position(), Point{});
    EXPECT_EQ(write("\xe9", {})[0]->currentFrame(), 1);
}

using Paragraphs = Letters;

TEST_F(Paragraphs, CentredLinesAreEvenedOutAboutTheMiddleOfTheBox) {
    const ClipPtr clip =
        createParagraph(game(), game().hudLayer, "Pure etherlin. Holes close while you watch.",
                        {22, 0, 276, 104}, {.size = 21, .align = Align::center});
    const TextField& field = *clip->textField();
    ASSERT_EQ(field.lines().size(), 2u);
    EXPECT_NEAR(field.lineStart(0).x, field.lineStart(1).x, 20);
    EXPECT_NEAR(clip->bounds().centre().x, 160, 0.01);
}

} // namespace
} // namespace vw
