/*
 * Serves scripted HTTP replies to code under test through Qt's event loop, without threads of its
 * own. Each connection gathers bytes until a header is complete, then its first line is stored in
 * `requests` and handed to `answer`, which usually ends in Reply(). The test must set `answer`
 * before the first request, because calling an empty std::function throws.
 */
#ifndef LOOPBACKHTTP_H
#define LOOPBACKHTTP_H

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <vector>

// An HTTP server on 127.0.0.1 that answers each request with the reply the test scripts.
class CLoopbackHttp : public QObject
{
public:
    // The socket to answer on and the request's first line.
    using Answer = std::function<void(QTcpSocket* socket, const QByteArray& requestLine)>;

    CLoopbackHttp()
    {
        // Port 0 lets the system pick a free port, which Base() then reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    // TCP may deliver a header in pieces, so nothing is answered before its blank
                    // line arrives.
                    if (!buffer->contains("\r\n\r\n"))
                        return;
                    requests.push_back(buffer->left(buffer->indexOf("\r\n")));
                    buffer->clear();
                    answer(socket, requests.back());
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/update/").arg(m_server.serverPort()); }

    static void Reply(QTcpSocket* s, const QByteArray& status, const QByteArray& body,
                      const QByteArray& extra = QByteArray())
    {
        // Each line in `extra` must carry its own CRLF, as the blank line is added after it.
        s->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                 + "\r\nConnection: close\r\n" + extra + "\r\n" + body);
        // Qt sends the pending bytes before it closes.
        s->disconnectFromHost();
    }

    Answer answer;
    std::vector<QByteArray> requests;

private:
    QTcpServer m_server;
};

#endif
