/*
 * Turns symbol names into compiled clip definitions. A name is matched to a declaration, or to a
 * pattern with a gap, `expand` fills in its parameters, and `compileClip` lays the result over its
 * bases and compiles the children of all layers. Each child goes to the reader listed for its
 * kind; nested clips come back through `resolve` or `compileClip`, a recursion whose depth is
 * counted in `depth_`. Symbols asked for without arguments are kept in `compiled_` and shared.
 */
#include "host/art/ClipCompiler.h"

#include "host/art/PlacementReader.h"
#include "host/art/ScriptReader.h"
#include "host/art/TextReader.h"
#include "platform/timeline/Contents.h"

namespace pellimo {
namespace {

using Keys = std::vector<std::string_view>;

const Keys kClipKeys{"frames", "labels", "scripts", "children", "from", "with"};
const Keys kEffectKeys{"mask", "rim", "grey", "tint"};
const Keys kSymbolKeys{"params", "canvas"};

/// No honest art nests this deep, so whatever does contains itself.
constexpr int kDeepestNesting = 40;

class Nesting {
public:
    // The check comes before the increment: when `fail` throws, no destructor runs for this
    // object, so the count must not have changed yet. Forty clips may be open at once; the next
    // one fails.
    Nesting(int& depth, const ArtNode& where) : depth_(depth) {
        if (depth_ >= kDeepestNesting) where.fail("this clip contains itself");
        ++depth_;
    }
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

Recolouring readRecolouring(const ArtNode* colors) {
    Recolouring recolouring;
    if (!colors) return recolouring;
    for (const auto& [from, to] : colors->entries()) {
        for (const ArtNode* colour : {&from, &to}) {
            // The texts themselves become the keys and values of the result, so any spelling other
            // than six digits is refused, even one that `color()` can read.
            if (colour->color().alpha == 0 || colour->text().size() != 6)
                colour->fail("six digits belong here");
        }
        recolouring[from.text()] = to.text();
    }
    return recolouring;
}

void addLabels(ClipDefinition& clip, const ArtNode& labels) {
    for (const auto& [label, frames] : labels.entries()) {
        // Naming a label again moves it, so its inherited frames go first. With `walk` on 1 and
        // `reach` on 34, a derived `walk: 5` leaves labels on 5 and 34. This stays outside the
        // inner loop because one label may take several frames.
        std::erase_if(clip.labels, [&](const auto& inherited) { return inherited.second == label.text(); });
        for (const ArtNode& frame : frames.oneOrMany()) {
            if (!clip.labels.emplace(frame.frame(clip.frames), label.text()).second)
                frame.fail("this frame already has a label");
        }
    }
}

}  // namespace

struct ClipCompiler::Kind {
    std::string_view key;
    Keys otherKeys;
    ContentPtr (ClipCompiler::*read)(const ArtNode& child, int frames);
};

std::span<const ClipCompiler::Kind> ClipCompiler::kinds() {
    // `compileChild` takes the first row whose key the node has, so the order of rows decides. A
    // node with both `children` and `from` matches `children`, which allows the same keys and uses
    // the same reader.
    static const std::vector<Kind> kinds{
        {"draw", {"colors"}, &ClipCompiler::drawContent},
        {"clip", {"with", "still"}, &ClipCompiler::clipContent},
        {"children", kClipKeys, &ClipCompiler::inlineContent},
        {"from", kClipKeys, &ClipCompiler::inlineContent},
        {"group", {}, &ClipCompiler::groupContent},
        {"picture", {"with"}, &ClipCompiler::pictureContent},
        {"puppet", PuppetCompiler::childKeys(), &ClipCompiler::puppetContent},
        {"text", {kTextKeys.begin(), kTextKeys.end()}, &ClipCompiler::textContent},
        {"box", {"fill", "stroke", "radius"}, &ClipCompiler::boxContent},
        {"hit", {}, &ClipCompiler::boxContent},
    };
    return kinds;
}

ClipCompiler::ClipCompiler(ArtIndex& index) : index_(index), puppets_(*this) {
    for (const auto& declaration : index.declarations()) {
        if (declaration.name.find('{') != std::string::npos) patterns_.push_back(&declaration);
    }
}

ClipDefinitionPtr ClipCompiler::find(std::string_view name) {
    const auto symbol = match(index_.findGlobal(ArtIndex::kSymbol, name), name);
    return symbol ? compile(*symbol, nullptr) : nullptr;
}

ClipDefinitionPtr ClipCompiler::resolve(const ArtNode& reference, const ArtNode* with) {
    return compile(require(reference), with);
}

void ClipCompiler::check(const ArtIndex::Declaration& symbol) {
    const std::size_t gap = symbol.name.find('{');
    if (gap == std::string::npos) {
        compile({&symbol, symbol.name, {}}, nullptr);
    } else {
        // A pattern needs something in its gap, so a trial 1 goes there: `door{n}Open` is looked
        // up as `door1Open`.
        find(symbol.name.substr(0, gap) + '1' + symbol.name.substr(symbol.name.find('}') + 1));
    }
}

std::optional<ClipCompiler::Match> ClipCompiler::match(const ArtIndex::Declaration* declared,
                                                       std::string_view name) {
    if (declared) return Match{declared, declared->name, {}};
    for (const auto* pattern : patterns_) {
        const std::string_view shape = pattern->name;
        const std::string_view head = shape.substr(0, shape.find('{'));
        const std::string_view tail = shape.substr(shape.find('}') + 1);
        const std::size_t fixed = head.size() + tail.size();
        // The gap must take at least one character, and the size test also keeps head and tail
        // from overlapping. For `door{n}Open`, `fixed` is 4 + 4 = 8, so `door12Open` fits with
        // "12" in the gap, and `doorOpen` does not.
        if (name.size() <= fixed || !name.starts_with(head) || !name.ends_with(tail)) continue;

        const ArtNode& body = index_.body(*pattern);
        Match found{pattern, std::string(name), {}};
        found.bindings.emplace(shape.substr(head.size() + 1, shape.size() - fixed - 2),
                               body.withText(std::string(name.substr(head.size(), name.size() - fixed))));
        const ArtNode* base = body.find("from");
        // A fitting name is not enough: when the base it leads to is not in the index, the next
        // pattern gets its turn. With `from: wall${n}`, `door12Open` needs a symbol `wall12`.
        if (!base || index_.find(ArtIndex::kSymbol, base->substituted(found.bindings))) return found;
    }
    return std::nullopt;
}

ClipCompiler::Match ClipCompiler::require(const ArtNode& reference) {
    const auto symbol = match(index_.find(ArtIndex::kSymbol, reference), reference.text());
    if (!symbol) reference.fail("unknown symbol \"" + reference.text() + '"');
    return *symbol;
}

/// The symbol's text with its parameters filled in.
ArtNode ClipCompiler::expand(const Match& symbol, const ArtNode* with) {
    const ArtNode& body = index_.body(*symbol.declaration);
    body.allowKeys({kClipKeys, kEffectKeys, kSymbolKeys});
    ArtNode::Bindings bindings = symbol.bindings;
    if (const ArtNode* params = body.find("params")) {
        // `emplace` leaves existing entries alone, so what filled the gap beats a default of the
        // same name. Arguments from `with` are assigned afterwards and beat both.
        for (const auto& [name, fallback] : params->entries()) bindings.emplace(name.text(), fallback);
    }
    if (with) {
        for (const auto& [name, value] : with->entries()) {
            if (!bindings.contains(name.text()))
                name.fail('"' + symbol.name + "\" has no parameter \"" + name.text() + '"');
            bindings[name.text()] = value;
        }
    }
    return body.substituted(bindings);
}

ClipDefinitionPtr ClipCompiler::compile(const Match& symbol, const ArtNode* with) {
    const auto build = [&] {
        auto clip = std::make_shared<ClipDefinition>(compileClip(expand(symbol, with)));
        clip->name = symbol.name;
        return clip;
    };
    // The key of `compiled_` holds no arguments, so a clip with arguments is built anew for each
    // request.
    if (with) return build();
    // Building may add entries for other symbols, but `std::map` does not move its elements, so
    // the reference stays valid. The name in the key keeps `door1` and `door2` of one pattern
    // apart. If building throws, the entry stays null and the next request builds again.
    ClipDefinitionPtr& shared = compiled_[{symbol.declaration, symbol.name}];
    if (!shared) shared = build();
    return shared;
}

ClipDefinition ClipCompiler::compileClip(const ArtNode& node) {
    const Nesting nesting(depth_, node);
    // Bases are read again rather than copied, so that their "last" means the derived clip's last frame.
    std::deque<ArtNode> layers{node};
    // Each base goes in front, so the layers run from the deepest base to the clip itself. A
    // layer's `with` holds the arguments for its own base.
    while (const ArtNode* base = layers.front().find("from")) {
        // Bases are followed in a loop, not by recursion, so `Nesting` does not count them and
        // they need a limit of their own.
        if (layers.size() > kDeepestNesting) base->fail("this clip derives from itself");
        layers.push_front(expand(require(*base), layers.front().find("with")));
    }

    ClipDefinition clip;
    // Frame counts are settled before anything that refers to frames is read, and the most derived
    // count wins. With 20 frames in the base and 34 in the clip, a base's label on "last" lands on
    // 34.
    for (const ArtNode& layer : layers) {
        const ArtNode* frames = layer.find("frames");
        if (frames && (clip.frames = frames->integer()) < 1) frames->fail("a clip has at least one frame");
    }
    for (const ArtNode& layer : layers) {
        if (const ArtNode* labels = layer.find("labels")) addLabels(clip, *labels);
        if (const ArtNode* children = layer.find("children")) addChildren(clip, *children);
        if (const ArtNode* canvas = layer.find("canvas")) clip.canvas = canvas->rect();
        readEffects(layer, clip.effects);
    }
    // Scripts wait for a pass of their own, so that `addScripts` gets a clip with the labels and
    // children of all layers.
    for (const ArtNode& layer : layers) {
        if (const ArtNode* scripts = layer.find("scripts")) addScripts(clip, *scripts);
    }
    return clip;
}

void ClipCompiler::addChildren(ClipDefinition& clip, const ArtNode& children) {
    // Children below this index were there before this list and may be replaced by name, keeping
    // their place. With `a, b` inherited, the list `b, c` replaces `b` and appends `c`; a second
    // `c` finds its namesake at index 2, which is not below 2, and fails.
    const std::size_t earlier = clip.children.size();
    for (const ArtNode& node : children.list()) {
        // A template's parameter may put a whole list among its children.
        if (node.isList()) {
            addChildren(clip, node);
            continue;
        }
        ChildDefinition child = compileChild(node, clip.frames);
        const auto namesake = std::ranges::find(clip.children, child.name, &ChildDefinition::name);
        if (child.name.empty() || namesake == clip.children.end()) {
            clip.children.push_back(std::move(child));
        } else if (std::size_t(namesake - clip.children.begin()) < earlier) {
            *namesake = std::move(child);
        } else {
            node.fail("two children are called \"" + child.name + '"');
        }
    }
}

ChildDefinition ClipCompiler::compileChild(const ArtNode& node, int frames) {
    const auto kind =
        std::ranges::find_if(kinds(), [&](const Kind& candidate) { return node.find(candidate.key); });
    if (kind == kinds().end())
        node.fail("a child needs a kind, such as draw, clip, puppet, text or children");
    node.allowKeys({{&kind->key, 1}, kind->otherKeys, kPlacementKeys, kEffectKeys});

    ChildDefinition child = readPlacement(node, frames);
    child.content = (this->*kind->read)(node, frames);
    child.followsParent = kind->key == "group";
    if (const ClipDefinition* inner = clipOf(child)) {
        // The inner clip's effects are the starting point; `readEffects` below replaces those that
        // the child states itself.
        child.effects = inner->effects;
        if (const ArtNode* still = node.find("still"))
            child.still = still->text() == "last" ? inner->frames : still->integer();
    }
    readEffects(node, child.effects);
    // `readEffects` has already checked that a tint has two parts, so the index is in range. It
    // takes a plain amount; one given by frames, such as {1: 0, 34: 1}, becomes a track on the
    // child here.
    if (const ArtNode* tint = node.find("tint"); tint && tint->list()[1].isMap()) {
        child.tint = {tint->list()[0].color(), tint->list()[1].track(frames)};
    }
    return child;
}

void ClipCompiler::readEffects(const ArtNode& node, Effects& effects) {
    if (const ArtNode* mask = node.find("mask"))
        effects.mask = mask->isList() ? std::make_shared<Box>(mask->rect()) : index_.drawing(*mask);
    effects.rim = node.numberOr("rim", effects.rim);
    effects.grey = node.flagOr("grey", effects.grey);
    if (const ArtNode* tint = node.find("tint")) {
        const auto& parts = tint->list();
        if (parts.size() != 2) tint->fail("[colour, amount] belongs here");
        if (parts[1].isScalar()) effects.color = ColorTransform::tint(parts[0].color(), parts[1].number());
    }
}

ClipCompiler::ContentPtr ClipCompiler::drawContent(const ArtNode& child, int frames) {
    const Recolouring colours = readRecolouring(child.find("colors"));
    const auto drawing = [&](const ArtNode& name) {
        return name.text() == "none" ? nullptr : index_.drawing(name, colours);
    };
    return std::make_shared<GraphicContent>(child.at("draw").steps<GraphicPtr>(frames, drawing));
}

ClipCompiler::ContentPtr ClipCompiler::clipContent(const ArtNode& child, int) {
    return std::make_shared<ClipContent>(resolve(child.at("clip"), child.find("with")));
}

ClipCompiler::ContentPtr ClipCompiler::inlineContent(const ArtNode& child, int) {
    return std::make_shared<ClipContent>(std::make_shared<ClipDefinition>(compileClip(child)));
}

ClipCompiler::ContentPtr ClipCompiler::groupContent(const ArtNode& child, int frames) {
    auto group = std::make_shared<ClipDefinition>();
    // A group takes its parent's frame count, so "last" and the frame keys of its children refer
    // to the parent's timeline.
    group->frames = frames;
    addChildren(*group, child.at("group"));
    return std::make_shared<ClipContent>(std::move(group));
}

ClipCompiler::ContentPtr ClipCompiler::pictureContent(const ArtNode& child, int) {
    ClipDefinitionPtr picture = resolve(child.at("picture"), child.find("with"));
    if (!picture->canvas) child.fail('"' + picture->name + "\" has no canvas");
    return std::make_shared<PictureContent>(std::move(picture));
}

ClipCompiler::ContentPtr ClipCompiler::puppetContent(const ArtNode& child, int frames) {
    return puppets_.compile(child, frames);
}

ClipCompiler::ContentPtr ClipCompiler::textContent(const ArtNode& child, int) {
    return std::make_shared<TextContent>(readText(child), std::size_t(child.numberOr("typing", 0)));
}

ClipCompiler::ContentPtr ClipCompiler::boxContent(const ArtNode& child, int) {
    // Serves `box` and `hit` alike. A `hit` row allows no style keys, so its fill stays
    // transparent.
    const ArtNode* hit = child.find("hit");
    BoxStyle style{.fill = child.colorOr("fill", kTransparent), .radius = child.numberOr("radius", 0)};
    if (const ArtNode* stroke = child.find("stroke"))
        std::tie(style.stroke, style.strokeWidth) = readLine(*stroke);
    const GraphicPtr box = std::make_shared<Box>((hit ? *hit : child.at("box")).rect(), style);
    return std::make_shared<GraphicContent>(Steps(box));
}

}  // namespace pellimo
