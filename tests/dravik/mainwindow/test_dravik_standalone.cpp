#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "devices/SaModel.h"
#include "standalone/StandAloneDlg.h"
#include "standalone/StandAloneWnd.h"
#include "support/windows/DravikKit.h"

namespace {

using DravikStandAloneTest = DravikWindowTest;

} // namespace

// The command opens the window and closes it again; closing switches stand-alone mode off.
TEST_F(DravikStandAloneTest, CommandOpensAndClosesTheWindow)
{
    Dravik& w = Started();
    w.actStandAlone->trigger();
    auto* dlg = dynamic_cast<CStandAloneDlg*>(w.pStandAloneDlg);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(w.actStandAlone->isChecked());
    EXPECT_TRUE(w.show.mainWndFlags.standAloneWnd);
    EXPECT_EQ(pSaShow, static_cast<ISaShow*>(&w.show));

    // Switched on by hand (no interface here enables the button), then closed by the command.
    g_bSaMode = true;
    w.actStandAlone->trigger();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(g_bSaMode);
    EXPECT_FALSE(w.actStandAlone->isChecked());
    EXPECT_FALSE(w.show.mainWndFlags.standAloneWnd);

    // The same window opens again, read again.
    w.actStandAlone->trigger();
    EXPECT_EQ(w.pStandAloneDlg, dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->Wnd()->ModeButton()->text(), "Stand alone mode : OFF");
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(w.actStandAlone->isChecked());
    EXPECT_FALSE(w.show.mainWndFlags.standAloneWnd);
}
