// The pause around reading or writing a project: its order on entering and leaving, also
// when the work in between fails, and without a DMX thread.

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

#include "devices/DeviceHost.h"
#include "devices/DeviceManager.h"
#include "devices/DmxThread.h"
#include "devices/FileWorkPause.h"
#include "frame/OBOem.h"

namespace {

// Records each splash text with the output and busy state seen at that moment.
class CPauseHost : public IDeviceHost
{
public:
    CPauseHost(const CDmxThread* thread, const bool& busy) : m_thread(thread), m_busy(busy) {}
    void ShowSplashScreen(const QString& text) override
    {
        // A null thread is logged as paused=-1, which keeps a run without a DMX thread apart from
        // one whose thread exists but is not paused (paused=0).
        log << QStringLiteral("%1 paused=%2 busy=%3")
                   .arg(text)
                   .arg(m_thread ? int(m_thread->IsPaused()) : -1)
                   .arg(int(m_busy));
    }
    QStringList log;

private:
    const CDmxThread* m_thread;
    // Held by reference: the log has to show the flag as it stands when the splash text arrives,
    // not as it stood when the host was built. The flag must therefore outlive the host.
    const bool& m_busy;
};

class FileWorkPauseTest : public ::testing::Test
{
protected:
    void SetUp() override { thread.EnableDmx(); }

    CDeviceManager devices;
    CDmxThread thread{SOFT_DRAVIK, 2};
    bool busy = false;
};

TEST_F(FileWorkPauseTest, OutputOffBusyThenSplashAndBackInReverse)
{
    CPauseHost host(&thread, busy);
    {
        // The inner block limits the pause's lifetime, so the checks after it see what its
        // destructor gave back.
        CFileWorkPause pause(&thread, devices, host, busy, QStringLiteral("Opening"));
        EXPECT_TRUE(busy);
        EXPECT_TRUE(thread.IsPaused());
        EXPECT_FALSE(thread.IsOutputEnabled());
    }
    // One entry with both values at 1 proves the order on entering: output was paused and the flag
    // set before the splash text came.
    EXPECT_EQ(host.log, QStringList{"Opening paused=1 busy=1"});
    EXPECT_FALSE(busy);
    EXPECT_FALSE(thread.IsPaused());
    EXPECT_TRUE(thread.IsOutputEnabled());
}

TEST_F(FileWorkPauseTest, FailedWorkStillGivesOutputBack)
{
    CPauseHost host(&thread, busy);
    try {
        // The pause has to live inside the try block, because unwinding destroys it before the
        // handler runs and the checks below depend on that.
        CFileWorkPause pause(&thread, devices, host, busy, QStringLiteral("Saving"));
        throw std::runtime_error("write failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(busy);
    EXPECT_FALSE(thread.IsPaused());
    EXPECT_TRUE(thread.IsOutputEnabled());
}

TEST_F(FileWorkPauseTest, WithoutThreadOnlyTheBusyFlagAndSplash)
{
    CPauseHost host(nullptr, busy);
    {
        CFileWorkPause pause(nullptr, devices, host, busy, QStringLiteral("Importing"));
        EXPECT_TRUE(busy);
    }
    EXPECT_EQ(host.log, QStringList{"Importing paused=-1 busy=1"});
    EXPECT_FALSE(busy);
}

} // namespace
