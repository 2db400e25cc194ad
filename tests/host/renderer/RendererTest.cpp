/*
 * Renders scenes built from the YAML below and checks pixels, repainted areas, the size of the
 * raster cache and the layout of text. The fixture's show draws a scene into a display list and
 * hands it to the renderer, which keeps its last picture and returns only the areas it painted
 * anew. Most references come from a second path: a fresh renderer, or Renderer::rasterise on a
 * snapshot. Tests that look at damage or cache therefore depend on what the same renderer has
 * shown before.
 */
#include "host/renderer/Renderer.h"

#include "host/renderer/TextPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "support/ScratchArt.h"

namespace pellimo {
namespace {

// The tests rely on these numbers, such as the place of _ball, the overlap of the boxes in _pair
// and the size of _floor.
constexpr std::string_view kClips = R"(
Badge: {canvas: [-40, -70, 100, 110], rim: 6, children: [{draw: flag}]}
Busy:
  frames: 30
  children:
    - {box: [0, 0, 300, 300], fill: fbeccd}
    - {name: _under, draw: ring, at: [150, 150]}
    - {draw: flag, at: {1: [20, 80], 30: [280, 250]}, rotation: {1: 0, 30: 200}, scale: {1: 0.4, 30: 1.7}}
    - {draw: ball, at: {1: [150, 100.3], 30: [160.7, 200]}, flip: {1: false, 9: true}, during: [[1, 12], [20, 30]]}
    - {group: [{draw: ball, x: 10}, {draw: flag, x: {1: 0, 30: 30}}], at: [60, 250], alpha: {1: 1, 30: 0}}
    - {group: [{draw: flag, x: {1: -40, 30: 40}}], at: [230, 80], mask: ball, rotation: 10}
    - {group: [{draw: ring, y: {1: -40, 30: 40}}], at: [100, 60], mask: [-30, -30, 60, 60]}
    - {group: [{draw: ball, y: {1: 0, 30: 20}}, {draw: ball, x: 30}], at: [200, 260], rim: 5, tint: [3f7fa8, {1: 0, 15: 0.8}]}
    - {picture: Badge, at: [60, 170], sway: {period: 20, rotation: 8}}
    - {box: [-30, -10, 60, 20], fill: 7fb58a80, stroke: [4a3228, 3], radius: 8, at: [250, 170], scaleX: {1: 1, 30: 0}}
    - {name: _score, text: "0", at: [150, 150], width: 90, outline: [ffffff, 3]}
Plain:
  children:
    - {box: [0, 0, 300, 300], fill: ffffff}
    - {name: _ball, draw: ball, at: [50.3, 50.3], colors: {f0625a: 3f7fa8}}
    - {name: _pair, group: [{box: [100, 0, 20, 20], fill: 000000}, {box: [110, 0, 20, 20], fill: 000000}], alpha: 0.5}
Wide:
  children:
    - {name: _floor, box: [0, 0, 3000, 2000], fill: 3f7fa8, radius: 6, alpha: 0.5}
Covered:
  children:
    - {name: _beneath, draw: flag, at: [150, 150], scale: 4}
    - {draw: ball, at: [150, 150], scale: 20}
Squashed:
  children:
    - {draw: ring, at: [150, 150], scaleX: 1.4, scaleY: 0.2}
)";

/// The mean difference of the colour channels between `image` and the same area of `other`, from its corner.
double meanDifference(const Image& image, const Image& other) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8)
                sum +=
                    std::abs(int(image.pixel(x, y) >> shift & 255) - int(other.pixel(x, y) >> shift & 255));
        }
    }
    return sum / (4.0 * image.width() * image.height());
}

class RendererTest : public testing::Test {
protected:
    // Scenes are 300 units square, and scale is the number of pixels to a unit.
    static std::vector<Rect> show(Renderer& renderer, const DisplayObject& scene, double scale) {
        renderer.resize(int(300 * scale), int(300 * scale), scale);
        DrawList list;
        scene.draw(list, Matrix::scaling(scale, scale));
        return renderer.render(list);
    }

    ScratchArt art{kClips};
    Renderer renderer;
};

TEST_F(RendererTest, RepaintingInPartsGivesTheSamePixelsAsRepaintingAll) {
    // At the last, a whole repaint is shared between threads.
    for (const double scale : {0.83, 1.6875, 3.3}) {
        const auto scene = art.library.create("Busy");
        double repainted = 0;
        // The 35 frames go past the 30 of the clip, so what follows its last frame is compared
        // too.
        for (int frame = 1; frame <= 35; ++frame) {
            MovieClip::advanceTree(*scene);
            // Changes the text and, at frame 17, the stacking order, neither of which the clip's
            // own keys would do.
            if (frame % 7 == 0) scene->textField("_score").setText(std::to_string(frame) + "てん");
            if (frame == 17) scene->raise(scene->clip("_under"));
            for (const Rect& area : show(renderer, *scene, scale)) repainted += area.width * area.height;

            // A new renderer has no earlier picture and must paint everything, which makes it the
            // reference. The pixels are compared byte for byte.
            Renderer fresh(0);
            show(fresh, *scene, scale);
            const Image& whole = fresh.image();
            ASSERT_EQ(std::memcmp(renderer.image().pixels(), whole.pixels(), whole.byteCount()), 0)
                << "frame " << frame << " at " << scale;
        }
        // Without this bound, a renderer that repaints everything each time would pass. At scale 1
        // the limit would be 2,835,000 pixels of 3,150,000.
        EXPECT_LT(repainted, 0.9 * 35 * 300 * 300 * scale * scale)
            << "the scene must really be repainted in parts";
    }
}

TEST_F(RendererTest, PaintsOnlyWhatChanged) {
    const auto scene = art.library.create("Plain");
    show(renderer, *scene, 1);
    // The same scene again changes nothing, so no area is returned.
    EXPECT_TRUE(show(renderer, *scene, 1).empty());
    scene->clip("_ball").setX(55);
    const auto damage = show(renderer, *scene, 1);
    // The move is less than 5 units, so the old and the new place come back as one area.
    ASSERT_EQ(damage.size(), 1);
    EXPECT_LT(damage[0].width, 60);
}

TEST_F(RendererTest, EdgesStayAboutOnePixelWideAtAnyDensity) {
    const auto scene = art.library.create("Plain");
    for (const double scale : {1.0, 2.5, 5.0}) {
        show(renderer, *scene, scale);
        int blurred = 0;
        // The row goes through the middle of the ball and stops near its centre. It crosses two
        // edges, from white to the outline and from the outline to the fill, and each may leave
        // one mixed pixel.
        for (int x = 0; x < 50 * scale; ++x) {
            const std::uint32_t pixel = renderer.image().pixel(x, int(50.3 * scale));
            blurred += pixel != 0xffffffff && pixel != 0xff4a3228 && pixel != 0xff3f7fa8;
        }
        EXPECT_LE(blurred, 2) << scale;
    }
}

TEST_F(RendererTest, AGroupFadesAsOnePictureAndAlphaIsClamped) {
    const auto scene = art.library.create("Plain");
    show(renderer, *scene, 1);
    // The boxes overlap from 110 to 120. Faded one by one, they would be darker at 115 than at
    // 105.
    EXPECT_EQ(renderer.image().pixel(115, 10), renderer.image().pixel(105, 10));
    // Alpha above 1 must look like 1, which is black, and below 0 like 0, which leaves the white
    // ground.
    for (const auto& [alpha, pixel] : {std::pair(1.5, 0xff000000), std::pair(-0.5, 0xffffffff)}) {
        scene->clip("_pair").setAlpha(alpha);
        show(renderer, *scene, 1);
        EXPECT_EQ(renderer.image().pixel(115, 10), pixel);
    }
}

TEST_F(RendererTest, ScenerySeenInPartShowsNoSeamsAndOnlyThePartInSightIsKept) {
    const auto scene = art.library.create("Wide");
    DisplayObject& floor = scene->clip("_floor");
    struct Placement {
        double x, y, rotation, scale;
    };
    // The first view lies within one part of the raster; each of the others crosses the edges between its
    // parts both ways. The floor is drawn at half alpha, so that a pixel painted twice shows as well as one
    // left out.
    for (const auto& [x, y, rotation, scale] :
         {Placement{-1300, -300, 0, 1}, Placement{-900, -900, 0, 1}, Placement{-1900.4, -950.7, 0, 1},
          Placement{-900, -900, 3, 1.05}}) {
        floor.setX(x);
        floor.setY(y);
        floor.setRotation(rotation);
        floor.setScale(scale);
        show(renderer, *scene, 1);
        // The floor covers the whole view in each placement, so any one pixel can stand for all.
        const std::uint32_t expected = renderer.image().pixel(0, 0);
        int wrong = 0;
        for (int py = 0; py < 300; ++py) {
            for (int px = 0; px < 300; ++px) wrong += renderer.image().pixel(px, py) != expected;
        }
        EXPECT_EQ(wrong, 0) << x << ", " << y;
        EXPECT_NEAR(int(expected >> 16 & 255), 0x3f / 2, 1) << "the floor at half alpha over black";
        // Only this placement lies within a single part, so only here is the cache held to a small
        // size. The 24 MB are 3000 * 2000 pixels of 4 bytes.
        if (x == -1300) {
            EXPECT_LT(renderer.cachedBytes(), 5e6) << "the whole floor takes 24 MB";
        }
    }
}

// What lies wholly under an opaque drawing is neither painted nor rastered: a popup's backdrop over a stage's
// would otherwise push the rasters in sight out of the cache every frame.
TEST_F(RendererTest, WhatACoverHidesIsNotRastered) {
    const auto scene = art.library.create("Covered");
    show(renderer, *scene, 1);
    const std::size_t withCover = renderer.cachedBytes();
    scene->clip("_beneath").setVisible(false);
    // A new renderer, because the first one's cache may still hold rasters from before. Equal
    // sizes mean that the flag under the ball added nothing.
    Renderer alone;
    show(alone, *scene, 1);
    EXPECT_EQ(withCover, alone.cachedBytes());
}

TEST_F(RendererTest, APictureShownSmallLooksAsIfPaintedAtThatSize) {
    // It is shrunk from its raster at the screen's own scale.
    const auto snapshot = BitmapData::draw({300, 300}, kWhite, *art.library.create("Plain"));
    Bitmap picture(snapshot);
    for (const double scale : {0.5, 0.3}) {
        picture.setScale(scale);
        show(renderer, picture, 1);
        // The reference is only 300 * scale pixels wide, so it goes first and is compared with the
        // corner of the screen where the picture lies.
        EXPECT_LT(meanDifference(Renderer::rasterise(*snapshot, scale), renderer.image()), 0.4) << scale;
    }
}

TEST_F(RendererTest, ASquashedDrawingLooksAsIfPaintedSquashed) {
    // The squashed ring is compared with its outlines, which are what a picture shows of something that
    // fills most of it.
    const auto squashed = art.library.create("Squashed");
    show(renderer, *squashed, 1);
    // The ring's surroundings on the screen, centred on (150, 150). The translation below moves
    // this corner to the origin, so that both images show the same area.
    const Rect around{76, 136, 148, 28};
    const Image outlines = Renderer::rasterise(*BitmapData::draw(
        {around.width, around.height}, kBlack, *squashed, Matrix::translation(-around.x, -around.y)));
    Image shown(int(around.width), int(around.height));
    {
        // The block ends the drawing context before the pixels are read.
        const CairoContext cairo = shown.context();
        cairo_set_source_surface(cairo.get(), renderer.image().surface(), -around.x, -around.y);
        cairo_paint(cairo.get());
    }
    // Shrunk hard one way, a raster made for the other comes out as broken strips: the ink down each
    // column comes and goes.
    double off = 0;
    // Summing whole columns ignores small shifts up or down. If nothing were painted, the quotient
    // would not be a number and the check would fail.
    double all = 0;
    for (int x = 0; x < shown.width(); ++x) {
        double ink = 0;
        double drawn = 0;
        for (int y = 0; y < shown.height(); ++y) {
            ink += shown.pixel(x, y) >> 16 & 255;
            drawn += outlines.pixel(x, y) >> 16 & 255;
        }
        off += std::abs(ink - drawn);
        all += drawn;
    }
    EXPECT_LT(off / all, 0.08);
}

TEST_F(RendererTest, ASnapshotKeepsWhatWasThereWhenItWasTaken) {
    const auto scene = art.library.create("Plain");
    // The snapshot is taken of the scene itself, so its own visibility does not matter.
    scene->setVisible(false);
    // Factors first, then offsets: the fill 3f7fa8 loses red and blue, keeps its green of 7f and
    // gains 255 of red, which gives ff7f00.
    scene->clip("_ball").setColorTransform({{0, 1, 0}, {255, 0, 0}});
    const auto snapshot = BitmapData::draw({40, 400}, kBlack, *scene, Matrix::translation(-30, 0));
    // Emptied after the snapshot but before it is painted, so the snapshot cannot depend on the
    // live children.
    scene->removeChildren();
    const Image pixels = Renderer::rasterise(*snapshot);
    EXPECT_EQ(pixels.pixel(20, 50), 0xffff7f00);
    // Below the scene's 300 units only the black ground is left.
    EXPECT_EQ(pixels.pixel(20, 350), 0xff000000);
}

TEST_F(RendererTest, JapaneseWrapsWithoutSpacesAndShrinksRatherThanOverflow) {
    TextField field({.size = 20, .leading = 1}, {0, 0, 100, 40});
    field.setText("あいうえおかきくけこさしすせそ");
    // Fifteen kana of 20 units fit five to a line of 100, which makes three lines, 60 units high
    // in a box of 40.
    EXPECT_NEAR(art.library.textHeight(field.layout()), 60, 1);

    // Cut off, the two texts would look the same.
    const auto look = [&] {
        return Renderer::rasterise(*BitmapData::draw({100, 40}, kWhite, field)).toPng();
    };
    const std::string before = look();
    // Only the last character differs, so the pictures differ only if the end of the text is still
    // visible.
    field.setText("あいうえおかきくけこさしすせん");
    EXPECT_NE(look(), before);
}

TEST_F(RendererTest, JapaneseWithSpacesBreaksBetweenPhrasesUnlessOneIsTooLong) {
    TextField field({.size = 20, .leading = 1}, {0, 0, 110, 100});
    field.setText("あいう えおか きくけ");
    // Two phrases and a space need more than 120 units, so each of the three gets its own line.
    EXPECT_NEAR(art.library.textHeight(field.layout()), 60, 1) << "two lines, if broken anywhere";
    field.setText("あ いうえおかきくけこ");
    // The second phrase has nine kana, or 180 units, and fits on no line. It starts beside the
    // first one: moved down whole, it would make three lines.
    EXPECT_NEAR(art.library.textHeight(field.layout()), 40, 1) << "a long phrase breaks where it must";
    EXPECT_LE(measureTextWidth(field.layout()), 110);
}

TEST_F(RendererTest, AShortWordTooWideForItsBoxIsSetSmallerRatherThanBroken) {
    TextField field({.size = 20, .leading = 1}, {0, 0, 90, 60});
    // Returns the last row with a pixel that is not white, or -1 for an empty picture.
    const auto lowestInk = [&] {
        const Image pixels = Renderer::rasterise(*BitmapData::draw({90, 60}, kWhite, field));
        int lowest = -1;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 90; ++x) {
                if (pixels.pixel(x, y) != 0xffffffff) lowest = y;
            }
        }
        return lowest;
    };
    // The words have five and six characters, so they need 100 and 120 units where the box has 90.
    // A second line would put ink well below row 22, and a word shrunk too far, or missing, would
    // end above row 10.
    for (const char* word : {"ただいま！", "つめたーい！"}) {
        field.setText(word);
        EXPECT_LT(lowestInk(), 22) << word << " on one line";
        EXPECT_GT(lowestInk(), 10) << word << " still readable";
    }
}

}  // namespace
}  // namespace pellimo
