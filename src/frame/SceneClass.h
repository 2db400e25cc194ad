#pragma once

#include <string_view>

namespace pellimo {

class GameScene;
class SelectScene;
class StickerScene;
class TitleScene;

/// Stands for a scene's class. Unlike `typeid` it needs only a forward declaration, so scenes can switch to
/// one another without including one another.
class SceneClass {
public:
    template <typename T>
    static SceneClass of() {
        return SceneClass(kName<T>);
    }

    template <typename T>
    bool is() const {
        return *this == of<T>();
    }

    /// A text for messages that has the class's name in it.
    std::string_view description() const { return *name_; }
    bool operator==(const SceneClass&) const = default;

private:
    template <typename T>
    static constexpr std::string_view nameOf() {
        return __PRETTY_FUNCTION__;
    }
    /// One for each class in the whole program, so its address tells the classes apart. (A static
    /// source location inside `of` would do as well, but the address sanitizer's records of it break
    /// the link with the standard linker of GCC 12.)
    template <typename T>
    static constexpr std::string_view kName = nameOf<T>();

    explicit SceneClass(const std::string_view& name) : name_(&name) {}

    const std::string_view* name_;
};

}  // namespace pellimo
