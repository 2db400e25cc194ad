/*
 * Keeps all keys in one flat list of name and value pairs, read from disk once by the constructor;
 * a set that changes a key's values rewrites the whole file.
 */
#include "platform/native/KeyValueStore.h"

namespace pellimo {

KeyValueStore::KeyValueStore(Files& files, std::string_view name)
    : files_(files),
      file_(files.storageFolder() / (std::string(name) + ".store")),
      entries_(decodeForm(files.read(file_).value_or("")).value_or(FormFields{})) {}

std::vector<std::string> KeyValueStore::get(std::string_view key) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : entries_) {
        if (name == key) values.push_back(value);
    }
    return values;
}

void KeyValueStore::set(const std::string& key, const std::vector<std::string>& values) {
    if (get(key) == values) return;
    // A key has one entry per value, so setting an empty list removes it.
    std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; });
    for (const auto& value : values) entries_.emplace_back(key, value);
    static_cast<void>(files_.write(file_, encodeForm(entries_)));
}

}  // namespace pellimo
