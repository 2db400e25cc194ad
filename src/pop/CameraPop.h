#pragma once

#include "frame/DialogPopUp.h"
#include "platform/display/Bitmap.h"

namespace pellimo {

/// Shows a snapshot of the selected stage, and shares it.
class CameraPop final : public DialogPopUp {
public:
    explicit CameraPop(Main& main);

    void _photoBmd(BitmapDataPtr photo);
    void _open() override;

private:
    std::string headline() const;

    Bitmap& photo_;
};

}  // namespace pellimo
