#pragma once

#include "game/StageResultBase.h"

namespace pellimo {

/// The result of a bad ending, which offers the hints.
class StageBad final : public StageResultBase {
public:
    explicit StageBad(Main& main)
        : StageResultBase(main, "StageBad", {"_retryBtn", "_stageBtn", "_hintBtn"}) {}

    void startTitleLogoAnim(std::string_view stageTag) override;
};

}  // namespace pellimo
