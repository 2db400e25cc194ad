/*
 * Registers a subcommand that reads route files, plays each route in a player of its own and
 * prints one line per route and a final tally. A failed route doesn't stop the others;
 * CommandFailed comes at the end if there was at least one. When a folder is given, a storyboard
 * films each route and is saved under the route's name.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "stagehand/Commands.h"
#include "stagehand/Storyboard.h"

namespace pellimo {
namespace {

struct PlayOptions {
    std::vector<std::string> files;
    std::string shots;
    std::size_t perPage = 0;
};

struct Outcome {
    std::optional<std::string> failure;
    double endingSeconds = 0;
};

Outcome playRoute(const Route& route, const std::string& name, const PlayOptions& options) {
    Player player;
    RouteRunner runner(player);
    std::optional<Storyboard> storyboard;
    // Has to exist before run(), because its constructor subscribes to the runner and the player.
    if (!options.shots.empty()) storyboard.emplace(player, runner);

    std::optional<std::string> failure;
    try {
        runner.run(route);
    } catch (const PlayFailure& error) {
        // Only PlayFailure counts as a failed route; other exceptions leave playFiles and end the
        // whole command.
        failure = error.what();
    }
    // Saved after a failure too, with the failing screen as its last picture.
    if (storyboard) {
        storyboard->finish(!failure);
        storyboard->save(std::filesystem::path(options.shots) / (name + ".png"), options.perPage);
    }
    return {failure, runner.endingSeconds()};
}

void playFiles(const PlayOptions& options) {
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    int passed = 0;
    int failed = 0;
    for (const std::filesystem::path file : options.files) {
        std::ifstream text(file);
        int number = 0;
        for (const Route& route : readRoutes(text, file.string())) {
            // Numbers restart with each file: the second route of harbour.txt is harbour-2.
            const std::string name = file.stem().string() + '-' + std::to_string(++number);
            const auto [failure, seconds] = playRoute(route, name, options);
            ++(failure ? failed : passed);
            std::cout << (failure ? "FAIL " : "ok   ") << name << "  " << route.title();
            if (failure) {
                std::cout << ": " << *failure;
            } else {
                std::cout << "  (ending " << std::fixed << std::setprecision(1) << seconds << " s)";
            }
            // std::endl flushes, so each result shows before the next route starts.
            std::cout << std::endl;
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    if (failed > 0) throw CommandFailed();
}

}  // namespace

void addPlayCommand(CLI::App& program) {
    auto options = std::make_shared<PlayOptions>();
    CLI::App& command =
        *program.add_subcommand("play", "Play route files through the game, by pointer alone");
    command.add_option("files", options->files, "Route files")->required()->check(CLI::ExistingFile);
    command.add_option("--shots", options->shots, "Write a storyboard of each route into this folder");
    command.add_option("--per-page", options->perPage,
                       "Split each storyboard into pages of so many pictures");
    command.callback([options] { playFiles(*options); });
}

}  // namespace pellimo
