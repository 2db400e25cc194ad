#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pellimo {

/// What a save store keeps under a key: a number, a text, a boolean, null, or an array of these.
/// The database holds texts only, so after a restart 3 comes back as "3": read with `toInt`.
class SaveValue {
public:
    using Array = std::vector<SaveValue>;

    /// A row of a store's table: the text, and the code that says how to read it.
    struct Encoded {
        std::string value;
        std::string type;
    };

    /// No value yet, like the gaps of an array that is filled out of order.
    SaveValue() = default;
    SaveValue(std::nullptr_t) : value_(nullptr) {}
    SaveValue(bool value) : value_(value) {}
    template <std::integral Integer>
    SaveValue(Integer value) : value_(std::int64_t(value)) {}
    SaveValue(double value) : value_(value) {}
    SaveValue(std::string value) : value_(std::move(value)) {}
    SaveValue(const char* value) : value_(std::string(value)) {}
    SaveValue(Array value) : value_(std::move(value)) {}

    bool isUnset() const { return std::holds_alternative<std::monostate>(value_); }
    /// Unset or null.
    bool isNothing() const { return isUnset() || std::holds_alternative<std::nullptr_t>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    /// 0 for whatever is no number, or is one that does not fit.
    int toInt() const;
    std::int64_t toInt64() const;
    /// Empty when there is no value.
    std::string toText() const;

    /// The number of elements; 0 for a scalar.
    std::size_t size() const;
    /// An element to read. It is unset where there is none, so a short or garbled array reads as zeros.
    const SaveValue& at(std::size_t index) const;
    /// An element to write. The value becomes an array, and grows, as far as needed.
    SaveValue& element(std::size_t index);

    /// Turns the gaps of an array into empty texts, which is how they are stored.
    void fillGaps();
    Encoded encode() const;
    static SaveValue decode(const Encoded& row);
    /// Whether a row that holds `stored` can stay as it is. Scalars compare loosely ("0" is 0), arrays
    /// by the kind of each element too.
    bool matches(const SaveValue& stored) const;

private:
    std::string textForm() const;
    std::optional<double> number() const;
    bool isNumber() const;
    bool sameKindAndValue(const SaveValue& other) const;

    std::variant<std::monostate, std::nullptr_t, bool, std::int64_t, double, std::string, Array> value_;
};

/// The keys and values of a store: `data["op"] = 1`, `data["op"].toInt()`. A missing key reads as unset.
using SaveData = std::map<std::string, SaveValue, std::less<>>;

}  // namespace pellimo
