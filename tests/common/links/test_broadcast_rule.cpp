// Where the links broadcast from the address they are bound to: the one rule the Art-Net
// link, the phone server and the interface search share.

#include <gtest/gtest.h>

#include "links/NetInterfaces.h"

TEST(BroadcastRule, FromTheBoundAddress)
{
    CNetInterfaces::SetSource([] {
        return QList<SNetAddress>{
            {QStringLiteral("lo"), QString(), QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress()},
            {QStringLiteral("eth0"), QString(), QHostAddress(QStringLiteral("127.0.0.3")),
             QHostAddress(QStringLiteral("127.0.0.9"))},
            {QStringLiteral("tun0"), QString(), QHostAddress(QStringLiteral("127.0.0.5")), QHostAddress()},
        };
    });
    const QString fallback = QStringLiteral("127.0.0.11");
    struct SCase
    {
        const char* bound;
        QHostAddress expected;
    };
    const SCase cases[] = {
        {"127.0.0.1", QHostAddress(QStringLiteral("127.0.0.1"))},    // the loop-back to itself
        {"127.0.0.3", QHostAddress(QStringLiteral("127.0.0.9"))},    // the interface's own
        {"127.0.0.5", QHostAddress()},                               // an interface without one: none
        {"127.0.0.6", QHostAddress(QStringLiteral("127.0.0.11"))},   // on no interface: the fallback
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CNetInterfaces::BroadcastFor(QString::fromLatin1(c.bound), fallback), c.expected) << c.bound;
    CNetInterfaces::SetSource({});
}
