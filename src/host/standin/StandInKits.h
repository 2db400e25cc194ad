#pragma once

namespace pellimo {

class Phone;

/// Gives the phone its web views, video kit, share sheet, dialogs and logging kits. Call it before the
/// game starts. docs/standins.md tells what each does.
void installStandInKits(Phone& phone);

}  // namespace pellimo
