/*
 * Paints textures into an offscreen display and checks single pixels of the captured frame. A test
 * makes pictures with texture() or plain(), queues them with paint(), and the first shown()
 * renders and keeps the frame. What is painted after that shows only once the frame is reset.
 */
#include "desktop/OffscreenDisplay.h"
#include "engine/Engine.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

namespace {

using namespace engine;
using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

Pixel& pixelAt(SDL_Surface& image, int x, int y) {
    return static_cast<Pixel*>(image.pixels)[y * image.w + x];
}

MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg[0] - r) <= 8 && std::abs(arg[1] - g) <= 8 && std::abs(arg[2] - b) <= 8 && arg[3] == 255;
}

class Rendering : public testing::Test {
protected:
    // The texture rectangle runs from 1 at the bottom to 0 at the top, because image rows count
    // downwards and the view upwards.
    struct Canvas : Node {
        void draw(DrawList& list, const Transform&, float) const override {
            for (const auto& [texture, place, paint] : pictures)
                list.add(*texture, {place, {0, 1, 1, 0}}, {}, paint);
        }

        std::vector<std::tuple<Ref<Texture>, Rect, Paint>> pictures;
    };

    struct NoNetwork : HttpClient {
        void post(HttpRequest, Completion) override {}
    };

    Rendering() { core.openView("test", {}); }
    ~Rendering() override { std::remove(file.c_str()); }

    // Goes through a real PNG, with row 0 at the top. The file keeps the last picture made, which
    // two tests load again or cut short.
    Ref<Texture> texture(int width, int height, const std::function<Pixel(int x, int y)>& colorAt) {
        const desktop::Surface image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        for (int i = 0; i < width * height; ++i)
            pixelAt(*image, i % width, i / width) = colorAt(i % width, i / width);
        IMG_SavePNG(image.get(), file.c_str());
        return display.loadTexture(file);
    }
    Ref<Texture> plain(Pixel color) {
        return texture(4, 4, [color](int, int) { return color; });
    }
    void paint(Ref<Texture> picture, Rect place, Paint how = {}) { canvas->pictures.emplace_back(picture, place, how); }
    // Counts from the bottom left corner, as the view does.
    Pixel shown(int x, int y) {
        if (!frame)
            frame = display.capture();
        return pixelAt(*frame, x, frame->h - 1 - y);
    }

    // Comes before the display, so that what is allocated while that is set up is not reported as
    // a leak.
    const __lsan::ScopedDisabler mesaKeepsMemoryForGood;
    const std::string file = testing::TempDir() + "bannerfield-texture-" + std::to_string(getpid());
    desktop::OffscreenDisplay display;
    AudioDevice silence;
    NoNetwork network;
    Engine core{{{"", ""}, display, silence, network, {}, {}}};
    Canvas* canvas = core.scene().addChild(std::make_shared<Canvas>());
    desktop::Surface frame;
};

TEST_F(Rendering, PicturesStandUprightAndBlendInOrder) {
    paint(texture(6, 6, [](int x, int y) { return y < 3 && x < 3 ? red : blue; }), {0, 0, 600, 600});
    paint(plain({255, 255, 255, 128}), {0, 0, 100, 100});
    paint(plain(white), {100, 0, 200, 100}, {.tint = {0, 255, 0}, .alpha = 0.25f});
    paint(plain(red), {200, 0, 300, 100}, {.alpha = 0.5f, .additive = true});

    EXPECT_EQ(shown(50, 550), red);
    EXPECT_EQ(shown(599, 599), blue);
    EXPECT_EQ(shown(600, 599), black);
    // White at alpha 128 brings red and green to 128 and leaves blue at 255. The quarter of green
    // leaves 191 of the blue, and the additive red takes nothing from it.
    EXPECT_THAT(shown(50, 50), IsAbout(128, 128, 255));
    EXPECT_THAT(shown(150, 50), IsAbout(0, 64, 191));
    EXPECT_THAT(shown(250, 50), IsAbout(128, 0, 255));
}

TEST_F(Rendering, HiddenColoursDoNotBleedAndFineDetailDoesNotShimmer) {
    paint(texture(2, 1, [](int x, int) { return x == 0 ? blue : Pixel{255, 0, 0, 0}; }), {0, 0, 100, 100});
    paint(texture(300, 300, [](int x, int) { return x % 2 ? black : white; }), {200, 0, 270, 70});

    // Halfway between opaque blue and clear red. Blending colours without weighing them by alpha
    // first would leave about 64 of red here.
    EXPECT_THAT(shown(50, 50), IsAbout(0, 0, 128));
    for (int x = 200; x < 270; ++x)
        EXPECT_THAT(shown(x, 30), IsAbout(128, 128, 128)) << x;
}

TEST_F(Rendering, ASheetShownAtItsFullSizeStaysSharpAndStillDoesNotShimmerOnceShrunk) {
    const Ref<Texture> stripes = texture(300, 300, [](int x, int) { return x % 2 ? black : white; });
    paint(stripes, {0, 0, 300, 300});
    EXPECT_EQ(shown(100, 30), white);
    EXPECT_EQ(shown(101, 30), black);

    canvas->pictures.clear();
    frame.reset();
    paint(stripes, {200, 0, 270, 70});
    for (int x = 200; x < 270; ++x)
        EXPECT_THAT(shown(x, 30), IsAbout(128, 128, 128)) << x;
}

TEST_F(Rendering, ALargeSheetDoesNotShimmerInASmallWindow) {
    paint(texture(1500, 1500, [](int x, int) { return x % 2 ? black : white; }), {0, 0, 700, 700});
    SDL_SetWindowSize(display.handle(), 600, 360);
    // The window halves the view of 1200 by 720, so 700 units cover 350 pixels, and a pixel spans
    // more than four stripes.
    for (int x = 0; x < 350; ++x)
        ASSERT_THAT(shown(x, 30), IsAbout(128, 128, 128)) << x;
}

TEST_F(Rendering, ARunTooLongForOneCallIsDrawnToItsEnd) {
    // At four corners each, 17,000 squares have 68,000 corners, more than a 16-bit index can tell
    // apart. The last square stands at (999, 16).
    const Ref<Texture> dot = plain(white);
    for (int i = 0; i < 17'000; ++i)
        paint(dot, Rect::of({1, 1}).moved({i % 1000, i / 1000}));
    EXPECT_EQ(shown(999, 16), white);
}

TEST_F(Rendering, ASheetThatHadToMakeRoomComesBackWhenItIsDrawn) {
    constexpr int side = 1500;
    const Ref<Texture> first = texture(side, side, [](int, int) { return red; });
    // A sheet takes 1500 * 1500 * 4 = 9,000,000 bytes. The others are kept alive until they fill
    // the budget by themselves, which leaves no room for the first.
    std::vector<Ref<Texture>> others;
    while (others.size() * side * side * sizeof(Pixel) < desktop::Textures::softwareBudget) {
        display.render();
        others.push_back(display.loadTexture(file));
    }
    paint(first, {0, 0, 100, 100});
    EXPECT_EQ(shown(50, 50), red);
}

TEST_F(Rendering, APictureThatBreaksOffGivesNoTexture) {
    ASSERT_NE(plain(red), nullptr);
    // The lengths shrink, since truncate() would pad a longer one with zeros. A PNG's header ends
    // at byte 33, so 45 and 40 cut the file after it.
    for (const int length : {45, 40, 0}) {
        ASSERT_EQ(truncate(file.c_str(), length), 0);
        EXPECT_EQ(display.loadTexture(file), nullptr) << length;
    }
}

} // namespace
