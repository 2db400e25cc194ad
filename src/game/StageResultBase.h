#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/display/MovieClip.h"

namespace pellimo {

class Main;

/// What the result popup shows for one kind of ending: a logo, a framed picture, the first sticker won,
/// and buttons. Logo and buttons wait until the popup asks for them.
class StageResultBase : public MovieClip {
public:
    /// Puts an instance of the library symbol into the picture frame, standing still.
    void setPicture(std::string_view symbol);
    /// Shows a sticker in its frame, which is hidden without one.
    void setSticker(int stickerNo);

    /// Brings in the picture frame.
    void startFrameAnim() { shMC.gotoAndPlay("ANIM_START"); }
    /// Plays the logo with the result's sound, and brings picture and sticker to life.
    virtual void startTitleLogoAnim(std::string_view stageTag);
    /// Called on every frame between the logo and the buttons, for a result whose art cues sounds.
    virtual void soundLabelCheck() {}
    void btnVisible() { showButtons(true); }

    MovieClip& stickerWakuMC = clip("_stickerWakuMC");

protected:
    StageResultBase(Main& main, std::string_view symbol, std::initializer_list<std::string_view> buttons);

    // Each takes the part's pointer input. A title or an effect waits on frame 2, where its animation begins.
    void setTitle(MovieClip& title) const;
    static void setSh(MovieClip& frame);
    static void setAdWaku(MovieClip& frame) { setSh(frame); }
    static void setEffect(MovieClip& effect);

    /// Moves a child up into the extra room of a tall screen.
    void lift(MovieClip& child) const;

    Main& main;

private:
    void showButtons(bool visible);

    MovieClip& shMC = clip("_shMC");
    MovieClip& titleMC = clip("_titleMC");
    std::vector<MovieClip*> buttons_;
};

}  // namespace pellimo
