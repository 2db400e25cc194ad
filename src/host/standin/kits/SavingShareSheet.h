#pragma once

#include <filesystem>

#include "host/standin/kits/Mailbox.h"
#include "host/standin/kits/SystemSheet.h"
#include "platform/native/ShareSheet.h"

namespace pellimo {

/// A share sheet for a machine without other apps: it shows the content, and on request saves the
/// picture in the data folder, puts the text on the clipboard and says where they are.
class SavingShareSheet final : public ShareSheet {
public:
    static constexpr std::string_view kFolder = "shared";

    explicit SavingShareSheet(Phone& phone);

    bool isSupported() const override { return true; }
    void share(const ShareContent& content) override;

private:
    void showPicture();
    void save();
    /// The file's path, or none when it could not be written.
    std::optional<std::filesystem::path> savePicture();
    void close();

    Phone& phone_;
    Mailbox mailbox_;
    ShareContent content_;
    ShareResult result_;
    std::optional<SystemSheet> sheet_;
};

}  // namespace pellimo
