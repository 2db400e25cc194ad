// Makes the master database. The game only checks that the file is there and sound, so it holds nothing.

#include <iostream>

#include "save/SqlConnection.h"

int main(int argc, char** argv) {
    using pellimo::SqlConnection;
    if (argc != 2) {
        std::cerr << "usage: make_master FILE\n";
        return 2;
    }
    try {
        std::filesystem::remove(argv[1]);
        SqlConnection(argv[1], SqlConnection::Mode::CreateIfMissing).run("PRAGMA user_version = 1");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
