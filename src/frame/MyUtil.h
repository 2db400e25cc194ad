#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace pellimo {

class DisplayObject;
class Main;

/// Small functions on texts and numbers, and the ways out to the browser.
namespace MyUtil {

/// Without the spaces, CRs and LFs at both ends; tabs stay.
std::string trim(std::string_view text);
/// With full-width digits.
std::string Han2Zen(std::string_view text);
/// With a comma between each three digits.
std::string numberFormat(std::int64_t number);
/// With a leading zero below 10.
inline std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}
/// Splits a text at CRs into rows and each row into cells. An empty line ends the table and an empty cell
/// its row; rows and cells before the two given places are left out.
std::vector<std::vector<std::string>> textFieldToArrayArray(std::string_view text, char separator,
                                                            std::size_t firstRow = 0,
                                                            std::size_t firstCell = 0);

/// From `min` to `max`, both included.
int xGetRandom(Main& main, int min, int max);
/// Where the object's origin lies on the stage.
Point getGlobalPoint(const DisplayObject& object);

/// Opens the address in the system's browser, if it will.
void webOpen(Main& main, std::string_view url);
/// The app server's review page, and its page for adding the maker's messenger account.
void _review(Main& main);
void _line_friend(Main& main);

}  // namespace MyUtil
}  // namespace pellimo
