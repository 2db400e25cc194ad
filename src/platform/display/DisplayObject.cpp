/*
 * Holds what the nodes of the display tree have in common: placing, visibility, effects, drawing
 * and picking. Drawing multiplies matrices on the way down, while picking takes the point through
 * the inverse matrix into the object's own coordinates. Subclasses supply the contents through
 * `drawContents` and `covers` or `pickContents`. Questions about the display, the stage or being
 * shown are answered by walking up the parents.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>

#include "platform/display/Container.h"

namespace pellimo {

Display* DisplayObject::display() const {
    return parent_ ? parent_->display() : nullptr;
}

bool DisplayObject::isBelow(const DisplayObject& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isBelow(ancestor));
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void DisplayObject::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::set(Property property, double value) {
    values_[std::size_t(property)] = value;
    // Marked for each property by itself: after `setX` the timeline can still animate y.
    setByCode_.set(std::size_t(property));
}

void DisplayObject::animate(Property property, double value) {
    if (!setByCode_[std::size_t(property)]) values_[std::size_t(property)] = value;
}

bool DisplayObject::shown() const {
    return visible_ && present_ && (!parent_ || parent_->shown());
}

const Effects& DisplayObject::effects() const {
    static const Effects none;
    return effects_ ? *effects_ : none;
}

void DisplayObject::setEffects(Effects effects) {
    // Effects equal to the default are stored as null, which lets `drawWithEffects` skip the
    // group.
    effects_ = effects == Effects{} ? nullptr : std::make_unique<Effects>(std::move(effects));
}

void DisplayObject::setColorTransform(const ColorTransform& color) {
    // `animateColor` stores the colour without looking at this flag.
    colorSetByCode_ = true;
    animateColor(color);
}

void DisplayObject::animateColor(const ColorTransform& color) {
    // Starts from a copy, so the mask and other effects survive a change of colour.
    Effects changed = effects();
    changed.color = color;
    setEffects(std::move(changed));
}

Matrix DisplayObject::matrix() const {
    Matrix matrix = Matrix::rotation(rotation()) * Matrix::scaling(scaleX(), scaleY());
    // Shifts the matrix so that the pivot lands on the position. With x 100, scale 2 and a pivot
    // at 10, the pivot scales to 20, so tx is 80.
    const Point pivot = matrix.apply(pivot_);
    matrix.tx = x() - pivot.x;
    matrix.ty = y() - pivot.y;
    return matrix;
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

void DisplayObject::draw(DrawList& list, const Matrix& parentMatrix) const {
    if (visible_ && present_ && alpha() > 0)
        drawWithEffects(list, parentMatrix * matrix(), std::min(alpha(), 1.0));
}

void DisplayObject::drawWithEffects(DrawList& list, const Matrix& matrix, double alpha) const {
    // Plain contents go straight into the list; only an alpha below 1 or an effect needs a group
    // around them.
    if (alpha == 1 && !effects_) return drawContents(list, matrix);
    const std::size_t group = list.beginGroup(effects(), matrix, alpha);
    drawContents(list, matrix);
    list.endGroup(group);
}

DisplayObject::Hit DisplayObject::pick(Point inParent) {
    if (!visible_ || !present_) return {};
    const Matrix placing = matrix();
    // A scale of 0 leaves no way back to local coordinates, and nothing to touch. Alpha is not
    // asked, so a transparent object still takes the finger.
    if (!placing.invertible()) return {};
    const Point local = placing.inverted().apply(inParent);
    // Outside the mask the children cannot be hit either.
    if (effects().mask && !effects().mask->covers(local)) return {};
    return pickContents(local);
}

DisplayObject::Hit DisplayObject::pickContents(Point local) {
    // Sets only `touched`; the target stays null, and the container takes the hit.
    return {pointerEnabled_ && covers(local)};
}

}  // namespace pellimo
