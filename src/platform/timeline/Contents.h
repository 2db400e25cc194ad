#pragma once

#include "platform/display/TextField.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

/// A drawing or box, perhaps exchanged for others as the timeline runs.
class GraphicContent final : public Content {
public:
    explicit GraphicContent(Steps<GraphicPtr> graphics) : graphics_(std::move(graphics)) {}

    std::shared_ptr<DisplayObject> create(Library& library) const override;
    void showFrame(DisplayObject& object, int frame, bool jumped) const override;

private:
    Steps<GraphicPtr> graphics_;
};

class TextContent final : public Content {
public:
    /// An `inputLength` above 0 makes an input field.
    TextContent(std::shared_ptr<const TextGraphic> text, std::size_t inputLength)
        : text_(std::move(text)), inputLength_(inputLength) {}

    std::shared_ptr<DisplayObject> create(Library& library) const override;

private:
    std::shared_ptr<const TextGraphic> text_;
    std::size_t inputLength_;
};

/// Another clip, made by the class bound to its symbol if there is one.
class ClipContent final : public Content {
public:
    explicit ClipContent(ClipDefinitionPtr definition) : definition_(std::move(definition)) {}

    std::shared_ptr<DisplayObject> create(Library& library) const override;
    const ClipDefinitionPtr& definition() const { return definition_; }

private:
    ClipDefinitionPtr definition_;
};

/// The definition of a child that is a clip; null for any other child.
const ClipDefinition* clipOf(const ChildDefinition& child);

/// A symbol shown as one finished picture, which is far cheaper to move about than its parts.
class PictureContent final : public Content {
public:
    /// The definition has a canvas.
    explicit PictureContent(ClipDefinitionPtr definition) : definition_(std::move(definition)) {}

    std::shared_ptr<DisplayObject> create(Library& library) const override;

private:
    ClipDefinitionPtr definition_;
    mutable std::weak_ptr<const BitmapData> picture_;
};

}  // namespace pellimo
