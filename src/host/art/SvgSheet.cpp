/*
 * Parses an SVG file once into a pugixml tree and cuts single groups out of it as drawings that
 * stand on their own. The constructor simplifies opacities, drops the transforms of drawings and
 * indexes the elements that have an id. A cut then builds a small document from the style sheets,
 * the definitions the group refers to, and the group itself inside copies of its ancestors; saved
 * as text and recoloured, it becomes an SvgDrawing. The index holds handles into the tree, so they
 * are valid only as long as the document.
 */
#include "host/art/SvgSheet.h"

#include <fstream>
#include <sstream>

#include "host/art/SvgDrawing.h"

namespace pellimo {
namespace {

template <typename Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const pugi::xml_node child : node.children()) forEachElement(child, visit);
}

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

/// Directly in the `<svg>`, or in groups without an id.
bool isDrawing(pugi::xml_node group) {
    // A group "cat" inside a group without an id counts. A group "tail" inside "cat" does not,
    // since the climb stops at "cat", which is no svg.
    pugi::xml_node above = group.parent();
    while (isNamed(above, "g") && !above.attribute("id")) above = above.parent();
    return isNamed(group, "g") && group.attribute("id") && isNamed(above, "svg");
}

/// librsvg paints each element that has an opacity on a surface of its own, as large as the whole
/// drawing. For a single shape, the opacities of its fill and stroke do the same at no cost.
void cheapenOpacity(pugi::xml_node element) {
    const pugi::xml_attribute opacity = element.attribute("opacity");
    const bool simple = !element.first_child() && !isNamed(element, "use") &&
                        !element.attribute("fill-opacity") && !element.attribute("stroke-opacity");
    // An element with children must fade as a whole, or overlapping parts would show through one
    // another. One with its own fill or stroke opacity would need the two multiplied, so it is
    // left alone too.
    if (!opacity || !simple) return;
    element.append_attribute("fill-opacity") = opacity.value();
    element.append_attribute("stroke-opacity") = opacity.value();
    element.remove_attribute(opacity);
}

/// The id in `href="#id"` or `url(#id)`.
std::string referredId(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
        return std::string(value.substr(1));
    constexpr std::string_view kUrl = "url(#";
    // For "url(#sky)" the rest is "sky)", which is cut at the bracket to "sky". An empty result
    // tells the caller that the attribute refers to nothing.
    const std::size_t start = value.find(kUrl);
    if (start == std::string_view::npos) return {};
    const std::string_view rest = value.substr(start + kUrl.size());
    return std::string(rest.substr(0, rest.find(')')));
}

/// Rebuilds the groups that `node` inherits from inside `into`, and returns the innermost.
pugi::xml_node copyAncestry(pugi::xml_node node, pugi::xml_node into) {
    const pugi::xml_node parent = node.parent();
    if (parent.type() != pugi::node_element) return into;
    // The recursion comes first, so the outermost ancestor is copied first and each copy lands
    // inside the one before. The svg element becomes a plain group too, which keeps a fill or font
    // set on it.
    pugi::xml_node copy = copyAncestry(parent, into).append_child("g");
    for (const pugi::xml_attribute attribute : parent.attributes()) copy.append_copy(attribute);
    for (const char* layout : {"xmlns", "viewBox", "width", "height", "transform"})
        copy.remove_attribute(layout);
    return copy;
}

std::string recoloured(std::string svg, const Recolouring& colours) {
    constexpr std::size_t kDigits = 6;
    // Each '#' is looked at once and the search goes on behind it, so a table that swaps two
    // colours does not swap them back.
    for (auto at = svg.find('#'); at != std::string::npos && !colours.empty(); at = svg.find('#', at + 1)) {
        if (const auto other = colours.find(svg.substr(at + 1, kDigits)); other != colours.end())
            svg.replace(at + 1, kDigits, other->second);
    }
    return svg;
}

}  // namespace

SvgSheet::SvgSheet(const ArtFile& file) : file_(file) {
    // A file that cannot be read gives empty text, which pugixml rejects for want of an element,
    // so that throws as well.
    const std::string text = (std::ostringstream() << std::ifstream(file.path).rdbuf()).str();
    const auto lineAt = [&](std::ptrdiff_t offset) {
        return 1 + int(std::ranges::count(text.substr(0, std::size_t(offset)), '\n'));
    };
    if (const auto result = document_.load_string(text.c_str()); !result)
        throw ArtError(file.name, lineAt(result.offset), result.description());

    forEachElement(document_.document_element(), [&](pugi::xml_node element) {
        cheapenOpacity(element);
        // The position on the sheet must not shift the cut drawing; copyAncestry drops the
        // transforms of the ancestors likewise.
        if (isDrawing(element)) element.remove_attribute("transform");
        const pugi::xml_attribute id = element.attribute("id");
        if (id && !byId_.emplace(id.value(), element).second) {
            throw ArtError(file.name, lineAt(element.offset_debug()),
                           "the id \"" + std::string(id.value()) + "\" is used twice");
        }
    });
}

GraphicPtr SvgSheet::cut(const ArtIndex::Declaration& drawing, const Recolouring& colours) const {
    const auto group = byId_.find(drawing.name);
    if (group == byId_.end())
        throw ArtError(file_.name, drawing.line, "\"" + drawing.name + "\" is not a drawing");

    pugi::xml_document parts;
    for (const auto& style : document_.select_nodes("/svg/style | /svg/defs/style"))
        parts.append_copy(style.node());
    // Ids inside the group count as copied from the start, or a reference within the drawing would
    // put a second element with the same id into the defs.
    std::vector<std::string> copied;
    forEachElement(group->second,
                   [&](pugi::xml_node own) { copied.emplace_back(own.attribute("id").value()); });
    copyReferences(group->second, parts.append_child("defs"), copied, drawing.line);
    copyAncestry(group->second, parts).append_copy(group->second);

    std::ostringstream body;
    parts.save(body, "", pugi::format_raw | pugi::format_no_declaration);
    return std::make_shared<SvgDrawing>(recoloured(body.str(), colours), file_.name, drawing.line);
}

void SvgSheet::copyReferences(pugi::xml_node user, pugi::xml_node defs, std::vector<std::string>& copied,
                              int line) const {
    forEachElement(user, [&](pugi::xml_node element) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string id = referredId(attribute);
            if (id.empty() || std::ranges::find(copied, id) != copied.end()) continue;
            const auto referred = byId_.find(id);
            if (referred == byId_.end()) throw ArtError(file_.name, line, "the file has no id \"" + id + '"');
            // Noted before the recursion, so that definitions that refer to each other in a circle
            // come to an end.
            copied.push_back(id);
            defs.append_copy(referred->second);
            copyReferences(referred->second, defs, copied, line);
        }
    });
}

}  // namespace pellimo
