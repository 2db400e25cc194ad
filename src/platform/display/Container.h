#pragma once

#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace pellimo {

class TextField;

/// A display object with children, painted from index 0 upwards. A child that is taken off a display
/// lives on until the current frame or event is over, so a callback may remove its own object.
class Container : public DisplayObject {
public:
    ~Container() override;

    Container* asContainer() override { return this; }

    /// Puts the child on top, taking it from wherever it was, and returns it.
    template <typename T>
    T& addChild(std::shared_ptr<T> child) {
        T& added = *child;
        addChildAt(std::move(child), children_.size());
        return added;
    }
    /// Creates a child on top.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    /// An index past the end means on top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Moves an object that already has a parent, this one or another, to the top or to an index.
    void raise(DisplayObject& object) { moveChild(object, children_.size()); }
    void moveChild(DisplayObject& object, std::size_t index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    /// The number of children when `child` is not one of them.
    std::size_t childIndex(const DisplayObject& child) const;

    /// The descendant at a path of instance names such as "_in.okBtn", or null.
    DisplayObject* find(std::string_view path) const;
    /// The same for a descendant that the art must have; throws when it is missing or of another class.
    template <typename T>
    T& child(std::string_view path) const {
        auto* found = dynamic_cast<T*>(find(path));
        if (!found) throwMissing(path);
        return *found;
    }
    MovieClip& clip(std::string_view path) const;
    TextField& textField(std::string_view path) const;

    /// Switched off, a finger on any descendant counts as a finger on this container.
    bool pointerChildren() const { return pointerChildren_; }
    void setPointerChildren(bool enabled) { pointerChildren_ = enabled; }

    Rect localBounds() const override { return boundsUnder({}); }
    Rect boundsUnder(const Matrix& matrix) const override;
    void drawContents(DrawList& list, const Matrix& matrix) const override;

protected:
    bool covers(Point) const override { return false; }
    Hit pickContents(Point local) override;
    /// False for a container that is only a piece of its parent's picture.
    virtual bool canBeTarget() const { return true; }

private:
    std::shared_ptr<DisplayObject> take(DisplayObject& child);
    [[noreturn]] void throwMissing(std::string_view path) const;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool pointerChildren_ = true;
};

}  // namespace pellimo
