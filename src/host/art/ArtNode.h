#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/timeline/Track.h"

namespace pellimo {

/// A mistake in the art; its message begins with the file and line.
class ArtError : public std::runtime_error {
public:
    ArtError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error(file + ':' + std::to_string(line) + ": " + problem) {}
};

/// Where a piece of art was written.
struct ArtFile {
    std::filesystem::path path;
    /// Below the art folder, such as "stages/tv" and "stages/tv/room.yaml".
    std::string folder;
    std::string name;
};

/// A value from a clip file that remembers its file and line. Every reading method throws an
/// `ArtError` for that place when the value is not of the kind asked for.
class ArtNode {
public:
    struct Entry;
    using Bindings = std::map<std::string, ArtNode, std::less<>>;

    /// The contents of a YAML file; `file` must outlive the node.
    static ArtNode load(const ArtFile& file);
    /// A scalar that counts as written at the same place as this node.
    ArtNode withText(std::string text) const;
    /// A copy in which each "$name" is the bound node, and each "${name}" inside a text is its text.
    ArtNode substituted(const Bindings& bindings) const;

    const ArtFile& file() const { return *file_; }
    int line() const { return line_; }
    [[noreturn]] void fail(const std::string& problem) const;

    bool isScalar() const { return kind_ == Kind::Scalar; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    const std::string& text() const;
    double number() const;
    int integer() const;
    bool flag() const;
    Color color() const;
    /// [x, y] and [x, y, width, height].
    Point point() const;
    Rect rect() const;
    const std::vector<ArtNode>& list() const;
    /// The items of a list, or the node itself as the only one.
    std::span<const ArtNode> oneOrMany() const;
    const std::vector<Entry>& entries() const;

    /// The value of a map's key: null, or an error, when it is missing.
    const ArtNode* find(std::string_view key) const;
    const ArtNode& at(std::string_view key) const;
    double numberOr(std::string_view key, double fallback) const;
    bool flagOr(std::string_view key, bool fallback) const;
    Color colorOr(std::string_view key, Color fallback) const;
    /// Fails at the first key of this map that is in none of the lists.
    void allowKeys(std::initializer_list<std::span<const std::string_view>> lists) const;

    /// A frame number from 1 to `frames`, or "last".
    int frame(int frames) const;
    /// A number, or keys such as {1: 120, 34: 380 ease-out}, on a timeline of `frames` frames.
    Track track(int frames) const;
    /// One value, or values by frame such as {1: walk, 34: reach}; `read` makes a T of each.
    template <typename T, typename Read>
    Steps<T> steps(int frames, Read read) const;
    /// The entries of a map whose keys are rising frame numbers.
    std::vector<std::pair<int, const ArtNode*>> byFrame(int frames) const;
    Easing easing() const;

private:
    enum class Kind { Scalar, List, Map };
    friend class ArtNodeBuilder;

    Kind kind_ = Kind::Scalar;
    const ArtFile* file_ = nullptr;
    int line_ = 0;
    std::string text_;
    std::vector<ArtNode> items_;
    std::vector<Entry> entries_;
};

struct ArtNode::Entry {
    ArtNode key;
    ArtNode value;
};

template <typename T, typename Read>
Steps<T> ArtNode::steps(int frames, Read read) const {
    if (!isMap()) return Steps<T>(T(std::invoke(read, *this)));
    std::vector<typename Steps<T>::Key> keys;
    for (const auto& [frame, value] : byFrame(frames)) keys.push_back({frame, std::invoke(read, *value)});
    return Steps<T>(std::move(keys));
}

}  // namespace pellimo
