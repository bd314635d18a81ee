#include <gmock/gmock.h>

#include <cmath>

#include "platform/display.h"
#include "platform/page_file.h"
#include "platform/sdl/camera.h"
#include "platform/small_library.h"
#include "platform/texel_blocks.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};

Image plain(Pixel colour, int side = 16) {
    Image image(side, side);
    std::ranges::fill(image.pixels, colour);
    return image;
}

struct RendererTest : testing::Test {
    ScratchFolder folder;
    Library library = small::library();
    Display display{library};
    std::optional<Camera> camera;
    Image picture;

    void write(Page& page, const Image& image) const {
        page.width = image.width;
        page.height = image.height;
        folder.write(page.file, encodePage(image.pixels, image.width));
    }

    void load(const Image& first, const Image& second = plain(white)) {
        library.folder = folder.path();
        write(library.pages[0], first);
        write(library.pages[1], second);
        camera.emplace(library);
    }

    ClipPtr add(ClipName name, Point at, int frame = 1) {
        ClipPtr clip = display.makeClip(name);
        clip->moveTo(at);
        clip->gotoAndStop(frame);
        display.root().addChild(clip);
        return clip;
    }

    void shoot() { picture = camera->shoot({&display}); }

    void expectColour(int x, int y, Pixel wanted, int tolerance = 2) {
        for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue, &Pixel::alpha}) {
            EXPECT_NEAR(picture.at(2 * x, 2 * y).*channel, wanted.*channel, tolerance)
                << "at " << x << ", " << y;
        }
    }

    /// The glow, which lies on the second page, drawn at its size and at half of it, where a sampler with
    /// mipmaps reads the smaller level.
    void expectGlowAtEveryLevel(Pixel wanted) {
        add(small::blinker, {50, 50}, 2);
        add(small::blinker, {100.25, 100.25}, 2)->setSize(0.5, 0.5);
        shoot();
        expectColour(50, 50, wanted);
        expectColour(100, 100, wanted);
    }
};

TEST_F(RendererTest, DrawsATintedRotatedNestedClip) {
    load(plain({50, 50, 50, 128}));
    const ClipPtr panel = add(small::panel, {100, 100});
    panel->rotation = 90;
    panel->setScale(2);
    panel->tint = {200, -40, 0};
    panel->child("slider")->tint = {0, -100, 20};
    panel->child("slider")->alpha = 0.5;
    shoot();

    // The colour is (255, 0, 120) at a quarter strength, 20 wide and 40 high about (100, 160).
    for (const int y : {141, 179}) expectColour(109, y, {64, 0, 30, 255});
    expectColour(111, 160, black);
    expectColour(100, 181, black);
}

TEST_F(RendererTest, DrawsWrappedTextInItsColour) {
    load(plain(white));
    display.root().addChild(display.makeText("ab cd", {.size = 40, .color = 0x2080ff}, 60, 100));
    shoot();
    for (const int y : {30, 70}) {
        expectColour(7, y, {0x20, 0x80, 0xff, 255});
        expectColour(17, y, black);
        expectColour(27, y, {0x20, 0x80, 0xff, 255});
        expectColour(57, y, black);
    }
}

TEST_F(RendererTest, BatchesPagesWithoutChangingWhatLiesOnTop) {
    load(plain({0, 0, 200, 255}), plain({100, 0, 0, 255}));
    for (double x = 20; x < 300; x += 40) {
        add(small::tile, {x, 50});
        add(small::blinker, {x, 50}, 2);
        add(small::tile, {x + 10, 50});
    }
    shoot();
    expectColour(255, 50, {100, 0, 200, 255});
    expectColour(265, 50, {0, 0, 200, 255});
    EXPECT_EQ(camera->renderer().drawCalls(), 3);
}

// The renderer's own sampling of blocks that use every code, against ours, which a renderer without them
// uses.
TEST_F(RendererTest, SamplesBlocksAsTheyAreDecodedWhereItCannot) {
    load(plain(white)); // For a context.
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    bool samplesBlocks = false;
    for (GLint i = 0; i < extensions; ++i) {
        const GLubyte* name = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (name != nullptr &&
            std::string_view{reinterpret_cast<const char*>(name)} == "GL_EXT_texture_compression_s3tc")
            samplesBlocks = true;
    }
    if (!samplesBlocks) GTEST_SKIP() << "this renderer cannot sample blocks";

    std::vector<std::byte> blocks;
    const auto put = [&blocks](std::uint64_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i) blocks.push_back(static_cast<std::byte>(bits >> (8 * i) & 0xff));
    };
    std::uint64_t everyAlphaCode = 0;
    for (int texel = 0; texel < 16; ++texel)
        everyAlphaCode |= static_cast<std::uint64_t>(texel % 8) << (3 * texel);
    // Opaque, with the colours' endpoints either way round, and every code in each row; the second's mixes,
    // and the alphas' below, fall between whole levels, which the format leaves a renderer to round (this one
    // comes within two of ours).
    for (const auto& [first, second, codes] :
         {std::tuple{0x001f, 0xf800, 0xe4e4e4e4u}, {0xc3a5, 0x2b47, 0x1b1b1b1bu}}) {
        put(0xffff, 8);
        put(static_cast<std::uint64_t>(first) | static_cast<std::uint64_t>(second) << 16 |
                static_cast<std::uint64_t>(codes) << 32,
            8);
    }
    // White, with every alpha code in either form: eight levels, and six with both extremes.
    for (const auto& [first, second] : {std::pair{250, 13}, {31, 203}}) {
        put(static_cast<std::uint64_t>(first) | static_cast<std::uint64_t>(second) << 8 |
                everyAlphaCode << 16,
            8);
        put(0xffffffff, 8);
    }

    Page& page = library.pages[0];
    page = {page.file, page.sheet, 8, 8, 1, PageFormat::blocks};
    folder.write(page.file, encodeBlockPage(blocks));
    library.sprites[small::tileSprite] = {0, {0, 0, 8, 8}, {-2, -2, 4, 4}}; // A texel a pixel.
    camera.emplace(library);
    add(small::tile, {100, 100});
    shoot();
    EXPECT_EQ(glGetError(), GL_NO_ERROR);

    std::vector<Pixel> decoded(64);
    decodeBlocks(blocks, 8, decoded);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Pixel wanted = decoded[static_cast<std::size_t>(y * 8 + x)];
            const Pixel got = picture.at(196 + x, 196 + y);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
                EXPECT_NEAR(got.*channel, std::min(wanted.*channel, wanted.alpha), 2)
                    << "at " << x << ", " << y;
        }
    }
}

// A wide page in blocks of many colours, one texel a design pixel, which the tile shows whole. No two columns
// of blocks are alike, so that a column read into the wrong place in the ring shows, and its file holds a
// band of rows and part of another, so that a band read into the wrong rows shows too.
struct WidePage {
    static constexpr int width = 2048;
    static constexpr int height = 20;

    static std::vector<std::byte> blocks() {
        std::vector<std::byte> bytes;
        const auto put = [&bytes](std::uint64_t bits, int count) {
            for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::byte>(bits >> (8 * i) & 0xff));
        };
        for (int row = 0; row < height / blockSide; ++row) {
            for (int column = 0; column < width / blockSide; ++column) {
                std::uint32_t hash = static_cast<std::uint32_t>(row * width + column + 1) * 2654435761U;
                hash ^= hash >> 15;
                hash *= 2246822519U;
                hash ^= hash >> 13;
                put(0xffff, 8); // Opaque.
                put(hash | 0xe4b41bd8ULL << 32, 8);
            }
        }
        return bytes;
    }

    static void use(Library& library, bool windowed) {
        library.pages[0] = {library.pages[0].file, "own", width, height, 1, PageFormat::blocks, windowed};
        library.sprites[small::tileSprite] = {
            0, {0, 0, width, height}, {-width / 2.0, -height / 2.0, width, height}};
    }
};

// As it slides across the screen, across the ring's seam, as its ring grows and shrinks, and as a second view
// of it comes and goes, a page held in windows looks as it does in blocks, and holds a ring of 512 columns
// for a view of 320; a window goes as soon as it is no longer drawn.
TEST_F(RendererTest, APageHeldInAWindowLooksAsItDoesInBlocksWhereverItIsShown) {
    library.folder = folder.path();
    folder.write(library.pages[0].file, encodeBlockPage(WidePage::blocks()));
    write(library.pages[1], plain(white));
    // Where the tile's middle lies on the screen, frame by frame: one view of it, sliding a third of a texel
    // at a time and then in leaps, both ways, and in leaps wider than its ring; then two views at once, of
    // either end; then one again.
    std::vector<std::vector<Point>> views;
    for (double x = -860; x < -830; x += 0.34) views.push_back({{x, 100}});
    for (double x = -830; x < 1180; x += 37.3) views.push_back({{x, 100}});
    for (double x = 1180; x > -860; x -= 91.7) views.push_back({{x, 100}});
    for (double x = -700; x < 1180; x += 601.3) views.push_back({{x, 100}});
    for (double x = -900; x < -840; x += 7.9) views.push_back({{x, 100}, {x + 2044, 200}});
    for (double x = -840; x < -800; x += 7.9) views.push_back({{x, 100}});
    const auto film = [&](bool windowed, const auto& check) {
        WidePage::use(library, windowed);
        camera.emplace(library);
        for (std::size_t frame = 0; frame < views.size(); ++frame) {
            display.root().removeChildren();
            for (const Point at : views[frame]) add(small::tile, at);
            shoot();
            check(frame);
        }
    };
    std::vector<Image> inBlocks;
    film(false, [&](std::size_t) { inBlocks.push_back(picture); });
    std::int64_t mostHeld = 0;
    film(true, [&](std::size_t frame) {
        ASSERT_EQ(glGetError(), GL_NO_ERROR);
        const std::int64_t held = camera->renderer().pages().bytesHeld();
        mostHeld = std::max(mostHeld, held);
        // Two views of either end take a band each, of one texture and one draw call.
        EXPECT_LE(held, std::ssize(views[frame]) * 4 * 512 * (WidePage::height + 2)) << frame;
        EXPECT_EQ(camera->renderer().drawCalls(), 1) << frame;
        // Every row of the tiles, about 100 and 200 and 20 high, to a row beyond each edge: the filter reads
        // the page's edges there.
        for (const int middle : {200, 400}) {
            for (int y = middle - WidePage::height - 2; y <= middle + WidePage::height + 2; ++y) {
                for (int x = 0; x < 2 * screenWidth; ++x) {
                    const Pixel want = inBlocks[frame].at(x, y);
                    const Pixel got = picture.at(x, y);
                    for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                        ASSERT_NEAR(got.*channel, want.*channel, 2)
                            << "frame " << frame << " at " << x << ", " << y;
                    }
                }
            }
        }
    });
    EXPECT_EQ(mostHeld, 4 * 512 * (WidePage::height + 2));

    // Read again in a moment, a window goes as soon as it is neither drawn nor expected.
    display.root().removeChildren();
    for (int frame = 0; frame < 3; ++frame) shoot();
    EXPECT_EQ(camera->renderer().pages().bytesHeld(), 0);
}

TEST_F(RendererTest, FineDetailAveragesOutInATinySprite) {
    Image stripes = plain(black);
    for (std::size_t index = 0; index < stripes.pixels.size(); index += 4) stripes.pixels[index] = white;
    load(stripes);
    add(small::tile, {100.25, 100.25})->setSize(1, 1);
    shoot();
    expectColour(100, 100, {64, 64, 64, 255});
}

TEST_F(RendererTest, APageIsLoadedWhenDrawnAndLetGoWhenLongUnused) {
    load(plain(white));
    shoot();
    EXPECT_FALSE(camera->renderer().pages().loaded(1));

    const ClipPtr large = add(small::blinker, {50, 50}, 2);
    for (const bool shown : {true, false, true}) {
        large->visible = shown;
        for (int frame = 0; frame < (shown ? 1 : 3 * framesPerSecond); ++frame) shoot();
        EXPECT_EQ(camera->renderer().pages().loaded(1), shown);
        expectColour(50, 50, shown ? white : black);
    }
}

// So that the two screens' pictures are never in memory together. What the new screen expects stays.
TEST_F(RendererTest, AtAScreenChangeWhatTheNewScreenNeitherDrawsNorExpectsGoesAtOnce) {
    load(plain(white));
    ClipPtr old = add(small::blinker, {50, 50}, 2);
    shoot();
    ASSERT_TRUE(camera->renderer().pages().loaded(1));

    for (const bool expected : {false, true}) {
        old->remove();
        add(small::tile, {50, 50});
        if (expected) display.expect(small::blinker, 2);
        display.changeScreen();
        shoot();
        EXPECT_TRUE(camera->renderer().pages().loaded(0));
        EXPECT_EQ(camera->renderer().pages().loaded(1), expected);
        if (!expected) old = add(small::blinker, {50, 50}, 2);
        for (int frame = 0; frame < 5; ++frame) shoot();
    }
}

// The last screen's pages go first, and the new screen's first frame is drawn whole: never black, not even
// for a frame, however long its pages take.
TEST_F(RendererTest, ANewScreenIsDrawnAtOnceAfterTheLastOnesPagesAreGone) {
    load(plain(white), plain(white, 1500));
    const Renderer& renderer = camera->renderer();
    const ClipPtr old = add(small::tile, {50, 50});
    shoot();
    expectColour(50, 50, white);

    old->remove();
    add(small::blinker, {150, 50}, 2);
    display.changeScreen();
    shoot();
    EXPECT_FALSE(renderer.pages().loaded(0));
    EXPECT_TRUE(renderer.pages().loaded(1));
    EXPECT_EQ(renderer.drawCalls(), 1);
    expectColour(150, 50, white);
}

// Foreseen, the next screen's pages are loaded while the last one is up, as far as the pictures held stay
// within bounds, and they go as soon as that screen is no longer foreseen.
TEST_F(RendererTest, AForeseenPageIsLoadedAheadWhileItFitsAndHeldOnlyWhileForeseen) {
    const int tooLarge = 1 + static_cast<int>(std::sqrt(PageTextures::foreseenBytesAtMost / 4));
    for (const int side : {1000, tooLarge}) {
        load(plain(white), plain(black, side));
        const PageTextures& pages = camera->renderer().pages();
        add(small::tile, {50, 50});
        for (int frame = 0; frame < 8; ++frame) {
            display.foresee(small::blinker, 2);
            shoot();
        }
        EXPECT_EQ(pages.loaded(1), side != tooLarge) << side;
        EXPECT_LE(pages.bytesHeld(), PageTextures::foreseenBytesAtMost);
        shoot();
        shoot();
        EXPECT_FALSE(pages.loaded(1)) << side;
        display.root().removeChildren();
    }
}

// The last screen holds a page for a while after its last use. A small page of the next screen that fits
// beside it meanwhile gives way, once it goes, to the larger one that then fits, rather than leave that one
// to be loaded whole in the next screen's first frame.
TEST_F(RendererTest, AForeseenPageGivesWayToOneThatComesToFitBeforeIt) {
    const auto sideOf = [](std::int64_t mebibytes) { return static_cast<int>(std::sqrt(mebibytes << 18)); };
    library.folder = folder.path();
    for (const auto& [file, mebibytes] : {std::pair{"large.texels", 11}, std::pair{"small.texels", 4}}) {
        library.pages.push_back({file, "next", 16, 16, 1});
        write(library.pages.back(), plain(white, sideOf(mebibytes)));
    }
    constexpr int large = 2;
    constexpr int small = 3;
    library.pages[1].mipmapLevels = 1;
    load(plain(white), plain(white, sideOf(6)));
    const PageTextures& pages = camera->renderer().pages();
    add(small::tile, {50, 50});
    const ClipPtr old = add(small::blinker, {150, 50}, 2);
    shoot();
    old->remove();

    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
        display.foreseeSheet("next");
        shoot();
        ASSERT_LE(pages.bytesHeld(), PageTextures::foreseenBytesAtMost) << frame;
        if (frame == 10) {
            EXPECT_TRUE(pages.loaded(1));
            EXPECT_FALSE(pages.loaded(large));
            EXPECT_TRUE(pages.loaded(small));
        }
    }
    EXPECT_FALSE(pages.loaded(1));
    EXPECT_TRUE(pages.loaded(large));
    EXPECT_FALSE(pages.loaded(small));
}

// A picture that two sheets hold is drawn from the page that the rest of the frame draws from, so that it
// costs neither a draw call nor a page of its own; alone, it comes from the first sheet.
TEST_F(RendererTest, APictureOnTwoSheetsIsDrawnFromThePageInUse) {
    library.sprites.push_back(library.sprites[small::tileSprite]);
    library.sprites.back().page = 1;
    library.sprites[small::tileSprite].copy = static_cast<int>(library.sprites.size()) - 1;
    library.sprites.back().copy = small::tileSprite;
    load(plain(white), plain(white));

    add(small::tile, {50, 50});
    shoot();
    EXPECT_TRUE(camera->renderer().pages().loaded(0));
    EXPECT_FALSE(camera->renderer().pages().loaded(1));

    display.changeScreen();
    add(small::blinker, {150, 50}, 2);
    shoot();
    EXPECT_EQ(camera->renderer().drawCalls(), 1);
    EXPECT_FALSE(camera->renderer().pages().loaded(0));
    expectColour(50, 50, white);
}

// A page of whole texels beside a sheet draws nothing but copies; the copy there is taken where its sheet is
// in use, rather than the one on the sheet that the class names first.
TEST_F(RendererTest, APictureThatLiesBesideTheSheetInUseIsDrawnFromThere) {
    library.pages.push_back({"third.texels", "battle", 16, 16});
    library.pages[1].sheet = "common";
    library.sprites.push_back(library.sprites[small::glowSprite]);
    library.sprites.back().page = 2;
    library.sprites[small::glowSprite].copy = static_cast<int>(library.sprites.size()) - 1;
    library.sprites.back().copy = small::glowSprite;
    library.folder = folder.path();
    write(library.pages[2], plain(white));
    load(plain(white), plain(white));

    add(small::tile, {50, 50});
    add(small::blinker, {150, 50}, 2);
    shoot();
    EXPECT_TRUE(camera->renderer().pages().loaded(2));
    EXPECT_FALSE(camera->renderer().pages().loaded(1));
}

TEST_F(RendererTest, AnExpectedPageIsLoadedOverSeveralFramesWithAllItsMipmaps) {
    Image page = plain(black, 1000);
    std::fill(&page.at(0, 984), &page.at(0, 999) + page.width, white);
    library.sprites[small::glowSprite].texels = {500, 988, 8, 8};
    load(plain(white), page);

    display.expect(small::blinker, 2);
    shoot();
    EXPECT_FALSE(camera->renderer().pages().loaded(1));
    for (int frame = 0; frame < 4; ++frame) shoot();
    EXPECT_TRUE(camera->renderer().pages().loaded(1));

    expectGlowAtEveryLevel(white);
}

TEST_F(RendererTest, ADamagedPageIsRefused) {
    add(small::tile, {50, 50});
    for (const bool cutShort : {true, false}) {
        load(plain(white));
        std::string bytes = folder.read(library.pages[0].file);
        if (cutShort) {
            bytes.resize(bytes.size() / 2);
        } else {
            bytes.back() ^= 1;
        }
        folder.write(library.pages[0].file, bytes);
        EXPECT_THROW(shoot(), std::runtime_error);
    }
}

TEST_F(RendererTest, WhatAnOpaqueCoverHidesIsLoadedButNotDrawn) {
    library.sprites[small::tileSprite].opaque = true;
    load(plain(black));
    add(small::blinker, {2, 50}, 2);
    const ClipPtr cover = add(small::tile, {160, 240});
    cover->setSize(screenWidth, screenHeight);
    shoot();
    EXPECT_EQ(camera->renderer().drawCalls(), 1);
    EXPECT_TRUE(camera->renderer().pages().loaded(1));

    cover->alpha = 0.5;
    shoot();
    expectColour(1, 50, {128, 128, 128, 255});

    cover->alpha = 1;
    cover->x += 3;
    shoot();
    expectColour(1, 50, white);
}

// The opaque half goes first, without blending, where nothing drawn before lies over it, unless that takes
// more draw calls than a frame may have.
TEST_F(RendererTest, APictureInPiecesLooksAsItDoesWhole) {
    struct Case {
        int overlapping;
        int drawCallsWhole;
        int drawCallsInPieces;
    };
    for (const Case& each : {Case{1, 2, 3}, Case{6, 12, 12}}) {
        SCOPED_TRACE(each.overlapping);
        display.root().removeChildren();
        library.sprites[small::tileSprite].pieces.clear();
        load(plain({0, 0, 200, 255}), plain({100, 0, 0, 255}));
        for (int i = 0; i < each.overlapping; ++i) {
            add(small::blinker, {100, 50}, 2)->setScale(3);
            add(small::tile, {100 + 2.0 * i, 50})->setScale(3);
        }
        add(small::tile, {200, 300})->setScale(3);
        shoot();
        const Image whole = picture;
        EXPECT_EQ(camera->renderer().drawCalls(), each.drawCallsWhole);

        library.sprites[small::tileSprite].pieces = {{{0, 0, 4, 8}, true}, {{4, 0, 4, 8}, false}};
        shoot();
        EXPECT_EQ(camera->renderer().drawCalls(), each.drawCallsInPieces);
        EXPECT_TRUE(std::ranges::equal(picture.pixels, whole.pixels, [](Pixel a, Pixel b) {
            return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
        }));
    }
}

TEST_F(RendererTest, NothingTooFaintToShowIsDrawn) {
    load(plain(white));
    const ClipPtr glow = add(small::blinker, {100, 50}, 2);
    for (const auto& [alpha, drawCalls] : {std::pair{0.004, 0}, std::pair{0.006, 1}}) {
        glow->alpha = alpha;
        shoot();
        EXPECT_EQ(camera->renderer().drawCalls(), drawCalls) << alpha;
    }
}

// Red and blue change places on the way into a texture of whole texels, band by band and at every level.
TEST_F(RendererTest, WholeTexelsKeepTheirColoursAtEveryLevel) {
    constexpr Pixel orange{200, 90, 10, 255};
    for (const int levels : {1, 4}) {
        SCOPED_TRACE(levels);
        display.root().removeChildren();
        load(plain(white), plain(orange, 1000));
        library.pages[1].mipmapLevels = levels;
        library.sprites[small::glowSprite].texels = {500, 900, 8, 8};
        camera.emplace(library);
        expectGlowAtEveryLevel(orange);
    }
}

// Where no quad of a run has a tint, it may be drawn by a plainer program, which must draw the very same: a
// tint too slight to move a level keeps to the tinted one. A quad with a tint keeps it in any run.
TEST_F(RendererTest, ARunWithoutATintLooksAsItDoesWithOne) {
    Image stripes = plain(black);
    for (std::size_t index = 0; index < stripes.pixels.size(); index += 2) stripes.pixels[index] = white;
    struct Case {
        const char* name;
        int levels;
        double side; ///< Of the sprites: at 2.5, the sharper of two levels is drawn.
    };
    for (const Case& each :
         {Case{"one level", 1, 20}, Case{"one level, small", 1, 2.5}, Case{"two levels, small", 2, 2.5}}) {
        SCOPED_TRACE(each.name);
        display.root().removeChildren();
        load(stripes);
        library.pages[0].mipmapLevels = each.levels;
        camera.emplace(library);
        std::vector<ClipPtr> clips;
        for (const double x : {50, 80, 110}) {
            clips.push_back(add(small::tile, {x, 50}));
            clips.back()->setSize(each.side, each.side);
        }
        shoot();
        const Image untinted = picture;
        EXPECT_EQ(camera->renderer().drawCalls(), 1);

        clips[0]->tint = {0, 0, 0.01};
        shoot();
        EXPECT_TRUE(std::ranges::equal(picture.pixels, untinted.pixels, [](Pixel a, Pixel b) {
            return std::abs(a.red - b.red) <= 1 && std::abs(a.green - b.green) <= 1 &&
                   std::abs(a.blue - b.blue) <= 1;
        }));

        clips[0]->tint = {};
        clips[1]->tint = {-255, 0, 0};
        shoot();
        int reddest = 0;
        for (int y = 2 * 40; y < 2 * 60; ++y) {
            for (int x = 2 * 70; x < 2 * 90; ++x) reddest = std::max<int>(reddest, picture.at(x, y).red);
        }
        EXPECT_EQ(reddest, 0);
    }
}

// A plate of one colour over the whole screen is not drawn: the frame is cleared to the colour it would draw.
TEST_F(RendererTest, APlateOfOneColourIsClearedTo) {
    struct Case {
        const char* name;
        bool oneColour;
        double alpha;
        double left;
        int drawCalls;
    };
    library.sprites[small::tileSprite].opaque = true;
    load(plain({10, 20, 30, 255}));
    for (const Case& each : {Case{"a plate", true, 1, 160, 1}, Case{"of several colours", false, 1, 160, 2},
                             Case{"faded", true, 0.999, 160, 2}, Case{"short of an edge", true, 1, 161, 2}}) {
        SCOPED_TRACE(each.name);
        library.sprites[small::tileSprite].colour =
            each.oneColour ? std::optional<Pixel>{{10, 20, 30, 255}} : std::nullopt;
        display.root().removeChildren();
        const ClipPtr plate = add(small::tile, {each.left, 240});
        plate->setSize(screenWidth, screenHeight);
        plate->tint = {100, -40, 300};
        plate->alpha = each.alpha;
        add(small::blinker, {50, 50}, 2);
        shoot();
        EXPECT_EQ(camera->renderer().drawCalls(), each.drawCalls);
        expectColour(100, 300, {110, 0, 255, 255});
        expectColour(50, 50, white);
    }
}

} // namespace
} // namespace vw
