#pragma once

#include <fstream>

#include "host/art/ArtLibrary.h"
#include "host/headless/TemporaryFolder.h"

namespace pellimo {

/// A library made of one clip file, "props/clips.yaml", and a sheet with a ball, a ring and a flag.
class ScratchArt {
public:
    /// `borrowed` is a folder of the game's own art that the clips need, such as its cast.
    explicit ScratchArt(std::string_view clips, const std::filesystem::path& borrowed = {})
        : library(write(clips, borrowed)) {}

private:
    std::filesystem::path write(std::string_view clips, const std::filesystem::path& borrowed) const {
        if (!borrowed.empty()) std::filesystem::copy(borrowed, folder_.path() / borrowed.filename());
        std::filesystem::create_directory(folder_.path() / "props");
        std::ofstream(folder_.path() / "props/clips.yaml") << clips;
        std::ofstream(folder_.path() / "props/sheet.svg")
            << R"svg(<svg xmlns="http://www.w3.org/2000/svg" stroke="#4a3228" stroke-width="4">
            <g id="ball" transform="translate(500 500)"><circle r="18" fill="#f0625a"/></g>
            <g id="ring"><circle r="48" fill="none"/></g>
            <g id="shelf"><path d="M200 100h60"/></g>
            <g id="flag"><path d="M0 0v-60l40 14l-40 14" fill="#ffd94a" opacity="0.8"/><use href="#ball"/></g>
        </svg>)svg";
        return folder_.path();
    }

    TemporaryFolder folder_;

public:
    ArtLibrary library;
};

}  // namespace pellimo
