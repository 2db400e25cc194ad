/*
 * Lays captioned pictures out in a grid and paints them into one image. The largest width and
 * height set the cell size, and column count and scale are worked out from it unless the caller
 * gives them. One renderer draws each cell in turn, and cairo copies the result to its place on
 * the sheet.
 */
#include "stagehand/Montage.h"

#include <algorithm>
#include <cmath>

#include "host/renderer/Renderer.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

constexpr Size kComfortable{1800, 1250};
constexpr double kLargestScale = 2;
constexpr double kGap = 6;
constexpr double kCaptionHeight = 24;
constexpr Color kPaper = Color::rgb(0x55596b);
constexpr Color kBehindPictures = Color::rgb(0xdde6e4);
constexpr TextStyle kCaptionStyle{.size = 17, .color = kWhite, .verticalAlign = TextStyle::Align::Centre};

// Rounds up, so 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
int rowsFor(std::size_t count, int columns) {
    return (int(count) + columns - 1) / columns;
}

// Gaps and captions are left out of the sum, so the finished sheet can come out somewhat larger
// than kComfortable.
double fittingScale(Size cell, std::size_t count, int columns) {
    return std::min({kComfortable.width / (cell.width * columns),
                     kComfortable.height / (cell.height * rowsFor(count, columns)), kLargestScale});
}

int bestColumns(Size cell, std::size_t count) {
    int best = 1;
    for (int columns = 2; columns <= int(count); ++columns) {
        // A tie goes to more columns: two 100 by 100 pictures reach the cap of 2 either way, so
        // they stand side by side.
        if (fittingScale(cell, count, columns) >= fittingScale(cell, count, best)) best = columns;
    }
    return best;
}

}  // namespace

Image Montage::paint(int columns, double scale) const {
    // Starting at 1 by 1 keeps a zero cell out of the divisions in fittingScale, even with no
    // pictures.
    Size cell{1, 1};
    for (const Cell& each : cells_)
        cell = {std::max(cell.width, each.picture->width()), std::max(cell.height, each.picture->height())};
    if (columns <= 0) columns = bestColumns(cell, cells_.size());
    if (scale <= 0) scale = fittingScale(cell, cells_.size(), columns);
    cell = {std::ceil(cell.width * scale), std::ceil(cell.height * scale)};
    const Size pitch{cell.width + kGap, cell.height + kCaptionHeight + kGap};

    Image sheet(int(pitch.width * columns + kGap),
                int(pitch.height * rowsFor(cells_.size(), columns) + kGap));
    const CairoContext cairo = sheet.context();
    setSourceColor(cairo.get(), kPaper);
    cairo_paint(cairo.get());

    Renderer renderer;
    renderer.resize(int(cell.width), int(cell.height + kCaptionHeight), scale);
    for (int i = 0; i < int(cells_.size()); ++i) {
        const Cell& each = cells_[std::size_t(i)];
        const Matrix placing{scale, 0, 0, scale, 0, kCaptionHeight};
        const Rect caption{0, 0, cell.width, kCaptionHeight};
        DrawList list;
        list.add(std::make_shared<Box>(renderer.image().bounds(), BoxStyle{kPaper}), {});
        list.add(std::make_shared<TextGraphic>(std::vector<TextRun>{{each.caption}}, kCaptionStyle, caption,
                                               false),
                 {});
        list.add(std::make_shared<Box>(each.picture->bounds(), BoxStyle{kBehindPictures}), placing);
        list.add(each.picture, placing);
        renderer.render(list);
        const int row = i / columns;
        // Copied out before the next turn, which draws into the same renderer. With 3 columns,
        // picture 5 goes to row 1, column 2, all counted from 0.
        cairo_set_source_surface(cairo.get(), renderer.image().surface(), kGap + pitch.width * (i % columns),
                                 kGap + pitch.height * row);
        cairo_paint(cairo.get());
    }
    return sheet;
}

}  // namespace pellimo
