#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <variant>

class QNetworkAccessManager;

namespace vistrel {

struct FetchFailure {
    QString reason;
};

using BodyOrFailure = std::variant<QString, FetchFailure>;

// The window's internet transfer control: fetches a page's whole body as text and returns
// only when it has arrived or the fetch has failed. While it waits, network and timer events
// go on but user input is held back, so nothing the user does can re-enter the caller.
class TextFetcher final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{60'000};
    // A size page holds one number; anything longer is not one and is not read on.
    static constexpr qint64 kLargestBody = 64 * 1024;

    explicit TextFetcher(QObject* parent = nullptr,
                         std::chrono::milliseconds timeout = kDefaultTimeout);

    // The time-out bounds the whole fetch, not just a silence between two packets: a server
    // that trickles a byte a second is cut off all the same.
    BodyOrFailure fetch(const QUrl& url);

private:
    QNetworkAccessManager* m_network;
    std::chrono::milliseconds m_timeout;
};

}  // namespace vistrel
