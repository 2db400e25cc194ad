#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>

#include "platform/Lifetime.h"
#include "platform/Signal.h"
#include "platform/display/DrawList.h"

namespace pellimo {

class Container;
class Display;
class DisplayObject;
class MovieClip;

struct PointerEvent {
    enum class Type {
        /// These two start at the target and bubble up through its ancestors.
        Press,
        Release,
        /// These two go to each object that the finger leaves or enters, descendants included.
        RollOut,
        RollOver,
    };

    Type type = Type::Press;
    /// The deepest object under the finger that takes pointer input.
    Weak<DisplayObject> target;
    /// In stage coordinates, and in the target's own.
    Point stage;
    Point local;
};

/// The numbers of a display object that a timeline can animate.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };
inline constexpr std::size_t kPropertyCount = 6;

/// A node of the display tree. Parents own their children; make one with `std::make_shared`.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Container* parent() const { return parent_; }
    /// The display that this object hangs under, if any.
    virtual Display* display() const;
    bool isBelow(const DisplayObject& ancestor) const;
    void removeFromParent();
    const Lifetime& lifetime() const { return lifetime_; }
    virtual Container* asContainer() { return nullptr; }
    virtual MovieClip* asClip() { return nullptr; }

    // Once code has set one of these, the parent's timeline leaves it alone.
    double x() const { return get(Property::X); }
    double y() const { return get(Property::Y); }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return get(Property::ScaleX); }
    double scaleY() const { return get(Property::ScaleY); }
    /// Degrees, clockwise.
    double rotation() const { return get(Property::Rotation); }
    /// Kept as set, also beyond 0 and 1, and clamped only when drawn.
    double alpha() const { return get(Property::Alpha); }
    void setX(double x) { set(Property::X, x); }
    void setY(double y) { set(Property::Y, y); }
    void setPosition(Point position);
    void setScaleX(double scale) { set(Property::ScaleX, scale); }
    void setScaleY(double scale) { set(Property::ScaleY, scale); }
    void setScale(double scale);
    void setRotation(double degrees) { set(Property::Rotation, degrees); }
    void setAlpha(double alpha) { set(Property::Alpha, alpha); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the parent's timeline has this object on its current frame.
    bool present() const { return present_; }
    /// Visible and present, like each of its ancestors.
    bool shown() const;

    const Effects& effects() const;
    void setEffects(Effects effects);
    const ColorTransform& colorTransform() const { return effects().color; }
    void setColorTransform(const ColorTransform& color);

    /// From this object's coordinates to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point local) const { return stageMatrix().apply(local); }
    Point globalToLocal(Point stage) const { return stageMatrix().inverted().apply(stage); }

    /// The box around everything in this object, visible or not: in its own coordinates, in those
    /// that `matrix` leads to, and in the stage's.
    virtual Rect localBounds() const = 0;
    virtual Rect boundsUnder(const Matrix& matrix) const { return matrix.apply(localBounds()); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    /// Measured in the parent, so the object's own scale counts.
    double width() const { return boundsUnder(matrix()).width; }
    double height() const { return boundsUnder(matrix()).height; }
    /// Whether a stage point lies in the bounding box, whatever the visibility.
    bool hitTestPoint(Point stage) const { return stageBounds().contains(stage); }

    /// Switched off, the object lets the finger through to what lies beneath.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }
    Signal<const PointerEvent&> pointer;

    /// Adds this object as its parent shows it; `parentMatrix` is where the parent lies.
    void draw(DrawList& list, const Matrix& parentMatrix) const;
    /// Adds this object with its effects, at a placing and alpha of the caller's choice.
    void drawWithEffects(DrawList& list, const Matrix& matrix, double alpha) const;
    /// Adds what this object holds, without its own placing, alpha and effects.
    virtual void drawContents(DrawList& list, const Matrix& matrix) const = 0;

protected:
    struct Hit {
        bool touched = false;
        /// Null when what was touched is no target itself, which makes its container the target.
        DisplayObject* target = nullptr;
    };

    /// Whether the object's own paint, apart from any children, is at this point.
    virtual bool covers(Point local) const = 0;
    virtual Hit pickContents(Point local);

private:
    friend class Container;
    friend class Display;
    friend class MovieClip;

    double get(Property property) const { return values_[std::size_t(property)]; }
    void set(Property property, double value);
    /// The timeline's way of setting a property: it yields to what code has set.
    void animate(Property property, double value);
    void animateColor(const ColorTransform& color);
    Hit pick(Point inParent);

    std::string name_;
    Container* parent_ = nullptr;
    std::array<double, kPropertyCount> values_{0, 0, 1, 1, 0, 1};
    std::bitset<kPropertyCount> setByCode_;
    bool colorSetByCode_ = false;
    /// The point of the object that sits on its position, and that it turns and grows about.
    Point pivot_;
    bool visible_ = true;
    bool present_ = true;
    bool pointerEnabled_ = true;
    /// Null for the many objects that have none.
    std::unique_ptr<Effects> effects_;
    Lifetime lifetime_;
};

}  // namespace pellimo
