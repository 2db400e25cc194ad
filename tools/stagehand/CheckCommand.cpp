#include <CLI/CLI.hpp>
#include <iostream>

#include "host/art/ArtLibrary.h"
#include "host/common/DiskFiles.h"
#include "stagehand/Commands.h"

namespace pellimo {
namespace {

void checkArt() {
    ArtLibrary library(programFolder() / "art");
    const std::vector<std::string> mistakes = library.check();
    for (const std::string& mistake : mistakes) std::cout << mistake << '\n';
    std::cout << library.index().declarations().size() << " pieces of art, " << mistakes.size()
              << " mistakes\n";
    if (!mistakes.empty()) throw CommandFailed();
}

}  // namespace

void addCheckCommand(CLI::App& program) {
    program.add_subcommand("check", "Read all the art and list its mistakes")->callback(checkArt);
}

}  // namespace pellimo
