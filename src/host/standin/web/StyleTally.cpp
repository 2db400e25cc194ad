#include "host/standin/web/StyleTally.h"

#include <algorithm>
#include <string>

namespace pellimo {
namespace {

// Far beyond what the house pages need, and yet cheap for the layout engine.
constexpr int kMostRules = 1000;
constexpr int kMostSelectors = 2000;
/// Characters and parts (`a`, `.b`, `#c:hover`, joined by spaces or `>`, `+`, `~`) of one selector.
constexpr std::size_t kLongestSelector = 256;
constexpr int kMostCompounds = 32;
/// Declarations, counted once for each selector that carries them.
constexpr std::size_t kMostCopiedStyle = std::size_t{1} << 20;
/// Each comment is cut out of the whole sheet on its own.
constexpr int kMostComments = 256;
constexpr int kDeepestBlocks = 4;

constexpr std::string_view kSpace = " \n\r\t";

std::size_t skipSpace(std::string_view text, std::size_t from) {
    return from >= text.size() ? std::string_view::npos : text.find_first_not_of(kSpace, from);
}

/// The closing brace that matches the one at `open`, or the end.
std::size_t closingBrace(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

/// Calls `each` with the pieces of `text` between the separators that lie outside brackets and quotes.
template <typename Each>
bool forEachPart(std::string_view text, std::string_view separators, Each each) {
    int depth = 0;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : separators.front();
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0 && separators.find(c) != std::string_view::npos) {
            if (!each(text.substr(start, i - start))) return false;
            start = i + 1;
        }
    }
    return true;
}

bool isModestSelector(std::string_view selector) {
    if (selector.size() > kLongestSelector) return false;
    int compounds = 0;
    forEachPart(selector, " \n\r\t>+~", [&](std::string_view part) {
        compounds += part.empty() ? 0 : 1;
        return true;
    });
    return compounds <= kMostCompounds;
}

}  // namespace

bool StyleTally::add(std::string_view sheet) {
    // The engine cuts the comments out first, as is done here. It never ends with a comment that is
    // left open near the start, and so a sheet with an open comment is refused.
    std::string text(sheet);
    int comments = 0;
    for (std::size_t start = text.find("/*"); start != std::string::npos && !over_; start = text.find("/*")) {
        const std::size_t end = text.find("*/", start + 2);
        over_ = end == std::string::npos || ++comments > kMostComments;
        if (!over_) text.erase(start, end - start + 2);
    }
    std::string_view rest = text;
    if (!over_) over_ = !addBlock(rest, 0);
    return !over_;
}

/// Reads rules as the engine does: a rule runs to the first closing brace, an at-rule with a block to the
/// brace that matches its own, and the block of `@media` holds rules in turn.
bool StyleTally::addBlock(std::string_view& text, int depth) {
    if (depth > kDeepestBlocks) return false;
    std::size_t at = skipSpace(text, 0);
    while (at != std::string_view::npos) {
        while (at != std::string_view::npos && text[at] == '@') {
            const std::size_t start = at;
            at = text.find_first_of("{;", at);
            if (at != std::string_view::npos && text[at] == '{') at = closingBrace(text, at);
            std::string_view rule = text.substr(start, at == std::string_view::npos ? at : at - start + 1);
            if (rule.starts_with("@media")) {
                const std::size_t open = rule.find('{'), close = rule.rfind('}');
                if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
                    std::string_view inner = rule.substr(open + 1, close - open - 1);
                    if (!addBlock(inner, depth + 1)) return false;
                }
            }
            at = at == std::string_view::npos ? at : skipSpace(text, at + 1);
        }
        if (at == std::string_view::npos) break;
        const std::size_t open = text.find('{', at), close = text.find('}', at);
        if (open == std::string_view::npos || close == std::string_view::npos) break;
        // A closing brace before the opening one makes the engine read the rest of the sheet as the
        // declarations, and then go back.
        const std::string_view declarations =
            close > open ? text.substr(open + 1, close - open - 1) : text.substr(open + 1);
        if (!addRule(text.substr(at, open - at), declarations)) return false;
        at = skipSpace(text, close + 1);
    }
    return true;
}

bool StyleTally::addRule(std::string_view selectors, std::string_view declarations) {
    // Every comma may part two selectors.
    const int count = int(std::ranges::count(selectors, ',')) + 1;
    selectors_ += count;
    copied_ += std::size_t(count) * declarations.size();
    if (++rules_ > kMostRules || selectors_ > kMostSelectors || copied_ > kMostCopiedStyle) return false;
    return forEachPart(selectors, ",", isModestSelector);
}

}  // namespace pellimo
