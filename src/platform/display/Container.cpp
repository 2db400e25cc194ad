/*
 * Keeps the parent and child links of the display tree in step and passes bounds, drawing and
 * pointer picking down to the children. Adding, moving and removing go through one private step
 * that unlinks a child and hands over its ownership. Only removal gives the object to the display
 * to be destroyed later; a move just links it in again.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Display.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace pellimo {

Container::~Container() {
    // Others may still hold a child, which must not keep a pointer to a dead parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Checked before anything changes, since a cycle would make the walks up and down the tree
    // endless.
    if (child.get() == this || isBelow(*child)) throw std::logic_error("an object cannot contain itself");
    if (child->parent_) child->parent_->take(*child);
    child->parent_ = this;
    // The index counts after the child has left its old place. Raising the first of three children
    // asks for 3, finds two left and is cut to 2, the top.
    children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), std::move(child));
}

void Container::moveChild(DisplayObject& object, std::size_t index) {
    if (!object.parent_) throw std::logic_error("\"" + object.name() + "\" has no parent to be moved from");
    addChildAt(object.parent_->take(object), index);
}

std::shared_ptr<DisplayObject> Container::take(DisplayObject& child) {
    // The object must be a child of this container, or there is no element here to take.
    const auto place = children_.begin() + std::ptrdiff_t(childIndex(child));
    auto taken = std::move(*place);
    children_.erase(place);
    taken->parent_ = nullptr;
    return taken;
}

void Container::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    auto removed = take(child);
    // Without a display, the object dies at the end of this method unless someone else holds it.
    if (Display* shownOn = display()) shownOn->retire(std::move(removed));
}

void Container::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

std::size_t Container::childIndex(const DisplayObject& child) const {
    return std::size_t(std::ranges::find(children_, &child, [](const auto& c) { return c.get(); }) -
                       children_.begin());
}

DisplayObject* Container::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const auto found = std::ranges::find(children_, path.substr(0, dot), &DisplayObject::name);
    // Unnamed children have an empty name, so an empty path would otherwise match one of them.
    // Among equal names the lowest child wins.
    if (path.empty() || found == children_.end()) return nullptr;
    if (dot == std::string_view::npos) return found->get();
    const Container* inner = (*found)->asContainer();
    return inner ? inner->find(path.substr(dot + 1)) : nullptr;
}

MovieClip& Container::clip(std::string_view path) const {
    return child<MovieClip>(path);
}

TextField& Container::textField(std::string_view path) const {
    return child<TextField>(path);
}

void Container::throwMissing(std::string_view path) const {
    const auto* asClip = dynamic_cast<const MovieClip*>(this);
    const std::string owner = asClip && name().empty() ? asClip->symbol() : name();
    throw std::runtime_error("the art of \"" + owner + "\" has no fitting child \"" + std::string(path) +
                             '"');
}

Rect Container::boundsUnder(const Matrix& matrix) const {
    Rect bounds;
    for (const auto& child : children_) {
        if (child->present_) bounds = bounds.united(child->boundsUnder(matrix * child->matrix()));
    }
    return effects().mask ? bounds.intersected(matrix.apply(effects().mask->bounds())) : bounds;
}

void Container::drawContents(DrawList& list, const Matrix& matrix) const {
    for (const auto& child : children_) child->draw(list, matrix);
}

DisplayObject::Hit Container::pickContents(Point local) {
    if (!pointerEnabled() && !pointerChildren_) return {};
    // The target stays null for a mere piece of the parent's picture, so that the parent becomes
    // the target.
    const Hit onSelf{true, canBeTarget() ? this : nullptr};
    // Topmost first, the reverse of painting. A child that was touched but offers no target counts
    // for this container; if the container takes no pointer input itself, the search goes on
    // beneath.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const Hit hit = (*child)->pick(local);
        if (hit.target && pointerChildren_) return hit;
        if (hit.touched && pointerEnabled()) return onSelf;
    }
    return pointerEnabled() && covers(local) ? onSelf : Hit{};
}

}  // namespace pellimo
