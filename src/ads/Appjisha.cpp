/*
 * Shows a web page under a title and a close button and runs it from start to close. The
 * constructor fits the clips to the visible area and passes the resulting rectangle to the page.
 * After that _start and call_stop work on the same page, while dispose ends its use.
 */
#include "ads/Appjisha.h"

#include <algorithm>
#include <cmath>

#include "frame/Main.h"
#include "platform/System.h"

namespace pellimo {

namespace {

/// What the page leaves of the visible area, for the margins and the title.
constexpr Size kSurround{20, 120};
constexpr double kTallest = 1280;

Size visibleArea(const Main& main) {
    const Size area = overlayArea(main.platform.system.device());
    // The area is capped at 1280 high, and the address and the layout both measure from it, so
    // they agree on the page's height.
    return {area.width, std::min(area.height, kTallest)};
}

/// The server is told the width of the design stage's page, whatever the screen.
std::string pageUrl(const Main& main, const PageServer& server) {
    const int width = int(Main::stageWidth - kSurround.width);
    // A visible height of 1280 asks the server for a page 1160 high.
    const int height = int(visibleArea(main).height - kSurround.height);
    return "http://" + server.domain + "/prof/index_ver3.php?app_id=" + std::to_string(server.appID) +
           "&v_no=" + server.vNo + "&width=" + std::to_string(width) + "&height=" + std::to_string(height) +
           runtimeKeys(server.airVer);
}

}  // namespace

Appjisha::Appjisha(Main& main, const PageServer& server, BitmapDataPtr backdrop, BitmapDataPtr closeButton,
                   BitmapDataPtr title)
    : MovieClip(main.platform.library, "Appjisha"),
      main(main),
      adZengamen(main, ViewType::TYPE_WALL, pageUrl(main, server),
                 {[this] { _complete(); }, [this] { _error(); }}) {
    clip("haikei").add<Bitmap>(std::move(backdrop));
    close_btn.add<Bitmap>(std::move(closeButton));
    moji.add<Bitmap>(std::move(title));
    adZengamen._set(layOut());
    closeButton_ = close_btn.pointer.connect([this](const PointerEvent& event) {
        if (event.type == PointerEvent::Type::Press) call_stop();
    });
}

// Must run only once for a clip: it shifts the parts from where they stand, so a second call would
// move them twice.
Rect Appjisha::layOut() {
    const Size area = visibleArea(main);
    // This is the margin on each side of the centred stage. An area 100 taller than the stage
    // gives 50, by which the button, the title and the page all move up; the button moves right
    // and the others left.
    const Point beyond{(area.width - Main::stageWidth) / 2, (area.height - Main::stageHeight) / 2};
    close_btn.setPosition(close_btn.position() + Point{beyond.x, -beyond.y});
    moji.setPosition(moji.position() - beyond);
    _in.setPosition(_in.position() - beyond);

    const Size page{area.width - kSurround.width, area.height - kSurround.height};
    // The local bounds do not include the clip's own scale, so the factor is right whatever scale
    // it had.
    _in.setScaleX(page.width / _in.localBounds().width);
    _in.setScaleY(page.height / _in.localBounds().height);
    return {std::trunc(_in.x()), std::trunc(_in.y()), page.width, page.height};
}

void Appjisha::_start() {
    // A page that was kept completes inside the call, and so hides this again.
    loading.setVisible(true);
    adZengamen._start();
}

void Appjisha::call_stop() {
    adZengamen._stop();
    removeFromParent();
    // The root is told last, when the page has been stopped and the clip has left the display.
    main.call_appJisha_stop();
}

// Does not tell the root, so _stop_jishaWall uses call_stop first when the wall is on display.
void Appjisha::dispose() {
    adZengamen.dispose();
    removeFromParent();
}

}  // namespace pellimo
