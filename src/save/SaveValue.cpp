/*
 * Holds one saved value as a variant and converts it to and from the two texts of a table row.
 * Encoding writes each scalar through `textForm` and puts an end mark after each array element.
 * Decoding gives back only texts, booleans and arrays of them, so numbers are parsed when they are
 * read, by way of `number`. `matches` takes this into account when it compares a live value with a
 * stored one.
 */
#include "save/SaveValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace pellimo {
namespace {

constexpr char kElementEnd = '\n';
constexpr char kCellEnd = '\t';
constexpr const char* kScalarCode = "P";
constexpr const char* kListCode = "A";
constexpr const char* kTableCode = "AA";

std::optional<double> parseNumber(std::string_view text) {
    // Empty text counts as 0. Otherwise the whole text must be a number: "12" gives 12, while
    // "12a", " 12" and "+12" give nothing.
    if (text.empty()) return 0;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string shortestText(double number) {
    std::array<char, 32> digits{};
    // `to_chars` writes the fewest digits that read back as the same number, so 0.1 becomes "0.1"
    // and 3.0 becomes "3". 32 characters are enough for any double.
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

SaveValue decodeScalar(std::string_view text) {
    // Only the booleans get their kind back. A stored null returns as the text "null".
    if (text == "true" || text == "false") return text == "true";
    return std::string(text);
}

/// Whatever follows the last `end` is no element.
SaveValue decodeEach(std::string_view text, char end, SaveValue (*decode)(std::string_view)) {
    SaveValue::Array elements;
    // The mark ends an element rather than separating two, so "" is an empty array and a lone mark
    // is an array with one empty text.
    for (auto stop = text.find(end); stop != std::string_view::npos; stop = text.find(end)) {
        elements.push_back(decode(text.substr(0, stop)));
        text.remove_prefix(stop + 1);
    }
    return elements;
}

SaveValue decodeCells(std::string_view line) {
    return decodeEach(line, kCellEnd, decodeScalar);
}

}  // namespace

int SaveValue::toInt() const {
    const auto wide = toInt64();
    // A number outside the range of int becomes 0 instead of wrapping: 3000000000 gives 0.
    return std::in_range<int>(wide) ? int(wide) : 0;
}

std::int64_t SaveValue::toInt64() const {
    // Integers skip the detour through double, which would round large ones.
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return *integer;
    const double real = number().value_or(0);
    // The fraction is cut off, so "3.9" gives 3. NaN fails the comparison and gives 0, as do
    // infinities; converting them would be undefined.
    return std::abs(real) < 0x1p63 ? std::int64_t(real) : 0;
}

std::string SaveValue::toText() const {
    return isNothing() ? std::string() : textForm();
}

std::size_t SaveValue::size() const {
    return isArray() ? std::get<Array>(value_).size() : 0;
}

const SaveValue& SaveValue::at(std::size_t index) const {
    // One shared unset value stands in for every missing element. Its own size is 0, so chained
    // reads such as `at(5).at(2)` work too.
    static const SaveValue unset;
    return index < size() ? std::get<Array>(value_)[index] : unset;
}

SaveValue& SaveValue::element(std::size_t index) {
    // A scalar that was here is discarded. Growing may move the elements, so a reference from an
    // earlier call must not be kept across this one.
    auto& elements = isArray() ? std::get<Array>(value_) : value_.emplace<Array>();
    if (elements.size() <= index) elements.resize(index + 1);
    return elements[index];
}

void SaveValue::fillGaps() {
    if (!isArray()) return;
    for (auto& element : std::get<Array>(value_)) {
        const auto* real = std::get_if<double>(&element.value_);
        const auto* text = std::get_if<std::string>(&element.value_);
        // NaN and the text "undefined" count as gaps too.
        if (element.isUnset() || (real && std::isnan(*real)) || (text && *text == "undefined")) element = "";
        element.fillGaps();
    }
}

SaveValue::Encoded SaveValue::encode() const {
    if (!isArray()) return {textForm(), kScalarCode};
    Encoded row{"", kListCode};
    for (const auto& element : std::get<Array>(value_)) {
        if (element.isArray()) {
            row.type = kTableCode;
            // A table marks both levels: [[1,2],[3]] becomes "1\t2\t\n3\t\n" with code "AA", while
            // [1,2] becomes "1\n2\n" with code "A". An array inside a cell is joined with commas
            // and comes back as one text.
            for (const auto& cell : std::get<Array>(element.value_)) row.value += cell.textForm() + kCellEnd;
        } else {
            row.value += element.textForm();
        }
        row.value += kElementEnd;
    }
    return row;
}

SaveValue SaveValue::decode(const Encoded& row) {
    if (row.type == kScalarCode) return decodeScalar(row.value);
    // "VI", "VVS" and their like are typed vectors, which are laid out like arrays.
    const bool nested = row.type == kTableCode || row.type.starts_with("VV");
    return decodeEach(row.value, kElementEnd, nested ? decodeCells : decodeScalar);
}

bool SaveValue::matches(const SaveValue& stored) const {
    const bool bothTexts =
        std::holds_alternative<std::string>(value_) && std::holds_alternative<std::string>(stored.value_);
    if (bothTexts || isArray() || stored.isArray()) return sameKindAndValue(stored);
    // The first test is needed because null and "abc" both have no number, and two empty optionals
    // compare equal. 3 matches "3", and 0 matches an empty text.
    return number() && number() == stored.number();
}

std::string SaveValue::textForm() const {
    struct Writer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int64_t integer) const { return std::to_string(integer); }
        std::string operator()(double real) const { return shortestText(real); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const Array& elements) const {
            std::string joined;
            for (const auto& element : elements) joined += element.textForm() + ',';
            if (!joined.empty()) joined.pop_back();
            return joined;
        }
    };
    return std::visit(Writer{}, value_);
}

std::optional<double> SaveValue::number() const {
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return double(*integer);
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    if (const auto* text = std::get_if<std::string>(&value_)) return parseNumber(*text);
    return std::nullopt;
}

bool SaveValue::isNumber() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<double>(value_);
}

bool SaveValue::sameKindAndValue(const SaveValue& other) const {
    // Integers and reals are one kind here, so 3 equals 3.0; this must be settled before the
    // variant's index is compared. 3 and "3" stay different, which matters inside arrays.
    if (isNumber() && other.isNumber()) return number() == other.number();
    if (value_.index() != other.value_.index()) return false;
    if (!isArray()) return textForm() == other.textForm();
    return std::ranges::equal(std::get<Array>(value_), std::get<Array>(other.value_),
                              [](const auto& a, const auto& b) { return a.sameKindAndValue(b); });
}

}  // namespace pellimo
