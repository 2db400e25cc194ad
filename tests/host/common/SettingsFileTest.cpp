/*
 * Lays a YAML file of settings over the defaults and checks the merged values and the messages for
 * mistakes. The helper overridden does this with a file in a temporary folder, and its exceptions
 * pass through to the caller.
 */
#include "host/common/SettingsFile.h"

#include <gmock/gmock.h>

#include <fstream>

#include "host/headless/TemporaryFolder.h"

namespace pellimo {
namespace {

Settings overridden(const std::string& yaml) {
    const TemporaryFolder folder;
    // The stream is a temporary, so the file is written out and closed before the next statement
    // reads it.
    std::ofstream(folder.path() / "mine.yaml") << yaml;
    Settings settings = defaultSettings();
    overrideSettings(settings, folder.path() / "mine.yaml");
    return settings;
}

TEST(SettingsFile, OverridesSingleKeysAndLeavesOnlyEmptyHostsToTheStandIn) {
    // A key without a value sets an empty host, which fillEmptyHosts then replaces. The domain has
    // a value and keeps it, and app_id is not mentioned and keeps its default.
    Settings settings = overridden("domain: games.example:8080\nweb_domain:\n");
    fillEmptyHosts(settings, "127.0.0.1:5");
    EXPECT_EQ(settings.text("domain"), "games.example:8080");
    EXPECT_EQ(settings.text("web_domain"), "127.0.0.1:5");
    EXPECT_EQ(settings.text("app_id"), defaultSettings().text("app_id"));
    EXPECT_FALSE(hasEmptyHost(settings));
}

TEST(SettingsFile, AMistakeIsNamedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# mine\ndomian: a\n", "mine.yaml:2: no setting is called domian"},
        {"domain: http://a/\n", "mine.yaml:1: domain must be host or host:port"},
        {"app_id: 12a\n", "mine.yaml:1: app_id must be a whole number"},
        {"domain: [a, b]\n", "mine.yaml:1: domain must be a single value"},
        {"just words\n", "mine.yaml:1: expected"},
        {"domain: a\napp_id: 1: 2\n", "mine.yaml:2: "},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { overridden(each.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace pellimo
