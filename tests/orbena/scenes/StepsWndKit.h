#ifndef STEPSWNDKIT_H
#define STEPSWNDKIT_H

// The steps window of area A (or of the programs) offscreen on a real Orbena show, with a
// recording main-window host and Orbena's skin 1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "engine/Scene.h"
#include "engine/Step.h"
#include "scenes/OffsetStepsDlg.h"
#include "scenes/StepsHost.h"
#include "scenes/StepsTableWnd.h"
#include "scenes/StepsWnd.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/SkinKit.h"

namespace orbena {

class CRecordingStepsHost : public IStepsHost
{
public:
    COffsetStepsDlg*& OffsetStepsDlg() override { return offset; }
    void UpdateSceneLen(int area) override { lengths << area; }
    void UpdateActivChannels() override { ++activChanges; }

    COffsetStepsDlg* offset = nullptr;
    QList<int> lengths;
    int activChanges = 0;
};

class StepsWndTest : public ::testing::Test
{
protected:
    StepsWndTest()
    {
        UseTestSkin(1);
        pStepsHost = &host;
        show.CreateArea();
    }
    ~StepsWndTest() override
    {
        wnd.reset();
        EXPECT_EQ(host.offset, nullptr);
        pStepsHost = nullptr;
    }
    // A scene of area A (a program with `program`) with steps of the given (fade, hold),
    // current in the show, and the window showing it.
    CScene* Make(const QList<QPair<int, int>>& times, bool program = false)
    {
        scene = program ? show.AddProgram(0, QStringLiteral("P")) : show.AddScene(0, 0, QStringLiteral("S"));
        for (const auto& t : times)
            AddTestStep(scene, t.first, t.second);
        show.curScene = scene;
        wnd = std::make_unique<CStepsWnd>(show, program ? -1 : 0, nullptr);
        wnd->resize(800, 300);
        wnd->show();
        wnd->UpdateScene(0);
        QApplication::processEvents();
        return scene;
    }
    QString Cell(int row, int column) const
    {
        QTableWidgetItem* item = wnd->Table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // Selects the rows as a user does with Ctrl-clicks, in this order.
    void SelectRows(const QList<int>& rows)
    {
        CStepsTableWnd* table = wnd->Table();
        for (int i = 0; i < rows.size(); ++i) {
            const QRect r = table->visualRect(table->model()->index(rows[i], 0));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier, r.center());
        }
    }
    QList<int> Order(const QList<CStep*>& steps) const
    {
        QList<int> order;
        for (CStep* s : steps)
            order << original.indexOf(s);
        return order;
    }

    COrbenaTestShow testShow;
    CShow& show = testShow.show;
    CRecordingStepsHost host;
    std::unique_ptr<CStepsWnd> wnd;
    CScene* scene = nullptr;
    QList<CStep*> original;
};

} // namespace orbena

#endif
