#pragma once

#include "platform/display/MovieClip.h"
#include "platform/timeline/ClipDefinition.h"

namespace pellimo {

/// The clip that rocks or spins one object. Being a clip, it is stopped and played like any other.
class Swayer final : public MovieClip {
public:
    Swayer(const Sway& sway, std::shared_ptr<DisplayObject> object);

private:
    void advance() override;
    void restart() override;
    void showAt(std::int64_t time);

    Sway sway_;
    DisplayObject& object_;
    std::int64_t time_ = 0;
};

}  // namespace pellimo
