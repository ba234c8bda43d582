/*
 * Drives item delegates through real Qt views and off-screen painting, and checks the values and
 * pixels that come out. The editing tests put a delegate on a small table, open a cell's editor,
 * change or submit it, and read the text back from the model. The painting tests call `paint`
 * directly on an image and compare colours or whole pictures. Mask rows are drawn from the show
 * that the global `pShowQuery` points to, so that test sets the pointer before painting and clears
 * it afterwards. Each test installs the test skin before it creates a delegate.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "fixtures/FixtureProfile.h"
#include "show/Mask.h"
#include "support/ProfileKit.h"
#include "support/ShowKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ComboFadeDelegate.h"
#include "widgets/MaskChannelsDelegate.h"
#include "widgets/OBItemDelegate.h"
#include "widgets/SpinBoxDelegate.h"
#include "widgets/SpinBoxTimeEdit.h"
#include "widgets/TimeBoxDelegate.h"

namespace {

// A one-column table of texts whose cells open with `delegate`.
struct CTable {
    // The cell texts are stored under the edit role, the same role that `Text` reads back.
    explicit CTable(QAbstractItemDelegate* delegate, const QStringList& cells) : model(cells.size(), 1)
    {
        for (int i = 0; i < cells.size(); i++)
            model.setData(model.index(i, 0), cells[i], Qt::EditRole);
        view.setModel(&model);
        // The view does not take ownership of the delegate. The tests declare the delegate before
        // the table, so it is destroyed after the view that uses it.
        view.setItemDelegate(delegate);
        view.resize(400, 300);
        view.show();
    }
    // Makes the cell current, starts editing and returns the widget the view has placed on it. The
    // result is null if no editor opened, so callers cast it and assert before use.
    QWidget* Open(int row)
    {
        const QModelIndex index = model.index(row, 0);
        view.setCurrentIndex(index);
        view.edit(index);
        return view.indexWidget(index);
    }
    // Return commits and closes the editor once the event loop runs.
    static void Submit(QWidget* editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString Text(int row) const { return model.data(model.index(row, 0), Qt::EditRole).toString(); }
    // Declared before the view, so the view is destroyed first and does not outlive its model.
    QStandardItemModel model;
    QTableView view;
};

} // namespace

TEST(ItemDelegates, SpinCellsOpenInRangeAndWriteText)
{
    UseTestSkin(1);
    CSpinBoxDelegate delegate;
    CTable table(&delegate, {"250", "abc", "42"});
    QSignalSpy changed(&delegate, &CSpinBoxDelegate::valueChanged);
    auto* box = qobject_cast<QSpinBox*>(table.Open(0));
    ASSERT_NE(box, nullptr);
    // 250 is above the editor's range and opens as 100. Submitting without a change then writes
    // the limited value to the model, so the cell text turns from "250" into "100".
    EXPECT_EQ(box->value(), 100);
    CTable::Submit(box);
    EXPECT_EQ(table.Text(0), QString("100"));

    box = qobject_cast<QSpinBox*>(table.Open(1));
    ASSERT_NE(box, nullptr);
    // A text that is no number opens at 1, and submitting replaces "abc" with "1".
    EXPECT_EQ(box->value(), 1);
    CTable::Submit(box);
    EXPECT_EQ(table.Text(1), QString("1"));

    box = qobject_cast<QSpinBox*>(table.Open(2));
    ASSERT_NE(box, nullptr);
    // Drops whatever the spy recorded while the earlier cells were edited and this editor was
    // opened, so the count of 1 below belongs to `setValue(43)` alone.
    changed.clear();
    box->setValue(43);
    ASSERT_EQ(changed.count(), 1) << "a change in the open editor is reported before the commit";
    // The signal runs ahead of the model: the cell still holds 42 here and becomes 43 only when
    // Return submits the editor.
    EXPECT_EQ(table.Text(2), QString("42"));
    CTable::Submit(box);
    EXPECT_EQ(table.Text(2), QString("43"));
}

TEST(ItemDelegates, TimeCellRoundTrip)
{
    UseTestSkin(1);
    CTimeBoxDelegate delegate;
    CTable table(&delegate, {"02m 30s 500"});
    auto* edit = qobject_cast<CSpinBoxTimeEdit*>(table.Open(0));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->time(), QTime(0, 2, 30, 500));
    EXPECT_EQ(edit->m_pMin->maximum(), 43);
    CTable::Submit(edit);
    // Submitting an untouched editor must give back the same text, milliseconds included.
    EXPECT_EQ(table.Text(0), QString("02m 30s 500"));

    // Created after the first edit, so only signals from the second one are counted.
    QSignalSpy changed(&delegate, &CTimeBoxDelegate::timeChanged);
    edit = qobject_cast<CSpinBoxTimeEdit*>(table.Open(0));
    ASSERT_NE(edit, nullptr);
    edit->m_pSec->setValue(5);
    ASSERT_EQ(changed.count(), 1);
    CTable::Submit(edit);
    // Only the seconds changed. They are written with two digits, 5 as "05", while minutes and
    // milliseconds keep their values.
    EXPECT_EQ(table.Text(0), QString("02m 05s 500"));
}

TEST(ItemDelegates, FadeCellOpensItsListAndAChoiceEndsTheEdit)
{
    UseTestSkin(1);
    CComboFadeDelegate delegate;
    CTable table(&delegate, {"Dynamic", "Statique"});
    QSignalSpy chosen(&delegate, &CComboBoxDelegate::comboChanged);

    auto* combo = qobject_cast<QComboBox*>(table.Open(0));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QString("Static"));
    EXPECT_TRUE(combo->view()->isVisible()) << "the list is dropped down at once";
    EXPECT_EQ(combo->currentText(), QString("Dynamic"));
    // Unlike the spin box, this needs no Return key and no turn of the event loop: the checks
    // below expect the text written and the editor gone as soon as the call returns. `combo` must
    // not be used again until it is reassigned.
    combo->setCurrentIndex(0);  // the user picks "Static" in the list
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0].at(0).toInt(), 0);
    EXPECT_EQ(table.Text(0), QString("Static"));
    EXPECT_EQ(table.view.indexWidget(table.model.index(0, 0)), nullptr) << "the editor is closed";
    // The flag has to be down again after the commit, not left set for the next edit.
    EXPECT_FALSE(delegate.m_bCommitting);

    combo = qobject_cast<QComboBox*>(table.Open(1));
    ASSERT_NE(combo, nullptr);
    // "Statique" matches neither of the two list entries, so the index is -1 instead of falling
    // back to the first entry.
    EXPECT_EQ(combo->currentIndex(), -1) << "a text of another language selects nothing";
}

TEST(ItemDelegates, PlainDelegateDrawsAFlatHighlight)
{
    UseTestSkin(1);
    QStandardItemModel model(1, 1);
    // An empty text keeps glyphs out of the picture, so the sampled pixels show the background
    // alone.
    model.setData(model.index(0, 0), QString());
    COBItemDelegate delegate;
    QStyleOptionViewItem option;
    QListView view;  // supplies a widget for the style
    option.widget = &view;
    option.rect = QRect(0, 0, 60, 20);
    option.palette.setColor(QPalette::Highlight, QColor(10, 200, 30));
    // The focus state is set on purpose: without it a style would have no reason to draw a focus
    // frame, and the corner check below would prove nothing.
    option.state = QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_HasFocus;
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    delegate.paint(&p, option, model.index(0, 0));
    p.end();
    EXPECT_EQ(image.pixel(30, 10), qRgb(10, 200, 30));
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 200, 30)) << "no focus frame on the highlight";
}

// A selected row keeps its text colour on the highlight, unless the two read as one: Orbena's
// dark grey text on its near-black highlight takes the highlighted text's colour.
TEST(ItemDelegates, SelectedTextStaysReadable)
{
    UseTestSkin(1);
    // The first pair is dark on dark, grey 45 on 20, and must switch to white. The other two
    // differ enough from their highlight to keep their own colour, although white is on offer
    // there too.
    struct {
        QColor text, highlight, highlighted;
        bool bright;  // the text drawn in the highlighted text's (white) colour
    } cases[] = {{QColor(45, 45, 45), QColor(20, 20, 20), Qt::white, true},
                 {QColor(45, 45, 45), QColor(40, 140, 210), Qt::white, false},
                 {Qt::black, QColor(230, 230, 230), Qt::white, false}};
    for (const auto& c : cases) {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("WWWWWWWW"));
        COBItemDelegate delegate;
        QStyleOptionViewItem option;
        QListView view;
        option.widget = &view;
        option.rect = QRect(0, 0, 120, 20);
        option.palette.setColor(QPalette::Text, c.text);
        option.palette.setColor(QPalette::Highlight, c.highlight);
        option.palette.setColor(QPalette::HighlightedText, c.highlighted);
        option.state = QStyle::State_Selected | QStyle::State_Enabled;
        QImage image(120, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        delegate.paint(&p, option, model.index(0, 0));
        p.end();
        // Takes the lightest grey in the whole picture. White glyphs push it above 200, while text
        // darker than the highlight cannot raise it. For the highlight (40, 140, 210), `qGray`
        // gives (40*11 + 140*16 + 210*5) / 32 = 116, so nothing may exceed 117.
        int brightest = 0;
        for (int x = 0; x < 120; ++x)
            for (int y = 0; y < 20; ++y)
                brightest = qMax(brightest, qGray(image.pixel(x, y)));
        SCOPED_TRACE(c.highlight.name().toStdString());
        if (c.bright)
            EXPECT_GT(brightest, 200);
        else
            EXPECT_LE(brightest, qGray(c.highlight.rgb()) + 1);
    }
}

namespace {

// Paints mask row `row` and returns the picture.
QImage PaintMaskRow(int row)
{
    QStandardItemModel model(4, 1);
    CMaskChannelsDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 28);
    // Both base colours are white, so odd and even rows get the same background. The image starts
    // black, so a pixel the delegate fails to cover differs from the expected white.
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::AlternateBase, Qt::white);
    QImage image(200, 28, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    delegate.paint(&p, option, model.index(row, 0));
    return image;
}

// What the row must look like: the icons of `types` side by side, 28 pixels apart.
QImage ExpectedRow(const QList<obChannelType>& types)
{
    QImage image(200, 28, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < types.size(); i++)
        p.drawPixmap(QRect(2 + 28 * i, 2, 24, 24), QPixmap(GetChannelIconPath(types[i], pSkinManager->m_strChannelsPath)));
    return image;
}

} // namespace

TEST(ItemDelegates, MaskRowsShowEachChannelKindOnce)
{
    UseTestSkin(1);
    CTestShow test;
    CShow& show = test.show;
    auto* profile = new CFixtureProfile();
    for (obChannelType type : {CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE})
        AddTestChannel(profile->modes[0], type);
    profile->Update();
    show.profiles.append(profile);
    // The two fixtures share one three-channel profile and cover addresses 0 to 2 and 10 to 12 of
    // universe 0, so 0 and 10 are red, 1 and 11 green, 2 and 12 blue.
    AddTestFixture(show, profile, 0, 0);
    AddTestFixture(show, profile, 0, 10);
    show.UpdateFixtureChannels();
    auto level = [](int u, int a) { channelLevel l; l.universe = u; l.address = a; l.level = 255; return l; };

    // Both fixtures whole, then a free address and levels outside the address table.
    CMask* both = show.AddMask("both");
    for (int a : {0, 1, 2, 10, 11, 12})
        both->levels.append(level(0, a));
    both->levels.append(level(0, 100));
    both->levels.append(level(200, 0));
    both->levels.append(level(0, 600));
    both->levels.append(level(-1, 0));
    // A free address first leaves no gap.
    CMask* gap = show.AddMask("gap");
    // Address 5 has no fixture and is skipped, 12 is blue and 11 is green. The icons follow the
    // order of the levels, so blue comes first although its address is higher.
    gap->levels.append(level(0, 5));
    gap->levels.append(level(0, 12));
    gap->levels.append(level(0, 11));
    ASSERT_EQ(show.GetMaskCount(), 2);

    // If the icons failed to load, the rows would all be blank and the comparisons below could
    // match without showing anything.
    ASSERT_NE(ExpectedRow({CHANNEL_RED}), ExpectedRow({CHANNEL_GREEN})) << "the icons load and differ";
    pShowQuery = &show;
    EXPECT_EQ(PaintMaskRow(0), ExpectedRow({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE}));
    EXPECT_EQ(PaintMaskRow(1), ExpectedRow({CHANNEL_BLUE, CHANNEL_GREEN}));
    EXPECT_EQ(PaintMaskRow(2), ExpectedRow({})) << "a row past the masks shows the background alone";
    // Cleared before `test` goes out of scope, since the pointer refers to the show inside it and
    // would otherwise dangle for later tests.
    pShowQuery = nullptr;
    EXPECT_EQ(PaintMaskRow(0), ExpectedRow({})) << "no show, no icons";
}
