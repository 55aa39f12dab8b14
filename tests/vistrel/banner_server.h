#pragma once

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>

// A small HTTP server on 127.0.0.1 for the tests, answering from a table of paths. It runs on
// the event loop of the test's thread, which also keeps it serving while the code under test
// waits in a nested loop.
class BannerServer final : public QTcpServer {
public:
    enum class Delivery {
        AtOnce,
        Trickle,  // the headers, then one byte of the body every 100 ms
        Silent,  // takes the connection and never answers
        Unannounced,  // no Content-Length: the end of the connection ends the body
        CutShort,  // announces twice the body's length, sends the body and hangs up
    };

    struct Page {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        Delivery delivery = Delivery::AtOnce;
    };

    enum class Transport { Http, Https };

    explicit BannerServer(Transport transport = Transport::Http);

    void serve(const QString& path, Page page) { m_pages.insert(path, std::move(page)); }
    void serve(const QString& path, const QByteArray& body) { serve(path, Page{200, body}); }
    // Answers `path` with 302 Found and a Location header naming `target`.
    void redirect(const QString& path, const QByteArray& target)
    {
        m_redirects.insert(path, target);
    }
    // Holds back the answer for `path` until `trigger` has been asked for, whatever its query.
    void holdUntil(const QString& path, const QString& trigger) { m_holds.insert(path, trigger); }
    QString baseUrl() const;

    // Over https, a certificate for 127.0.0.1 made for this server alone.
    QSslCertificate certificate() const { return m_certificate; }

    // Paths in the order they were asked for.
    QStringList requests;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct HeldAnswer {
        QPointer<QTcpSocket> socket;
        QString path;
    };

    void answer(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QString& path);
    bool wasAskedFor(const QString& path) const;

    QHash<QString, Page> m_pages;
    QHash<QString, QByteArray> m_redirects;
    QHash<QString, QString> m_holds;
    QList<HeldAnswer> m_held;
    Transport m_transport;
    QSslCertificate m_certificate;
    QSslKey m_key;
};
