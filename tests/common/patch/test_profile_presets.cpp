/*
 * Drives a shown preset list with presses, typed text and drops, then compares the channel's DMX
 * ranges, the rows and the recorded message boxes. A test fills the channel first and then calls
 * List(), which builds a new window from the channel as it stands. Add() and Drop() go through
 * that window and end with Settle(), which lays out the rows and moves the virtual clock on so
 * that new rows accept presses. The last tests look at painted pixels instead.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDrag>
#include <QDragMoveEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "fixtures/OBChannel.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "patch/PresetDragData.h"
#include "patch/ProfilePresetCtrl.h"
#include "patch/ProfilePresetsWnd.h"
#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ProfileChannelsKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

namespace {

// Counts the scroll requests. List() builds a new owner, so the count starts again at 0 with each
// window.
class COwner : public QWidget, public IProfilePresetsOwner
{
public:
    void RequestScroll() override { scrolls++; }
    int scrolls = 0;
};

class PresetList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        // Box texts are compared as literals further down, so the language is fixed before a
        // window is built.
        COBTranslate::SetLanguage(0);
        SetOBClock(&clock);
        SetOBBoxHook([this](QDialog*, const COBBoxInfo& info) { boxes << info.text; });
        channel.reset(new COBChannel);
        channel->type = CHANNEL_COLOR_WHEEL;
    }
    void TearDown() override
    {
        // The list is a child of the owner and also held by a unique_ptr. It must go first, or the
        // owner would delete it and the pointer would delete it again.
        list.reset();
        owner.reset();
        SetOBBoxHook(nullptr);
        // The global clock pointer refers to a member of the fixture, so it is dropped before that
        // member dies.
        SetOBClock(nullptr);
    }
    // The list of the channel as it stands, shown, past the rows' press guard.
    CProfilePresetsWnd& List()
    {
        // Same order as in TearDown. The new window also starts without a last width, so one table
        // case cannot size the preset of the next.
        list.reset();
        owner.reset(new COwner);
        owner->resize(400, 600);
        list.reset(new CProfilePresetsWnd(channel.get(), owner.get()));
        list->resize(400, 600);
        owner->show();
        Settle();
        return *list;
    }
    void Settle()
    {
        // Row geometry is valid only after the layout has run, and deleted rows stay until their
        // deferred delete is delivered. The clock step then makes the newest row old enough to
        // react to a press.
        list->layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.AdvanceMs(CProfilePresetCtrl::PRESS_GUARD_MS);
    }
    COBPreset* Preset(obPresetType type, int start, int end) { return AddTestPreset(channel.get(), type, start, end); }
    QList<SRange> Ranges() const { return ::Ranges(channel.get()); }
    // A width is the end minus the start, so 9 stands for ten values. The list learns it from a
    // level update of a preset that is not in the channel.
    void SetLastWidth(int w)
    {
        COBPreset sized;
        sized.dmxStart = 0;
        sized.dmxEnd = static_cast<unsigned char>(w);
        list->UpdateDmxLevels(&sized, true);
    }
    // Position is the index the new preset gets; -1 appends it.
    void Add(int position, obPresetType type = PRESET_GOBO)
    {
        list->InsertDropPreset(position, type, "New", "", 0, 0, 0, 0, 0, QPixmap());
        Settle();
    }
    void Type(QLineEdit* field, const QString& text)
    {
        // setText does not emit editingFinished, which is what the user's Enter or a loss of focus
        // would do, so it is emitted by hand.
        field->setText(text);
        emit field->editingFinished();
    }
    QPoint RowCentre(int k) { return list->Row(k)->geometry().center(); }
    QMimeData* Payload(const SPresetDragData& d)
    {
        // The fixture keeps the data alive, because a drop event only points to it. The next call
        // frees the previous payload.
        mime.reset(NewPresetMimeData(d));
        return mime.get();
    }
    void Drop(QMimeData* data, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QDropEvent drop(at, Qt::MoveAction, data, Qt::LeftButton, mods);
        // QWidget declares event() as protected while QObject has it public, hence the call
        // through the base class.
        static_cast<QObject*>(list.get())->event(&drop);
        Settle();
    }

    CVirtualClock clock{1000};
    std::unique_ptr<COBChannel> channel;
    std::unique_ptr<COwner> owner;
    std::unique_ptr<CProfilePresetsWnd> list;
    std::unique_ptr<QMimeData> mime;
    QStringList boxes;
};

} // namespace

TEST_F(PresetList, NewPresetRanges)
{
    // A width of -1 leaves the list without a last width.
    struct Case {
        const char* what;
        QList<SRange> before;
        int width;
        int position;
        QList<SRange> after;
    };
    // Without a width the range is halved: appending to 0..255 leaves 0..127 and 128..255. Width 9
    // takes the last ten values, 246..255. A gap is filled whole whatever the width, so 10..19 is
    // used even with width 5. With no gap a neighbour gives values up: 10..10 has none to spare,
    // so 0..9 shrinks, and with width 20 it still keeps its value 0. In the last case the upper
    // neighbour gives 10..15, six values for width 5.
    const Case cases[] = {
        {"empty", {}, -1, -1, {{0, 255}}},
        {"empty, width 9", {}, 9, -1, {{0, 9}}},
        {"append", {{0, 255}}, -1, -1, {{0, 127}, {128, 255}}},
        {"append, width 9", {{0, 255}}, 9, -1, {{0, 245}, {246, 255}}},
        {"before", {{0, 255}}, -1, 0, {{0, 126}, {127, 255}}},
        {"gap", {{0, 9}, {20, 29}}, -1, 1, {{0, 9}, {10, 19}, {20, 29}}},
        {"gap, width 5", {{0, 9}, {20, 29}}, 5, 1, {{0, 9}, {10, 19}, {20, 29}}},
        {"split lower", {{0, 9}, {10, 10}}, -1, 1, {{0, 4}, {5, 9}, {10, 10}}},
        {"split lower, width 20", {{0, 9}, {10, 10}}, 20, 1, {{0, 0}, {1, 9}, {10, 10}}},
        {"split upper, width 5", {{0, 9}, {10, 29}}, 5, 1, {{0, 9}, {10, 15}, {16, 29}}},
    };
    for (const Case& c : cases) {
        // The channel is shared by the cases, so it is emptied before the next ranges go in.
        channel->ClearPresets();
        for (const SRange& r : c.before)
            Preset(PRESET_GOBO, r.start, r.end);
        List();
        if (c.width >= 0)
            SetLastWidth(c.width);
        Add(c.position);
        EXPECT_EQ(Ranges(), c.after) << c.what;
        EXPECT_EQ(list->RowCount(), c.after.size()) << c.what;
        EXPECT_TRUE(boxes.isEmpty()) << c.what;
    }
}

TEST_F(PresetList, NoFreeValueIsRefused)
{
    for (int v : {0, 1, 2})
        Preset(PRESET_GOBO, v, v);
    List();
    QTest::mousePress(list.get(), Qt::LeftButton, {}, RowCentre(2));
    ASSERT_EQ(list->Selection(), QList<int>({2}));
    // Index 1 lies between 0..0 and 1..1. There is no gap and neither neighbour can give a value,
    // so the insert is refused although 3..255 is free.
    Add(1);
    EXPECT_EQ(Ranges(), QList<SRange>({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(boxes, QStringList({"Cannot insert preset"}));
    // The refusal also clears the selection made above.
    EXPECT_TRUE(list->Selection().isEmpty());
    EXPECT_EQ(list->RowCount(), 3);
}

TEST_F(PresetList, EditedWidthSizesTheNextPreset)
{
    List();
    Add(-1);
    // The first preset covers 0..255. The end edit makes it 0..19, the start edit 10..19, and the
    // last edit leaves width 19 - 10 = 9.
    Type(list->Row(0)->EndEdit(), "19");
    Type(list->Row(0)->StartEdit(), "10");
    EXPECT_EQ(Ranges(), QList<SRange>({{10, 19}}));
    EXPECT_EQ(list->LastWidth(), 9);
    QTest::mousePress(list->Row(0)->DeleteButton(), Qt::LeftButton);
    Settle();
    // The width outlives the deleted preset, so the empty list gives 0..9 and not 0..255.
    Add(-1);
    EXPECT_EQ(Ranges(), QList<SRange>({{0, 9}}));
}

TEST_F(PresetList, EditsPushTheNeighbours)
{
    Preset(PRESET_GOBO, 0, 99);
    Preset(PRESET_GOBO, 100, 199);
    Preset(PRESET_GOBO, 200, 255);
    List();
    // The start moves below both neighbours. Row 1 is squeezed to the single value 49 and row 0
    // has to end at 48: each preset keeps at least one value.
    Type(list->Row(2)->StartEdit(), "50");
    EXPECT_EQ(Ranges(), QList<SRange>({{0, 48}, {49, 49}, {50, 255}}));
    EXPECT_EQ(list->Row(1)->StartEdit()->text(), "49");

    // Two rows follow and need one value each, so the end stops at 255 - 2 = 253.
    Type(list->Row(0)->EndEdit(), "255");
    EXPECT_EQ(channel->presets.at(0)->dmxEnd, 253);
    EXPECT_EQ(Ranges().at(1), (SRange{254, 254}));
    // The same limit from below: rows 0 and 1 need the values 0 and 1, so the start stops at 2.
    Type(list->Row(2)->StartEdit(), "0");
    EXPECT_EQ(channel->presets.at(2)->dmxStart, 2);

    // The default value stays in the range; letters count as 0.
    Type(list->Row(2)->DefaultEdit(), "1");
    EXPECT_EQ(list->Row(2)->DefaultEdit()->text(), QString::number(channel->presets.at(2)->dmxStart));
    // Row 1 is now 1..1, so 255 is pulled down to its end.
    Type(list->Row(1)->DefaultEdit(), "255");
    EXPECT_EQ(list->Row(1)->DefaultEdit()->text(), QString::number(channel->presets.at(1)->dmxEnd));
    Type(list->Row(0)->EndEdit(), "ab");
    EXPECT_EQ(channel->presets.at(0)->dmxEnd, channel->presets.at(0)->dmxStart);
}

TEST_F(PresetList, DefaultBoxAndDeleteGuard)
{
    Preset(PRESET_GOBO, 0, 9)->defaultPreset = true;
    Preset(PRESET_GOBO, 10, 19);
    Preset(PRESET_GOBO, 20, 29);
    List();
    // A channel has one default preset, so ticking one box must clear the flag and the box of the
    // other row.
    list->Row(1)->DefaultBox()->setChecked(true);
    EXPECT_FALSE(channel->presets.at(0)->defaultPreset);
    EXPECT_TRUE(channel->presets.at(1)->defaultPreset);
    EXPECT_FALSE(list->Row(0)->DefaultBox()->isChecked());

    Add(-1);
    // Add() has already moved the clock by the whole guard time; one step back puts the row just
    // inside it, where a press on delete must do nothing.
    clock.AdvanceMs(-1);  // the new row is 499 ms old
    QTest::mousePress(list->Row(3)->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(channel->presets.size(), 4);
    clock.AdvanceMs(1);
    QTest::mousePress(list->Row(3)->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(channel->presets.size(), 3);
}

TEST_F(PresetList, SelectionFollowsADeletion)
{
    Preset(PRESET_GOBO, 0, 9);
    Preset(PRESET_GOBO, 10, 19);
    Preset(PRESET_GOBO, 20, 29);
    Preset(PRESET_GOBO, 40, 49);
    List();
    QTest::mousePress(list.get(), Qt::LeftButton, {}, RowCentre(0));
    QTest::mousePress(list.get(), Qt::LeftButton, Qt::ControlModifier, RowCentre(2));
    ASSERT_EQ(list->Selection(), QList<int>({0, 2}));
    // Row 0 leaves the selection with its preset, and the selected row 2 moves up to index 1.
    QTest::mousePress(list->Row(0)->DeleteButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(list->Selection(), QList<int>({1}));
    // Inserting behind the selected row means index 2, in front of 40..49, so the gap 30..39 is
    // filled.
    Add(list->Selection().last() + 1);
    EXPECT_EQ(Ranges(), QList<SRange>({{10, 19}, {20, 29}, {30, 39}, {40, 49}}));
}

TEST_F(PresetList, DragsInsideTheList)
{
    Preset(PRESET_GOBO, 0, 99)->defaultPreset = true;
    Preset(PRESET_GOBO, 100, 199);
    Preset(PRESET_GOBO, 200, 255);
    List();
    // The pointer shows later that the dragged preset is still the same object and was not
    // replaced by its copy.
    COBPreset* first = channel->presets.at(0);

    // Ctrl: a copy without the default flag goes where it is dropped.
    list->dragRunner = [this](QDrag* d) { return DeliverDrag(list.get(), d, RowCentre(2), Qt::ControlModifier); };
    // The drag needs a press on the row and then a move with the button held. dragRunner takes the
    // place of the real drag loop and delivers the drop at once.
    QTest::mousePress(list.get(), Qt::LeftButton, {}, RowCentre(0));
    QMouseEvent move(QEvent::MouseMove, RowCentre(0) + QPoint(0, 3), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(list.get(), &move);
    Settle();
    ASSERT_EQ(channel->presets.size(), 4);
    EXPECT_EQ(channel->presets.at(0), first);
    EXPECT_TRUE(first->defaultPreset);
    EXPECT_EQ(channel->presets.at(3)->name, first->name);
    EXPECT_FALSE(channel->presets.at(3)->defaultPreset);
    EXPECT_EQ(list->RowCount(), 4);

    // A move dropped outside the list, or where no value is free, comes back.
    const QList<SRange> before = Ranges();
    // Round 0 ends the drag without a drop, round 1 drops it near the bottom edge of the list.
    for (int round = 0; round < 2; round++) {
        list->dragRunner = [this, round](QDrag* d) {
            if (round == 0)
                return Qt::IgnoreAction;
            return DeliverDrag(list.get(), d, QPoint(200, list->height() - 2));
        };
        channel->presets.at(0)->dmxEnd = 0;
        channel->presets.at(0)->dmxStart = 0;
        QTest::mousePress(list.get(), Qt::LeftButton, {}, RowCentre(1));
        QMouseEvent again(QEvent::MouseMove, RowCentre(1) + QPoint(0, 3), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.get(), &again);
        Settle();
        EXPECT_EQ(channel->presets.size(), 4) << round;
        EXPECT_EQ(list->RowCount(), 4) << round;
        // The first range is left out because the loop itself sets it to 0..0.
        EXPECT_EQ(Ranges().mid(1), before.mid(1)) << round;
        // The dragged row must be visible again and still belong to its preset.
        EXPECT_TRUE(list->Row(1)->isVisible()) << round;
        EXPECT_EQ(list->Row(1)->Preset(), channel->presets.at(1));
    }
    // One box for two rounds: the ignored drag is silent, the refused drop is not.
    EXPECT_EQ(boxes, QStringList({"Cannot insert preset"}));
}

TEST_F(PresetList, CatalogueDrops)
{
    Preset(PRESET_COLOR, 0, 99)->colors[0] = Qt::red;
    Preset(PRESET_COLOR, 150, 255)->colors[0] = Qt::blue;
    List();
    SPresetDragData half;
    half.type = PRESET_HALF_COLOR;
    half.name = "Half color";
    half.effect = -2;
    for (int& c : half.colors)
        c = static_cast<int>(QColor(Qt::white).rgba());
    // Between the rows: the gap above the lower one.
    const QPoint between((RowCentre(0) + RowCentre(1)) / 2);
    ASSERT_EQ(list->FindPreset(between), 1);
    // The new preset fills the gap 100..149. Its two halves take the colours of the rows above and
    // below, red and blue, in place of the white in the payload.
    Drop(Payload(half), between);
    ASSERT_EQ(channel->presets.size(), 3);
    COBPreset* added = channel->presets.at(1);
    EXPECT_EQ((SRange{added->dmxStart, added->dmxEnd}), (SRange{100, 149}));
    EXPECT_EQ(added->colors[0], QColor(Qt::red));
    EXPECT_EQ(added->colors[1], QColor(Qt::blue));
    EXPECT_EQ(owner->scrolls, 0);

    // Ctrl on a row retypes it and keeps its name and range; Ctrl outside every row does nothing.
    SPresetDragData gobo;
    gobo.type = PRESET_GOBO;
    gobo.name = "Star";
    gobo.path = "System/Gobos/Star.png";
    Drop(Payload(gobo), RowCentre(0), Qt::ControlModifier);
    COBPreset* changed = channel->presets.at(0);
    EXPECT_EQ(changed->type, PRESET_GOBO);
    EXPECT_EQ(changed->picture, "System/Gobos/Star.png");
    // The name stays the one from before the drop and does not become "Star".
    EXPECT_EQ(changed->name, GetPresetName(PRESET_COLOR));
    EXPECT_EQ((SRange{changed->dmxStart, changed->dmxEnd}), (SRange{0, 99}));
    const QList<SRange> before = Ranges();
    // One point lies near the top edge, the other below the last row; with Ctrl neither may insert
    // or retype a preset.
    Drop(Payload(gobo), QPoint(10, 1), Qt::ControlModifier);
    Drop(Payload(gobo), QPoint(10, list->height() - 2), Qt::ControlModifier);
    EXPECT_EQ(Ranges(), before);
    EXPECT_EQ(channel->presets.at(2)->type, PRESET_COLOR);

    // A gobo behind a rotary gobo turns with it.
    channel->presets.at(0)->function = 1;
    // Without Ctrl a drop on a row's centre inserts behind that row, at index 1, and the new gobo
    // takes over function 1.
    Drop(Payload(gobo), RowCentre(0));
    EXPECT_EQ(channel->presets.at(1)->type, PRESET_GOBO);
    EXPECT_EQ(channel->presets.at(1)->function, 1);
}

TEST_F(PresetList, ForeignPresetPayloadsAreIgnored)
{
    List();
    SPresetDragData unknown;
    unknown.type = 99;
    QByteArray truncated = EncodePresetDrag(SPresetDragData());
    // The payload has the right format name but ends three bytes early, so decoding it must fail
    // without adding a row.
    truncated.chop(3);
    QMimeData shortOne;
    shortOne.setData(kPresetMimeFormat, truncated);
    Drop(&shortOne, QPoint(10, 10));
    Drop(Payload(unknown), QPoint(10, 10));
    EXPECT_TRUE(channel->presets.isEmpty());
    EXPECT_EQ(list->RowCount(), 0);
}

TEST_F(PresetList, RowPainting)
{
    Preset(PRESET_COLOR, 0, 99)->colors[0] = QColor(200, 30, 40);
    COBPreset* half = Preset(PRESET_HALF_COLOR, 100, 255);
    half->effectType = 2;
    half->colors[0] = QColor(10, 200, 30);
    half->colors[1] = QColor(20, 40, 220);
    List();
    const QImage circle = PaintedPixels(list->Row(0));
    // The picture is 48 pixels high and centred in the row: a row of 60 gives top 6, and the
    // samples are then taken at y 30.
    const int top = (list->Row(0)->height() - 48) / 2;
    EXPECT_EQ(QColor(circle.pixel(30, top + 24)), QColor(200, 30, 40));
    const QImage halves = PaintedPixels(list->Row(1));
    // Samples 12 pixels left and right of the middle at x 30, one in each half.
    EXPECT_EQ(QColor(halves.pixel(18, top + 24)), QColor(10, 200, 30));
    EXPECT_EQ(QColor(halves.pixel(42, top + 24)), QColor(20, 40, 220));
}

TEST_F(PresetList, LookAtTheList)
{
    const QString oldDir = QDir::currentPath();
    // Picture paths such as "System/Presets/..." are relative, so the working folder must hold
    // them while the lists are painted.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../dravik");
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        ScopedSoftwareType scoped(kind);
        for (int skin = 1; skin <= 4; skin++) {
            UseTestSkin(skin);
            channel.reset(new COBChannel);
            channel->type = CHANNEL_COLOR_WHEEL;
            Preset(PRESET_COLOR, 0, 49)->colors[0] = Qt::red;
            COBPreset* half = Preset(PRESET_HALF_COLOR, 50, 99);
            half->effectType = 2;
            half->colors[0] = Qt::red;
            half->colors[1] = Qt::yellow;
            COBPreset* open = Preset(PRESET_COLOR, 100, 255);
            open->colors[0] = Qt::white;
            open->defaultPreset = true;
            for (COBPreset* p : channel->presets)
                p->SetDefaultValue();
            List();
            CPlaceholderScan scan;
            scan.Widget(list.get(), kind == SOFT_ORBENA ? "preset-list-colors-orbena" : "preset-list-colors");

            channel.reset(new COBChannel);
            channel->type = CHANNEL_GOBO_WHEEL;
            for (int i = 0; i < 3; i++) {
                // Ranges of 60 values each: 0..59, 60..119 and 120..179, with the functions 1, 2
                // and 3.
                COBPreset* g = Preset(PRESET_GOBO, i * 60, i * 60 + 59);
                g->picture = "System/Presets/Rotation/GoboRot.png";
                g->function = i + 1;
            }
            List();
            SPresetDragData d;
            // A move without a drop leaves the drop band on screen, so the grab below shows it
            // over row 1.
            QDragMoveEvent move(RowCentre(1), Qt::MoveAction, Payload(d), Qt::LeftButton, Qt::NoModifier);
            static_cast<QObject*>(list.get())->event(&move);
            EXPECT_EQ(list->DropBand(), QRect(0, list->Row(1)->geometry().top(), list->width(), 60));
            scan.Widget(list.get(), kind == SOFT_ORBENA ? "preset-list-gobos-orbena" : "preset-list-gobos");
            EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        }
    }
    // Skin and working folder are global to the process, so both are put back for the tests that
    // follow.
    UseTestSkin(1);
    QDir::setCurrent(oldDir);
}
