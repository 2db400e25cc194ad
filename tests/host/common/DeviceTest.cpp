/*
 * Checks which strings pass as web addresses: http or https in either case, with a host and
 * without blanks or control characters.
 */
#include "host/common/Device.h"

#include <gtest/gtest.h>

namespace pellimo {
namespace {

TEST(Device, OnlyWebAddressesGoToTheBrowser) {
    for (const char* url : {"http://a.example/?b=1&c=$(d)", "HTTPS://a.example"}) {
        EXPECT_TRUE(isWebAddress(url)) << url;
    }
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:go('http://a')", "--help",
                            "/bin/sh", "httpx://a", " http://a", "http://a --flag", "http://a\nb"}) {
        EXPECT_FALSE(isWebAddress(url)) << url;
    }
    EXPECT_FALSE(isWebAddress(std::string_view("http://a\0b", 10)));
}

}  // namespace
}  // namespace pellimo
