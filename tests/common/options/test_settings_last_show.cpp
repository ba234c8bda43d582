// What both programs' settings files do alike at a write, over a table of the two: the
// last show is the main window's project when there is one.

#include <gtest/gtest.h>

#include "frame/MainWndHost.h"
#include "support/windows/DravikIniKit.h"
#include "support/windows/OrbenaIniKit.h"
#include "support/windows/ProgramSideName.h"

namespace {

struct DravikSettings
{
    using Kit = DravikIniTest;
    using File = CDravikIniFile;
    static constexpr const char* name = "Dravik";
    static constexpr const char* extension = ".xk3";
};

struct OrbenaSettings
{
    using Kit = OrbenaIniTest;
    using File = orbena::COrbenaIniFile;
    static constexpr const char* name = "Orbena";
    static constexpr const char* extension = ".xk2";
};

class CFakeMainWnd : public IMainWndHost
{
public:
    bool GetCurrentFile(QString& file) const override
    {
        file = m_file;
        return true;
    }
    QString m_file;
};

template <class Side>
class SettingsWriteTest : public Side::Kit
{
};

using Programs = ::testing::Types<DravikSettings, OrbenaSettings>;
TYPED_TEST_SUITE(SettingsWriteTest, Programs, ProgramSideName);

} // namespace

TYPED_TEST(SettingsWriteTest, TheMainWindowsProjectBecomesTheLastShow)
{
    const QString oldShow = QStringLiteral("/shows/old") + TypeParam::extension;
    const QString newShow = QStringLiteral("/shows/new") + TypeParam::extension;
    typename TypeParam::File ini;
    this->Aim(ini);
    ini.m_strLastShow = oldShow;
    ini.Write();    // no main window: the last show stays
    EXPECT_EQ(ini.m_strLastShow, oldShow);

    CFakeMainWnd wnd;
    wnd.m_file = newShow;
    pMainWndHost = &wnd;
    ini.Write();
    pMainWndHost = nullptr;
    EXPECT_EQ(ini.m_strLastShow, newShow);
    typename TypeParam::File back;
    this->Aim(back);
    back.Read();
    EXPECT_EQ(back.m_strLastShow, newShow);
}
