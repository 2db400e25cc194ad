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
    void btnVisible() { showButtons(true); }

    MovieClip& stickerWakuMC = clip("_stickerWakuMC");

protected:
    StageResultBase(Main& main, std::string_view symbol, std::initializer_list<std::string_view> buttons);

    /// Stops a clip on its frame 2, where its animation begins.
    static void makeReady(MovieClip& clip);
    /// Moves a child up into the extra room of a tall screen.
    void lift(MovieClip& child) const;

    Main& main;
    MovieClip& shMC = clip("_shMC");

private:
    void showButtons(bool visible);

    MovieClip& titleMC = clip("_titleMC");
    std::vector<MovieClip*> buttons_;
};

}  // namespace pellimo
