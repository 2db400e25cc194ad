#pragma once

#include <optional>
#include <string>

namespace pellimo {

class Files;

/// What the app says about itself to the system, in `application.xml`. A file that is missing or garbled
/// gives the empty answers.
class AppDescriptor {
public:
    explicit AppDescriptor(const Files& files);
    explicit AppDescriptor(std::string text) : text_(std::move(text)) {}

    std::string versionNumber() const;
    /// The whole number at the end of the namespace: 33 for ".../33.1", else 0.
    int runtimeVersion() const;
    /// "production" or "development". An entry that is commented out does not count.
    std::optional<std::string> pushEnvironment() const;

private:
    std::string text_;
};

}  // namespace pellimo
