/*
 * Checks that DesktopShareSheet turns an image path into a percent-encoded file URL and hands it
 * once to the opener it was built with.
 */
#include "platform/services/DesktopShareSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

TEST(DesktopShareSheet, HandsTheFileToTheDesktopAsAnEncodedFileUrl) {
    std::vector<std::string> opened;
    DesktopShareSheet sheet([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    sheet.ShareImage("/tmp/cache/shared img.png", "Plinkrow", "Top Record");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file:///tmp/cache/shared%20img.png");
}

TEST(DesktopShareSheet, FileUrlEncodesEverythingButPlainPathBytes) {
    // The two UTF-8 bytes C3 and A9 are encoded one by one, while the slashes stay as path
    // separators.
    EXPECT_EQ(DesktopShareSheet::FileUrl("/a b/%#?\xC3\xA9.png"),
              "file:///a%20b/%25%23%3F%C3%A9.png");
    const std::string relative = DesktopShareSheet::FileUrl("x.png");
    EXPECT_EQ(relative.rfind("file:///", 0), 0u) << "made absolute: " << relative;
}

}  // namespace
}  // namespace services
