#pragma once

#include <string>

#include "save/MyHTTP.h"
#include "save/MySqlLite.h"

namespace pellimo {

/// Carries a store's whole database to or from the app server; docs/saves.md has the conversation.
/// A call that is made while another is under way is ignored.
class SaveTransfer {
public:
    /// What the server issues for an upload, and the player types on the other device.
    struct Ticket {
        std::string savekey;
        std::string rand_id;
    };

    SaveTransfer(const Platform& platform, MySqlLite& store, OneSQL& database, AppServer server);

    void exportSave(MySqlLite::ExportDone done);
    void withdraw(const Ticket& ticket, MySqlLite::Done done);
    void importSave(const Ticket& ticket, MySqlLite::Done done);

private:
    std::string userId();
    void remember(const Ticket& ticket);
    void upload(const Ticket& ticket, const MySqlLite::ExportDone& done);
    void checkDownload(const Ticket& ticket, const std::string& download, const MySqlLite::Done& done);
    bool install(const Ticket& ticket, const std::string& bytes);
    void post(const std::string& page, const Ticket& ticket, FormFields fields, MyHTTP::Done done);

    Random& random_;
    MySqlLite& store_;
    OneSQL& database_;
    const std::string appId_;
    MyHTTP myHTTP;
};

}  // namespace pellimo
