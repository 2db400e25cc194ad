#pragma once

#include <pugixml.hpp>

#include "host/art/ArtIndex.h"

namespace pellimo {

/// One SVG file, out of which single drawings are cut.
class SvgSheet {
public:
    explicit SvgSheet(const ArtFile& file);

    /// Throws when the declared group is not a drawing or refers to an id that the file lacks.
    GraphicPtr cut(const ArtIndex::Declaration& drawing, const Recolouring& colours) const;

private:
    void copyReferences(pugi::xml_node user, pugi::xml_node defs, std::vector<std::string>& copied,
                        int line) const;

    const ArtFile& file_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node, std::less<>> byId_;
};

}  // namespace pellimo
