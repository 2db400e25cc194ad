/*
 * Prices an SVG by walking its element tree from the root and adding up elements and layers, where
 * a reference adds the full cost of its target at the place of use. The ids are gathered first, so
 * that references can point forward. A node is priced once and its tally remembered, which keeps
 * the walk short even where the drawing it stands for would be huge. A refusal met on the walk
 * passes up to the root and makes the whole file immodest.
 */
#include "host/standin/web/SvgCost.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace pellimo {
namespace {

// Both limits hold for every subtree on the walk as well as for the whole file, since `visit`
// checks them at each node.
constexpr double kMostElements = 10000;
constexpr double kMostLayers = 64;
/// A reference to something that refers on, and so forth.
constexpr int kDeepestReferences = 6;
/// Path data or text of this many characters counts as one more element.
constexpr double kCharactersPerElement = 64;
// Charged to the element that uses the mask; the content of the mask is added on top through its
// `url(#...)`.
constexpr double kMaskLayers = 3;

/// The filter steps that a web view draws, and how many plain layers each costs.
const std::map<std::string, double, std::less<>> kFilterSteps = {
    {"feGaussianBlur", 15}, {"feDropShadow", 16}, {"feOffset", 1},
    {"feFlood", 1},         {"feBlend", 2},       {"feComposite", 2},
    {"feMerge", 2},         {"feColorMatrix", 2}, {"feComponentTransfer", 2},
};

/// Drawn only where something refers to them.
const std::set<std::string, std::less<>> kReferredOnly = {
    "defs",           "symbol",         "mask",  "clipPath", "filter", "pattern",  "marker",
    "linearGradient", "radialGradient", "style", "title",    "desc",   "metadata",
};

/// Properties that make the library compose a layer, and how many plain layers each costs.
const std::map<std::string, double, std::less<>> kLayerProperties = {
    {"opacity", 1}, {"mask", kMaskLayers}, {"filter", 1}};

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// The ids that `url(#...)` names in a value.
std::vector<std::string_view> urlTargets(std::string_view value) {
    std::vector<std::string_view> targets;
    for (std::size_t at = value.find("url(#"); at != std::string_view::npos; at = value.find("url(#", at)) {
        at += 5;
        // Without a closing bracket the id runs to the end of the value.
        const std::size_t end = value.find(')', at);
        targets.push_back(trimmed(value.substr(at, end == std::string_view::npos ? end : end - at)));
    }
    return targets;
}

/// Each property of an element with its value: the attributes, then the declarations of `style`.
template <typename Each>
void forEachProperty(const pugi::xml_node& node, Each each) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (std::string_view(attribute.name()) != "style") {
            each(std::string_view(attribute.name()), std::string_view(attribute.value()));
            continue;
        }
        // `fill:url(#a); opacity:.5` yields `fill` with `url(#a)` and `opacity` with `.5`; a
        // declaration without a colon is skipped. A property set both as an attribute and in
        // `style` is passed on twice.
        std::string_view declarations = attribute.value();
        while (!declarations.empty()) {
            const std::size_t end = declarations.find(';');
            const std::string_view declaration = declarations.substr(0, end);
            const std::size_t colon = declaration.find(':');
            if (colon != std::string_view::npos)
                each(trimmed(declaration.substr(0, colon)), trimmed(declaration.substr(colon + 1)));
            declarations.remove_prefix(end == std::string_view::npos ? declarations.size() : end + 1);
        }
    }
}

// Counts runs of digits, with a dot inside a run kept as part of it: `M10.5 20L30 40` has 4.
double countNumbers(std::string_view text) {
    double numbers = 0;
    bool inNumber = false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        numbers += digit && !inNumber ? 1 : 0;
        inNumber = digit || (inNumber && c == '.');
    }
    return numbers;
}

// Holds handles into the document, which must outlive it.
class Measure {
public:
    explicit Measure(const pugi::xml_document& document) {
        // If an id occurs twice, the node found first keeps it.
        for (const pugi::xpath_node found : document.select_nodes("//*[@id]"))
            ids_.try_emplace(found.node().attribute("id").value(), found.node());
    }

    SvgCost measure(const pugi::xml_node& root) {
        const auto tally = visit(root);
        // A refused file reports zero counts, so `modest` must be read before the numbers.
        return tally ? SvgCost{tally->elements, tally->layers} : SvgCost{.modest = false};
    }

private:
    struct Tally {
        double elements = 0;
        double layers = 0;
        int depth = 0;

        // Leaves `depth` to the caller, because a child keeps the depth of its parent while a
        // reference goes one deeper.
        void add(const Tally& other, double times = 1) {
            elements += other.elements * times;
            layers += other.layers * times;
        }
    };

    std::optional<Tally> visit(const pugi::xml_node& node) {
        // The empty entry goes in before the node is measured, so a reference that leads back to
        // it finds no tally and is refused. Two references to one target are no circle: the second
        // finds the finished tally, which is added again without another walk.
        const auto [entry, isNew] = memo_.try_emplace(node.internal_object());
        if (!isNew) return entry->second;  // None while it is being measured: a circle.
        std::optional<Tally> tally = std::string_view(node.name()) == "filter" ? filter(node) : element(node);
        // A chain of six references passes and a seventh is refused. Testing at each node keeps a
        // tally small before an outer reference multiplies it.
        if (tally && (tally->elements > kMostElements || tally->layers > kMostLayers ||
                      tally->depth > kDeepestReferences)) {
            tally.reset();
        }
        memo_[node.internal_object()] = tally;
        return tally;
    }

    // A lone blur makes 1 + 15 = 16 layers, and the `filter` property of the shape that uses it
    // adds one more. Three such shapes ask for 51 layers and pass; a fourth makes 68 and is
    // refused.
    std::optional<Tally> filter(const pugi::xml_node& node) {
        Tally tally{.elements = 1, .layers = 1};
        for (const pugi::xml_node step : node.children()) {
            if (step.type() != pugi::node_element) continue;
            const auto found = kFilterSteps.find(std::string_view(step.name()));
            if (found == kFilterSteps.end()) return std::nullopt;
            tally.elements += 1;
            tally.layers += found->second;
        }
        return tally;
    }

    std::optional<Tally> element(const pugi::xml_node& node) {
        const std::string_view name = node.name();
        if (name == "image" || name == "style") return std::nullopt;
        Tally tally{.elements = 1};
        bool ok = true;
        double vertices = 1;
        // Two passes, because attributes come in any order and `vertices` must be final before a
        // marker is multiplied by it.
        forEachProperty(node, [&](std::string_view property, std::string_view value) {
            if (property == "d" || property == "points") {
                tally.elements += double(value.size()) / kCharactersPerElement;
                vertices = std::max(vertices, countNumbers(value) / 2);
            }
            // The value is not looked at, so even `opacity:1` is charged a layer.
            if (const auto layer = kLayerProperties.find(property); layer != kLayerProperties.end())
                tally.layers += layer->second;
        });
        forEachProperty(node, [&](std::string_view property, std::string_view value) {
            const bool link = (property == "href" || property == "xlink:href") && value.starts_with('#');
            std::vector<std::string_view> targets = link ? std::vector{value.substr(1)} : urlTargets(value);
            // A marker is drawn at each vertex of its path.
            const double times = property.starts_with("marker") ? vertices : 1;
            // A path of 10 vertices with a marker that tallies 3 elements adds 30. After the first
            // refusal no more targets are followed.
            for (const std::string_view target : targets) ok = ok && refer(target, times, tally);
        });
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
                tally.elements += double(std::string_view(child.value()).size()) / kCharactersPerElement;
            if (child.type() != pugi::node_element) continue;
            const std::string_view childName = child.name();
            // Tested before the skip below, whose list also holds `style` and would pass it over
            // without a refusal.
            if (childName == "style" || childName == "image") return std::nullopt;
            if (kReferredOnly.contains(childName)) continue;
            const auto inner = visit(child);
            if (!inner) return std::nullopt;
            tally.add(*inner);
            tally.depth = std::max(tally.depth, inner->depth);
        }
        return ok ? std::optional(tally) : std::nullopt;
    }

    /// A target that is not in the file is drawn as nothing.
    bool refer(std::string_view id, double times, Tally& tally) {
        const auto found = ids_.find(id);
        if (found == ids_.end()) return true;
        const auto target = visit(found->second);
        if (!target) return false;
        tally.add(*target, times);
        tally.depth = std::max(tally.depth, target->depth + 1);
        return true;
    }

    std::map<std::string, pugi::xml_node, std::less<>> ids_;
    std::map<const void*, std::optional<Tally>> memo_;
};

}  // namespace

std::optional<SvgCost> measureSvg(std::string_view bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
    // Entities could multiply the markup behind this count's back.
    if (bytes.find("<!ENTITY") != std::string_view::npos) return SvgCost{.modest = false};
    return Measure(document).measure(document.document_element());
}

}  // namespace pellimo
