#pragma once

#include <string_view>

#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// A whole screen, and its contract with the scene controller. A scene is constructed from `Main&` behind
/// the loading cover, and runs its own per-frame step between `startLoop` and `stopLoop`.
class IFScene : public MovieClip {
public:
    /// The switch to this scene has ended.
    virtual void _start() = 0;
    /// The per-frame step.
    virtual void play_loop() = 0;
    /// A switch away has begun: stop reacting. It can come without a `_start` before it.
    virtual void _remove() = 0;
    /// The cover hides the scene, which is about to be destroyed.
    virtual void _delete() = 0;
    /// Put on hold behind another scene, and back from it.
    virtual void _taiki() { stopLoop(); }
    virtual void _fukki() { startLoop(); }
    /// The app is suspended, and resumed.
    virtual void _chudan() {}
    virtual void _active() {}

protected:
    /// An instance of the library symbol.
    IFScene(Main& main, std::string_view symbol);
    /// A scene without art of its own.
    explicit IFScene(Main& main) : main(main) {}

    /// Has `play_loop` called every frame; calling it again changes nothing.
    void startLoop();
    void stopLoop() { loop_.reset(); }

    Main& main;

private:
    Subscription loop_;
};

}  // namespace pellimo
