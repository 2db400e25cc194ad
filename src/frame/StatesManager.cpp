/*
 * Clears the run's record and saves `initFlg` only if it is still 0.
 */
#include "frame/StatesManager.h"

#include "save/MySqlLite.h"

namespace pellimo {

void StatesManager::_init() {
    states = {};
    SaveValue& initFlg = store_.data["initFlg"];
    if (initFlg.toInt() != 0) return;
    initFlg = 1;
    store_.flush();
}

}  // namespace pellimo
