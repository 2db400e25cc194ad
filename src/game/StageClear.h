#pragma once

#include "game/StageResultBase.h"

namespace pellimo {

/// The result of a good ending, with the way on to the next stage where there is one.
class StageClear final : public StageResultBase {
public:
    explicit StageClear(Main& main);

    void startTitleLogoAnim(std::string_view stageTag) override;
};

}  // namespace pellimo
