/*
 * Tries to get a screen to respond by tapping ways out and letting frames pass, and throws when
 * patience runs out. Both tests go through persist, which alternates between asking a condition
 * and making an attempt. The attempts pick their buttons from fixed lists of names, and the
 * conditions look only at what the player and the display report. Patience is measured in frames
 * of the host, not in seconds.
 */
#include "playtest/StuckCheck.h"

#include <algorithm>
#include <array>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "game/GameScene.h"
#include "game/ItemMC.h"
#include "playtest/Player.h"
#include "pop/ResultPop.h"
#include "save/DataIkouPop.h"
#include "stage/ComicStage.h"

namespace pellimo {
namespace {

/// Enough for the longest ending, its result, and an advert on top.
constexpr int kPatience = 24 * 100;
constexpr int kFramesBetweenAttempts = 6;

constexpr auto kPopupExits = std::to_array<std::string_view>(
    {"_closeBtn", "closeBtn", "_closeAreaMC", "okBtn", "_okBtn", "_maaMaaBtn", "_yameruBtn", "canBtn"});
/// From the title, the select, the album, a result and the menu.
constexpr auto kScreenExits =
    std::to_array<std::string_view>({"_startBtn", "_stickerBtn", "_backBtn", "_stageBtn", "stageBtn"});
constexpr auto kMenuButton = std::to_array<std::string_view>({"menuBtn"});
/// The select has these in use only between its passes.
constexpr auto kWaysOn = std::to_array<std::string_view>({"_startBtn", "_leftBtn", "_rightBtn", "_retryBtn"});

}  // namespace

void StuckCheck::awaitInput() {
    persist(
        "the screen to take input", [&] { return takesInput(); }, [&] { clearTheWay(); });
}

void StuckCheck::leaveScreen() {
    // The screen's own exits are tried before popups are cleared, and the menu button only when no
    // popup remains. The second wait must follow the first: the old scene, still uncovered, would
    // satisfy it at once.
    const SceneController& controller = *player_.main().sceneController;
    persist(
        "a way off the screen", [&] { return !controller.started(); },
        [&] {
            if (tapFirstOf(kScreenExits)) return;
            clearTheWay();
            if (!popupIsUp()) tapFirstOf(kMenuButton);
        });
    persist(
        "the cover to leave", [&] { return player_.scene<IFScene>() != nullptr; },
        [&] { player_.dismissInterruption(); });
}

void StuckCheck::persist(const std::string& what, const std::function<bool()>& done,
                         const std::function<void()>& attempt) {
    // A start at frame 1000 gives a deadline of 3400. It is checked before each attempt, so the
    // last attempt and the frames after it may run past it.
    const std::int64_t deadline = player_.host().frameCount() + kPatience;
    while (!done()) {
        if (player_.host().frameCount() > deadline)
            throw PlayFailure("stuck waiting for " + what + hangReport());
        attempt();
        // The condition is asked before each frame, so that no further attempt taps on a screen
        // that has already answered.
        for (int frame = 0; frame < kFramesBetweenAttempts && !done(); ++frame) player_.runFrames();
    }
}

void StuckCheck::clearTheWay() {
    player_.dismissInterruption();
    tapFirstOf(kPopupExits);
}

bool StuckCheck::tapFirstOf(std::span<const std::string_view> paths) {
    // any_of stops at the first path that can be reached, so at most one button is tapped and the
    // order of a list is its priority.
    return std::ranges::any_of(paths, [&](std::string_view path) {
        const DisplayObject* button = player_.reachable(path);
        if (button) player_.tap(*button);
        return button != nullptr;
    });
}

bool StuckCheck::phoneCoversTheGame() const {
    return player_.host().systemLayer().targetAt({Main::stageWidth / 2.0, 1}) != nullptr;
}

bool StuckCheck::itemIsCarried() const {
    const GameScene* game = player_.scene<GameScene>();
    return game && std::ranges::any_of(game->children(), [](const auto& child) {
               const auto* item = dynamic_cast<const ItemMC*>(child.get());
               return item && item->getStat();
           });
}

bool StuckCheck::takesInput() const {
    // No scene is found while the cover is up, so a switch in progress does not count as taking
    // input.
    if (!player_.scene<IFScene>() || player_.main().chudanFlg) return false;
    if (phoneCoversTheGame() || popupIsUp() || itemIsCarried()) return false;
    const GameScene* game = player_.scene<GameScene>();
    return (game && stageTakesInput(*game)) ||
           std::ranges::any_of(kWaysOn, [&](std::string_view path) { return player_.reachable(path); });
}

std::string StuckCheck::hangReport() const {
    // Each lookup can come back null, as the scene does during a switch; the report is then empty
    // and adds nothing to the message.
    const GameScene* game = player_.scene<GameScene>();
    const auto* stage = game ? dynamic_cast<const ComicStage*>(game->stage()) : nullptr;
    const std::string why = stage ? stage->hangReport() : "";
    return why.empty() ? "" : "; " + why;
}

bool StuckCheck::popupIsUp() const {
    const auto isPopup = [](Container* shown) {
        // A result is not counted, because takesInput refuses a screen with a popup up, and a
        // shown result has to be able to pass.
        return dynamic_cast<PopUp*>(shown) && !dynamic_cast<ResultPop*>(shown);
    };
    return player_.main().dataIkouPop->isShown() ||
           std::ranges::any_of(Player::shownContainers(player_.host().display()), isPopup);
}

/// The stage waits for the player, and a finger really lands on it.
bool StuckCheck::stageTakesInput(const GameScene& game) const {
    const auto* stage = dynamic_cast<const ComicStage*>(game.stage());
    return stage && game.isIdle() && stage->isIdle() && stage->pointerChildren() && player_.pointOn(*stage);
}

}  // namespace pellimo
