/*
 * Shows fetched web pages in frames on a layer of the phone, and lets a finger scroll them and
 * follow their links. A load ends in arrive, which swaps in the new page, fits it to the view port
 * and then tells the listeners. Moving, resizing or showing a view goes through place, which lays
 * the page out again if its size has changed. Listeners may destroy the view, so code that goes on
 * after a signal checks the lifetime first.
 */
#include "host/standin/web/HtmlViews.h"

#include <algorithm>
#include <cmath>

#include "host/common/Device.h"
#include "host/common/Phone.h"
#include "host/standin/web/PageLoad.h"
#include "host/standin/web/WebPage.h"
#include "platform/display/Bitmap.h"

namespace pellimo {
namespace {

/// A finger that strays farther than this, in stage units, scrolls and follows no link.
constexpr double kTapSlack = 24;

/// What a view shows of its page.
class PageGraphic final : public CairoGraphic {
public:
    PageGraphic(std::shared_ptr<const WebPage> page, int scroll) : page_(std::move(page)), scroll_(scroll) {}

    // The size of the view, not of the whole page, whose hidden part is reached through the
    // scroll.
    Rect bounds() const override { return {0, 0, page_->view().width, page_->view().height}; }
    void paint(cairo_t* cairo) const override { page_->paint(cairo, scroll_); }

private:
    // Shared, so that a paint still in progress keeps its page after the view has moved on to
    // another.
    std::shared_ptr<const WebPage> page_;
    int scroll_;
};

class HtmlView final : public WebView {
public:
    HtmlView(Phone& phone, Container& layer, Rect viewPort, PageLimits limits)
        : phone_(phone), limits_(std::move(limits)), viewPort_(viewPort) {
        layer.addChild(frame_);
        touches_ = frame_->pointer.connect([this](const PointerEvent& event) { handle(event); });
        place();
    }
    ~HtmlView() override { frame_->removeFromParent(); }

    void setViewPort(Rect viewPort) override {
        viewPort_ = viewPort;
        place();
    }
    void setVisible(bool visible) override {
        visible_ = visible;
        place();
    }
    void loadURL(const std::string& url) override {
        // Checked before load_ is touched, so a refused address leaves a load in progress running.
        // An accepted one replaces it.
        if (!isWebAddress(url)) throw NativeError("a web view loads only http and https addresses");
        load_.emplace(phone_.platform().http, url, pageSize(), limits_,
                      [this](auto source, auto page) { arrive(std::move(source), std::move(page)); });
    }
    void stop() override { load_.reset(); }
    std::string title() const override { return page_ ? page_->title() : ""; }
    std::string location() const override { return source_ ? source_->url : ""; }

private:
    // One finger from press to lift, with the scroll that the page had at the press. Once strayed,
    // it stays so, even if the finger returns to its start.
    struct Touch {
        Point start;
        int scroll;
        bool strayed = false;
    };

    // The view port is in pixels of the screen, so the inverse of the screen matrix takes it to
    // the stage.
    Rect stageArea() const { return phone_.display().screenMatrix().inverted().apply(viewPort_); }

    /// A CSS pixel is a stage unit.
    Size pageSize() const {
        const Rect area = stageArea();
        // Whole and at least 1, so that place can compare sizes exactly: 319.6 becomes 320, and
        // 0.3 becomes 1.
        return {std::max(std::round(area.width), 1.0), std::max(std::round(area.height), 1.0)};
    }

    void arrive(std::shared_ptr<const PageSource> source, std::shared_ptr<const WebPage> page) {
        load_.reset();
        // A failed load leaves the page shown before, and its address, as they were.
        if (!page) return error.emit();
        source_ = std::move(source);
        const auto alive = lifetime_.watch();
        show(std::move(page), 0);
        // The view port may have changed during the load. Laying out anew can drop the page and
        // emit an error, hence the check that follows.
        place();
        if (alive.expired() || !page_) return;
        locationChanged.emit();
        if (!alive.expired()) complete.emit();
    }

    void place() {
        const Size screen = phone_.display().screenSize();
        // A view that is hidden or off the screen puts off any new layout until place finds it
        // visible again.
        frame_->setVisible(visible_ && page_ && viewPort_.intersects({0, 0, screen.width, screen.height}));
        if (!frame_->visible()) return;
        const Rect area = stageArea();
        frame_->setPosition({area.x, area.y});
        if (page_->view() == pageSize()) return;
        auto page = std::make_shared<WebPage>(source_, pageSize(), limits_);
        if (!page->usable()) return drop();
        // The old scroll does not fit the new layout, so the page starts at its top.
        show(std::move(page), 0);
    }

    void show(std::shared_ptr<const WebPage> page, int scroll) {
        page_ = std::move(page);
        scroll_ = scroll;
        // A graphic has a fixed scroll, so each scroll step sets a new one.
        picture_.setGraphic(std::make_shared<PageGraphic>(page_, scroll_));
        // A paint cannot drop its page itself, as it may run on another thread.
        if (!watching_) {
            watching_ = phone_.systemLayer().enterFrame.connect([this] {
                if (page_ && page_->dropped()) drop();
            });
        }
    }

    /// Lets go of a page that costs too much, which then fails as a page that could not be had.
    void drop() {
        page_.reset();
        source_.reset();
        picture_.setGraphic(nullptr);
        watching_.reset();
        touch_.reset();
        dragging_.reset();
        // With no page left, this hides the frame and returns before any layout, so drop cannot
        // call itself again.
        place();
        error.emit();
    }

    void handle(const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Press) {
            touch_ = Touch{event.stage, scroll_};
            dragging_ = phone_.systemLayer().enterFrame.connect(
                [this] { dragTo(phone_.systemLayer().pointerPosition()); });
        } else if (touch_ && event.type != PointerEvent::Type::RollOver) {
            // The last position counts too, so a finger that strays only as it lifts is no tap.
            dragTo(event.stage);
            dragging_.reset();
            const bool tapped = event.type == PointerEvent::Type::Release && !touch_->strayed;
            touch_.reset();
            // A tap 50 below the top of the view at scroll 200 looks for a link at 250 on the
            // page.
            if (tapped) followLinkAt(frame_->globalToLocal(event.stage) + Point{0, double(scroll_)});
        }
    }

    // Needs both a touch and a page. With a page 1000 high in a view of 400, the scroll stays
    // within 0 to 600; a press at y 300 and scroll 100, dragged to y 250, gives 150.
    void dragTo(Point finger) {
        touch_->strayed |= distance(finger, touch_->start) > kTapSlack;
        if (!touch_->strayed) return;
        const double hidden = std::max(page_->height() - page_->view().height, 0.0);
        const int scroll = int(std::clamp(touch_->scroll + touch_->start.y - finger.y, 0.0, hidden));
        if (scroll != scroll_) show(page_, scroll);
    }

    void followLinkAt(Point point) {
        const auto target = page_->linkAt(point);
        if (!target) return;
        Navigation navigation{*target};
        const auto alive = lifetime_.watch();
        locationChanging.emit(navigation);
        // The lifetime is tested before the view is used again, and a listener can stop the load
        // by setting cancelled.
        if (!alive.expired() && !navigation.cancelled) loadURL(*target);
    }

    Phone& phone_;
    PageLimits limits_;
    // Declared before picture_, which is a child created in it.
    std::shared_ptr<Container> frame_ = std::make_shared<Container>();
    Shape& picture_ = frame_->add<Shape>();
    Rect viewPort_;
    bool visible_ = true;
    std::optional<PageLoad> load_;
    std::shared_ptr<const PageSource> source_;
    std::shared_ptr<const WebPage> page_;
    int scroll_ = 0;
    std::optional<Touch> touch_;
    Subscription touches_;
    Subscription dragging_;
    Subscription watching_;
    Lifetime lifetime_;
};

}  // namespace

HtmlViews::HtmlViews(Phone& phone, PageLimits limits)
    : phone_(phone), limits_(std::move(limits)), layer_(std::make_shared<Container>()) {
    // Index 0 puts the pages beneath whatever else the system layer shows.
    phone.systemLayer().root().addChildAt(layer_, 0);
}

HtmlViews::~HtmlViews() {
    layer_->removeFromParent();
}

std::unique_ptr<WebView> HtmlViews::create(Rect viewPort) {
    return std::make_unique<HtmlView>(phone_, *layer_, viewPort, limits_);
}

}  // namespace pellimo
