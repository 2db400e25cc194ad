#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/Http.h"

namespace pellimo {

/// A small named store of lists of texts that outlives the run, apart from the saved game. It is one file
/// in the storage folder and suits only what can be had again: a damaged file reads as empty, and a value
/// that cannot be written lasts for this run.
class KeyValueStore {
public:
    KeyValueStore(Files& files, std::string_view name);

    /// Empty when the key holds nothing.
    std::vector<std::string> get(std::string_view key) const;
    void set(const std::string& key, const std::vector<std::string>& values);

private:
    Files& files_;
    Files::Path file_;
    FormFields entries_;
};

}  // namespace pellimo
