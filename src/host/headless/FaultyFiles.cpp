/*
 * Counts the changes to files and asks a replaceable hook whether each may go ahead.
 */
#include "host/headless/FaultyFiles.h"

#include <cstdlib>

namespace pellimo {

void FaultyFiles::failWrite(int nth) {
    // The count rises before the hook is asked: after 5 writes, `nth` 1 dooms number 6, and number
    // 7 succeeds again.
    onWrite = [this, doomed = writeCount_ + nth](const Path&) { return writeCount_ != doomed; };
}

void FaultyFiles::dieAtWrite(int nth) {
    onWrite = [this, doomed = writeCount_ + nth](const Path&) {
        // Ends at once, without destructors or flushing, as in a crash.
        if (writeCount_ == doomed) std::_Exit(kDeathCode);
        return true;
    };
}

bool FaultyFiles::mayChange(const Path& file) {
    ++writeCount_;
    return !onWrite || onWrite(file);
}

}  // namespace pellimo
