#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/Main.h"
#include "game/GameScene.h"
#include "playtest/RouteRunner.h"
#include "support/Painted.h"

namespace pellimo {

/// What playing every route of a stage showed of some of its clips against the edges of the view.
struct InsideTheView {
    /// The first clip found painting past the left or right edge, with its frame and how far it reached;
    /// empty when none ever did.
    std::string firstCut;
    /// The frames on which one of the clips was in sight, so that a test can tell it has looked at all.
    int framesSeen = 0;
};

/// Plays every route of the stage and watches the named clips of it on every frame while they are in sight.
inline InsideTheView watchInsideTheView(std::string_view tag, std::span<const char* const> clips) {
    InsideTheView result;
    for (const Route& route : routesOf(tag)) {
        Player player;
        const auto watch = player.afterFrame.connect([&] {
            const GameScene* game = player.scene<GameScene>();
            if (!game || !game->stage() || !result.firstCut.empty()) return;
            for (const char* name : clips) {
                const MovieClip& clip = game->stage()->clip(name);
                if (!clip.shown()) continue;
                ++result.framesSeen;
                const Rect painted = paintedBounds(clip);
                if (painted.x < 0 || painted.right() > Main::stageWidth)
                    result.firstCut = std::string(name) + " on frame " + std::to_string(clip.currentFrame()) +
                                      " spans " + std::to_string(painted.x) + " to " +
                                      std::to_string(painted.right()) + ", in the route at line " +
                                      std::to_string(route.lines.front().number);
            }
        });
        RouteRunner(player).run(route);
    }
    return result;
}

}  // namespace pellimo
