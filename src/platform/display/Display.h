#pragma once

#include <optional>

#include "platform/display/Container.h"

namespace pellimo {

/// A phone's screen with the tree that is shown on it. It runs the frames and hands out the pointer.
/// "Stage" coordinates are those of the root: design units once `showAll` was called, pixels before.
class Display {
public:
    static constexpr double kNominalFrameRate = 24;

    explicit Display(Size screenPixels);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    Container& root() { return *root_; }
    const Container& root() const { return *root_; }

    Size screenSize() const { return screen_; }
    /// Scales a stage of this size evenly to fit the screen, centred.
    void showAll(Size stage);
    /// Puts the stage where it is on another display of the same screen.
    void fitLike(const Display& other) { screenMatrix_ = other.screenMatrix_; }
    /// From stage coordinates to screen pixels.
    const Matrix& screenMatrix() const { return screenMatrix_; }
    /// Leaves the screen outside this part of the stage dark, and keeps the pointer inside it.
    void limitTo(Rect area) { limit_ = area; }
    /// The part of the stage that can be seen.
    Rect visibleArea() const;

    /// Frames a second; at 0 the host runs none.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double rate) { frameRate_ = rate; }
    /// How many frames have begun.
    std::int64_t frameNumber() const { return frameNumber_; }
    /// The per-frame handlers. They run after every playing clip under the root has advanced.
    Signal<> enterFrame;

    /// Where the finger is or last was, in stage coordinates.
    Point pointerPosition() const { return pointer_; }
    /// What a press at this stage point would land on, or null.
    DisplayObject* targetAt(Point stage) const;

    // The host's side. Points are in stage coordinates.
    /// Destroys the whole tree, as at the end of the app.
    void clear();
    void runFrame();
    /// Destroys what has been taken off the display; every frame and pointer event ends with this.
    void releaseRetired();
    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Whether an input field has the keyboard, which then gets what is typed and erased.
    bool wantsKeyboard() const;
    void type(std::string_view text);
    void erase();
    /// Adds the tree; `matrix` leads from screen pixels to wherever the list will be painted.
    void draw(DrawList& list, const Matrix& matrix = {}) const;

private:
    friend class Container;
    class Root;
    using Path = std::vector<Weak<DisplayObject>>;

    void retire(std::shared_ptr<DisplayObject> object) { retired_.push_back(std::move(object)); }
    void setPointer(Point point);
    Path pathUnderPointer() const;
    void hover(Path path);
    void send(PointerEvent::Type type, const Path& receivers, const Weak<DisplayObject>& target) const;
    void focus(DisplayObject* object);

    Size screen_;
    Matrix screenMatrix_;
    std::optional<Rect> limit_;
    double frameRate_ = kNominalFrameRate;
    std::int64_t frameNumber_ = 0;
    Point pointer_;
    bool pressed_ = false;
    /// The target under the pressed finger, then its ancestors.
    Path hovered_;
    Weak<TextField> focused_;
    GraphicPtr bar_;
    std::vector<std::shared_ptr<DisplayObject>> retired_;
    std::unique_ptr<Container> root_;
};

}  // namespace pellimo
