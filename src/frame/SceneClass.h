#pragma once

#include <source_location>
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
        static const std::source_location identity = std::source_location::current();
        return SceneClass(identity);
    }

    template <typename T>
    bool is() const {
        return *this == of<T>();
    }

    /// A text for messages that has the class's name in it.
    std::string_view description() const { return identity_->function_name(); }
    bool operator==(const SceneClass&) const = default;

private:
    explicit SceneClass(const std::source_location& identity) : identity_(&identity) {}

    const std::source_location* identity_;
};

}  // namespace pellimo
