/*
 * Links numbered buttons to web pages and one more button to the app wall, and enables the content
 * only between opening and closing.
 */
#include "pop/LumbraPop.h"

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/Tutility.h"
#include "platform/Settings.h"

namespace pellimo {
namespace {

constexpr int kPromotedGames = 7;

}  // namespace

LumbraPop::LumbraPop(Main& main)
    : DialogPopUp(main, "LumbraPop",
                  {.closeButton = "_in._closeBtn", .openLabel = "open", .closeLabel = "close"}) {
    // Numbers start at 1 and are captured by value, so each button keeps its own after the loop.
    for (int gameNo = 1; gameNo <= kPromotedGames; ++gameNo)
        addButton(_in.clip("_game" + std::to_string(gameNo) + "Btn"),
                  [this, gameNo] { openGamePage(gameNo); });
    addButton(_in.clip("_osusumeBtn"), [&main] { main.adManager->_start_jishaWall(); });
}

void LumbraPop::_open() {
    DialogPopUp::_open();
    Tutility::toEnabled(_in, true);
}

void LumbraPop::_close() {
    DialogPopUp::_close();
    Tutility::toEnabled(_in, false);
}

void LumbraPop::openGamePage(int gameNo) {
    // The link is looked up at each press: game 3 reads `promoted_game_3` and opens the path
    // `/qv-` followed by that text.
    const std::string& linkWord = main.platform.settings.text("promoted_game_" + std::to_string(gameNo));
    MyUtil::webOpen(main, "http://" + main.domain + "/qv-" + linkWord);
}

}  // namespace pellimo
