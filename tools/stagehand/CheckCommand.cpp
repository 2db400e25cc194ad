/*
 * Registers a subcommand that checks the art library as a whole, then each registered stage
 * against one shared player, printing mistakes as they come. If the total is above zero, it ends
 * in CommandFailed, but only after the summary line.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/common/DiskFiles.h"
#include "playtest/Player.h"
#include "playtest/StageArtCheck.h"
#include "stage/StageRegistry.h"
#include "stagehand/Commands.h"

namespace pellimo {
namespace {

// Returns the count so that checkArt can add up several checks.
std::size_t report(const std::vector<std::string>& mistakes) {
    for (const std::string& mistake : mistakes) std::cout << mistake << '\n';
    return mistakes.size();
}

void checkArt() {
    ArtLibrary library(programFolder() / "art");
    std::size_t mistakes = report(library.check());
    Player player;
    const auto stages = StageRegistry::tags();
    for (const std::string_view tag : stages) mistakes += report(checkStageArt(player.main(), tag));
    std::cout << library.index().declarations().size() << " pieces of art and " << stages.size()
              << " stages checked, " << mistakes << " mistakes\n";
    if (mistakes > 0) throw CommandFailed();
}

}  // namespace

void addCheckCommand(CLI::App& program) {
    program.add_subcommand("check", "Read all the art and list its mistakes")->callback(checkArt);
}

}  // namespace pellimo
