#pragma once

#include <optional>
#include <stdexcept>

#include "host/headless/HeadlessHost.h"

namespace pellimo {

class ComicStage;
class GameScene;
class Main;

/// The player could not do what was asked.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Somebody with a phone on which the game has just been started. They see the display tree, and act on it
/// with a finger only. Whatever cannot be done throws a `PlayFailure`, and every wait is bounded.
class Player {
public:
    explicit Player(const HeadlessOptions& options = {});
    ~Player();

    HeadlessHost& host() { return host_; }
    Main& main() { return *main_; }

    /// Emitted round every frame that passes.
    Signal<> beforeFrame;
    Signal<> afterFrame;
    /// The finger has come down to tap, or is about to let an item go.
    Signal<Point> acted;

    void runFrames(int count = 1);
    /// `what` completes "stuck waiting for".
    void waitFor(const std::string& what, const std::function<bool()>& done);

    /// The scene that is running with the cover gone, if it is of this class.
    template <typename Scene>
    Scene* scene() const {
        return dynamic_cast<Scene*>(uncoveredScene());
    }
    template <typename Scene>
    Scene& waitForScene() {
        waitFor("the next screen", [&] { return scene<Scene>() != nullptr; });
        return *scene<Scene>();
    }

    /// The shallowest object below `root` that has the path's first name, then its children by the rest.
    static DisplayObject* search(const Container& root, std::string_view path);
    /// The first object of a class that is on show, anywhere on the display.
    template <typename T>
    T* shown() {
        return dynamic_cast<T*>(findShown(host_.display().root(), [](DisplayObject& object) {
            return dynamic_cast<T*>(&object) != nullptr;
        }));
    }

    /// The point nearest to the object's middle at which a finger really lands on it.
    std::optional<Point> pointOn(const DisplayObject& object);
    void tap(const DisplayObject& object);
    void tap(Point point);
    void drag(Point from, Point to);

    /// Skips what comes before a stage: the tutorial counts as done, with no sticker won, and the game
    /// screen is switched to. Returns as soon as the stage has started.
    GameScene& enterStage(std::string_view tag, bool retry = false);

private:
    DisplayObject* uncoveredScene() const;
    static DisplayObject* findShown(DisplayObject& object, const std::function<bool(DisplayObject&)>& wanted);

    HeadlessHost host_;
    std::unique_ptr<Main> main_;
};

}  // namespace pellimo
