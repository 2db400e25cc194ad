/*
 * Turns a running route into a series of captioned pictures. Signals from the player and runner
 * drive it: frames of the game scene gather in a reel, and each action cuts the reel down to a few
 * shots before adding its own. finish() has to follow the run and precede save(), which lays the
 * shots out in montages.
 */
#include "stagehand/Storyboard.h"

#include "frame/Main.h"
#include "game/GameScene.h"
#include "pop/ItemGetPop.h"

namespace pellimo {
namespace {

constexpr std::size_t kFramesToAShot = 14;
constexpr std::size_t kShotsOfAnOpening = 3;
constexpr std::size_t kShotsOfAReaction = 4;
constexpr std::size_t kShotsOfAnEnding = 12;
constexpr int kFramesUntilResult = 170;
constexpr double kFingerRadius = 22;
constexpr BoxStyle kFingerMark{.stroke = Color::rgb(0xff00aa), .strokeWidth = 6, .radius = kFingerRadius};

}  // namespace

Storyboard::Storyboard(Player& player, RouteRunner& runner) : player_(player) {
    // The handlers capture this, so the storyboard must stay at one address while it is
    // subscribed.
    subscriptions_.push_back(
        runner.lineBegun.connect([this](const Route::Line& line) { line_ = line.text; }));
    subscriptions_.push_back(player.afterFrame.connect([this] { film(); }));
    subscriptions_.push_back(player.acted.connect([this](Point finger) { onAction(finger); }));
}

BitmapDataPtr Storyboard::photograph(std::optional<Point> finger) const {
    DrawList list;
    player_.host().display().root().draw(list, {});
    if (finger)
        list.add(std::make_shared<Box>(Rect{finger->x, finger->y}.grown(kFingerRadius), kFingerMark), {});
    return std::make_shared<BitmapData>(Size{Main::stageWidth, Main::stageHeight}, std::move(list));
}

void Storyboard::film() {
    if (player_.scene<GameScene>() && !player_.shown<ItemGetPop>()) reel_.push_back(photograph());
}

void Storyboard::onAction(Point finger) {
    // The reel is cut first, so the shots stay in time order. With no shots yet, the reel holds
    // the opening.
    shots_.empty() ? cutReel("opening", kShotsOfAnOpening) : cutReel("then", kShotsOfAReaction);
    shots_.push_back({photograph(finger), player_.shown<ItemGetPop>() ? "item" : line_});
}

// Picks frames evenly spaced inside the reel, leaving out its start. With 60 frames and most at 4,
// count is min(4, 60 / 14) = 4 and the frames are 12, 24, 36 and 48. A reel under 14 frames gives
// none, but is cleared all the same.
void Storyboard::cutReel(const std::string& caption, std::size_t most) {
    const std::size_t count = std::min(most, reel_.size() / kFramesToAShot);
    for (std::size_t shot = 1; shot <= count; ++shot) {
        const std::size_t frame = reel_.size() * shot / (count + 1);
        shots_.push_back({reel_[frame], caption + " +" + std::to_string(frame)});
    }
    reel_.clear();
}

void Storyboard::finish(bool passed) {
    // Unsubscribing first keeps the frames run below out of the reel.
    subscriptions_.clear();
    cutReel("ending", kShotsOfAnEnding);
    shots_.push_back({photograph(), passed ? "end" : "FAILED"});
    if (!passed) return;
    player_.runFrames(kFramesUntilResult);
    shots_.push_back({photograph(), "result"});
}

void Storyboard::save(const std::filesystem::path& file, std::size_t perPage) const {
    // With perPage at 0 all shots share one page. 25 shots at 10 a page make three files, the last
    // with 5.
    const std::size_t pageSize = perPage > 0 ? perPage : shots_.size();
    for (std::size_t first = 0; first < shots_.size(); first += pageSize) {
        Montage page;
        for (std::size_t i = first; i < std::min(first + pageSize, shots_.size()); ++i)
            page.add(shots_[i].picture, shots_[i].caption);
        const std::string number = perPage > 0 ? '-' + std::to_string(first / pageSize + 1) : "";
        page.paint().savePng(file.parent_path() / (file.stem().string() + number + ".png"));
    }
}

}  // namespace pellimo
