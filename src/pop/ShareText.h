#pragma once

#include <string>

namespace pellimo {

class Main;

/// Whatever is shared comes with three lines: a headline, the link to the app, and the hashtag.
namespace ShareText {

/// "3日目".
std::string day(int stageNo);
/// The day and the stage's title.
std::string stageHeadline(const Main& main, int stageNo);
/// The second and third line.
std::string signature(const Main& main);
std::string whole(const Main& main, const std::string& headline);

}  // namespace ShareText
}  // namespace pellimo
