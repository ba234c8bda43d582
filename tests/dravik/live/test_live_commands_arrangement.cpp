// The arrangement of the live command panels: the order string the show keeps, the strip
// of minimised panels, moving panels by dragging their titles, and custom channels that
// are removed while the panels behind them keep working.

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "customchannels/AddChannelDlg.h"
#include "live/AddChannelWnd.h"
#include "live/ColorWnd.h"
#include "live/CustomChannelWnd.h"
#include "live/DimmerWnd.h"
#include "live/LiveCommandsWnd.h"
#include "live/MiniCmdList.h"
#include "live/SpeedWnd.h"
#include "show/CustomChannel.h"
#include "support/windows/LiveCommandsKit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

class LiveCommandsArrangementTest : public LiveCommandsWindowTest
{
protected:
    // The row as type numbers, left to right.
    QList<int> Row() const
    {
        QList<int> types;
        QHBoxLayout* row = wnd->PanelRow();
        for (int i = 0; i < row->count(); i++)
            types << static_cast<CLiveCmdWnd*>(row->itemAt(i)->widget())->GetType();
        return types;
    }
    QList<int> Strip() const
    {
        QList<int> types;
        for (int i = 0; i < wnd->Strip()->Count(); i++)
            types << wnd->Strip()->At(i)->GetType();
        return types;
    }
    void AddChannels(int n)
    {
        for (int i = 0; i < n; i++)
            AddCustomChannel(show, CC_MASTER, QStringLiteral("C%1").arg(i));
    }
    void Arrange(const QString& order)
    {
        show.liveCommandsLayout = order;
        wnd->UpdateShow();
        QApplication::processEvents();
    }
    // A press on the strip's entry k.
    void PressStrip(int k)
    {
        QTest::mousePress(wnd->Strip(), Qt::LeftButton, {}, QPoint(50, CMiniCmdList::ENTRY_HEIGHT * k + 10));
    }
    // A drag of `data` over the window to `pos`, then dropped there.
    void DragTo(QMimeData* made, const QPoint& pos)
    {
        // In the program the drag owns its data; here the test does.
        std::unique_ptr<QMimeData> owned(made);
        QMimeData* data = owned.get();
        DragOver(data, pos);
        QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(wnd.get(), &drop);
    }
    QPoint CentreOf(QWidget* w) const { return w->geometry().center(); }
};

enum { C = CLiveCmdWnd::TYPE_COLOR, S = CLiveCmdWnd::TYPE_SPEED, D = CLiveCmdWnd::TYPE_DIMMER,
       L = CLiveCmdWnd::TYPE_LIVE_BUTTONS, R = CLiveCmdWnd::TYPE_RELEASE };

TEST_F(LiveCommandsArrangementTest, OrderStrings)
{
    const struct {
        int channels;
        QString order;
        QList<int> row;
        QList<int> strip;
    } cases[] = {
        {2, QString(), {C, S, D, L, R, 0, 1}, {}},
        {2, QStringLiteral("0|1|2|3|4"), {C, S, D, L, R, 0, 1}, {}},  // one part per channel missing
        {0, QStringLiteral("3|2|1|0|4"), {L, D, S, C, R}, {}},
        {0, QStringLiteral("9|7|5|3|10"), {L, D, S, C, R}, {}},
        {1, QStringLiteral("0|0|0|0|0|0"), {C, S, D, L, R, 0}, {}},
        {2, QStringLiteral("0|-1|1|2|3|4|5"), {C, D, L, R, 0, 1}, {S}},
        {2, QStringLiteral("1|x|2|3|4|5|-7"), {S, C, D, L, R, 0}, {1}},  // "x" reads 0
    };
    for (const auto& c : cases) {
        qDeleteAll(show.customChannels);
        show.customChannels.clear();
        AddChannels(c.channels);
        Arrange(c.order);
        EXPECT_EQ(Row(), c.row) << c.order.toStdString();
        EXPECT_EQ(Strip(), c.strip) << c.order.toStdString();
        EXPECT_EQ(wnd->StripArea()->isVisible(), !c.strip.isEmpty()) << c.order.toStdString();
    }
    // Rebuilding the window is no change of the user's.
    EXPECT_EQ(host.modified, 0);
}

TEST_F(LiveCommandsArrangementTest, SavedPositionsAndTheProjectKeepThem)
{
    AddChannels(2);
    Arrange(QString());
    EXPECT_EQ(wnd->SaveWidgetPositions(), "0|1|2|3|4|5|6");
    wnd->GetSpeedWnd()->OnMinimize();
    EXPECT_EQ(wnd->SaveWidgetPositions(), "0|-1|1|2|3|4|5");
    EXPECT_EQ(host.modified, 1);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("arranged.xk3"));
    QString message;
    ASSERT_TRUE(show.Save(file, message)) << message.toStdString();
    CTestShow other;
    ASSERT_TRUE(other.show.Open(file, message)) << message.toStdString();
    EXPECT_EQ(other.show.liveCommandsLayout, "0|-1|1|2|3|4|5");
    show.liveCommandsLayout = other.show.liveCommandsLayout;
    wnd->UpdateShow();
    EXPECT_EQ(Strip(), QList<int>({S}));
    EXPECT_EQ(Row(), QList<int>({C, D, L, R, 0, 1}));
}

TEST_F(LiveCommandsArrangementTest, Strip)
{
    AddChannels(1);
    Arrange(QStringLiteral("0|1|2|3|4|5"));
    EXPECT_FALSE(wnd->IsStripShown());
    wnd->GetSpeedWnd()->OnMinimize();
    wnd->CustomPanels().at(0)->OnMinimize();
    EXPECT_TRUE(wnd->IsStripShown());
    EXPECT_EQ(Strip(), QList<int>({S, 0}));
    EXPECT_EQ(wnd->Strip()->height(), 40);

    // Restored panels go to the end of the row, wherever they were.
    PressStrip(0);
    EXPECT_EQ(Row(), QList<int>({C, D, L, R, S}));
    EXPECT_EQ(wnd->Strip()->height(), 20);
    EXPECT_TRUE(wnd->IsStripShown());
    // Below the last entry: nothing.
    QTest::mousePress(wnd->Strip(), Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_EQ(Strip(), QList<int>({0}));

    // Locked: neither the strip nor a drop moves anything.
    host.allow = false;
    PressStrip(0);
    DragTo(CLiveCommandsWnd::CreateDragData(C), CentreOf(wnd->AddTile()));
    EXPECT_EQ(Strip(), QList<int>({0}));
    EXPECT_EQ(Row(), QList<int>({C, D, L, R, S}));
    host.allow = true;

    PressStrip(0);
    EXPECT_EQ(Row(), QList<int>({C, D, L, R, S, 0}));
    EXPECT_EQ(wnd->Strip()->height(), 0);
    EXPECT_FALSE(wnd->IsStripShown());
    EXPECT_FALSE(wnd->StripArea()->isVisible());
    EXPECT_TRUE(wnd->CustomPanels().at(0)->isVisible());
}

TEST_F(LiveCommandsArrangementTest, DragAndDrop)
{
    AddChannels(1);
    Arrange(QString());
    // A press on a title starts the drag of that panel, carrying its type.
    QList<int> dragged;
    wnd->dragRunner = [&](QDrag* drag) {
        QDataStream stream(drag->mimeData()->data(CLiveCommandsWnd::DragFormat()));
        qint32 type = 0;
        stream >> type;
        dragged << type;
        EXPECT_FALSE(drag->pixmap().isNull());
    };
    QTest::mousePress(wnd->GetSpeedWnd()->DragHandle(), Qt::LeftButton);
    EXPECT_EQ(dragged, QList<int>({S}));

    // Onto itself: nothing, not even the modified flag.
    DragTo(CLiveCommandsWnd::CreateDragData(S), CentreOf(wnd->GetSpeedWnd()));
    EXPECT_EQ(Row(), QList<int>({C, S, D, L, R, 0}));
    EXPECT_EQ(host.modified, 0);
    // Right after the panel it is dropped on.
    DragTo(CLiveCommandsWnd::CreateDragData(C), CentreOf(wnd->GetLiveButtonsWnd()));
    EXPECT_EQ(Row(), QList<int>({S, D, L, C, R, 0}));
    EXPECT_EQ(host.modified, 1);
    // Onto the add tile or the strip: the end of the row.
    DragTo(CLiveCommandsWnd::CreateDragData(S), CentreOf(wnd->AddTile()));
    EXPECT_EQ(Row(), QList<int>({D, L, C, R, 0, S}));
    wnd->GetDimmerWnd()->OnMinimize();
    QApplication::processEvents();
    DragTo(CLiveCommandsWnd::CreateDragData(0), CentreOf(wnd->StripArea()));
    EXPECT_EQ(Row(), QList<int>({L, C, R, S, 0}));
    // Foreign data and types that name no panel change nothing.
    auto* foreign = new QMimeData;
    foreign->setText(QStringLiteral("ob-cmdwnd"));
    DragTo(foreign, CentreOf(wnd->AddTile()));
    DragTo(CLiveCommandsWnd::CreateDragData(1), CentreOf(wnd->AddTile()));
    DragTo(CLiveCommandsWnd::CreateDragData(-9), CentreOf(wnd->AddTile()));
    EXPECT_EQ(Row(), QList<int>({L, C, R, S, 0}));

    // The highlight follows the drag and goes when it leaves.
    QApplication::processEvents();
    QMimeData* data = CLiveCommandsWnd::CreateDragData(S);
    DragOver(data, CentreOf(wnd->GetColorWnd()));
    EXPECT_TRUE(wnd->GetColorWnd()->IsHighlighted());
    QDragMoveEvent other(CentreOf(wnd->CustomPanels().at(0)), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wnd.get(), &other);
    EXPECT_FALSE(wnd->GetColorWnd()->IsHighlighted());
    EXPECT_EQ(wnd->DropTarget(), wnd->CustomPanels().at(0));
    QDragLeaveEvent leave;
    QApplication::sendEvent(wnd.get(), &leave);
    EXPECT_EQ(wnd->DropTarget(), nullptr);
    EXPECT_FALSE(wnd->CustomPanels().at(0)->IsHighlighted());
    delete data;
}

TEST_F(LiveCommandsArrangementTest, RemovingAChannelRenumbersThoseBehind)
{
    AddChannels(3);
    Arrange(QString());
    CCustomChannel* second = show.customChannels.at(1);
    CCustomChannel* third = show.customChannels.at(2);
    SetOBBoxHook([](QDialog* box, const COBBoxInfo& info) {
        EXPECT_EQ(info.title, "Warning");
        box->done(QMessageBox::Yes);
    });
    QTest::mousePress(wnd->CustomPanels().at(0)->GetRemoveButton(), Qt::LeftButton);
    SetOBBoxHook(nullptr);
    ASSERT_EQ(show.customChannels, QList<CCustomChannel*>({second, third}));
    ASSERT_EQ(wnd->CustomPanels().size(), 2);
    EXPECT_EQ(wnd->CustomPanels().at(0)->GetType(), 0);
    EXPECT_EQ(wnd->CustomPanels().at(0)->DragHandle()->m_nType, 0);
    EXPECT_EQ(Row(), QList<int>({C, S, D, L, R, 0, 1}));
    EXPECT_EQ(host.modified, 1);

    // The former second channel, now number 0, is the one that moves.
    CCustomChannelWnd* former = wnd->CustomPanels().at(0);
    former->OnMinimize();
    EXPECT_EQ(wnd->Strip()->At(0), former);
    PressStrip(0);
    EXPECT_EQ(Row(), QList<int>({C, S, D, L, R, 1, 0}));
    EXPECT_EQ(static_cast<CCustomChannelWnd*>(wnd->PanelRow()->itemAt(6)->widget())->GetChannel(), second);

    // Its edit button opens the channel's dialog; OK refreshes the panel.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        auto* dlg = qobject_cast<CAddChannelDlg*>(box);
        ASSERT_NE(dlg, nullptr);
        dlg->pNameEdit->setText(QStringLiteral("Edited"));
        QTest::mouseClick(dlg->pOkButton, Qt::LeftButton);
    });
    QTest::mousePress(former->GetEditButton(), Qt::LeftButton);
    SetOBBoxHook(nullptr);
    EXPECT_EQ(second->name, "Edited");
    EXPECT_EQ(former->GetTitle(), "Edited");
    EXPECT_EQ(host.modified, 4);

    // No: nothing goes.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) { box->done(QMessageBox::No); });
    QTest::mousePress(wnd->CustomPanels().at(1)->GetRemoveButton(), Qt::LeftButton);
    SetOBBoxHook(nullptr);
    EXPECT_EQ(show.customChannels.size(), 2);
}

} // namespace
