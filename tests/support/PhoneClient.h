#ifndef PHONECLIENT_H
#define PHONECLIENT_H

#include <QByteArray>
#include <QHostAddress>
#include <QUdpSocket>

#include <nlohmann/json.hpp>

#include "support/Datagrams.h"

#include <string>
#include <vector>

// A phone of the phone/tablet protocol on 127.0.0.n, bound to the client port as the apps
// are. Loopback delivery is immediate: what the server sent is there to take at once.
class CPhoneClient
{
public:
    using Json = nlohmann::ordered_json;

    CPhoneClient(int n, quint16 clientPort) : m_address(QStringLiteral("127.0.0.%1").arg(n))
    {
        m_bound = m_socket.bind(m_address, clientPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    }
    bool IsBound() const { return m_bound; }
    QString Address() const { return m_address.toString(); }

    void Send(const QByteArray& data, quint16 serverPort)
    {
        m_socket.writeDatagram(data, QHostAddress(QStringLiteral("127.0.0.1")), serverPort);
    }
    void Send(const std::string& text, quint16 serverPort) { Send(QByteArray::fromStdString(text), serverPort); }
    void Send(const char* text, quint16 serverPort) { Send(QByteArray(text), serverPort); }

    // Every datagram received so far.
    std::vector<QByteArray> TakeAll() { return TakeDatagrams(m_socket); }

    // The messages received so far as JSON: pieces ending in "!#(" are joined into the
    // message they carry; anything that is not JSON reads as a discarded value.
    std::vector<Json> TakeMessages()
    {
        std::vector<Json> out;
        QByteArray pieces;
        for (const QByteArray& datagram : TakeAll()) {
            if (datagram.endsWith("!#(")) {
                pieces += datagram.left(datagram.size() - 3);
                const Json whole = Json::parse(pieces.toStdString(), nullptr, false);
                if (!whole.is_discarded()) {
                    out.push_back(whole);
                    pieces.clear();
                }
                continue;
            }
            out.push_back(Json::parse(datagram.toStdString(), nullptr, false));
        }
        return out;
    }

private:
    QHostAddress m_address;
    QUdpSocket m_socket;
    bool m_bound = false;
};

#endif
