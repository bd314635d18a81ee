/*
 * Checks where writeText puts each letter and how it fits, centres and mirrors a whole text, then
 * how createParagraph breaks centred lines. Expected positions are mostly worked out from the
 * measured sizes of the letters, so they hold whatever the artwork's dimensions.
 */
#include "drawing/text.h"

#include "drawing/paragraph.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

class Letters : public GameTest {
protected:
    // The letters come back in the order of the text. A space has an entry too, so in "on one" the
    // second word starts at index 3.
    std::vector<ClipPtr> write(std::string_view text, const Lettering& style) {
        return writeText(game(), game().hudLayer, text, {}, style)->children();
    }

    void SetUp() override { launch(); }
};

TEST_F(Letters, AreNarrowedButKeepTheirHeight) {
    const auto letters = write("D[o", {.size = 60});
    ASSERT_EQ(letters.size(), 2u);
    // The label is the letter a and the character code: D is 68.
    EXPECT_EQ(letters[0]->currentLabel(), "a68");
    EXPECT_EQ(letters[1]->scaleX, 0.6);
    EXPECT_EQ(letters[1]->scaleY, 1);
    EXPECT_DOUBLE_EQ(letters[1]->x, letters[0]->width() + 1);
}

TEST_F(Letters, AWordThatReachesTheLimitMovesWholeToTheNextLine) {
    const double lastLetterX = write("on one", {.size = 50}).back()->x;
    // The limit lies one pixel past the start of the final e, so that letter runs over it. The o
    // and n before it would still fit, but have to move down with it.
    const auto letters = write("on one", {.size = 50, .limitWidth = lastLetterX + 1});
    EXPECT_EQ(letters[1]->y, 0);
    EXPECT_EQ(letters[3]->position(), (Point{0, 30}));
    EXPECT_EQ(letters[5]->y, 30);
}

TEST_F(Letters, EachMarkKeepsItsOwnSpacing) {
    // The sizes of the first two letters.
    struct Measured {
        double width0, width1, height0;
    };
    struct Case {
        std::string_view text;
        std::size_t letter;
        // A function of the sizes, because they are known only once the text has been written.
        // Lambdas without captures convert to this pointer type.
        Point (*expected)(Measured);
    };
    // At size 50 a space is 6 pixels wide and a line 30 pixels high.
    // clang-format off
    const std::vector<Case> cases{
        {" o",  1, [](Measured m) { return Point{6 + m.width0 + 1, 0}; }},
        {"o*o", 2, [](Measured m) { return Point{m.width1 + 1, 30}; }},
        {"o'",  1, [](Measured m) { return Point{1.1 * m.width0, -m.height0 / 1.4}; }},
        {"o'o", 2, [](Measured m) { return Point{m.width0 + m.width1 + 1, 0}; }},
        {"o,",  1, [](Measured m) { return Point{m.width0, m.height0 / 3}; }},
        {"o,o", 2, [](Measured m) { return Point{m.width0 + m.width1 - 1, 0}; }},
        {"o-",  1, [](Measured m) { return Point{m.width0 + 2, 0}; }},
        {"Ho",  1, [](Measured m) { return Point{m.width0 + 1 - 5, 0}; }},
        {"Fo",  1, [](Measured m) { return Point{m.width0 + 1 - 5, 0}; }},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const std::vector<ClipPtr> letters = write(each.text, {.size = 50});
        // The sizes belong to the first two clips, marks included. In "o,o" width1 is the comma's,
        // and the second o stands one pixel inside its end, where plain letters keep a gap of one
        // pixel.
        const Point expected =
            each.expected({letters[0]->width(), letters[1]->width(), letters[0]->height()});
        const Point at = letters.at(each.letter)->position();
        EXPECT_DOUBLE_EQ(at.x, expected.x);
        EXPECT_DOUBLE_EQ(at.y, expected.y);
    }
}

TEST_F(Letters, ACentredTextStraddlesItsPointAndAMirroredHolderGetsItTheRightWayRound) {
    const ClipPtr centred = writeText(game(), game().hudLayer, "Done", {100, 50}, {.centerize = true});
    EXPECT_DOUBLE_EQ(centred->x, 100 - centred->width() / 2);

    const ClipPtr holder = addContainer(game(), game().hudLayer);
    // The holder's flip in y and the text's own flip in x make a half turn together, so the
    // letters are not mirror images. A negative scaleX draws leftwards from x, hence x lies a full
    // width further right and the text still covers 100 to 100 + width.
    holder->scaleY = -1;
    const ClipPtr mirrored = writeText(game(), *holder, "Done", {100, 50}, {});
    EXPECT_EQ(mirrored->scaleX, -1);
    EXPECT_DOUBLE_EQ(mirrored->x, 100 + mirrored->width());
}

TEST_F(Letters, ATextWiderThanItsLimitShrinksEvenlyAboutItsMiddle) {
    const Lettering style{.size = 50, .centerize = true};
    const ClipPtr full = writeText(game(), game().hudLayer, "4444444", {100, 50}, style);
    Lettering limited = style;
    // Half the natural width calls for a scale of 0.5, which must apply to the height as well and
    // leave the middle in place.
    limited.maxWidth = full->width() / 2;
    const ClipPtr fitted = writeText(game(), game().hudLayer, "4444444", {100, 50}, limited);
    const Rect before = full->screenBounds();
    const Rect after = fitted->screenBounds();
    EXPECT_DOUBLE_EQ(after.width, before.width / 2);
    EXPECT_DOUBLE_EQ(after.height, before.height / 2);
    EXPECT_DOUBLE_EQ(after.x + after.width / 2, before.x + before.width / 2);
    EXPECT_DOUBLE_EQ(after.y + after.height / 2, before.y + before.height / 2);

    const ClipPtr holder = addContainer(game(), game().hudLayer);
    holder->scaleY = -1;
    const ClipPtr mirrored = writeText(game(), *holder, "4444444", {}, limited);
    // Fitting shrinks both axes alike and the mirroring turns only x, so the scales differ in sign
    // alone.
    EXPECT_DOUBLE_EQ(mirrored->scaleX, -mirrored->scaleY);
}

TEST_F(Letters, ALeadingMarkStandsAtThePenAndAMissingLetterIsBlank) {
    // An apostrophe or comma is otherwise placed by the size of the letter before it; with none
    // there, it stays at the origin.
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
    // Centred lines start apart by half the difference of their widths, so 20 pixels here allow
    // the widths to differ by 40. The box runs from 22 to 298, which puts its middle at 160.
    EXPECT_NEAR(field.lineStart(0).x, field.lineStart(1).x, 20);
    EXPECT_NEAR(clip->bounds().centre().x, 160, 0.01);
}

} // namespace
} // namespace vw
