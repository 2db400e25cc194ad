#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pellimo {

/// The values that differ between installations of the app: hosts, ids and keys.
class Settings {
public:
    void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
    bool has(std::string_view key) const { return values_.contains(key); }

    /// Every key has a default, so asking for an unknown one is a mistake in the code, and throws.
    const std::string& text(std::string_view key) const {
        const auto found = values_.find(key);
        if (found == values_.end()) throw std::logic_error("no setting is called " + std::string(key));
        return found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace pellimo
