#include "banner_server.h"
#include "support/printers.h"
#include "vistrel/text_fetcher.h"

#include <gtest/gtest.h>

#include <QSslConfiguration>

namespace {

using namespace std::chrono_literals;
using vistrel::FetchFailure;
using vistrel::TextFetcher;

QUrl pageUrl(const BannerServer& server, const char* path)
{
    return QUrl(server.baseUrl() + QLatin1StringView(path));
}

QString failureOf(const vistrel::BodyOrFailure& result)
{
    const auto* failure = std::get_if<FetchFailure>(&result);
    return failure ? failure->reason : QString();
}

TEST(TextFetcher, ReturnsTheWholeBodyAsText)
{
    BannerServer server;
    server.serve(QStringLiteral("/banners/height.htm"), QByteArray("60\n"));
    server.serve(QStringLiteral("/trickled"),
                 {200, "468.5", "text/plain", BannerServer::Delivery::Trickle});
    TextFetcher fetcher;

    const auto height = fetcher.fetch(pageUrl(server, "/banners/height.htm"));
    ASSERT_TRUE(std::holds_alternative<QString>(height)) << failureOf(height).toStdString();
    EXPECT_EQ(std::get<QString>(height), QStringLiteral("60\n"));

    const auto trickled = fetcher.fetch(pageUrl(server, "/trickled"));
    ASSERT_TRUE(std::holds_alternative<QString>(trickled)) << failureOf(trickled).toStdString();
    EXPECT_EQ(std::get<QString>(trickled), QStringLiteral("468.5"));
}

TEST(TextFetcher, FailsWithAReasonWhenNoBodyComes)
{
    BannerServer server;
    TextFetcher fetcher;
    EXPECT_EQ(failureOf(fetcher.fetch(pageUrl(server, "/banners/width.htm"))),
              QStringLiteral("the server answered 404 Not Found"));

    BannerServer closed;
    const QUrl nowhere = pageUrl(closed, "/banners/width.htm");
    closed.close();
    EXPECT_FALSE(failureOf(fetcher.fetch(nowhere)).isEmpty());
}

TEST(TextFetcher, NamesAnAnswerThatNeverCameWhole)
{
    BannerServer server;
    server.redirect(QStringLiteral("/loop"), "/loop");
    server.serve(QStringLiteral("/short"),
                 {200, "468", "text/plain", BannerServer::Delivery::CutShort});
    TextFetcher fetcher;

    // The last answer's status line says nothing about why no body came.
    EXPECT_EQ(failureOf(fetcher.fetch(pageUrl(server, "/loop"))),
              QStringLiteral("too many redirects"));
    EXPECT_EQ(failureOf(fetcher.fetch(pageUrl(server, "/short"))),
              QStringLiteral("the answer broke off after 3 of 6 bytes"));
}

TEST(TextFetcher, TimeOutBoundsTheWholeFetch)
{
    // A byte every 100 ms never leaves the line silent, yet 40 bytes take four seconds.
    BannerServer server;
    server.serve(QStringLiteral("/trickled"),
                 {200, QByteArray(40, '1'), "text/plain", BannerServer::Delivery::Trickle});
    server.serve(QStringLiteral("/silent"),
                 {200, "60", "text/plain", BannerServer::Delivery::Silent});
    TextFetcher fetcher(nullptr, 1s);

    EXPECT_EQ(failureOf(fetcher.fetch(pageUrl(server, "/trickled"))),
              QStringLiteral("no complete answer within 1 seconds"));
    EXPECT_EQ(failureOf(fetcher.fetch(pageUrl(server, "/silent"))),
              QStringLiteral("no complete answer within 1 seconds"));
}

TEST(TextFetcher, RefusesABodyBeyondTheLimit)
{
    BannerServer server;
    server.serve(QStringLiteral("/limit"), QByteArray(TextFetcher::kLargestBody, '7'));
    server.serve(QStringLiteral("/over"), QByteArray(TextFetcher::kLargestBody + 1, '7'));
    server.serve(QStringLiteral("/endless"), {200, QByteArray(4 * TextFetcher::kLargestBody, '7'),
                                              "text/plain", BannerServer::Delivery::Unannounced});
    TextFetcher fetcher;

    const auto atLimit = fetcher.fetch(pageUrl(server, "/limit"));
    ASSERT_TRUE(std::holds_alternative<QString>(atLimit));
    EXPECT_EQ(std::get<QString>(atLimit).size(), TextFetcher::kLargestBody);
    EXPECT_EQ(failureOf(fetcher.fetch(pageUrl(server, "/over"))),
              QStringLiteral("the body of 65537 bytes is larger than 65536 bytes"));
    EXPECT_EQ(failureOf(fetcher.fetch(pageUrl(server, "/endless"))),
              QStringLiteral("the body is larger than 65536 bytes"));
}

TEST(TextFetcher, FetchesOverHttpsFromATrustedServerOnly)
{
    BannerServer server(BannerServer::Transport::Https);
    ASSERT_FALSE(server.certificate().isNull());
    server.serve(QStringLiteral("/banners/height.htm"), QByteArray("60"));
    const QUrl page = pageUrl(server, "/banners/height.htm");

    EXPECT_TRUE(
        failureOf(TextFetcher().fetch(page)).startsWith(QStringLiteral("SSL handshake failed")));

    // Trusted as a deployment's own certificate authority would be.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto body = TextFetcher().fetch(page);
    QSslConfiguration::setDefaultConfiguration(original);
    ASSERT_TRUE(std::holds_alternative<QString>(body)) << failureOf(body).toStdString();
    EXPECT_EQ(std::get<QString>(body), QStringLiteral("60"));
}

}  // namespace
