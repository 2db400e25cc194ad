#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Signal.h"

namespace pellimo {

class BitmapData;
class MovieClip;
class TextGraphic;
struct ClipDefinition;

/// The art, by library name. The host supplies the definitions; this class makes objects of them.
class Library {
public:
    using Factory = std::function<std::shared_ptr<MovieClip>()>;

    virtual ~Library() = default;

    /// Null when there is no such symbol.
    virtual std::shared_ptr<const ClipDefinition> find(std::string_view name) = 0;
    /// The height that the text needs at its full size, wrapped to the width of its box.
    virtual double textHeight(const TextGraphic& text) const = 0;

    /// Has `factory` make every instance of the symbol, also those that the art places in other clips,
    /// for as long as the result is kept. Its class passes the same name to `MovieClip`'s constructor.
    Subscription bind(std::string name, Factory factory);

    /// A new instance of the symbol; null when there is none of that name.
    std::shared_ptr<MovieClip> create(std::string_view name);
    std::shared_ptr<MovieClip> create(const std::shared_ptr<const ClipDefinition>& definition);
    /// A new picture of the symbol's first frame; null when there is no such symbol or it has no canvas.
    std::shared_ptr<const BitmapData> createBitmap(std::string_view name);
    std::shared_ptr<const BitmapData> createBitmap(const std::shared_ptr<const ClipDefinition>& definition);

private:
    std::map<std::string, Callback<std::shared_ptr<MovieClip>&>, std::less<>> bound_;
};

}  // namespace pellimo
