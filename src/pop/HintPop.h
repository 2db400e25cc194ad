#pragma once

#include "frame/DialogPopUp.h"
#include "pop/VideoUnlock.h"

namespace pellimo {

/// Lists the hints of the selected stage that are unlocked, and offers the next one for a video.
class HintPop final : public DialogPopUp {
public:
    explicit HintPop(Main& main);

    void _open() override;

private:
    void openStep() override;
    void buildBoxes();
    void showBox(MovieClip& box, int hintNo, bool unlocked);
    void offer(int hintNo);

    VideoUnlock unlock_;
    int stageNo = 0;
    int saveKanriNo = 0;
};

}  // namespace pellimo
