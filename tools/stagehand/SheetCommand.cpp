/*
 * Registers a subcommand that draws chosen frames of one or more symbols into a single PNG. Each
 * comma-separated pattern is turned into symbol names, each name into frames, and each frame into
 * a captioned picture in one montage, which is painted once at the end. The same options apply to
 * all the symbols of a run.
 */
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "host/art/ArtLibrary.h"
#include "host/common/DiskFiles.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/timeline/ClipDefinition.h"
#include "stagehand/Commands.h"
#include "stagehand/Montage.h"

namespace pellimo {
namespace {

struct SheetOptions {
    std::string symbols;
    std::string output;
    std::string child;
    std::vector<int> frames;
    int count = 12;
    std::vector<double> area;
    int columns = 0;
    double scale = 0;
    bool hitAreas = false;
};

constexpr Color kMarker = Color::rgb(0xff00aa);
constexpr double kMargin = 10;

// Walks the tree depth first and outlines each shape whose graphic is unseen. The matrix gathers
// the parents' transforms on the way down, so the boxes are already in picture coordinates and are
// added without a matrix.
void markHitAreas(DisplayObject& object, const Matrix& matrix, const std::string& owner, DrawList& list) {
    // An unnamed object takes the nearest named ancestor's name, so that a label says whose area
    // it is.
    const std::string& name = object.name().empty() ? owner : object.name();
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            if (child->present()) markHitAreas(*child, matrix * child->matrix(), name, list);
        }
    }
    const auto* shape = dynamic_cast<const Shape*>(&object);
    if (!shape || !shape->graphic() || !shape->graphic()->unseen()) return;
    const Rect area = shape->boundsUnder(matrix);
    const TextStyle style{.size = 16, .color = kMarker, .outline = kWhite, .outlineWidth = 2};
    list.add(std::make_shared<Box>(area, BoxStyle{.stroke = kMarker, .strokeWidth = 3}), {});
    list.add(std::make_shared<TextGraphic>(std::vector<TextRun>{{name}}, style, area.grown(-4), false), {});
}

// An explicit list wins, and count is then ignored. Otherwise the frames are spread evenly with
// both ends included: 100 frames and a count of 12 give 1 + i * 99 / 11, which is 1, 10, 19 and so
// on to 100. A timeline shorter than count shows each frame once.
std::vector<int> framesToShow(const SheetOptions& options, int total) {
    if (!options.frames.empty()) return options.frames;
    const int count = std::min(total, options.count);
    std::vector<int> frames;
    // A single frame would make count - 1 zero, hence the separate case.
    for (int i = 0; i < count; ++i) frames.push_back(count == 1 ? 1 : 1 + i * (total - 1) / (count - 1));
    return frames;
}

void addSymbol(Montage& montage, Library& library, const std::string& name, const SheetOptions& options) {
    MovieClip symbol(library, name);
    MovieClip& subject = options.child.empty() ? symbol : symbol.clip(options.child);
    const std::vector<int> frames = framesToShow(options, subject.totalFrames());
    const auto show = [&](int frame) {
        subject.seek(frame);
        // Comes after the seek, so that it holds whatever the seek did to visibility.
        subject.setVisible(true);
    };
    // Worked out anew on each call, so it reflects the frame just sought.
    const auto placing = [&] { return subject.stageMatrix(); };

    Rect area = symbol.definition().canvas.value_or(Rect{});
    if (!options.area.empty()) area = {options.area[0], options.area[1], options.area[2], options.area[3]};
    // The area comes from --area, else the symbol's canvas, else the union of the bounds over the
    // frames. One area for all frames keeps the pictures equal in size, so movement between them
    // shows.
    if (area.empty()) {
        for (const int frame : frames) {
            show(frame);
            area = area.united(subject.boundsUnder(placing()).grown(kMargin));
        }
    }
    for (const int frame : frames) {
        show(frame);
        const Matrix matrix = Matrix::translation(-area.x, -area.y) * placing();
        DrawList list;
        subject.drawWithEffects(list, matrix, 1);
        if (options.hitAreas) markHitAreas(subject, matrix, "", list);
        const std::string moment = std::to_string(frame) + ' ' + std::string(subject.currentLabel());
        montage.add(std::make_shared<BitmapData>(Size{area.width, area.height}, std::move(list)),
                    frames.size() == 1 ? name : moment);
    }
}

std::vector<std::string> namesMatching(const ArtIndex& index, const std::string& pattern) {
    // A plain name is passed on without being looked up here.
    if (pattern.find_first_of("*?") == std::string::npos) return {pattern};
    std::vector<std::string> names;
    for (const auto& declared : index.declarations()) {
        if (declared.kind != ArtIndex::kSymbol || declared.name.find('{') != std::string::npos) continue;
        const bool inFolder = pattern.find('/') != std::string::npos;
        const std::string full = declared.file->folder + '/' + declared.name;
        // With flags 0, '*' also matches '/', so a pattern with a folder can reach into
        // subfolders.
        if (fnmatch(pattern.c_str(), (inFolder ? full : declared.name).c_str(), 0) != 0) continue;
        // The bare name serves only if the global lookup leads back to this very declaration;
        // otherwise the folder is added to tell namesakes apart.
        names.push_back(index.findGlobal(declared.kind, declared.name) == &declared ? declared.name : full);
    }
    if (names.empty()) throw std::runtime_error("no symbol matches " + pattern);
    return names;
}

void drawSheet(const SheetOptions& options) {
    ArtLibrary library(programFolder() / "art");
    Montage montage;
    for (const std::string& pattern : CLI::detail::split(options.symbols, ',')) {
        for (const std::string& name : namesMatching(library.index(), pattern))
            addSymbol(montage, library, name, options);
    }
    montage.paint(options.columns, options.scale).savePng(options.output);
}

}  // namespace

void addSheetCommand(CLI::App& program) {
    auto options = std::make_shared<SheetOptions>();
    CLI::App& command = *program.add_subcommand("sheet", "Draw a contact sheet of a symbol's frames");
    command
        .add_option("symbol", options->symbols,
                    "A symbol; several with commas or wildcards, such as '*_STICKER_?'")
        ->required();
    command.add_option("output", options->output, "The PNG file to write")->required();
    command.add_option("--child", options->child,
                       "Show only this child (a dotted path), through its own frames");
    command.add_option("--frames", options->frames, "The frames to show, such as 1,12,24")->delimiter(',');
    command.add_option("--count", options->count, "How many frames to spread over the timeline")
        ->check(CLI::PositiveNumber);
    // addSymbol indexes four elements whenever the list isn't empty, and relies on expected(4) for
    // them.
    command.add_option("--area", options->area, "The part to show, as x,y,width,height")
        ->delimiter(',')
        ->expected(4);
    command.add_option("--columns", options->columns, "Pictures to a row");
    command.add_option("--scale", options->scale, "Pixels to a unit");
    command.add_flag("--hit-areas", options->hitAreas, "Outline the hit areas");
    command.callback([options] { drawSheet(*options); });
}

}  // namespace pellimo
