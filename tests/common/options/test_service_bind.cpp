// The bind-or-ask procedure of the network services with a recording bind and chooser.

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <QWidget>

#include "frame/IniFile.h"
#include "options/ServiceBind.h"
#include "support/windows/SkinKit.h"
#include "widgets/ErrorIndicators.h"

namespace {

// Runs ConnectService with a bind that succeeds only for addresses in accepted and a chooser that
// returns answer, where an empty answer means cancel. Each attempt is recorded in binds, so a test
// sees which addresses were tried and in what order. ConnectService changes address, reconnect and
// the indicators directly, and the tests read the outcome from them. The last test covers
// SelectNetworkInterface, which hides the splash while it asks.
class ServiceBindTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        indicators.Init(nullptr, {});
    }
    void TearDown() override
    {
        // Init was given a null parent, so the fixture deletes the actions itself.
        for (QAction* action : indicators.actions)
            delete action;
    }

    EServiceBind Connect(bool bound = false)
    {
        const auto bind = [this](const QString& address) {
            binds << address;
            return accepted.contains(address);
        };
        const auto choose = [this] {
            ++asked;
            return answer;
        };
        // The 3 is the indicator that belongs to this service; address and reconnect come back
        // changed.
        return ConnectService(bind, bound, address, reconnect, 3, choose, indicators);
    }

    CIniFile ini{"ServiceBindTest"};
    // Needs the skin while the fixture is still being constructed, hence the UseTestSkin call
    // here, ahead of the one in SetUp.
    CErrorIndicators indicators{ini, *UseTestSkin()};
    QString address = QStringLiteral("127.0.0.1");
    bool reconnect = true;
    QStringList accepted{QStringLiteral("127.0.0.1")};
    QStringList binds;
    QString answer;
    int asked = 0;
};

TEST_F(ServiceBindTest, StoredAddressBinds)
{
    // Raised beforehand, so that the check below shows a successful bind clearing it.
    indicators.Set(3, true);
    EXPECT_EQ(Connect(), EServiceBind::Bound);
    EXPECT_EQ(binds, QStringList{"127.0.0.1"});
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(reconnect);
    EXPECT_FALSE(indicators.raised[3]);

    // Bound and not asked to bind again: nothing is bound.
    binds.clear();
    EXPECT_EQ(Connect(true), EServiceBind::Bound);
    EXPECT_TRUE(binds.isEmpty());
    // Asked to bind again: it binds although bound.
    reconnect = true;
    EXPECT_EQ(Connect(true), EServiceBind::Bound);
    EXPECT_EQ(binds, QStringList{"127.0.0.1"});
}

TEST_F(ServiceBindTest, FailureAsksAndCancelLeavesItOff)
{
    address = QStringLiteral("127.0.0.9");
    // Cancelling is not an error: no indicator is raised, the stored address stays, and reconnect
    // remains set so that a later call tries again.
    EXPECT_EQ(Connect(), EServiceBind::Cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(address, "127.0.0.9");
    EXPECT_FALSE(indicators.raised[3]);
    EXPECT_TRUE(reconnect);
}

TEST_F(ServiceBindTest, AnswerIsStoredAndBound)
{
    address = QStringLiteral("127.0.0.9");
    answer = QStringLiteral("127.0.0.1");
    EXPECT_EQ(Connect(), EServiceBind::Bound);
    // The stored address is tried first, and the chooser's answer only after that has failed.
    EXPECT_EQ(binds, (QStringList{"127.0.0.9", "127.0.0.1"}));
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_FALSE(reconnect);
    EXPECT_FALSE(indicators.raised[3]);
}

TEST_F(ServiceBindTest, SecondFailureRaisesTheGivenIndicator)
{
    address = QStringLiteral("127.0.0.9");
    // Also missing from accepted, so the second bind fails too. The answer is kept as the address
    // all the same.
    answer = QStringLiteral("127.0.0.8");
    EXPECT_EQ(Connect(), EServiceBind::Failed);
    EXPECT_EQ(address, "127.0.0.8");
    EXPECT_TRUE(indicators.raised[3]);
    // Raising the indicator marks the error in the settings object as well, under the same index.
    EXPECT_TRUE(ini.bErrors[3]);
    for (int other : {0, 1, 2, 4})
        EXPECT_FALSE(indicators.raised[other]) << other;
    // Not bound: the next start binds again.
    EXPECT_TRUE(reconnect);
}

TEST_F(ServiceBindTest, ChooserGetsTheParentWithTheSplashHidden)
{
    QWidget splash;
    splash.show();
    bool hiddenWhileAsked = false;
    QWidget parent;
    QWidget* given = nullptr;
    const QString chosen = SelectNetworkInterface(&parent, &splash, [&](QWidget* p) {
        given = p;
        // Has to be read inside the callback, as the splash is visible again once the call
        // returns.
        hiddenWhileAsked = !splash.isVisible();
        return QStringLiteral("127.0.0.1");
    });
    EXPECT_EQ(chosen, "127.0.0.1");
    EXPECT_EQ(given, &parent);
    EXPECT_TRUE(hiddenWhileAsked);
    EXPECT_TRUE(splash.isVisible());
}

} // namespace
