#include "banner_server.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace {

const char* const kReceived = "received";

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Error";
    }
}

QByteArray header(int status, const QByteArray& contentType, qsizetype length = -1,
                  const QByteArray& location = {})
{
    const QByteArray lengthLine =
        length < 0 ? QByteArray() : "Content-Length: " + QByteArray::number(length) + "\r\n";
    const QByteArray locationLine =
        location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n";
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
           + "\r\nContent-Type: " + contentType + "\r\n" + lengthLine + locationLine
           + "Connection: close\r\n\r\n";
}

void trickle(QTcpSocket* socket, QByteArray rest)
{
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    socket->write(rest.left(1));
    QTimer::singleShot(100, socket, [socket, rest] { trickle(socket, rest.mid(1)); });
}

// A fresh self-signed certificate and key from the openssl tool, valid for a day.
std::pair<QSslCertificate, QSslKey> makeIdentity()
{
    QTemporaryDir dir;
    const QString cert = dir.filePath(QStringLiteral("cert.pem"));
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    openssl.waitForFinished(60'000);
    QFile certFile(cert);
    QFile keyFile(key);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return {QSslCertificate(), QSslKey()};
    return {QSslCertificate(&certFile), QSslKey(&keyFile, QSsl::Rsa)};
}

}  // namespace

BannerServer::BannerServer(Transport transport)
    : m_transport(transport)
{
    if (m_transport == Transport::Https)
        std::tie(m_certificate, m_key) = makeIdentity();
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        }
    });
    listen(QHostAddress::LocalHost);
}

QString BannerServer::baseUrl() const
{
    const QString scheme =
        m_transport == Transport::Https ? QStringLiteral("https") : QStringLiteral("http");
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(serverPort());
}

void BannerServer::incomingConnection(qintptr socketDescriptor)
{
    if (m_transport == Transport::Http) {
        QTcpServer::incomingConnection(socketDescriptor);
        return;
    }
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    addPendingConnection(socket);
    socket->startServerEncryption();
}

void BannerServer::answer(QTcpSocket* socket)
{
    const QByteArray received = socket->property(kReceived).toByteArray() + socket->readAll();
    socket->setProperty(kReceived, received);
    if (!received.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);

    const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    requests << path;

    // This request may be the one that held pages wait for.
    const QString asked = path.section(u'?', 0, 0);
    for (qsizetype i = m_held.size() - 1; i >= 0; --i) {
        if (m_holds.value(m_held[i].path) != asked)
            continue;
        const HeldAnswer held = m_held.takeAt(i);
        if (held.socket)
            respond(held.socket, held.path);
    }
    const auto hold = m_holds.constFind(path);
    if (hold != m_holds.constEnd() && !wasAskedFor(*hold)) {
        m_held.append({socket, path});
        return;
    }
    respond(socket, path);
}

bool BannerServer::wasAskedFor(const QString& path) const
{
    return std::any_of(requests.cbegin(), requests.cend(),
                       [&](const QString& asked) { return asked.section(u'?', 0, 0) == path; });
}

void BannerServer::respond(QTcpSocket* socket, const QString& path)
{
    if (const auto target = m_redirects.constFind(path); target != m_redirects.constEnd()) {
        socket->write(header(302, "text/plain", 0, *target));
        socket->disconnectFromHost();
        return;
    }
    const auto found = m_pages.constFind(path);
    const Page page = found != m_pages.constEnd()
                          ? *found
                          : Page{404, "<html><body><h1>Not Found</h1></body></html>", "text/html"};
    switch (page.delivery) {
    case Delivery::AtOnce:
        socket->write(header(page.status, page.contentType, page.body.size()) + page.body);
        socket->disconnectFromHost();
        break;
    case Delivery::Trickle:
        socket->write(header(page.status, page.contentType, page.body.size()));
        trickle(socket, page.body);
        break;
    case Delivery::Unannounced:
        socket->write(header(page.status, page.contentType) + page.body);
        socket->disconnectFromHost();
        break;
    case Delivery::CutShort:
        socket->write(header(page.status, page.contentType, 2 * page.body.size()) + page.body);
        socket->disconnectFromHost();
        break;
    case Delivery::Silent:
        break;
    }
}
