/*
 * Registers with the site the pages, pictures and style sheet that stand for the game's adverts
 * and web links. The lists of games and notices are read once, when `addHousePages` runs, and
 * decide which paths exist. The handlers made from them keep their own copies of those words, but
 * read templates and drawings from disk at each request, so an edited template shows without a
 * restart. A page is a template with its gaps filled; a picture is one drawing cut out of a sheet
 * of many.
 */
#include "host/standin/HousePages.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "host/common/DiskFiles.h"
#include "host/standin/Site.h"

namespace pellimo {
namespace {

/// What fills the gaps of a page. All of it comes from our own files, and nothing from a request.
using Words = std::map<std::string, std::string>;

/// A drawing of the game's art, as a picture file.
struct Picture {
    const char* sheet;
    const char* idPrefix;
    int x, y, width, height;
};

// The drawing lies centred on its origin: from -62 to 62 both ways.
constexpr Picture kIcon{"ui/select/games.svg", "game-", -62, -62, 124, 124};
constexpr Picture kPoster{"phone/films.svg", "poster-", 0, 130, 600, 380};

std::string siteFile(const std::string& name) {
    std::ifstream file(programFolder() / "site" / name);
    if (!file) throw std::runtime_error("the site has no file " + name);
    return (std::ostringstream() << file.rdbuf()).str();
}

/// Each "{{name}}" becomes that word.
std::string filledIn(std::string text, const Words& words) {
    // Words go in as they stand, so one may itself be markup, as `rows` is in `wall`. The search
    // resumes after the word put in, so a word that holds its own gap cannot loop for ever. A gap
    // without a word stays in the text.
    for (const auto& [name, word] : words) {
        const std::string gap = "{{" + name + "}}";
        for (auto at = text.find(gap); at != std::string::npos; at = text.find(gap, at + word.size()))
            text.replace(at, gap.size(), word);
    }
    return text;
}

Site::Handler page(std::string file, Words words = {}) {
    // The file is read inside the handler, so a missing one fails the request and not the start.
    return [=](const SiteRequest&) { return SiteReply::html(filledIn(siteFile(file), words)); };
}

/// The request's random number picks the game, so adverts change and yet a run can be repeated.
Site::Handler advert(std::string file, std::vector<Words> games) {
    return [=](const SiteRequest& request) {
        const std::string text = request.field("xram");
        // Stays 0, which picks the first game, when the field is missing or does not begin with a
        // digit. With five games, "17" gives 17 % 5 = 2, the third.
        std::size_t number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return page(file, games.at(number % games.size()))(request);
    };
}

Site::Handler wall(std::vector<Words> games) {
    return [=](const SiteRequest& request) {
        std::string rows;
        // Each row is filled from its own game before the rows join the page, since all games use
        // the same gap names.
        for (const Words& game : games) rows += filledIn(siteFile("wall-row.html"), game);
        return page("wall.html", {{"rows", rows}})(request);
    };
}

/// The whole sheet becomes definitions, and the picture uses one of them.
SiteReply cutOut(const Picture& picture, const std::string& word) {
    pugi::xml_document sheet;
    if (!sheet.load_file((programFolder() / "art" / picture.sheet).c_str()))
        throw std::runtime_error(std::string("cannot read ") + picture.sheet);
    // The transforms place the drawings on the sheet. Without them each is back at its own origin,
    // which is what the `Picture` rectangles are measured from.
    for (const auto& drawing : sheet.select_nodes("/svg/g")) drawing.node().remove_attribute("transform");

    const std::string id = picture.idPrefix + word;
    // A `use` of an unknown id would draw nothing and report nothing, so a missing drawing is an
    // error here.
    if (!sheet.document_element().find_child_by_attribute("g", "id", id.c_str()))
        throw std::runtime_error(std::string(picture.sheet) + " has no drawing " + id);

    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << picture.width << R"(" height=")"
        << picture.height << R"(" viewBox=")" << picture.x << ' ' << picture.y << ' ' << picture.width << ' '
        << picture.height << '"';
    // The drawings inherit stroke settings from the root of their sheet, which the new root
    // replaces. Its size and view box must not come along, as the picture has its own.
    for (const pugi::xml_attribute inherited : sheet.document_element().attributes()) {
        if (std::string_view(inherited.name()).starts_with("stroke"))
            svg << ' ' << inherited.name() << "=\"" << inherited.value() << '"';
    }
    svg << "><defs>";
    // Everything is copied, not just the one drawing, because drawings may refer to other parts of
    // the sheet.
    for (const pugi::xml_node part : sheet.document_element().children())
        part.print(svg, "", pugi::format_raw);
    svg << R"(</defs><use href="#)" << id << R"("/></svg>)";
    return {svg.str(), "image/svg+xml"};
}

void addPicture(Site& site, const std::string& folder, const Picture& picture, const std::string& word) {
    site.serve(folder + word + ".svg", [=](const SiteRequest&) { return cutOut(picture, word); });
}

void addAdverts(Site& site, const std::vector<Words>& games, const std::vector<Words>& featured) {
    site.serve("/ad/nupo/nupo_fotter.php", advert("banner.html", games));
    // Posters draw on the featured games alone, since only those get a picture under /posters/.
    site.serve("/ad/nupo/nupo_600_500.php", advert("poster.html", featured));
    site.serve("/app_cm/300x250_disp_ver2.php", advert("poster.html", featured));
    for (const std::string kind : {"feed", "300_180", "icon"})
        site.serve("/ad/nupo/nupo_" + kind + ".php", advert("icon.html", games));
    site.serve("/prof/index_ver3.php", wall(games));
}

void addNotices(Site& site) {
    for (const YAML::Node& entry : YAML::Load(siteFile("notices.yaml"))) {
        const auto notice = entry.as<Words>();
        // The whole entry serves as the page's words, its path included. An entry without a path
        // throws while the site is being set up.
        site.serve(notice.at("path"), page("notice.html", notice));
    }
}

}  // namespace

void addHousePages(Site& site) {
    const auto games = YAML::Load(siteFile("games.yaml")).as<std::vector<Words>>();
    std::vector<Words> featured;
    // Having the key is what counts, not its value: "featured: false" features a game too.
    std::ranges::copy_if(games, std::back_inserter(featured),
                         [](const Words& game) { return game.contains("featured"); });

    // One word ties a game's parts together: "abc" would give the page /qv-abc, the picture
    // /icons/abc.svg and the drawing game-abc.
    for (const Words& game : games) {
        site.serve("/qv-" + game.at("word"), page("game.html", game));
        addPicture(site, "/icons/", kIcon, game.at("word"));
    }
    for (const Words& game : featured) addPicture(site, "/posters/", kPoster, game.at("word"));
    // An icon that needs a drawing in the sheet, game-more, but no entry in games.yaml.
    addPicture(site, "/icons/", kIcon, "more");
    site.serve("/house.css", [](const SiteRequest&) { return SiteReply{siteFile("house.css"), "text/css"}; });
    addAdverts(site, games, featured);
    addNotices(site);
}

}  // namespace pellimo
