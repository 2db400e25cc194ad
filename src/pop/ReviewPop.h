#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// The review prompt, in three panels: it asks how the player likes the game, invites one who has fun to
/// write a review, and says thank you.
class ReviewPop final : public DialogPopUp {
public:
    explicit ReviewPop(Main& main);

    void _open() override;
    void _close() override;

private:
    void onFun();
    void onSoSo();
    void onBoring();
    void onReview();
    void onNoThanks();
    void showPanel(const MovieClip& shown);
    void send(const std::string& event);

    MovieClip& _in = clip("_in");
    MovieClip& _step1 = _in.clip("_step1");
    MovieClip& _step2 = _in.clip("_step2");
    MovieClip& _step3 = _in.clip("_step3");
};

}  // namespace pellimo
