/*
 * Starts the desktop game from its command line and turns any standard exception into a message
 * and a failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "frame/Main.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
    try {
        const auto options = pellimo::parseOptions(argc, argv, std::cout);
        if (!options) return EXIT_SUCCESS;
        // Declared before the game, which uses its platform, and so destroyed after it.
        pellimo::DesktopHost host(*options);
        pellimo::Main game(host.platform());
        return host.run();
    } catch (const std::exception& error) {
        std::cerr << "pellimo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
