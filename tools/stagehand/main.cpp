/*
 * Sets up the subcommands and turns the outcome of the chosen one into an exit status. Commands
 * run as callbacks inside parse(), so their exceptions arrive here too.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "host/renderer/HeapSettings.h"
#include "stagehand/Commands.h"

int main(int argc, char** argv) {
    pellimo::keepHeapSmall();
    CLI::App program("The workshop tool of Pellimo。", "stagehand");
    program.require_subcommand(1);
    pellimo::addBenchCommand(program);
    pellimo::addCheckCommand(program);
    pellimo::addMonkeyCommand(program);
    pellimo::addPlayCommand(program);
    pellimo::addSheetCommand(program);
    try {
        program.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help this way, and exit() returns 0 for it.
        return program.exit(error);
    } catch (const pellimo::CommandFailed&) {
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "stagehand: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
