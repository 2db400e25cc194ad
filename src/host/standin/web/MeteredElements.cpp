/*
 * Wraps the layout engine's element classes so that their work is charged to a meter.
 * createMeteredElement looks a tag up in a table of makers, and the element it builds spends units
 * before it hands each metered step to the engine. When the budget in use has run out of time, the
 * spending throws TooCostly, which ends the layout or paint from within. With no budget in use,
 * the elements behave as the engine's own, apart from the bounding of tables.
 */
#include "host/standin/web/MeteredElements.h"

#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_script.h>
#include <litehtml/el_style.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>

#include <functional>
#include <map>

#include "host/standin/web/TableGrids.h"

namespace pellimo {
namespace {

/// Declarations are read anew for each element that they apply to.
constexpr std::size_t kStyleBytesPerUnit = 64;

// The engine calls these virtual methods for each element, also where it repeats itself, so
// repeated work is charged again. Spending comes before the call to the base, so a step does not
// begin once the budget has thrown.
template <typename Element>
class Metered final : public Element {
public:
    // The element keeps a reference, so the meter must outlive every element made with it.
    Metered(const litehtml::document::ptr& document, Meter& meter) : Element(document), meter_(meter) {}

    using Element::select;
    int select(const litehtml::css_element_selector& selector, bool apply_pseudo) override {
        meter_.spend();
        return Element::select(selector, apply_pseudo);
    }
    void apply_stylesheet(const litehtml::css& stylesheet) override {
        meter_.spend();
        Element::apply_stylesheet(stylesheet);
    }
    void add_style(const litehtml::tstring& style, const litehtml::tstring& baseurl) override {
        // Long declarations cost more: 63 bytes spend 1 unit and 640 bytes spend 11. At 16384
        // bytes it is 257 units, enough by itself to make the budget look at the stopwatch, which
        // it does at 256.
        meter_.spend(1 + style.size() / kStyleBytesPerUnit);
        Element::add_style(style, baseurl);
    }
    void parse_styles(bool is_reparse) override {
        meter_.spend();
        Element::parse_styles(is_reparse);
    }
    /// The root is made ready first, before any table builds its grid.
    void init() override {
        // Only the root has no parent, so the tables are bounded once, from the top of the tree.
        // The base depends on the template parameter, so inherited names need this-> to be found.
        if (!this->have_parent()) boundTables(this->shared_from_this());
        Element::init();
    }
    int render(int x, int y, int max_width, bool second_pass) override {
        meter_.spend();
        return Element::render(x, y, max_width, second_pass);
    }
    int render_inline(const litehtml::element::ptr& container, int max_width) override {
        meter_.spend();
        return Element::render_inline(container, max_width);
    }
    int place_element(const litehtml::element::ptr& element, int max_width) override {
        meter_.spend();
        return Element::place_element(element, max_width);
    }
    void draw(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        meter_.spend();
        Element::draw(hdc, x, y, clip);
    }
    void draw_background(litehtml::uint_ptr hdc, int x, int y, const litehtml::position* clip) override {
        meter_.spend();
        Element::draw_background(hdc, x, y, clip);
    }

private:
    Meter& meter_;
};

using Maker = std::function<litehtml::element::ptr(const litehtml::document::ptr&, Meter&)>;

// Gives every element class the same signature, so that one table can hold them all.
template <typename Element>
Maker maker() {
    return [](const litehtml::document::ptr& document, Meter& meter) {
        return std::make_shared<Metered<Element>>(document, meter);
    };
}

/// The tags for which the engine has elements of its own. It keeps the one for list items to itself, and
/// any other tag is a plain one.
const std::map<std::string_view, Maker>& makers() {
    using namespace litehtml;
    // Built at the first call and shared from then on. The makers hold no meter or document, as
    // both come in with each call.
    static const std::map<std::string_view, Maker> table = {
        {"a", maker<el_anchor>()},
        {"base", maker<el_base>()},
        {"body", maker<el_body>()},
        {"br", maker<el_break>()},
        {"div", maker<el_div>()},
        {"font", maker<el_font>()},
        {"img", maker<el_image>()},
        {"link", maker<el_link>()},
        {"p", maker<el_para>()},
        {"script", maker<el_script>()},
        {"style", maker<el_style>()},
        {"table", maker<el_table>()},
        {"td", maker<el_td>()},
        {"th", maker<el_td>()},
        {"title", maker<el_title>()},
        {"tr", maker<el_tr>()},
        {"li", nullptr},
    };
    return table;
}

}  // namespace

litehtml::element::ptr createMeteredElement(std::string_view tag, const litehtml::document::ptr& document,
                                            Meter& meter) {
    const auto found = makers().find(tag);
    if (found == makers().end()) return std::make_shared<Metered<litehtml::html_tag>>(document, meter);
    // The entry for li is an empty function, and calling one would throw, so it is turned into
    // null here.
    return found->second ? found->second(document, meter) : nullptr;
}

}  // namespace pellimo
