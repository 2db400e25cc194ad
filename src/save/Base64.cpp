/*
 * Both directions shift bits through one unsigned: used bits fall off its top without harm, as
 * only the lowest `count` are still needed.
 */
#include "save/Base64.h"

namespace pellimo {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // "M" is 77: 77 >> 2 gives 19, T. The 2 bits left, 01, become 16, Q, after the loop, and
        // padding makes "TQ==".
        for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
    }
    if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    // Trailing padding is cut first, so a '=' before a digit is refused. For text of padding
    // alone, npos + 1 wraps to 0 and no bytes come out.
    for (const char c : text.substr(0, text.find_last_not_of("=\r\n") + 1)) {
        if (c == '\r' || c == '\n') continue;
        const auto digit = kAlphabet.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | unsigned(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += char(bits >> count);
        }
    }
    // Fewer than 8 bits may be left, and are dropped: "TQ" leaves 4.
    return bytes;
}

}  // namespace pellimo
