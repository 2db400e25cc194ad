/*
 * Builds the longer texts out of the shorter ones, so a stage is worded alike wherever it is
 * shared.
 */
#include "pop/ShareText.h"

#include "frame/Main.h"
#include "frame/Tables.h"

namespace pellimo::ShareText {

std::string day(int stageNo) {
    return std::to_string(stageNo) + "日目";
}

std::string stageHeadline(const Main& main, int stageNo) {
    return day(stageNo) + " - " + main._tables->getStageName(stageNo);
}

// Has a line break between its two lines but none at either end; whole adds the one after the
// headline.
std::string signature(const Main& main) {
    return "アプリ→http://" + main.domain + "/" + main.push_app_id + "\n#" + main.appName;
}

std::string whole(const Main& main, const std::string& headline) {
    return headline + "\n" + signature(main);
}

}  // namespace pellimo::ShareText
