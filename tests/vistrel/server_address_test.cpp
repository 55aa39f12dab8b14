#include "support/printers.h"
#include "vistrel/server_address.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddress, FixedPathsGoBelowTheBase)
{
    const struct {
        const char* base;
        const char* page;
    } cases[] = {
        {"http://banners.example", "http://banners.example/banners/height.htm"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/banners/height.htm"},
        {"https://example.org/vistrel//", "https://example.org/vistrel/banners/height.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const std::optional<QUrl> base = vistrel::serverBaseFrom(QString::fromLatin1(c.base));
        ASSERT_TRUE(base.has_value());
        EXPECT_EQ(vistrel::pageOn(*base, vistrel::kHeightPath).toString(),
                  QString::fromLatin1(c.page));
    }
}

TEST(ServerAddress, OnlyHttpAndHttpsWithAHostAreServers)
{
    for (const char* text : {"", "banners.example", "ftp://banners.example", "file:///tmp/banners",
                             "http://", "http://host/?q=1", "http://host/#top"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(vistrel::serverBaseFrom(QString::fromLatin1(text)).has_value());
    }
}

}  // namespace
