/*
 * Reads a YAML document into a tree of nodes that remember their file and line, and turns those
 * nodes into typed values. The builder receives the parser's events and assembles the tree from
 * the inside out. Afterwards each accessor checks the node's shape and text when it is called, and
 * a mismatch ends in fail(), which throws an ArtError for that place. So a mistake in the art
 * shows when the value is used, not when the file is loaded.
 */
#include "host/art/ArtNode.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <fstream>

namespace pellimo {

/// Makes nodes straight from the parser's events, which is several times faster than the library's tree.
class ArtNodeBuilder final : public YAML::EventHandler {
public:
    // The root starts as an empty map, so a file without any document still yields a node that can
    // be searched for keys.
    explicit ArtNodeBuilder(const ArtFile& file) : file_(file) { root_ = make(ArtNode::Kind::Map, {}); }

    ArtNode takeRoot() { return std::move(root_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    // A key without a value becomes a scalar with empty text.
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { OnScalar(mark, "", anchor, ""); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded when its node is complete. One that is not known yet therefore
        // belongs to a container still open around this alias.
        if (!anchors_.contains(anchor))
            make(ArtNode::Kind::Scalar, mark).fail("an alias cannot contain itself");
        // The alias receives a copy that keeps the original's line, so errors in it point to where
        // the anchor stands.
        add(anchors_.at(anchor), YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The tag is ignored, so quoted and plain scalars are treated alike.
        add(make(ArtNode::Kind::Scalar, mark).withText(value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.emplace_back(make(ArtNode::Kind::List, mark), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.emplace_back(make(ArtNode::Kind::Map, mark), anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override {
        ArtNode& map = open_.back().first;
        // Keys and values arrive in turn in items_: {a: 1, b: 2} comes as a, 1, b, 2. Emptying
        // items_ leaves a finished map with entries only.
        auto items = std::exchange(map.items_, {});
        for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
            // The search covers the entries moved over so far, which is how a repeated key is
            // noticed.
            if (map.find(items[i].text())) items[i].fail("\"" + items[i].text() + "\" is given twice");
            map.entries_.push_back({std::move(items[i]), std::move(items[i + 1])});
        }
        close();
    }

private:
    ArtNode make(ArtNode::Kind kind, const YAML::Mark& mark) const {
        ArtNode node;
        node.kind_ = kind;
        node.file_ = &file_;
        // The parser counts lines from zero, error messages from one.
        node.line_ = mark.line + 1;
        return node;
    }

    void close() {
        // The node leaves the stack before add() runs, so that the innermost open container is
        // then its parent.
        auto [node, anchor] = std::move(open_.back());
        open_.pop_back();
        add(std::move(node), anchor);
    }

    void add(ArtNode node, YAML::anchor_t anchor) {
        // The copy has to be taken here, before the node is moved into its parent.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            root_ = std::move(node);
        } else {
            open_.back().first.items_.push_back(std::move(node));
        }
    }

    const ArtFile& file_;
    ArtNode root_;
    // The containers still being read, the innermost last, each with its own anchor.
    std::vector<std::pair<ArtNode, YAML::anchor_t>> open_;
    std::map<YAML::anchor_t, ArtNode> anchors_;
};

// Nodes keep a pointer to the file, so the ArtFile must outlive them. Only the first document of a
// file is read.
ArtNode ArtNode::load(const ArtFile& file) {
    std::ifstream stream(file.path);
    if (!stream) throw ArtError(file.name, 1, "cannot be read");
    ArtNodeBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // The parser's own errors are turned into ArtError, so callers have one type to catch.
        throw ArtError(file.name, error.mark.line + 1, error.msg);
    }
    return builder.takeRoot();
}

// Only the file and line carry over, not the kind or any children. Errors in a piece of text thus
// still point to its source.
ArtNode ArtNode::withText(std::string text) const {
    ArtNode node;
    node.file_ = file_;
    node.line_ = line_;
    node.text_ = std::move(text);
    return node;
}

// Fills placeholders throughout a copy of the tree, keys included. With size bound to 3, "$size"
// is replaced by the bound node itself, which may be a list or a map, and "lamp${size}" becomes
// "lamp3". Names without a binding stay as they are.
ArtNode ArtNode::substituted(const Bindings& bindings) const {
    if (text_.starts_with('$')) {
        if (const auto bound = bindings.find(text_.substr(1)); bound != bindings.end()) return bound->second;
    }
    ArtNode copy = withText(text_);
    copy.kind_ = kind_;
    for (const auto& [name, value] : bindings) {
        if (text_.find('$') == std::string::npos) break;
        const std::string gap = "${" + name + '}';
        for (auto at = copy.text_.find(gap); at != std::string::npos;
             at = copy.text_.find(gap, at + value.text().size())) {
            copy.text_.replace(at, gap.size(), value.text());
        }
    }
    for (const ArtNode& item : items_) copy.items_.push_back(item.substituted(bindings));
    for (const auto& [key, value] : entries_)
        copy.entries_.push_back({key.substituted(bindings), value.substituted(bindings)});
    return copy;
}

void ArtNode::fail(const std::string& problem) const {
    throw ArtError(file_->name, line_, problem);
}

const std::string& ArtNode::text() const {
    if (!isScalar()) fail("a single value belongs here");
    return text_;
}

double ArtNode::number() const {
    double value = 0;
    // text() comes first because it rejects lists and maps; after it text_ can be used directly.
    const char* end = text().data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, value);
    // The number must take up the whole text, so "3px" fails, as do an empty text, "inf" and
    // "nan".
    if (error != std::errc() || stop != end || !std::isfinite(value))
        fail("\"" + text_ + "\" is not a number");
    return value;
}

int ArtNode::integer() const {
    constexpr double kLargest = 1e9;
    const double value = number();
    // The limit keeps the cast within the range of a 32-bit int. "2.0" and "1e3" pass as 2 and
    // 1000, while "2.5" fails.
    if (value != std::floor(value) || std::abs(value) > kLargest)
        fail("\"" + text_ + "\" is not a whole number");
    return int(value);
}

bool ArtNode::flag() const {
    if (text() != "true" && text_ != "false") fail("\"" + text_ + "\" is neither true nor false");
    return text_ == "true";
}

Color ArtNode::color() const {
    if (text() == "none") return kTransparent;
    const auto color = Color::parse(text_);
    if (!color) fail("\"" + text_ + "\" is not a colour such as f0625a");
    return *color;
}

Point ArtNode::point() const {
    // A scalar or a map has no items, so the count turns those away too.
    if (items_.size() != 2) fail("[x, y] belongs here");
    return {items_[0].number(), items_[1].number()};
}

Rect ArtNode::rect() const {
    if (items_.size() != 4) fail("[x, y, width, height] belongs here");
    const Rect rect{items_[0].number(), items_[1].number(), items_[2].number(), items_[3].number()};
    if (rect.empty()) fail("the rectangle is empty");
    return rect;
}

const std::vector<ArtNode>& ArtNode::list() const {
    if (!isList()) fail("a list belongs here");
    return items_;
}

std::span<const ArtNode> ArtNode::oneOrMany() const {
    // A node that is not a list is presented as a list of one, itself. The span points into this
    // node and must not outlive it.
    return isList() ? std::span(items_) : std::span(this, 1);
}

const std::vector<ArtNode::Entry>& ArtNode::entries() const {
    if (!isMap()) fail("keys with values belong here");
    return entries_;
}

const ArtNode* ArtNode::find(std::string_view key) const {
    // Going through entries() means that searching anything but a map fails instead of finding
    // nothing.
    for (const Entry& entry : entries()) {
        if (entry.key.text_ == key) return &entry.value;
    }
    return nullptr;
}

const ArtNode& ArtNode::at(std::string_view key) const {
    const ArtNode* value = find(key);
    // The error names the line of the map, as a missing key has none.
    if (!value) fail("\"" + std::string(key) + "\" is missing");
    return *value;
}

double ArtNode::numberOr(std::string_view key, double fallback) const {
    const ArtNode* value = find(key);
    // The fallback covers an absent key only; a value that is present but malformed still fails.
    return value ? value->number() : fallback;
}

bool ArtNode::flagOr(std::string_view key, bool fallback) const {
    const ArtNode* value = find(key);
    return value ? value->flag() : fallback;
}

Color ArtNode::colorOr(std::string_view key, Color fallback) const {
    const ArtNode* value = find(key);
    return value ? value->color() : fallback;
}

// A key is accepted when at least one of the lists has it, so callers can combine common keys with
// their own. The error points to the key itself.
void ArtNode::allowKeys(std::initializer_list<std::span<const std::string_view>> lists) const {
    for (const Entry& entry : entries()) {
        const auto allows = [&](auto keys) { return std::ranges::find(keys, entry.key.text_) != keys.end(); };
        if (std::ranges::none_of(lists, allows)) entry.key.fail("unknown key \"" + entry.key.text_ + '"');
    }
}

int ArtNode::frame(int frames) const {
    // Frames count from 1, so "last" is the number of frames itself.
    if (text() == "last") return frames;
    const int value = integer();
    if (value < 1 || value > frames)
        fail("frame " + text_ + " is not among the clip's " + std::to_string(frames));
    return value;
}

std::vector<std::pair<int, const ArtNode*>> ArtNode::byFrame(int frames) const {
    std::vector<std::pair<int, const ArtNode*>> values;
    for (const auto& [key, value] : entries()) {
        const int number = key.frame(frames);
        // Frames must rise strictly. In a clip of 20 frames, "last" after 20 is refused because
        // both mean frame 20. The pointers in the result lead into this node.
        if (!values.empty() && number <= values.back().first)
            key.fail("frame " + key.text_ + " is out of order");
        values.emplace_back(number, &value);
    }
    if (values.empty()) fail("at least one frame belongs here");
    return values;
}

Easing ArtNode::easing() const {
    const auto named = easingNamed(text());
    if (!named) fail("unknown easing \"" + text_ + '"');
    return *named;
}

Track ArtNode::track(int frames) const {
    // A single number makes a track without keys; a map gives one key for each frame.
    if (!isMap()) return Track(number());
    std::vector<Track::Key> keys;
    for (const auto& [frame, value] : byFrame(frames)) {
        const std::string& words = value->text();
        const std::size_t space = words.find(' ');
        // The text up to the first space is the value and the rest names the easing. A plain "40"
        // has no space, so it is read whole and eased linearly.
        const Easing easing =
            space == std::string::npos ? Easing::Linear : value->withText(words.substr(space + 1)).easing();
        keys.push_back({frame, value->withText(words.substr(0, space)).number(), easing});
    }
    return Track(std::move(keys));
}

}  // namespace pellimo
