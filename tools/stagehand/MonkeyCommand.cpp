/*
 * Registers a subcommand that plays at random for a number of frames from a seed, then prints
 * tallies and a digest. A standard exception from the play becomes one line with seed and frame,
 * an optional screenshot and CommandFailed.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/Monkey.h"
#include "stage/StageRegistry.h"
#include "stagehand/Commands.h"

namespace pellimo {
namespace {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    std::int64_t frames = 20000;
    std::string tag;
    std::string shot;
};

void letLoose(const MonkeyOptions& options) {
    Monkey monkey(options.seed, options.tag);
    HeadlessHost& host = monkey.player().host();
    try {
        monkey.play(options.frames);
    } catch (const std::exception& error) {
        std::cout << "seed " << options.seed << ", frame " << host.frameCount() << ": " << error.what()
                  << '\n';
        // Taken inside the handler, where the host still holds the state that the failure left.
        if (!options.shot.empty()) host.screenshot(0.5).savePng(options.shot);
        throw CommandFailed();
    }
    for (const auto& [sight, count] : monkey.sights()) std::cout << sight << ' ' << count << '\n';
    for (const std::string& sticker : monkey.missedStickers()) std::cout << "never won: " << sticker << '\n';
    // std::hex comes after the seed and frame count, which stay decimal.
    std::cout << "seed " << options.seed << ": " << host.frameCount() << " frames, digest " << std::hex
              << monkey.digest() << '\n';
}

}  // namespace

void addMonkeyCommand(CLI::App& program) {
    auto options = std::make_shared<MonkeyOptions>();
    // Kept in a variable so that begin() and end() below belong to the same container.
    const auto tags = StageRegistry::tags();
    CLI::App& command =
        *program.add_subcommand("monkey", "Play at random, and fail on a crash or a stuck game");
    command.add_option("tag", options->tag, "Keep to this stage")
        ->check(CLI::IsMember(std::vector<std::string>(tags.begin(), tags.end())));
    command.add_option("--seed", options->seed, "Decides the phone and every move");
    command.add_option("--frames", options->frames, "How long to play");
    command.add_option("--shot", options->shot, "On a failure, write the screen to this PNG file");
    // Parsing happens after this function returns, so the callback's copy of the pointer keeps the
    // bound fields alive.
    command.callback([options] { letLoose(*options); });
}

}  // namespace pellimo
