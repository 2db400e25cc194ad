#pragma once

#include <map>
#include <string>

namespace pellimo {

class Files;

/// The packaged text files of the folder textfile/, with every line end made a CR and both ends trimmed.
class TextManager {
public:
    explicit TextManager(const Files& files) : files_(files) {}

    /// Throws when the file cannot be read.
    void addFile(const std::string& name);
    /// Of a file that was added.
    const std::string& getLoadText(const std::string& name) const { return texts_.at(name); }
    /// Every file reads as empty afterwards.
    void clearAllText();

private:
    const Files& files_;
    std::map<std::string, std::string> texts_;
};

}  // namespace pellimo
