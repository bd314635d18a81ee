#include <gmock/gmock.h>

#include "platform/display.h"
#include "platform/sdl/camera.h"
#include "platform/small_library.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};

Image plain(Pixel colour) {
    Image image(16, 16);
    std::ranges::fill(image.pixels, colour);
    return image;
}

struct RendererTest : testing::Test {
    ScratchFolder folder;
    Library library = small::library();
    Display display{library};
    std::optional<Camera> camera;
    Image picture;

    void load(const Image& first, const Image& second = plain(white)) {
        library.folder = folder.path();
        savePng(first, folder / "first.png");
        savePng(second, folder / "second.png");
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
};

TEST_F(RendererTest, DrawsATintedRotatedNestedClip) {
    load(plain({100, 100, 100, 128}));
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

TEST_F(RendererTest, FineDetailAveragesOutInATinySprite) {
    Image stripes = plain(black);
    for (std::size_t index = 0; index < stripes.pixels.size(); index += 4) stripes.pixels[index] = white;
    load(stripes);
    add(small::tile, {100.25, 100.25})->setSize(1, 1);
    shoot();
    expectColour(100, 100, {64, 64, 64, 255});
}

TEST_F(RendererTest, ALargePictureIsLoadedWhenDrawnAndLetGoWhenLongUnused) {
    library.pages[1].width = library.pages[1].height = 4096;
    load(plain(white));
    shoot();
    EXPECT_FALSE(camera->pages().loaded(1));

    const ClipPtr large = add(small::blinker, {50, 50}, 2);
    for (const bool shown : {true, false, true}) {
        large->visible = shown;
        for (int frame = 0; frame < (shown ? 1 : 6 * framesPerSecond); ++frame) shoot();
        EXPECT_EQ(camera->pages().loaded(1), shown);
        expectColour(50, 50, shown ? white : black);
    }
}

} // namespace
} // namespace vw
