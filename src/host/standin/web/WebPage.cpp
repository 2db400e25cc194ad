/*
 * Lays a page out once, in the constructor, then answers questions about it and paints it from
 * that layout. The markup is first judged by a cheap tag count and a separate parse, and only then
 * handed to litehtml. Layout and painting each lend the container's meter a budget on the stack
 * and take it back afterwards. When `TooCostly` ends the work, the page is left without a document
 * or, after a paint, blank for good.
 */
#include "host/standin/web/WebPage.h"

#include <gumbo.h>

#include "host/renderer/Image.h"
#include "host/standin/web/PageContainer.h"

namespace pellimo {
namespace {

// The parser recurses for each level, and the time for a layout can double with each.
constexpr std::ptrdiff_t kMostTags = 1000;
constexpr int kDeepestNesting = 16;

/// How elements look before a page has its say.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, ul, ol, dl, dt, dd, hr, center, form,
    header, footer, main, nav, section, article, figure, blockquote { display: block }
    head, title, meta, link, style, script, template, iframe { display: none }
    html { width: 100%; height: 100%; position: relative }
    body { margin: 8px }
    p, ul, ol, h1, h2, h3, h4 { margin: 1em 0 }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    h1, h2, h3, h4, b, strong, th { font-weight: bold }
    small { font-size: 0.8em }
    center { text-align: center }
    ul, ol { padding-left: 40px; list-style-type: disc }
    li { display: list-item }
    img { display: inline-block }
    br { display: block }
    a { color: #00e }
    table { display: table }
    thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row }
    td, th { display: table-cell; vertical-align: middle }
)";

// Built at the first call and shared by every page, so the default sheet is parsed once.
litehtml::context& defaults() {
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(kDefaultStyle);
        return made;
    }();
    return context;
}

/// Also counts the style sheets within the page.
bool nestsWithin(const GumboNode& node, int levels, StyleTally& styles) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return true;
    const GumboVector& children = node.v.element.children;
    const auto each = [&](auto test) {
        return std::all_of(children.data, children.data + children.length,
                           [&](const void* child) { return test(*static_cast<const GumboNode*>(child)); });
    };
    if (node.v.element.tag == GUMBO_TAG_STYLE && !each([&](const GumboNode& child) {
            return child.type != GUMBO_NODE_TEXT || styles.add(child.v.text.text);
        })) {
        return false;
    }
    // The `html` element starts with 16 levels, so an element 17 deep arrives with 0 and is
    // refused, even if it is empty.
    return levels > 0 && each([&](const GumboNode& child) { return nestsWithin(child, levels - 1, styles); });
}

/// Asks litehtml's own parser, which is quick, before any style is worked out.
bool isModest(const std::string& html, StyleTally& styles) {
    // End tags count too, so the limit allows about 500 pairs.
    if (std::ranges::count(html, '<') > kMostTags) return false;
    const auto destroy = [](GumboOutput* tree) { gumbo_destroy_output(&kGumboDefaultOptions, tree); };
    const std::unique_ptr<GumboOutput, decltype(destroy)> tree(gumbo_parse(html.c_str()), destroy);
    return nestsWithin(*tree->root, kDeepestNesting, styles);
}

}  // namespace

WebPage::WebPage(std::shared_ptr<const PageSource> source, Size view, PageLimits limits)
    : view_(view), limits_(std::move(limits)), container_(std::make_unique<PageContainer>(source, view)) {
    PageBudget budget(limits_.stopwatch, limits_.layoutTime);
    container_->meter().use(&budget);
    try {
        layOut(source->html);
    } catch (const TooCostly&) {
        // The document may already exist, half laid out, when `render` throws.
        document_.reset();
    }
    // The budget dies with this scope, so the meter must let go of it.
    container_->meter().use(nullptr);
}

void WebPage::layOut(const std::string& html) {
    // Returning here leaves `document_` null: the height is then 0, no link is found and the paint
    // is plain white.
    if (!isModest(html, container_->styles())) return;
    document_ = litehtml::document::createFromUTF8(html.c_str(), container_.get(), &defaults());
    document_->render(int(view_.width));
}

WebPage::~WebPage() = default;

const std::string& WebPage::title() const {
    return container_->title();
}

const std::set<std::string>& WebPage::missingFiles() const {
    return container_->missingFiles();
}

double WebPage::height() const {
    return document_ ? document_->height() : 0;
}

std::optional<std::string> WebPage::linkAt(Point point) const {
    if (!document_) return std::nullopt;
    // The point counts from the top of the page, as no scroll is added here.
    const int x = int(point.x), y = int(point.y);
    // Climbs from the innermost element, so a point on bold text inside a link finds the link. The
    // nearest `a` with an `href` decides, even if its address does not resolve.
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element;
         element = element->parent()) {
        const char* link = element->get_attr("href");
        if (link && element->get_tagName() == std::string_view("a")) return container_->resolve(link);
    }
    return std::nullopt;
}

void WebPage::paint(cairo_t* cairo, int scroll) const {
    // A paint changes the container's target, its meter and `dropped_`, so two paints of one page
    // must not overlap.
    const std::lock_guard lock(painting_);
    cairo_save(cairo);
    cairo_rectangle(cairo, 0, 0, view_.width, view_.height);
    cairo_clip(cairo);
    setSourceColor(cairo, kWhite);
    cairo_paint(cairo);
    if (document_ && !dropped_) {
        PageBudget budget(limits_.stopwatch, limits_.paintTime);
        container_->paintOn(cairo);
        container_->meter().use(&budget);
        const litehtml::position window(0, 0, int(view_.width), int(view_.height));
        try {
            // With a scroll of 300, what lies 300 down the page lands at the top of the window.
            document_->draw(0, 0, -scroll, &window);
        } catch (const TooCostly&) {
            // The clips must go first, or the white would cover only the area they leave open.
            container_->dropClips();
            dropped_ = true;
            setSourceColor(cairo, kWhite);
            cairo_paint(cairo);
        }
        container_->meter().use(nullptr);
    }
    cairo_restore(cairo);
}

}  // namespace pellimo
