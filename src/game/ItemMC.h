#pragma once

#include <string>

#include "frame/PictureHolder.h"
#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// The icon of an item, centred on its origin: in a slot of the bar, in the item popup, or carried by
/// the finger. A stage's `hitCheck` gets the carried one, whose position is the drop point.
class ItemMC final : public MovieClip {
public:
    explicit ItemMC(Main& main);

    /// The library name of the picture of a stage's item.
    static std::string tagOf(std::string_view stageTag, int itemNo);

    /// Shows the item with this picture; the carried copy also remembers the slot that it came from.
    void _start(std::string tag, int listNo = 0);
    void _close();

    /// Whether it holds an item.
    bool getStat() const { return !itemTag.empty(); }
    /// The item's number in its stage, which is the number after the last "_" of its tag; 0 when empty.
    int itemNo() const { return numberIn(itemTag); }
    /// The number after the last "_" of a picture's name, or 0.
    static int numberIn(std::string_view tag);

    std::string itemTag;
    int itemListNo = 0;
    /// Pressed since the bar last looked.
    bool touchFlg = false;

private:
    void show(const std::string& picture);

    Main& main;
    PictureHolder itemBmp{*this};
};

}  // namespace pellimo
