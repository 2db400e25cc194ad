#pragma once

#include "platform/puppet/Cast.h"

namespace pellimo {

/// Everything that decides how a puppet looks at one moment.
struct Figure {
    /// A prop with the drawings that it shows just now.
    struct Carried {
        const Prop* prop;
        std::vector<Piece> pieces;
    };

    const Skin* skin = nullptr;
    View view = View::Front;
    Pose pose;
    Portion portion = Portion::All;
    bool shadow = true;
    GraphicPtr flush;
    std::vector<GraphicPtr> features;
    std::vector<GraphicPtr> marks;
    std::vector<Carried> carried;

    /// Its drawings in the puppet's coordinates, from the bottom up.
    std::vector<Piece> assemble() const;
};

}  // namespace pellimo
