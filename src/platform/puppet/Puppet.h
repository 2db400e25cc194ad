#pragma once

#include <map>

#include "platform/display/MovieClip.h"
#include "platform/puppet/Figure.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

/// A member of the cast playing a role on its parent's timeline; docs/cast.md has the rules.
///
/// Its parent's frame chooses the act, but the act runs on the puppet's own clock, so it goes on
/// breathing when the parent has stopped. Passing time only counts: dozens of hidden puppets run at once,
/// and the figure is put together when somebody draws or measures it.
class Puppet final : public MovieClip {
public:
    Puppet(Library& library, std::shared_ptr<const Role> role);

    /// The parent has come to this frame, by playing or otherwise.
    void follow(int frame, bool jumped);
    /// The joints as they stand now.
    Pose pose() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    void drawContents(DrawList& list, const Matrix& matrix) const override;

protected:
    void advance() override;
    bool covers(Point local) const override;

private:
    /// Where one of the role's lists of acts stands.
    struct Playback {
        const Steps<ActPtr>::Key* key = nullptr;
        double age = 0;
        /// The key that is being blended from, and the frames since it was left.
        const Steps<ActPtr>::Key* former = nullptr;
        double formerAge = 0;
        int sinceChange = 0;

        void jump(const Steps<ActPtr>& acts, int frame, double speed);
        void pass(double speed);
        void follow(const Steps<ActPtr>& acts, int frame);
    };
    /// A held or worn clip, and the time on the puppet's clock that it has been played to.
    struct PropClip {
        std::shared_ptr<MovieClip> clip;
        int clock = 0;
    };

    void jumpTo(int frame);
    double speed() const;
    double speedToKeepStep() const;
    Pose layOver(const Pose& base, const Playback& playback) const;
    const Face* face() const;
    void putOnFace(Figure& figure) const;
    std::vector<Piece> piecesOf(const Prop& prop, int keyFrame) const;
    const std::vector<Piece>& pieces() const;

    Library& library_;
    std::shared_ptr<const Role> role_;
    int parentFrame_ = 1;
    int clock_ = 1;
    Point lastPosition_;
    Playback act_;
    Playback upper_;
    mutable std::map<const Prop*, PropClip> propClips_;
    /// Empty until it is asked for.
    mutable std::vector<Piece> pieces_;
};

class PuppetContent final : public Content {
public:
    explicit PuppetContent(Role role) : role_(std::make_shared<const Role>(std::move(role))) {}

    std::shared_ptr<DisplayObject> create(Library& library) const override;
    void showFrame(DisplayObject& object, int frame, bool jumped) const override;

private:
    std::shared_ptr<const Role> role_;
};

}  // namespace pellimo
