/*
 * Turns a `puppet` child into a PuppetContent: compile gathers a Role from the child's keys, many
 * of them as steps along the child's timeline. Names lead through the index to acts and faces,
 * which are compiled on first use and kept in maps under the address of their declaration, so a
 * declaration must not move while the compiler is in use. Skins come from the SkinCompiler, and
 * clips that serve as props from the ClipCompiler. check runs the same readers on a single
 * declaration and so fills the same maps.
 */
#include "host/art/PuppetCompiler.h"

#include "host/art/ClipCompiler.h"
#include "host/art/GestureReader.h"
#include "platform/puppet/Puppet.h"

namespace pellimo {
namespace {

using namespace std::string_view_literals;
using Mount = Prop::Mount;

constexpr std::array kActKeys{"from"sv, "frames"sv, "loop"sv,  "blend"sv, "pace"sv,
                              "face"sv, "pose"sv,   "front"sv, "side"sv,  "back"sv};
constexpr std::array kFaceKeys{"frames"sv, "eyes"sv, "draw"sv, "marks"sv, "flush"sv};
constexpr std::array kPropKeys{"draw"sv,     "colors"sv, "clip"sv,   "with"sv, "at"sv, "scale"sv,
                               "rotation"sv, "flip"sv,   "follow"sv, "over"sv, "on"sv};

template <typename T>
using Word = std::pair<std::string_view, T>;
constexpr Word<View> kViews[] = {{"front", View::Front}, {"side", View::Side}, {"back", View::Back}};
constexpr Word<Portion> kPortions[] = {
    {"all", Portion::All}, {"head", Portion::Head}, {"upper", Portion::Upper}, {"lower", Portion::Lower}};
constexpr Word<Mount> kMounts[] = {
    {"head", Mount::Head}, {"face", Mount::Face}, {"body", Mount::Body}, {"back", Mount::Back}};
// The position in this table is also the index into `role.props`, so reordering it changes which
// list a key fills.
constexpr Word<Mount> kPropLists[Role::kPropLists] = {
    {"hold", Mount::RightHand}, {"holdLeft", Mount::LeftHand}, {"wear", Mount::Head}};
constexpr int kUsualBlend = 4;
// Bounds the climb through `from`, which would never end where acts are made from one another.
constexpr int kLongestLineage = 16;

template <typename T, std::size_t N>
T oneOf(const Word<T> (&words)[N], const ArtNode& node) {
    std::string choices;
    for (const auto& [word, value] : words) {
        if (word == node.text()) return value;
        // Gathers the words that did not match, so that the message can list the whole choice,
        // such as "front, side, back".
        choices += (choices.empty() ? "" : ", ") + std::string(word);
    }
    node.fail('"' + node.text() + "\" is none of " + choices);
}

bool isNone(const ArtNode& node) {
    return node.isScalar() && node.text() == "none";
}

int lengthOf(const ArtNode& node, int fallback) {
    const ArtNode* frames = node.find("frames");
    if (frames && frames->integer() < 1) frames->fail("at least one frame belongs here");
    return frames ? frames->integer() : fallback;
}

Matrix placeOf(const ArtNode& prop) {
    const Point at = prop.find("at") ? prop.at("at").point() : Point{};
    // The flip negates the horizontal scale alone: with it a `scale` of 2 becomes -2 across and 2
    // down.
    const double scale = prop.numberOr("scale", 1);
    return Matrix::translation(at.x, at.y) * Matrix::rotation(prop.numberOr("rotation", 0)) *
           Matrix::scaling(prop.flagOr("flip", false) ? -scale : scale, scale);
}

Recolouring recolouringOf(const ArtNode* colours) {
    Recolouring palette;
    if (colours) {
        for (const auto& [from, to] : colours->entries()) palette[from.text()] = to.text();
    }
    return palette;
}

}  // namespace

// Members are set up in the order of their declaration, which has to stay clips_, index_, skins_,
// since skins_ is built from index_. The clip compiler and its index are borrowed and must outlive
// this object.
PuppetCompiler::PuppetCompiler(ClipCompiler& clips) : clips_(clips), index_(clips.index()), skins_(index_) {}

std::vector<std::string_view> PuppetCompiler::childKeys() {
    return {"colors", "view",     "act",  "upper", "pose",  "face", "flush",
            "hold",   "holdLeft", "wear", "speed", "phase", "show", "shadow"};
}

std::shared_ptr<const Content> PuppetCompiler::compile(const ArtNode& child, int frames) {
    // A key that is left out leaves the steps as the Role has them. T follows from the steps that
    // are passed in, and `one` makes a value from a single node.
    const auto read = [&]<typename T>(std::string_view key, Steps<T>& steps, auto one) {
        if (const ArtNode* node = child.find(key)) steps = node->steps<T>(frames, one);
    };
    const auto namedAct = [&](const ArtNode& name) { return act(index_.resolve("act", name)); };

    Role role;
    // The idle act is compiled even where `act` replaces it below.
    role.act = Steps(namedAct(child.withText("idle")));
    // The child's `colors` go with whichever skin a step names, so they outlast a change of skin.
    read("puppet", role.skin,
         [&](const ArtNode& name) { return skins_.resolve(name, child.find("colors")); });
    read("view", role.view, [](const ArtNode& name) { return oneOf(kViews, name); });
    read("act", role.act, namedAct);
    read("upper", role.upper, [&](const ArtNode& name) { return isNone(name) ? nullptr : upperAct(name); });
    // The word "act" gives a null face here; a finished act carries a face of its own.
    read("face", role.face, [&](const ArtNode& name) {
        return name.text() == "act" ? nullptr : face(index_.resolve("face", name));
    });
    read("flush", role.flush, [&](const ArtNode& name) { return flush(name); });
    read("show", role.portion, [](const ArtNode& name) { return oneOf(kPortions, name); });
    read("shadow", role.shadow, &ArtNode::flag);
    for (std::size_t list = 0; list < Role::kPropLists; ++list) {
        const auto& [key, mount] = kPropLists[list];
        if (const ArtNode* node = child.find(key)) role.props[list] = props(*node, frames, mount);
    }
    if (const ArtNode* pose = child.find("pose")) readGesture(role.pose, *pose, frames, skins_.hands(child));
    if (const ArtNode* speed = child.find("speed")) role.speed = speed->track(frames);
    role.phase = child.numberOr("phase", 0);
    return std::make_shared<PuppetContent>(std::move(role));
}

// Starts from a copy of the act that this one is made `from` and lays its own keys over it. An act
// enters the map only when it is finished, so acts made from each other are not found there while
// they are being read, and `depth` has to stop them.
ActPtr PuppetCompiler::act(const ArtIndex::Declaration& declaration, int depth) {
    if (const auto known = acts_.find(&declaration); known != acts_.end()) return known->second;
    const ArtNode& node = index_.body(declaration);
    node.allowKeys({kActKeys});

    Act made{.blend = kUsualBlend};
    if (const ArtNode* from = node.find("from")) {
        // Depths 0 to 16 may still go up a step. An ancestor that is already in the map ends the
        // climb early.
        if (depth > kLongestLineage) from->fail('"' + from->text() + "\" is made from itself");
        made = *act(index_.resolve("act", *from), depth + 1);
    }
    // The length comes before the loop and the gestures, which are read against it. Without
    // `frames` the ancestor's length stays.
    made.frames = lengthOf(node, made.frames);
    if (const ArtNode* loop = node.find("loop")) {
        // "none" also takes away a loop that came from the ancestor.
        made.loop = isNone(*loop) ? std::nullopt : std::optional(loop->frame(made.frames));
    }
    if (const ArtNode* blend = node.find("blend")) made.blend = blend->integer();
    made.pace = node.numberOr("pace", made.pace);
    // The act's own face goes first, then the ancestor's, then "plain", so that no finished act is
    // without one.
    if (node.find("face") || !made.face) {
        made.face =
            face(index_.resolve("face", node.find("face") ? node.at("face") : node.withText("plain")));
    }
    readGestures(made.views, node, made.frames, skins_.hands(node));
    return acts_[&declaration] = std::make_shared<const Act>(std::move(made));
}

// Works on a copy, since the act in the map is shared with puppets that use it whole. The copy is
// not kept: another mention makes another one.
ActPtr PuppetCompiler::upperAct(const ArtNode& reference) {
    Act upper = *act(index_.resolve("act", reference));
    for (Gesture& gesture : upper.views) {
        std::erase_if(gesture.curves,
                      [](const Gesture::Curve& curve) { return !isAboveTheWaist(curve.channel); });
    }
    return std::make_shared<const Act>(std::move(upper));
}

FacePtr PuppetCompiler::face(const ArtIndex::Declaration& declaration) {
    if (const auto known = faces_.find(&declaration); known != faces_.end()) return known->second;
    const ArtNode& node = index_.body(declaration);
    node.allowKeys({kFaceKeys});

    // The length has to be known before the drawings, which are read as steps over it.
    Face made{.frames = lengthOf(node, 1)};
    const auto drawing = [&](const ArtNode& name) { return isNone(name) ? nullptr : index_.drawing(name); };
    const auto readAll = [&](std::string_view key, std::vector<Steps<GraphicPtr>>& tracks) {
        if (!node.find(key)) return;
        // An item becomes a track of its own, so two marks may change on different frames.
        for (const ArtNode& each : node.at(key).oneOrMany())
            tracks.push_back(each.steps<GraphicPtr>(made.frames, drawing));
    };
    readAll("draw", made.features);
    readAll("marks", made.marks);
    if (const ArtNode* eyes = node.find("eyes")) made.eyes = drawing(*eyes);
    if (const ArtNode* colour = node.find("flush")) made.flush = flush(*colour);
    return faces_[&declaration] = std::make_shared<const Face>(std::move(made));
}

GraphicPtr PuppetCompiler::flush(const ArtNode& name) {
    // "pink" asks for the drawing "flush-pink".
    return isNone(name) ? nullptr : index_.drawing(name.withText("flush-" + name.text()));
}

Prop PuppetCompiler::prop(const ArtNode& node, Mount mount) {
    // A bare name is a drawing at the mount that the list implies, with no placement or colours of
    // its own.
    if (!node.isMap()) return {mount, index_.drawing(node)};
    node.allowKeys({kPropKeys});
    Prop made{.mount = node.find("on") ? oneOf(kMounts, node.at("on")) : mount,
              .matrix = placeOf(node),
              .follows = node.flagOr("follow", false),
              .over = node.flagOr("over", false)};
    // `with` is read beside a `clip`, `colors` beside a `draw`. Where both kinds are given, the
    // clip wins.
    if (const ArtNode* clip = node.find("clip")) {
        made.clip = clips_.resolve(*clip, node.find("with"));
    } else {
        made.graphic = index_.drawing(node.at("draw"), recolouringOf(node.find("colors")));
    }
    return made;
}

Steps<std::vector<Prop>> PuppetCompiler::props(const ArtNode& node, int frames, Mount mount) {
    const auto readAll = [&](const ArtNode& things) {
        std::vector<Prop> all;
        for (const ArtNode& thing : things.oneOrMany()) {
            // "none" adds nothing, so as a step it leaves the list empty.
            if (!isNone(thing)) all.push_back(prop(thing, mount));
        }
        return all;
    };
    // One prop and steps by frame can both be maps, and a `draw` or `clip` key marks the prop.
    // `{draw: cup}` is one prop for the whole timeline, while `{1: cup, 12: none}` changes on
    // frame 12.
    const bool oneThing = node.isMap() && (node.find("draw") || node.find("clip"));
    return oneThing ? Steps(readAll(node)) : node.steps<std::vector<Prop>>(frames, readAll);
}

bool PuppetCompiler::check(const ArtIndex::Declaration& declaration) {
    // The readers fail on unsound input and do not return null, so the comparison just turns a
    // finished result into true.
    if (declaration.kind == "act") return act(declaration) != nullptr;
    if (declaration.kind == "face") return face(declaration) != nullptr;
    return skins_.check(declaration);
}

}  // namespace pellimo
