#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace pellimo {

/// One way through a stage, as a route file tells it; docs/stages.md has the language.
struct Route {
    struct Line {
        int number = 0;
        /// Without the '!' that makes it act at once.
        std::string verb;
        bool atOnce = false;
        std::vector<std::string> arguments;
        std::string text;
    };

    /// From the `stage` line to the `expect` line.
    std::vector<Line> lines;

    /// Such as "ZOO retry CLEAR 4".
    std::string title() const;
};

/// Splits a route file into its routes. Throws when it holds none or does not begin with `stage`; what is
/// wrong with a line fails its route when that is played.
std::vector<Route> readRoutes(std::istream& text, const std::string& fileName);
/// The routes of the stage with that tag, from its file in the program's folder of routes.
std::vector<Route> routesOf(std::string_view tag);
/// The first route of a text, such as a test writes out.
Route routeIn(const std::string& text);

}  // namespace pellimo
