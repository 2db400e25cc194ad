/*
 * Helpers for text, numbers and browser pages, which keep no state of their own. The table reader
 * builds on trim and splitUntilEmpty, and both page functions build their address from the root's
 * domain and appID and open it through webOpen.
 */
#include "frame/MyUtil.h"

#include "frame/Main.h"
#include "platform/Random.h"
#include "platform/System.h"

namespace pellimo::MyUtil {
namespace {

/// The pieces between the separators, from the one at `first` up to the first that is empty.
std::vector<std::string> splitUntilEmpty(std::string_view text, char separator, std::size_t first) {
    std::vector<std::string> pieces;
    for (std::size_t index = 0; !text.empty(); ++index) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // The last piece has no separator after it, so the cut is limited to what is left.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        if (index < first) continue;
        // Tested after the skip, so empty pieces before the first wanted one do not end the list:
        // "a,b,,c" from 0 gives a and b, from 3 gives c.
        if (piece.empty()) break;
        pieces.emplace_back(piece);
    }
    return pieces;
}

}  // namespace

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string Han2Zen(std::string_view text) {
    constexpr std::string_view kWideDigits = "０１２３４５６７８９";
    // Ten digits of equal length: 30 bytes in UTF-8 make 3 each, so '7' takes the 3 bytes from 21.
    // Bytes of multi-byte characters never equal an ASCII digit and pass unchanged.
    constexpr std::size_t kBytesEach = kWideDigits.size() / 10;
    std::string wide;
    for (const char byte : text) {
        if (byte >= '0' && byte <= '9') {
            wide += kWideDigits.substr((byte - '0') * kBytesEach, kBytesEach);
        } else {
            wide += byte;
        }
    }
    return wide;
}

std::string numberFormat(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right and stops before the sign: -1234567 gets commas at 5 and 2 and becomes
    // -1,234,567, while -123 gets none.
    for (int place = int(text.size()) - 3; place > firstDigit; place -= 3) text.insert(place, 1, ',');
    return text;
}

std::vector<std::vector<std::string>> textFieldToArrayArray(std::string_view text, char separator,
                                                            std::size_t firstRow, std::size_t firstCell) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : splitUntilEmpty(trim(text), '\r', firstRow)) {
        // Trimming each line also removes the LF that a CRLF leaves at the start of the next one.
        rows.push_back(splitUntilEmpty(trim(line), separator, firstCell));
    }
    return rows;
}

int xGetRandom(Main& main, int min, int max) {
    // The double keeps the span from overflowing int. For 1 to 6, a draw of 0.5 gives 3 + 1 = 4;
    // the draw must stay below 1, or the result would pass max.
    return int(main.platform.random.next() * (double(max) - min + 1)) + min;
}

Point getGlobalPoint(const DisplayObject& object) {
    return object.localToGlobal({});
}

void webOpen(Main& main, std::string_view url) {
    main.platform.system.openInBrowser(url);
}

void _review(Main& main) {
    webOpen(main, "http://" + main.domain + "/api_v1/review.php?app_id=" + std::to_string(main.appID));
}

void _line_friend(Main& main) {
    webOpen(main, "http://" + main.domain + "/qv-friend?" + std::to_string(main.appID) + "-banner");
}

}  // namespace pellimo::MyUtil
