/*
 * Reads the scripts of a clip into FrameCommands, stored under their frames. A statement is split
 * into words, its verb looked up, its child's timeline found and its destination read against that
 * timeline. The clip's frame count has to be set beforehand, since the script keys are read
 * against it.
 */
#include "host/art/ScriptReader.h"

#include <iterator>
#include <sstream>

#include "platform/timeline/Contents.h"

namespace pellimo {
namespace {

using Verb = FrameCommand::Verb;

const std::map<std::string, Verb> kVerbs{{"stop", Verb::Stop}, {"rewind", Verb::Stop}, {"play", Verb::Play},
                                         {"hold", Verb::Hold}, {"hide", Verb::Hide},   {"show", Verb::Show}};

/// The timeline at a path of instance names.
const ClipDefinition& timelineAt(const ClipDefinition& clip, const std::string& path,
                                 const ArtNode& statement) {
    // Stands in for a child without a clip of its own; static, because a reference to it is
    // returned.
    static const ClipDefinition leaf;
    const ClipDefinition* timeline = &clip;
    std::istringstream names(path);
    // An empty path runs no round and gives the clip itself. "arm.hand" finds `arm` on this clip
    // and `hand` on the arm's timeline.
    for (std::string name; std::getline(names, name, '.');) {
        const ChildDefinition* child = timeline->child(name);
        if (!child) statement.fail("unknown child \"" + path + '"');
        timeline = clipOf(*child) ? clipOf(*child) : &leaf;
    }
    return *timeline;
}

int readDestination(const ArtNode& destination, const ClipDefinition& timeline) {
    const std::string& text = destination.text();
    // Labels go first, so a label "12" wins over frame 12.
    if (const auto frame = timeline.frameOf(text)) return *frame;
    if (text != "last" && text.find_first_not_of("0123456789") != std::string::npos)
        destination.fail("unknown label \"" + text + '"');
    return destination.frame(timeline.frames);
}

/// verb [child] [at frame]
FrameCommand readStatement(const ArtNode& statement, const ClipDefinition& clip) {
    std::istringstream stream(statement.text());
    std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    const auto verb = words.empty() ? kVerbs.end() : kVerbs.find(words[0]);
    if (verb == kVerbs.end()) statement.fail("unknown statement \"" + statement.text() + '"');
    // "rewind arm" becomes "rewind arm at 1", which with its verb Stop is a stop on frame 1.
    if (verb->first == "rewind") words.insert(words.end(), {"at", "1"});

    const bool moves = verb->second == Verb::Stop || verb->second == Verb::Play;
    // "play arm at 5" has four words; verb, `at` and frame take three, which leaves one subject.
    // "hide arm at 5" cannot go anywhere, so three are left and it is refused.
    const bool goes = moves && words.size() >= 3 && words[words.size() - 2] == "at";
    const std::size_t subjects = words.size() - (goes ? 3 : 1);
    if (subjects > 1) statement.fail("cannot make sense of \"" + statement.text() + '"');

    FrameCommand command{verb->second, subjects == 1 ? words[1] : ""};
    const ClipDefinition& timeline = timelineAt(clip, command.child, statement);
    if (goes) command.frame = readDestination(statement.withText(words.back()), timeline);
    return command;
}

}  // namespace

void addScripts(ClipDefinition& clip, const ArtNode& scripts) {
    for (const auto& [frame, statements] : scripts.entries()) {
        std::vector<FrameCommand> commands;
        for (const ArtNode& statement : statements.oneOrMany())
            commands.push_back(readStatement(statement, clip));
        // Commands do not add up when two keys come to the same frame: the later key replaces the
        // earlier.
        clip.scripts[frame.frame(clip.frames)] = std::move(commands);
    }
}

}  // namespace pellimo
