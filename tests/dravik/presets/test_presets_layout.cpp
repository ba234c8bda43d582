#include <gtest/gtest.h>

#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "presets/ChannelPresetCtrl.h"
#include "presets/MiniPresetList.h"
#include "show/Group.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/PresetsPanelKit.h"
#include "widgets/ToolBarDragDrop.h"

// The panel's grid of columns, rearranged by drag and drop, minimising and the size
// toggle, and kept in the controls' presentation records.
namespace {

constexpr int NORMAL = CPresetCtrl::SIZE_NORMAL;
constexpr int BIG = CPresetCtrl::SIZE_BIG;

class PresetsLayout : public CPresetsPanelTest
{
protected:
    // One beam, `channels` channels, no colour: channel controls 0 on, Dimmer Gobo Shutter
    // Iris Zoom.
    CFixture* Four()
    {
        if (!fixture)
            fixture = kit.Add("chans", 1, [this](COBMode* m) {
                for (int i = 0; i < channels; i++)
                    AddTestChannel(m, kTypes[i]);
            });
        return fixture;
    }
    CPresetConfig* Config(int i)
    {
        return show().globalGroup->GetPresetConfig(Four()->profile, kTypes[i], 0);
    }
    // The stored cell and size of control i, before the panel is built.
    void Store(int i, int column, int row, int size)
    {
        CPresetConfig* config = Config(i);
        config->posX = column;
        config->posY = row;
        config->displaySize = size;
    }
    void Build()
    {
        wnd.Release();
        Select({Four()});
    }
    CChannelPresetCtrl* Ctrl(int i) const { return Panel()->ChannelCtrls().at(i); }

    // The grid as text: a column per word, its top then its bottom cell; a control by its
    // letter (lower case when normal), "_" a spacer, "." an empty cell.
    std::string Grid() const
    {
        QStringList columns;
        for (int c = 0; c < Panel()->GetNbColumns(); c++) {
            QString word;
            for (CPresetCtrl* cell : {Panel()->GetTopCell(c), Panel()->GetBottomCell(c)}) {
                if (!cell)
                    word += '.';
                else if (cell->IsSpacer())
                    word += '_';
                else
                    word += cell->GetDisplaySize() == BIG ? QString(kLetters[cell->GetId()])
                                                          : QString(kLetters[cell->GetId()]).toLower();
            }
            columns << word;
        }
        return columns.join(' ').toStdString();
    }
    // After a change: the records say where each control stands, the show is modified,
    // and a panel built again puts every control back.
    void ExpectKept(const std::string& grid)
    {
        EXPECT_EQ(grid, Grid());
        for (int c = 0; c < Panel()->GetNbColumns(); c++)
            for (int row = 0; row < 2; row++) {
                CPresetCtrl* cell = row == 0 ? Panel()->GetTopCell(c) : Panel()->GetBottomCell(c);
                if (cell && !cell->IsSpacer()) {
                    EXPECT_EQ(c, cell->GetConfig()->posX) << cell->GetId();
                    EXPECT_EQ(row, cell->GetConfig()->posY) << cell->GetId();
                }
            }
        EXPECT_TRUE(host.docModified);
        host.docModified = false;
        Build();
        EXPECT_EQ(grid, Grid()) << "built again";
    }

    static QMimeData* DragData(int id)
    {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out << static_cast<qint32>(id);
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(CPresetCtrl::kDragFormat), data);
        return mime;
    }
    // A drag enters `target` (which makes it the drop's target), moves and drops there.
    static void SendMove(QWidget* target, const QMimeData* mime, const QPoint& pos)
    {
        QDragEnterEvent enter(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
    }
    static void SendDrop(QWidget* target, const QMimeData* mime, const QPoint& pos)
    {
        SendMove(target, mime, pos);
        QDropEvent drop(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
    }
    // The user drags control `id` by its handle and drops it at `pos` of `target`.
    void DragOnto(int id, QWidget* target, const QPoint& pos = QPoint(5, 5))
    {
        Panel()->dragRunner = [target, pos](QDrag* drag) {
            SendDrop(target, drag->mimeData(), pos);
            drag->deleteLater();
            return Qt::MoveAction;
        };
        QTest::mousePress(Ctrl(id)->GetHandle(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // The empty area right of the last column.
    QPoint EmptyArea() const { return QPoint(Panel()->width() - 160, 20); }

    static constexpr obChannelType kTypes[5] = {CHANNEL_DIMMER, CHANNEL_GOBO_WHEEL, CHANNEL_SHUTTER, CHANNEL_IRIS,
                                                CHANNEL_ZOOM};
    static constexpr const char* kLetters = "DGSIZ";
    int channels = 4;
    CFixture* fixture = nullptr;
};

} // namespace

TEST_F(PresetsLayout, StoredPositionsPlaceTheControls)
{
    Build();
    EXPECT_EQ("D. G. S. I.", Grid()) << "none stored: one column each, in building order";

    // Two normal controls stored at column 2 share it, the columns before are dropped; a
    // third one for the same bottom cell goes to the next column, under a spacer.
    Store(0, 2, 0, NORMAL);
    Store(1, 2, 1, NORMAL);
    Store(2, 2, 1, NORMAL);
    Store(3, -1, 0, BIG);
    Build();
    EXPECT_EQ("dg _s I.", Grid());

    // A big control alone in a bottom cell stays big; beside another widget it shrinks.
    Store(0, 0, 1, BIG);
    Store(1, 1, 0, NORMAL);
    Store(2, 1, 1, BIG);
    Build();
    EXPECT_EQ(".D gs I.", Grid());

    // A column no panel can have (a damaged project): as if none were stored.
    for (int i = 0; i < 4; i++)
        Store(i, i == 1 ? 2000000000 : -1, 0, BIG);
    Build();
    EXPECT_EQ("D. G. S. I.", Grid());

    // Minimised: in the strip, hidden.
    Store(0, 0, 1, BIG);
    Store(1, 1, 0, NORMAL);
    Store(2, 1, 1, BIG);
    Store(3, -2, 0, BIG);
    Build();
    EXPECT_EQ(".D gs", Grid());
    ASSERT_EQ(1, Panel()->GetStrip()->GetCount());
    EXPECT_EQ(Ctrl(3), Panel()->GetStrip()->GetPreset(0));
    EXPECT_TRUE(Panel()->IsStripShown());
    EXPECT_TRUE(Ctrl(3)->isHidden());
}

TEST_F(PresetsLayout, DropsOnControlsAndSpacers)
{
    Store(0, 0, 0, NORMAL);
    Store(1, 0, 1, NORMAL);
    Store(2, 1, 0, BIG);
    Store(3, 2, 0, NORMAL);
    Build();
    ASSERT_EQ("dg S. i_", Grid());

    // On itself: nothing.
    DragOnto(1, Ctrl(1));
    EXPECT_EQ("dg S. i_", Grid());
    EXPECT_FALSE(host.docModified);

    // Down onto the spacer of its own column, and, from the bottom, back up onto the top
    // spacer: a spacer takes the cell it left.
    DragOnto(3, Panel()->GetBottomCell(2));
    ExpectKept("dg S. _i");
    DragOnto(3, Panel()->GetTopCell(2));
    ExpectKept("dg S. i_");

    // On a control: a new column right after the control's; its old column keeps a spacer.
    DragOnto(1, Ctrl(2));
    ExpectKept("d_ S. g_ i_");

    // A big control onto a spacer becomes normal; the empty column it left goes.
    DragOnto(2, Panel()->GetBottomCell(0));
    ExpectKept("ds g_ i_");

    // On the empty area: a new last column.
    DragOnto(0, Panel(), EmptyArea());
    ExpectKept("_s g_ i_ d_");
}

TEST_F(PresetsLayout, MinimiseMaximiseAndSize)
{
    Store(0, 0, 0, NORMAL);
    Store(1, 0, 1, NORMAL);
    Store(2, 1, 0, BIG);
    Store(3, 2, 0, BIG);
    Build();
    ASSERT_EQ("dg S. I.", Grid());

    // The only control of a column minimised: the column goes; maximised: a new last one.
    Ctrl(2)->OnMinimize();
    ExpectKept("dg I.");
    EXPECT_TRUE(Panel()->IsStripShown());
    QTest::mouseClick(Panel()->GetStrip(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(Panel()->IsStripShown());
    EXPECT_TRUE(Ctrl(2)->isVisible());
    ExpectKept("dg I. S.");

    // A normal control sharing its column made big: the other one moves on.
    Ctrl(0)->OnDisplaySize();
    ExpectKept("D. g_ I. S.");
    // And back to normal: a spacer beside it.
    Ctrl(0)->OnDisplaySize();
    ExpectKept("d_ g_ I. S.");
}

TEST_F(PresetsLayout, RefusedAndForeignDropsMoveNothing)
{
    Build();
    ASSERT_EQ("D. G. S. I.", Grid());

    // The lock refuses: the indicator is cleared, nothing moves.
    host.m_bAllow = false;
    DragOnto(0, Panel(), EmptyArea());
    DragOnto(0, Ctrl(2));
    EXPECT_EQ("D. G. S. I.", Grid());
    EXPECT_FALSE(Panel()->GetDropIndicator().isValid());
    host.m_bAllow = true;

    // Ids that no drag of this panel carries: from another program, or a minimised control.
    std::unique_ptr<QMimeData> foreign(DragData(0));
    SendDrop(Panel(), foreign.get(), EmptyArea());
    SendDrop(Ctrl(2), foreign.get(), QPoint(5, 5));
    EXPECT_EQ("D. G. S. I.", Grid());
    Ctrl(3)->OnMinimize();
    std::unique_ptr<QMimeData> minimised(DragData(3));
    SendDrop(Panel(), minimised.get(), EmptyArea());
    SendDrop(Ctrl(2), minimised.get(), QPoint(5, 5));
    EXPECT_EQ("D. G. S.", Grid());
    EXPECT_TRUE(Ctrl(3)->isHidden());
    EXPECT_FALSE(host.docModified && Panel()->GetDropIndicator().isValid());
}

TEST_F(PresetsLayout, DropIndicatorDuringADrag)
{
    Build();
    QRect during;
    Panel()->dragRunner = [&](QDrag* drag) {
        SendMove(Panel(), drag->mimeData(), EmptyArea());
        during = Panel()->GetDropIndicator();
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(Panel(), &leave);
        drag->deleteLater();
        return Qt::IgnoreAction;
    };
    QTest::mousePress(Ctrl(0)->GetHandle(), Qt::LeftButton);
    EXPECT_EQ(Ctrl(3)->geometry().right() + 1, during.left());
    EXPECT_EQ(Panel()->width() - 1, during.right());
    EXPECT_EQ(Panel()->height() - 1, during.bottom());
    EXPECT_FALSE(Panel()->GetDropIndicator().isValid()) << "cleared on leaving";
    EXPECT_EQ(int(CSelPresetsWnd::NO_DRAG), Panel()->GetDraggedCtrl());
}

TEST_F(PresetsLayout, Look)
{
    // Three kinds of column: shared, normal under a spacer, big alone; one minimised.
    channels = 5;
    Four();
    Store(0, 0, 0, NORMAL);
    Store(1, 0, 1, NORMAL);
    Store(2, 1, 1, NORMAL);
    Store(3, 2, 0, BIG);
    Store(4, -2, 0, BIG);
    Build();
    ASSERT_EQ("dg _s I.", Grid());
    QCoreApplication::processEvents();
    Panel()->dragRunner = [&](QDrag* drag) {
        SendMove(Panel(), drag->mimeData(), EmptyArea());
        QCoreApplication::processEvents();
        SaveLook(Grabbed(&wnd), "presets_layout");
        CPlaceholderScan scan;
        scan.Widget(&wnd, QStringLiteral("presets-layout"));
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(Panel(), &leave);
        drag->deleteLater();
        return Qt::IgnoreAction;
    };
    QTest::mousePress(Ctrl(0)->GetHandle(), Qt::LeftButton);
}
