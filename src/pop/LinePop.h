#pragma once

#include "frame/DialogPopUp.h"

namespace pellimo {

/// Invites the player to add the maker's messenger account.
class LinePop final : public DialogPopUp {
public:
    explicit LinePop(Main& main);
};

}  // namespace pellimo
