/*
 * Turns the text of a route file into routes: each source line is cut at '#', split on white space
 * and filed under the latest `stage` line. The parsing is all in readRoutes; routesOf and routeIn
 * only hand it a stream. A verb is not looked up here, so an unknown one passes through.
 */
#include "playtest/Route.h"

#include "host/common/DiskFiles.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace pellimo {
namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

std::string Route::title() const {
    // Needs at least one line, which readRoutes ensures by creating a route only for a `stage`
    // line that it then stores.
    const std::string stage = joined(lines.front().arguments);
    return lines.back().verb == "expect" ? stage + ' ' + joined(lines.back().arguments) : stage;
}

std::vector<Route> readRoutes(std::istream& text, const std::string& fileName) {
    std::vector<Route> routes;
    std::string source;
    for (int number = 1; std::getline(text, source); ++number) {
        std::istringstream stream(source.substr(0, source.find('#')));
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.empty()) continue;

        Route::Line line{
            number, words[0], words[0].ends_with('!'), {words.begin() + 1, words.end()}, joined(words)};
        // "tap! door" becomes the verb "tap" with `atOnce` set, while `text` keeps the '!' for
        // messages.
        if (line.atOnce) line.verb.pop_back();
        if (line.verb == "stage") routes.emplace_back();
        if (routes.empty())
            throw std::runtime_error(fileName + ':' + std::to_string(number) +
                                     ": a route begins with \"stage\"");
        routes.back().lines.push_back(std::move(line));
    }
    if (routes.empty()) throw std::runtime_error(fileName + ": there is no route in it");
    return routes;
}

std::vector<Route> routesOf(std::string_view tag) {
    std::string name(tag);
    for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    // A file that cannot be opened yields no lines, so readRoutes reports it as holding no route.
    std::ifstream file(programFolder() / "routes" / (name + ".route"));
    return readRoutes(file, name);
}

Route routeIn(const std::string& text) {
    std::istringstream lines(text);
    return readRoutes(lines, "a written route").front();
}

}  // namespace pellimo
