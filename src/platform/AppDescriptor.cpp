/*
 * Answers questions about the app descriptor by plain text search, without an XML parser. The text
 * is loaded once, and each answer is searched for anew.
 */
#include "platform/AppDescriptor.h"

#include <charconv>
#include <string_view>

#include "platform/Files.h"

namespace pellimo {

namespace {

// Takes the first `open` and the nearest `close` after it; if either is absent the result is
// empty.
std::string_view between(std::string_view text, std::string_view open, std::string_view close) {
    const auto start = text.find(open);
    if (start == text.npos) return {};
    text.remove_prefix(start + open.size());
    const auto end = text.find(close);
    return end == text.npos ? std::string_view{} : text.substr(0, end);
}

std::string withoutBlanks(std::string text) {
    // The last blank is several bytes long in UTF-8, so each is erased as a string.
    for (const std::string_view blank : {" ", "\t", "\r", "\n", "\u3000"}) {
        for (auto at = text.find(blank); at != text.npos; at = text.find(blank, at))
            text.erase(at, blank.size());
    }
    return text;
}

}  // namespace

AppDescriptor::AppDescriptor(const Files& files)
    : text_(files.read(files.installFolder() / "application.xml").value_or("")) {}

std::string AppDescriptor::versionNumber() const {
    return std::string(between(text_, "<versionNumber>", "</versionNumber>"));
}

int AppDescriptor::runtimeVersion() const {
    std::string_view name = between(text_, "xmlns=\"", "\"");
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    name.remove_prefix(name.rfind('/') + 1);
    int version = 0;
    // Stops at the first character that is no digit, and leaves 0 if there is none at the start.
    std::from_chars(name.data(), name.data() + name.size(), version);
    return version;
}

std::optional<std::string> AppDescriptor::pushEnvironment() const {
    std::string text = withoutBlanks(text_);
    // Production is tried first, so it wins when both entries are live.
    for (const std::string environment : {"production", "development"}) {
        const std::string entry = "<string>" + environment + "</string>";
        const std::string comment = "<!--" + entry + "-->";
        if (const auto at = text.find(comment); at != text.npos) text.erase(at, comment.size());
        if (text.find(entry) != text.npos) return environment;
    }
    return std::nullopt;
}

}  // namespace pellimo
