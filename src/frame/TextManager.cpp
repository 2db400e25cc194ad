/*
 * Loads whole text files into a map by name, normalising each once on the way in, so that readers
 * meet CR as the only line end.
 */
#include "frame/TextManager.h"

#include <stdexcept>

#include "frame/MyUtil.h"
#include "platform/Files.h"

namespace pellimo {
namespace {

// The CR of a CR LF pair is already copied when its LF arrives, so that LF is dropped:
// "a\r\nb\n\nc" becomes "a\rb\r\rc".
std::string withCarriageReturns(std::string_view text) {
    std::string result;
    char previous = 0;
    for (const char byte : text) {
        if (byte != '\n') {
            result += byte;
        } else if (previous != '\r') {
            result += '\r';
        }
        previous = byte;
    }
    return result;
}

}  // namespace

void TextManager::addFile(const std::string& name) {
    const auto text = files_.read(files_.installFolder() / "textfile" / name);
    if (!text) throw std::runtime_error("textfile/" + name + ": the file cannot be read");
    texts_[name] = MyUtil::trim(withCarriageReturns(*text));
}

void TextManager::clearAllText() {
    // The entries stay, so `getLoadText` still finds the name instead of throwing.
    for (auto& [name, text] : texts_) text.clear();
}

}  // namespace pellimo
