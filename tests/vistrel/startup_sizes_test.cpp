#include "support/printers.h"
#include "vistrel/startup_sizes.h"

#include <gtest/gtest.h>

namespace {

using vistrel::SizeFailure;
using vistrel::StartupSizes;

struct SizeCase {
    const char* height;
    const char* width;
    float outerWidthTwips;
    float outerHeightTwips;
    float browserHeight;
    int browserWidth;
};

TEST(StartupSizes, WindowAndBrowserFollowTheTwoPages)
{
    const SizeCase cases[] = {
        {"60", "468", 6840, 1020, 60, 468},
        {"60", "468.5", 6840, 1020, 60, 468},  // a half goes to the even neighbour
        {"60", "469.5", 6870, 1020, 60, 470},
        {"60", "467.5", 6840, 1020, 60, 468},
        {"60.5", "468", 6840, 1028.5f, 60.5f, 468},  // the height is used as it reads
        {"60\n", " 468\r\n", 6840, 1020, 60, 468},  // a line end after the number
        {"60", "2184", 32580, 1020, 60, 2184},  // the widest that fits
        {"60", "-2172", -32760, 1020, 60, -2172},  // sized here, refused by the window later
        {"6e1", "+468", 6840, 1020, 60, 468},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::string(c.height) + " x " + c.width);
        const auto result =
            vistrel::sizesFrom(QString::fromLatin1(c.height), QString::fromLatin1(c.width));
        ASSERT_TRUE(std::holds_alternative<StartupSizes>(result));
        const auto& sizes = std::get<StartupSizes>(result);
        EXPECT_EQ(sizes.outerWidthTwips, c.outerWidthTwips);
        EXPECT_EQ(sizes.outerHeightTwips, c.outerHeightTwips);
        EXPECT_EQ(sizes.browserHeightPixels, c.browserHeight);
        EXPECT_EQ(sizes.browserWidthPixels, c.browserWidth);
    }
}

TEST(StartupSizes, BodiesThatAreNoUsableSizeFail)
{
    const QString errorPage = QStringLiteral("<!DOCTYPE html><html><head><title>404 Not "
                                             "Found</title></head><body>Not Found</body></html>");
    const struct {
        QString height;
        QString width;
        SizeFailure failure;
    } cases[] = {
        {QStringLiteral("60"), QStringLiteral("2185"), SizeFailure::OuterWidthOverflow},  // 15 × W
        {QStringLiteral("60"), QStringLiteral("-2173"), SizeFailure::OuterWidthOverflow},  // − 180
        {QStringLiteral("60"), QStringLiteral("32767.5"), SizeFailure::WidthBeyond16Bits},
        {QStringLiteral("60"), QStringLiteral("1e9"), SizeFailure::WidthBeyond16Bits},
        {QStringLiteral("60"), QString(), SizeFailure::WidthNotANumber},
        {QStringLiteral("60"), QStringLiteral("abc"), SizeFailure::WidthNotANumber},
        {QStringLiteral("60"), errorPage, SizeFailure::WidthNotANumber},
        {QStringLiteral("60"), QStringLiteral("4 68"), SizeFailure::WidthNotANumber},
        {QStringLiteral("60"), QStringLiteral("inf"), SizeFailure::WidthNotANumber},
        {QStringLiteral("60"), QStringLiteral("0x1D4"), SizeFailure::WidthNotANumber},
        {QString(), QStringLiteral("468"), SizeFailure::HeightNotANumber},
        {errorPage, QStringLiteral("468"), SizeFailure::HeightNotANumber},
        {QStringLiteral("1e300"), QStringLiteral("468"), SizeFailure::HeightOverflow},
        {QStringLiteral("1e38"), QStringLiteral("468"), SizeFailure::HeightOverflow},  // 17 × H
        // The width is worked out first, so its failure is the one reported.
        {QStringLiteral("abc"), QStringLiteral("abc"), SizeFailure::WidthNotANumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height.toStdString() + " x " + c.width.toStdString());
        const auto result = vistrel::sizesFrom(c.height, c.width);
        ASSERT_TRUE(std::holds_alternative<SizeFailure>(result));
        EXPECT_EQ(std::get<SizeFailure>(result), c.failure);
    }
}

TEST(StartupSizes, ReportQuotesOnlyTheStartOfALongBody)
{
    const QString page = QStringLiteral("<html>") + QString(500, u'x') + QStringLiteral("</html>");
    const QString report =
        vistrel::describe(SizeFailure::HeightNotANumber, page, QStringLiteral("468"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("the height page holds no number: \"<html>xxx")));
    EXPECT_LT(report.size(), 100);
}

}  // namespace
