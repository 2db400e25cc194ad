/*
 * Builds skins from declarations that can inherit through `from`. compile first settles the
 * palette, since the bones, hands and garments are drawn with it, then takes the rig and the
 * build, gives the skin bare limbs and dresses it garment by garment. A palette maps colours as
 * the rig has them to the colours wanted, so roles such as "hair" are translated through the rig's
 * `colors`. The rig is read once, and skins in their own colours are kept by declaration.
 */
#include "host/art/SkinCompiler.h"

#include <numeric>
#include <ranges>

#include "host/art/GestureReader.h"

namespace pellimo {
namespace {

using namespace std::string_view_literals;

constexpr std::array kRigKeys{"outline"sv,     "ankle"sv,  "collar"sv, "neck"sv,      "faceTravel"sv,
                              "breath"sv,      "colors"sv, "bones"sv,  "boneWidth"sv, "hands"sv,
                              "holdingHand"sv, "blink"sv,  "wears"sv,  "rest"sv};
constexpr std::array kBuildKeys{"from"sv, "leg"sv,      "torso"sv,    "arm"sv,  "shoulder"sv,
                                "hip"sv,  "armWidth"sv, "legWidth"sv, "head"sv, "give"sv};
constexpr std::array kSkinKeys{"from"sv,   "build"sv, "hair"sv,   "top"sv,
                               "bottom"sv, "feet"sv,  "extras"sv, "colors"sv};
/// In the order in which they are put on.
constexpr std::array kSlots{"hair"sv, "feet"sv, "bottom"sv, "top"sv, "extras"sv};
/// The layers come first, in the order of `Layer`.
constexpr std::array kGarmentKeys{"shadow"sv, "mane"sv, "head"sv,  "hair"sv, "features"sv, "hat"sv,
                                  "pack"sv,   "seat"sv, "skirt"sv, "body"sv, "trim"sv,     "shoulder"sv,
                                  "sleeve"sv, "cuff"sv, "thigh"sv, "shin"sv, "shoe"sv,     "from"sv,
                                  "cut"sv,    "arms"sv, "legs"sv};
/// In the order of `View`.
constexpr std::array kViews{"front"sv, "side"sv, "back"sv};
constexpr std::size_t kLongestLineage = 16;
// Blink offsets run from 0 to one less than this.
constexpr int kBlinkSpread = 37;

/// How a drawing made for one build is stretched to fit another.
Matrix tailoring(Layer layer, const Build& cut, const Build& wearer) {
    // A wearer with shoulders of 30 in a garment cut for 24 gets 1.25. The layers that are not
    // named below stay as they are drawn.
    const double wider = wearer.shoulder / cut.shoulder;
    switch (layer) {
        case Layer::Shadow: return Matrix::scaling(wider, 1);
        case Layer::Pack:
        case Layer::Body:
        case Layer::Trim: return Matrix::scaling(wider, wearer.torso / cut.torso);
        case Layer::Seat: return Matrix::scaling(wider, 1);
        case Layer::Skirt: return Matrix::scaling(wider, wearer.leg / cut.leg);
        case Layer::Thigh: return Matrix::scaling(wearer.legWidth / cut.legWidth, wearer.leg / cut.leg);
        // Sleeves are shortened but never lengthened: an arm of 40 in a cut for 50 gives 0.8, an
        // arm of 60 gives 1.
        case Layer::Sleeve: return Matrix::scaling(1, std::min(1.0, wearer.arm / cut.arm));
        default: return {};
    }
}

/// The drawings that a garment's layer has for a view; the front's stand in for a view that is left out.
std::span<const ArtNode> drawingsFor(const ArtNode& layer, std::size_t view) {
    if (!layer.isMap()) return layer.oneOrMany();
    layer.allowKeys({kViews});
    const ArtNode* own = layer.find(kViews[view]);
    if (!own) own = layer.find(kViews[std::size_t(View::Front)]);
    return own ? own->oneOrMany() : std::span<const ArtNode>();
}

/// The colour that the drawings have for a role such as "hair".
const std::string& keyColour(const ArtNode& rig, const ArtNode& role) {
    const ArtNode& roles = rig.at("colors");
    // The place of the role among the rig's colours picks the entry. The palette is keyed by the
    // colour found there, so two roles that share a colour in the rig would share their
    // replacement too.
    return roles.entries()[numberAmong(roles, role, "colour role")].value.text();
}

void paint(Recolouring& palette, const ArtNode& rig, const ArtNode* colours) {
    if (!colours) return;
    for (const auto& [role, colour] : colours->entries()) {
        const std::string& digits = colour.text();
        if (digits.size() != 6 || !Color::parse(digits)) colour.fail("a colour of six digits belongs here");
        // Overwrites what an earlier call set for the same role, so the last call wins.
        palette[keyColour(rig, role)] = digits;
    }
}

std::string painted(const Recolouring& palette, const std::string& colour) {
    const auto other = palette.find(colour);
    // A colour is replaced once at most; the result is not looked up again.
    return other == palette.end() ? colour : other->second;
}

}  // namespace

// The bodies run from the declaration itself to its furthest ancestor, and there is at least one.
// The pointers are borrowed from the index.
struct SkinCompiler::Lineage {
    std::vector<const ArtNode*> bodies;

    const ArtNode* find(std::string_view key) const {
        // The nearest body wins, so a declaration overrides its ancestors key by key.
        for (const ArtNode* body : bodies) {
            if (const ArtNode* value = body->find(key)) return value;
        }
        return nullptr;
    }
    const ArtNode& at(std::string_view key) const {
        const ArtNode* value = find(key);
        // When no body has the key, the first one is asked again, so that the complaint falls on
        // the declaration itself and not on an ancestor.
        return value ? *value : bodies.front()->at(key);
    }
};

// Follows `from` within a single kind and checks the keys of the ancestors too, so an unknown key
// in one of them also shows up here.
SkinCompiler::Lineage SkinCompiler::lineage(const ArtIndex::Declaration& declaration,
                                            std::span<const std::string_view> keys) {
    Lineage lineage{{&index_.body(declaration)}};
    while (true) {
        lineage.bodies.back()->allowKeys({keys});
        const ArtNode* from = lineage.bodies.back()->find("from");
        if (!from) return lineage;
        // Ends a circle of declarations: up to 17 bodies are taken, and a further `from` fails.
        if (lineage.bodies.size() > kLongestLineage)
            from->fail('"' + from->text() + "\" is made from itself");
        lineage.bodies.push_back(&index_.body(index_.resolve(declaration.kind, *from)));
    }
}

// The rig is the one declared as "puppet", whatever node asks for it.
const ArtNode& SkinCompiler::rigNode(const ArtNode& user) {
    return index_.body(index_.resolve("rig", user.withText("puppet")));
}

// Draws the rig's bones with its skin colour exchanged for `colour`, so the same drawings serve as
// bare limbs, sleeves, trouser legs and ink.
Bones SkinCompiler::bones(const ArtNode& rig, const std::string& colour) {
    Bones bones;
    const Recolouring palette{{rig.at("colors").at("skin").text(), colour}};
    for (const auto& [drawing, length] : rig.at("bones").entries()) {
        // The length is kept as a multiple of the bone width: 60 at a width of 20 gives 3.
        bones.push_back({length.number() / rig.at("boneWidth").number(), index_.drawing(drawing, palette)});
    }
    if (bones.empty()) rig.at("bones").fail("a rig needs bones");
    return bones;
}

std::shared_ptr<const Rig> SkinCompiler::rig(const ArtNode& user) {
    // After the first successful call `user` no longer matters.
    if (rig_) return rig_;
    const ArtNode& node = rigNode(user);
    node.allowKeys({kRigKeys});
    Rig rig{.outline = node.at("outline").number(),
            .boneWidth = node.at("boneWidth").number(),
            .ankle = node.at("ankle").number(),
            .collar = node.at("collar").number(),
            .neck = node.at("neck").number(),
            .faceTravel = node.at("faceTravel").point(),
            .breathFrames = node.at("breath").at("frames").number(),
            .breathDepth = node.at("breath").at("depth").number(),
            .ink = bones(node, node.at("colors").at("ink").text()),
            .blink = index_.drawing(node.at("blink")),
            .holdingHand = numberAmong(node.at("hands"), node.at("holdingHand"), "hand")};
    // The resting pose is read as a gesture of a single frame and then laid over the rig's `rest`,
    // view by view.
    std::array<Gesture, kViewCount> rest;
    readGestures(rest, node.at("rest"), 1, node.at("hands"));
    for (std::size_t view = 0; view < kViewCount; ++view) rest[view].layOver(rig.rest[view], 1);
    return rig_ = std::make_shared<const Rig>(std::move(rig));
}

Build SkinCompiler::build(const ArtIndex::Declaration& declaration) {
    const Lineage measures = lineage(declaration, kBuildKeys);
    const auto measure = [&](std::string_view key) {
        const ArtNode& value = measures.at(key);
        // Measures are divided by one another in tailoring, so 0 is refused along with negative
        // ones.
        if (value.number() <= 0) value.fail("a measure is above 0");
        return value.number();
    };
    // These values go by position, so their order has to be that of the fields of Build.
    return {measure("leg"),      measure("torso"),    measure("arm"),  measure("shoulder"), measure("hip"),
            measure("armWidth"), measure("legWidth"), measure("head"), measure("give")};
}

void SkinCompiler::dress(Skin& skin, const ArtIndex::Declaration& declaration, const Recolouring& palette) {
    const Lineage garment = lineage(declaration, kGarmentKeys);
    const ArtNode* cutFor = garment.find("cut");
    // A garment without a `cut` counts as made for this very build and is not stretched. That is
    // why skin.build has to be set before dressing.
    const Build cut = cutFor ? build(index_.resolve("build", *cutFor)) : skin.build;
    for (std::size_t layer = 0; layer < std::size_t(Layer::Count); ++layer) {
        const ArtNode* drawings = garment.find(kGarmentKeys[layer]);
        for (std::size_t view = 0; drawings && view < kViewCount; ++view) {
            for (const ArtNode& name : drawingsFor(*drawings, view)) {
                // In a map by view, "none" keeps the front's drawings from standing in: `{front:
                // coat, back: none}` shows the coat from the side but not from behind.
                if (name.text() == "none") continue;
                // Drawings are appended, so within a layer those of a garment put on later come
                // after the earlier ones.
                skin.views[view][layer].push_back(
                    {index_.drawing(name, palette), tailoring(Layer(layer), cut, skin.build)});
            }
        }
    }
    for (const auto& [key, limbs] : {std::pair{"arms", &skin.arms}, std::pair{"legs", &skin.legs}}) {
        // Here the garment names a colour role, not a drawing. The limb's bones are replaced as a
        // whole, so the last garment to set them wins.
        if (const ArtNode* role = garment.find(key)) {
            *limbs = bones(rigNode(*role), painted(palette, keyColour(rigNode(*role), *role)));
        }
    }
}

std::shared_ptr<const Skin> SkinCompiler::compile(const ArtIndex::Declaration& declaration,
                                                  const ArtNode* colours) {
    const Lineage outfit = lineage(declaration, kSkinKeys);
    const ArtNode& rigBody = rigNode(*outfit.bodies.front());
    Recolouring palette;
    // Runs from the furthest ancestor to the skin itself, so that nearer colours overwrite: hair
    // of 112233 in the ancestor and 445566 in the skin ends as 445566.
    for (const ArtNode* body : outfit.bodies | std::views::reverse)
        paint(palette, rigBody, body->find("colors"));
    // The colours asked for by the caller come last and win over those of the whole lineage.
    paint(palette, rigBody, colours);

    Skin skin{rig(rigBody), build(index_.resolve("build", outfit.at("build")))};
    // Limbs start bare, in the skin colour after painting, and stay so unless a garment has `arms`
    // or `legs`.
    skin.arms = skin.legs = bones(rigBody, painted(palette, rigBody.at("colors").at("skin").text()));
    // The hands keep the rig's order, because the rig stores its holding hand as a position in
    // that list.
    for (const auto& hand : rigBody.at("hands").entries())
        skin.hands.push_back(index_.drawing(hand.value, palette));
    // Adds up the characters of the name, so that a skin has the same offset on each run while
    // different names tend to differ: "Bo" is 66 + 111 = 177, which leaves 29.
    skin.blinkOffset = std::accumulate(declaration.name.begin(), declaration.name.end(), 0u) % kBlinkSpread;

    // What the rig itself wears goes on first, before the garments of the outfit.
    dress(skin, index_.resolve("garment", rigBody.at("wears")), palette);
    for (const std::string_view slot : kSlots) {
        const ArtNode* garments = outfit.find(slot);
        if (!garments) continue;
        for (const ArtNode& name : garments->oneOrMany()) {
            // Since the nearest body's slot wins, "none" lets a skin drop a garment that its
            // ancestor wears.
            if (name.text() != "none") dress(skin, index_.resolve("garment", name), palette);
        }
    }
    return std::make_shared<const Skin>(std::move(skin));
}

std::shared_ptr<const Skin> SkinCompiler::resolve(const ArtNode& reference, const ArtNode* colours) {
    const ArtIndex::Declaration& declaration = index_.resolve("skin", reference);
    // Skins in other colours are compiled anew for each call and not kept, as the map is keyed by
    // declaration alone.
    if (colours) return compile(declaration, colours);
    auto& skin = skins_[&declaration];
    // If compiling fails, the entry stays null and the next call tries again.
    if (!skin) skin = compile(declaration, nullptr);
    return skin;
}

bool SkinCompiler::check(const ArtIndex::Declaration& declaration) {
    if (declaration.kind == "skin") {
        // The result is dropped: what counts is that compiling did not fail.
        compile(declaration, nullptr);
    } else if (declaration.kind == "garment") {
        Skin dummy{};
        // The garment is put on an empty skin that is thrown away, which is enough to look up the
        // names it uses.
        dress(dummy, declaration, {});
    } else if (declaration.kind == "build") {
        build(declaration);
    } else if (declaration.kind == "rig") {
        rig(index_.body(declaration));
    } else {
        return false;
    }
    return true;
}

}  // namespace pellimo
