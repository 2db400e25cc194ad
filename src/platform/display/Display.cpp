/*
 * Runs one screen: it fits the stage to the pixels, advances frames, turns finger movements into
 * pointer events and passes typed text to the focused field. A press or move finds the target and
 * its ancestors, and the difference from the previous path decides who gets roll events. The path
 * and the focus are held weakly, so objects may vanish between events. Objects taken off the tree
 * wait in a list that is emptied at the end of a frame, press or release, when no handler started
 * by it is still running.
 */
#include "platform/display/Display.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace pellimo {
namespace {

constexpr Color kBarColor = Color::rgb(0x2b1d17);

/// The members of `path` that `other` lacks.
std::vector<Weak<DisplayObject>> without(std::vector<Weak<DisplayObject>> path,
                                         const std::vector<Weak<DisplayObject>>& other) {
    std::erase_if(path, [&](const auto& object) {
        return std::ranges::find(other, object.get(), &Weak<DisplayObject>::get) != other.end();
    });
    return path;
}

}  // namespace

class Display::Root final : public Container {
public:
    explicit Root(Display& display) : display_(&display) {}

    // Ends the walk up through the parents that tells an object which display it is on.
    Display* display() const override { return display_; }
    void detach() { display_ = nullptr; }

private:
    Display* display_;
};

Display::Display(Size screenPixels)
    : screen_(screenPixels),
      bar_(std::make_shared<Box>(Rect{0, 0, 1, 1}, BoxStyle{kBarColor})),
      root_(std::make_unique<Root>(*this)) {}

Display::~Display() {
    clear();
    // From here on the root reports no display, so a removal during the teardown no longer puts
    // objects on the retired list.
    static_cast<Root&>(*root_).detach();
}

void Display::clear() {
    releaseRetired();
    root_->removeChildren();
    releaseRetired();
}

void Display::showAll(Size stage) {
    // The smaller ratio lets the whole stage fit. A stage of 400 by 300 on a screen of 1000 by 600
    // gets min(2.5, 2) = 2 and margins of 100 pixels left and right.
    const double scale = std::min(screen_.width / stage.width, screen_.height / stage.height);
    screenMatrix_ = {scale,
                     0,
                     0,
                     scale,
                     (screen_.width - stage.width * scale) / 2,
                     (screen_.height - stage.height * scale) / 2};
}

Rect Display::visibleArea() const {
    // Without a limit this includes the margins: in the example of `showAll`, x runs from -50 to
    // 450.
    const Rect screen = screenMatrix_.inverted().apply(Rect{0, 0, screen_.width, screen_.height});
    return limit_ ? screen.intersected(*limit_) : screen;
}

DisplayObject* Display::targetAt(Point stage) const {
    return root_->pick(stage).target;
}

void Display::runFrame() {
    releaseRetired();
    ++frameNumber_;
    MovieClip::advanceTree(*root_);
    enterFrame.emit();
    releaseRetired();
}

void Display::releaseRetired() {
    // Oldest first; a destructor may retire more.
    while (!retired_.empty()) {
        // The list is swapped out first, so a destructor that retires more adds to a fresh list
        // and not to the one being walked.
        for (auto& object : std::exchange(retired_, {})) object.reset();
    }
}

void Display::press(Point point) {
    // Set before the move, which looks for a target only while the finger is down. Roll-over
    // events therefore come before the press.
    pressed_ = true;
    move(point);
    // A copy, because a handler that sets off another pointer event replaces `hovered_`.
    const Path path = hovered_;
    // A press on anything but a text field takes the focus away.
    focus(path.empty() ? nullptr : path.front().get());
    if (!path.empty()) send(PointerEvent::Type::Press, path, path.front());
    releaseRetired();
}

void Display::move(Point point) {
    setPointer(point);
    if (pressed_) hover(pathUnderPointer());
}

void Display::release(Point point) {
    if (!pressed_) return;
    move(point);
    pressed_ = false;
    const Path path = hovered_;
    // The release goes to what lies under the finger now, which need not be what was pressed.
    if (!path.empty()) send(PointerEvent::Type::Release, path, path.front());
    // With the finger lifted nothing is hovered, so the whole path is rolled out.
    hover({});
    releaseRetired();
}

void Display::setPointer(Point point) {
    // A little inside, because the right and bottom edges belong to nothing.
    const Rect area = visibleArea().grown(-0.5);
    pointer_ = {std::clamp(point.x, area.x, area.right()), std::clamp(point.y, area.y, area.bottom())};
}

Display::Path Display::pathUnderPointer() const {
    Path path;
    for (DisplayObject* object = targetAt(pointer_); object; object = object->parent())
        path.emplace_back(*object);
    return path;
}

void Display::hover(Path path) {
    // Stored before any handler runs. When the finger slides from A to B inside P, the path
    // changes from A, P to B, P: A rolls out, B rolls over and P hears nothing.
    const Path before = std::exchange(hovered_, path);
    for (const auto& left : without(before, path)) send(PointerEvent::Type::RollOut, {left}, left);
    for (const auto& entered : without(path, before)) send(PointerEvent::Type::RollOver, {entered}, entered);
}

void Display::send(PointerEvent::Type type, const Path& receivers, const Weak<DisplayObject>& target) const {
    // Built once, so the receivers get the same coordinates even if a handler moves the target.
    const PointerEvent event{type, target, pointer_, target ? target->globalToLocal(pointer_) : pointer_};
    for (const auto& receiver : receivers) {
        if (receiver) receiver->pointer.emit(event);
    }
}

void Display::focus(DisplayObject* object) {
    if (focused_) focused_->showCaret(false);
    auto* field = dynamic_cast<TextField*>(object);
    focused_ = field ? Weak<TextField>(*field) : Weak<TextField>();
    if (field) field->showCaret(true);
}

bool Display::wantsKeyboard() const {
    // Checked at each use instead of clearing the focus, so a field that was hidden gets the
    // keyboard back when it is shown again.
    return focused_ && focused_->display() == this && focused_->shown();
}

void Display::type(std::string_view text) {
    if (wantsKeyboard()) focused_->type(text);
}

void Display::erase() {
    if (wantsKeyboard()) focused_->erase();
}

void Display::draw(DrawList& list, const Matrix& matrix) const {
    root_->draw(list, matrix * screenMatrix_);
    // Back in screen pixels, where the bars are laid over the tree that was just drawn.
    const Rect seen = screenMatrix_.apply(visibleArea());
    const auto [width, height] = screen_;
    for (const Rect& bar :
         {Rect{0, 0, width, seen.y}, Rect{0, seen.bottom(), width, height - seen.bottom()},
          Rect{0, 0, seen.x, height}, Rect{seen.right(), 0, width - seen.right(), height}}) {
        // The visible area is given in whole units; what that rounds away is no bar.
        if (std::min(bar.width, bar.height) < screenMatrix_.a) continue;
        // One shared box of 1 by 1 is stretched to the size of each bar.
        list.add(bar_, matrix * Matrix{bar.width, 0, 0, bar.height, bar.x, bar.y});
    }
}

}  // namespace pellimo
