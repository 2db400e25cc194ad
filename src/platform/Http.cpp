/*
 * Converts between form fields and their percent-encoded text. Encoding writes a space as %20,
 * while decoding takes both %20 and "+"; a literal plus survives the round trip because it is
 * written as %2B.
 */
#include "platform/Http.h"

#include <algorithm>
#include <charconv>

namespace pellimo {

namespace {

std::optional<std::string> percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // The count includes the "%" itself, so both digits must still be there.
        if (text.size() - i < 3) return std::nullopt;
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be used up: "%4G" stops after one and fails the whole text.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    constexpr std::string_view kMarks = "-._~";
    std::string encoded;
    for (const char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (alphanumeric || kMarks.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // `char` may be signed; without the cast a byte above 127 could give a negative index.
            // The byte 0xC3 becomes "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += percentEncode(name) + '=' + percentEncode(value);
    }
    return encoded;
}

std::optional<FormFields> decodeForm(std::string_view encoded) {
    FormFields fields;
    while (!encoded.empty()) {
        const auto piece = encoded.substr(0, encoded.find('&'));
        // The last piece has no "&" after it, so the cut is held to what is left.
        encoded.remove_prefix(std::min(piece.size() + 1, encoded.size()));
        // Doubled or trailing "&" signs are skipped, not refused.
        if (piece.empty()) continue;
        // Only the first "=" divides: "a=b=c" gives the name "a" and the value "b=c".
        const auto equals = piece.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto name = percentDecode(piece.substr(0, equals));
        auto value = percentDecode(piece.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace pellimo
