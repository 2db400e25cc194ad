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
    /// A carried item rides this far above the finger.
    static constexpr Point kFingerBelowItem{0, 50};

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
    /// The lowest object of a class that is on show, anywhere on the display.
    template <typename T>
    T* shown() {
        for (Container* container : shownContainers(host_.display())) {
            if (auto* found = dynamic_cast<T*>(container)) return found;
        }
        return nullptr;
    }
    /// Every container on show, each before its children.
    static std::vector<Container*> shownContainers(Display& display);
    /// Something at this path, from any depth of the game or of the phone's own layer, that a finger can
    /// reach.
    DisplayObject* reachable(std::string_view path);

    /// The point nearest to the object's middle at which a finger really lands on it.
    std::optional<Point> pointOn(const DisplayObject& object);
    bool landsOn(Point point, const DisplayObject& object);
    void tap(const DisplayObject& object);
    void tap(Point point);
    /// Waits until something at this path is `reachable` and has come to rest, and taps it.
    void tapWhenReady(const std::string& path);
    /// Closes an advert, a video or one of the phone's own sheets, if one is in the way and can be closed.
    void dismissInterruption();
    void drag(Point from, Point to);

    /// Skips what comes before a stage: the tutorial counts as done, with no sticker won, and the game
    /// screen is switched to.
    void requestStage(std::string_view tag, bool retry = false);
    /// The same, returning as soon as the stage has started.
    GameScene& enterStage(std::string_view tag, bool retry = false);
    /// Records every stage that has been built as cleared, with all its stickers, without playing it.
    void winEverything();

private:
    void unlockAndSelect(std::string_view tag);
    DisplayObject* uncoveredScene() const;

    HeadlessHost host_;
    std::unique_ptr<Main> main_;
};

}  // namespace pellimo
