#pragma once

#include "frame/DialogPopUp.h"
#include "frame/PictureHolder.h"

namespace pellimo {

/// Shows a snapshot of the selected stage, and shares it.
class CameraPop final : public DialogPopUp {
public:
    explicit CameraPop(Main& main);

    void _photoBmd(BitmapDataPtr photo) { photo_.show(std::move(photo)); }
    void _open() override;

    /// The tile that the snapshot was taken on.
    int _tileNo = 1;

private:
    std::string headline() const;

    PictureHolder photo_;
};

}  // namespace pellimo
