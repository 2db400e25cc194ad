#pragma once

#include "host/art/SkinCompiler.h"

namespace pellimo {

class ClipCompiler;
class Content;

/// Reads the `puppet` children of clips, and the acts and faces that they name. docs/cast.md describes both.
class PuppetCompiler {
public:
    explicit PuppetCompiler(ClipCompiler& clips);

    /// What a puppet child may have besides the keys of every child.
    static std::vector<std::string_view> childKeys();

    std::shared_ptr<const Content> compile(const ArtNode& child, int frames);
    /// Reads a declaration to see whether it is sound; false when its kind is none of the cast's.
    bool check(const ArtIndex::Declaration& declaration);

private:
    ActPtr act(const ArtIndex::Declaration& declaration, int depth = 0);
    ActPtr upperAct(const ArtNode& reference);
    FacePtr face(const ArtIndex::Declaration& declaration);
    GraphicPtr flush(const ArtNode& name);
    Prop prop(const ArtNode& node, Prop::Mount mount);
    Steps<std::vector<Prop>> props(const ArtNode& node, int frames, Prop::Mount mount);

    ClipCompiler& clips_;
    ArtIndex& index_;
    SkinCompiler skins_;
    std::map<const ArtIndex::Declaration*, ActPtr> acts_;
    std::map<const ArtIndex::Declaration*, FacePtr> faces_;
};

}  // namespace pellimo
