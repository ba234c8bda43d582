// The machine's network interfaces as the address listing groups them.

#include <gtest/gtest.h>

#include <QHostAddress>

#include "links/NetAddresses.h"
#include "links/NetInterfaces.h"

// An interface is one entry however many addresses it has, so the four addresses below make three
// interfaces in the order of their first entry. The loop-back interface counts as one of them, yet
// its address is missing from the listed text.
TEST(NetAddresses, TheMachinesAddressesAreGroupedByInterface)
{
    const auto at = [](const char* name, const char* ip) {
        return SNetAddress{QString::fromLatin1(name), QString(), QHostAddress(QString::fromLatin1(ip)), QHostAddress()};
    };
    CNetInterfaces::SetSource([&] {
        return QList<SNetAddress>{at("lo", "127.0.0.1"), at("eth0", "192.168.1.20"), at("eth0", "10.0.0.7"),
                                  at("wlan0", "172.16.4.1")};
    });
    const QList<SNetInterface> interfaces = SystemNetInterfaces();
    // The source outlives a single test and its lambda refers to the local `at`, so it is reset
    // before the first ASSERT, which would return from the test early.
    CNetInterfaces::SetSource({});
    ASSERT_EQ(interfaces.size(), 3);
    EXPECT_EQ(interfaces[1].name, QStringLiteral("eth0"));
    EXPECT_EQ(interfaces[1].addresses, (QStringList{"192.168.1.20", "10.0.0.7"}));
    EXPECT_EQ(GetIpAdresses(interfaces), QStringLiteral("eth0 : 192.168.1.20 / eth0 : 10.0.0.7 / wlan0 : 172.16.4.1"));
}

// Whole IPv4 addresses starting 192, 172, 10 or 2 are listed; loopback, link-local, IPv6,
// other first numbers and malformed texts are left out.
TEST(NetAddresses, OnlyIpv4AddressesOfTheListedNetworksShow)
{
    const struct {
        QList<SNetInterface> interfaces;
        const char* listed;
    } cases[] = {
        {{{"eth0", {"192.168.1.20", "fe80::1"}}, {"lo", {"127.0.0.1", "::1"}}, {"wlan0", {"169.254.3.4", "10.0.0.7"}}},
         "eth0 : 192.168.1.20 / wlan0 : 10.0.0.7"},
        {{{"vpn", {"172.16.4.1", "2.5.6.7", "11.0.0.1", "10.0.0", "110.0.0.1"}}}, "vpn : 172.16.4.1 / vpn : 2.5.6.7"},
        {{{"lo", {"127.0.0.1"}}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetIpAdresses(c.interfaces), c.listed) << c.listed;
}
