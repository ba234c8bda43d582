// The rows of the shortcuts dialogs: title rows, fixed keys and trigger rows whose cells
// edit their trigger, in tables with and without the key column.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "frame/MainWndHost.h"
#include "frame/OBTrigger.h"
#include "widgets/ShortCutsTable.h"

namespace {

// Accepting, it binds F5 and MIDI note 60.
class CEditHost : public IMainWndHost
{
public:
    bool EditTrigger(COBTrigger& trigger, QWidget* parent) override
    {
        edited.append(&trigger);
        parents.append(parent);
        if (accept) {
            trigger.strShortCut = QStringLiteral("F5");
            trigger.midiTrigger.strText = QStringLiteral("N60");
        }
        return accept;
    }
    bool accept = true;
    QList<COBTrigger*> edited;
    QList<QWidget*> parents;
};

// A dialog as a program fills it: keys, a four-column trigger table (a title and two
// triggers), a channels table and a seven-column table with the stand-alone numbers.
class CTestShortCuts : public CShortCutsTable
{
public:
    CTestShortCuts(IMainWndHost* host, COBTrigger* a, COBTrigger* b)
        : CShortCutsTable(nullptr, host, QColor(210, 218, 238))
    {
        keys = NewTable({"Action", "Shortcut"}, false);
        triggers = NewTable({"Action", "Shortcut", "Midi", "DMX In"}, true);
        channels = NewTable({"Channel", "Midi", "DMX In"}, false);
        wide = NewTable({"Action", "Shortcut", "Midi", "DMX In", "IR", "Button", "Contact"}, true);
        keys->setRowCount(2);
        triggers->setRowCount(3);
        channels->setRowCount(1);
        wide->setRowCount(1);
        int row = 0;
        AddTriggerTitle(keys, row, "General");
        AddKeyRow(keys, row, "New", "CTRL + N");
        row = 0;
        AddTriggerTitle(triggers, row, "Live Board");
        AddTrigger(triggers, row, "Blackout", a);
        AddTrigger(triggers, row, "Next", b);
        row = 0;
        AddTrigger(channels, row, "Channel U1 @12", a);
        row = 0;
        AddTrigger(wide, row, "Pause", b);
    }
    QTableWidget* keys;
    QTableWidget* triggers;
    QTableWidget* channels;
    QTableWidget* wide;
};

QStringList RowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return texts;
}

class ShortCutsTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.strShortCut = "B";
        a.midiTrigger.strText = "C7";
        a.dmxTrigger.strText = "C1-255";
        b.ucSaRemote = 2;
        b.ucSaButton = 0;
        b.ucSaContact = 11;
    }
    COBTrigger a, b;
    CEditHost host;
};

} // namespace

TEST_F(ShortCutsTableTest, RowsShowTheirTriggersAndPointToThem)
{
    CTestShortCuts dlg(&host, &a, &b);
    EXPECT_EQ(dlg.listTriggers, (QList<COBTrigger*>{&a, &b, &a, &b}));
    EXPECT_EQ(RowTexts(dlg.triggers, 0), QStringList({"Live Board", "", "", ""}));
    EXPECT_EQ(RowTexts(dlg.triggers, 1), QStringList({"Blackout", "B", "C7", "C1-255"}));
    EXPECT_EQ(RowTexts(dlg.channels, 0), QStringList({"Channel U1 @12", "C7", "C1-255"}));
    // A device number 0 is "none".
    EXPECT_EQ(RowTexts(dlg.wide, 0), QStringList({"Pause", "", "", "", "2", "", "11"}));
    EXPECT_EQ(RowTexts(dlg.keys, 1), QStringList({"New", "CTRL + N"}));

    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const QTableWidgetItem* title = dlg.triggers->item(0, c);
        EXPECT_EQ(title->background().color(), QColor(210, 218, 238));
        EXPECT_EQ(title->data(Qt::UserRole).toInt(), -1);
        const QTableWidgetItem* cell = dlg.triggers->item(2, c);
        EXPECT_EQ(cell->data(Qt::UserRole).toInt(), c == 0 ? -1 : 1);
        EXPECT_EQ(cell->flags(), Qt::ItemIsEnabled);
    }
    EXPECT_EQ(dlg.keys->item(1, 1)->data(Qt::UserRole).toInt(), -1);
    EXPECT_EQ(dlg.keys->item(0, 0)->background().color(), QColor(210, 218, 238));
}

TEST_F(ShortCutsTableTest, APressedBindingCellEditsItsTriggerInPlace)
{
    CTestShortCuts dlg(&host, &a, &b);
    dlg.resize(700, 300);
    dlg.triggers->resize(680, 200);
    dlg.show();
    const auto press = [&](int row, int column) {
        const QRect cell = dlg.triggers->visualItemRect(dlg.triggers->item(row, column));
        QTest::mouseClick(dlg.triggers->viewport(), Qt::LeftButton, {}, cell.center());
    };
    // Titles and names open nothing.
    press(0, 1);
    press(2, 0);
    EXPECT_TRUE(host.edited.isEmpty());

    host.accept = false;
    press(2, 3);
    ASSERT_EQ(host.edited, QList<COBTrigger*>{&b});
    EXPECT_EQ(host.parents.value(0), &dlg);
    EXPECT_EQ(dlg.triggers->item(2, 1)->text(), "");

    host.accept = true;
    press(2, 2);
    EXPECT_EQ(RowTexts(dlg.triggers, 2), QStringList({"Next", "F5", "N60", ""}));
    // The other rows of the same trigger refresh at the next opening, not now.
    EXPECT_EQ(RowTexts(dlg.wide, 0).value(1), "");

    // Without a host nothing is editable.
    CTestShortCuts bare(nullptr, &a, &b);
    bare.EditTrigger(bare.triggers->item(1, 1));
    EXPECT_EQ(host.edited.size(), 2);
}
