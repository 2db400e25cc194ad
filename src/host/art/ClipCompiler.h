#pragma once

#include "host/art/ArtIndex.h"
#include "host/art/PuppetCompiler.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

/// Turns the symbols of the clip files into definitions, each once. docs/art.md describes what it reads.
class ClipCompiler {
public:
    explicit ClipCompiler(ArtIndex& index);

    ArtIndex& index() { return index_; }
    PuppetCompiler& puppets() { return puppets_; }

    /// A symbol as the game asks for it; null when there is none.
    ClipDefinitionPtr find(std::string_view name);
    /// The symbol that `reference` names, with the template arguments `with` if there are any.
    ClipDefinitionPtr resolve(const ArtNode& reference, const ArtNode* with = nullptr);
    /// Compiles a declared symbol only to see whether it is sound.
    void check(const ArtIndex::Declaration& symbol);

private:
    /// A symbol that was asked for: its declaration, and what filled the gap if that has one.
    struct Match {
        const ArtIndex::Declaration* declaration;
        std::string name;
        ArtNode::Bindings bindings;
    };
    /// A kind of child: the key that marks it, the other keys that it allows, and how to read it.
    struct Kind;

    static std::span<const Kind> kinds();

    std::optional<Match> match(const ArtIndex::Declaration* declared, std::string_view name);
    Match require(const ArtNode& reference);
    ArtNode expand(const Match& symbol, const ArtNode* with);
    ClipDefinitionPtr compile(const Match& symbol, const ArtNode* with);
    ClipDefinition compileClip(const ArtNode& clip);
    void addChildren(ClipDefinition& clip, const ArtNode& children);
    ChildDefinition compileChild(const ArtNode& child, int frames);
    void readEffects(const ArtNode& node, Effects& effects);

    using ContentPtr = std::shared_ptr<const Content>;
    ContentPtr drawContent(const ArtNode& child, int frames);
    ContentPtr clipContent(const ArtNode& child, int frames);
    ContentPtr inlineContent(const ArtNode& child, int frames);
    ContentPtr groupContent(const ArtNode& child, int frames);
    ContentPtr pictureContent(const ArtNode& child, int frames);
    ContentPtr puppetContent(const ArtNode& child, int frames);
    ContentPtr textContent(const ArtNode& child, int frames);
    ContentPtr boxContent(const ArtNode& child, int frames);

    ArtIndex& index_;
    PuppetCompiler puppets_;
    /// The declarations whose names have a gap.
    std::vector<const ArtIndex::Declaration*> patterns_;
    std::map<std::pair<const ArtIndex::Declaration*, std::string>, ClipDefinitionPtr> compiled_;
    /// How many clips are being compiled inside one another.
    int depth_ = 0;
};

}  // namespace pellimo
