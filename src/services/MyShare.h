#pragma once

#include <memory>
#include <string>

#include "platform/Signal.h"

namespace pellimo {

class BitmapData;
class Main;
struct ShareResult;

/// Opens the device's share sheet. The game is suspended while the sheet is up, and afterwards goes on
/// where it was, without an advert, however long that took.
class MyShare {
public:
    explicit MyShare(Main& main);

    /// Does nothing on a device without a share sheet.
    void shareStrImage(const std::string& text, std::shared_ptr<const BitmapData> picture = nullptr,
                       const std::string& url = {});

private:
    void onResult(const ShareResult& result);
    void resumeGame();

    Main& main;
    bool isSupport;
    bool sharing_ = false;
    Subscription result_;
    Subscription closed_;
};

}  // namespace pellimo
