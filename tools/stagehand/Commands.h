#pragma once

#include <stdexcept>

namespace CLI {
class App;
}

namespace pellimo {

/// Thrown by a command that has already printed what it found wrong.
struct CommandFailed {};

// Each adds one command, with its options and its work, to the program.
void addBenchCommand(CLI::App& program);
void addCheckCommand(CLI::App& program);
void addMonkeyCommand(CLI::App& program);
void addPlayCommand(CLI::App& program);
void addSheetCommand(CLI::App& program);

}  // namespace pellimo
