#pragma once

#include "host/art/ArtIndex.h"
#include "platform/puppet/Cast.h"

namespace pellimo {

/// Reads the rig, and dresses skins from builds, garments and colours.
class SkinCompiler {
public:
    explicit SkinCompiler(ArtIndex& index) : index_(index) {}

    /// The skin that `reference` names, in other `colours` if there are any.
    std::shared_ptr<const Skin> resolve(const ArtNode& reference, const ArtNode* colours);
    /// The rig's hand shapes. `user` takes the blame when the art has no rig.
    const ArtNode& hands(const ArtNode& user) { return rigNode(user).at("hands"); }
    /// Reads a declaration to see whether it is sound; false when it is of a kind that is not read here.
    bool check(const ArtIndex::Declaration& declaration);

private:
    /// A declaration's body, then that of the one it is `from`, and so on.
    struct Lineage;

    Lineage lineage(const ArtIndex::Declaration& declaration, std::span<const std::string_view> keys);
    const ArtNode& rigNode(const ArtNode& user);
    std::shared_ptr<const Rig> rig(const ArtNode& user);
    Bones bones(const ArtNode& rig, const std::string& colour);
    Build build(const ArtIndex::Declaration& declaration);
    std::shared_ptr<const Skin> compile(const ArtIndex::Declaration& declaration, const ArtNode* colours);
    void dress(Skin& skin, const ArtIndex::Declaration& garment, const Recolouring& palette);

    ArtIndex& index_;
    std::shared_ptr<const Rig> rig_;
    std::map<const ArtIndex::Declaration*, std::shared_ptr<const Skin>> skins_;
};

}  // namespace pellimo
