#pragma once

#include <cstddef>
#include <string_view>

namespace pellimo {

/// Counts what a page's style sheets ask of the layout engine, before the engine reads them. The engine
/// reads a selector in a time that grows with the square of its length, copies a rule's declarations for
/// each of its selectors, and matches every selector against every element.
class StyleTally {
public:
    /// Adds one sheet. False once the page's sheets together pass a bound, and then for good.
    bool add(std::string_view sheet);

private:
    bool addBlock(std::string_view& rest, int depth);
    bool addRule(std::string_view selectors, std::string_view declarations);

    int rules_ = 0;
    int selectors_ = 0;
    std::size_t copied_ = 0;
    bool over_ = false;
};

}  // namespace pellimo
