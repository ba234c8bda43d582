/*
 * Builds the tables of a shortcuts dialog and ties their cells to triggers. A trigger row's
 * binding cells store the trigger's position in listTriggers under Qt::UserRole, while name, title
 * and fixed-key cells store -1. A press reaches EditTrigger, which maps the index back to the
 * trigger, has the host edit it and, once accepted, rewrites the row through UpdateTrigger. The
 * list must therefore keep its order, and its pointers stay valid, while the tables are in use.
 */
#include "widgets/ShortCutsTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"

namespace {
const int ROW_HEIGHT = 20;
// The first of the stand-alone columns of a key-column table.
const int FIRST_SA_COLUMN = 4;
// Dynamic property in which NewTable records the column layout for UpdateTrigger to read back.
const char* const KEY_COLUMN = "obKeyColumn";
}

CShortCutsTable::CShortCutsTable(QWidget* parent, IMainWndHost* host, const QColor& titleColor)
    : QDialog(parent, Qt::Tool), brTitle(titleColor, Qt::SolidPattern), m_host(host)
{
}

CShortCutsTable::~CShortCutsTable() = default;

QTableWidget* CShortCutsTable::NewTable(const QStringList& headers, bool keyColumn)
{
    // The table starts without rows, and the Add methods create none: the row count must be set
    // before they are called.
    auto* table = new QTableWidget(0, headers.size(), this);
    table->setProperty(KEY_COLUMN, keyColumn);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setMinimumSectionSize(20);
    if (keyColumn) {
        table->horizontalHeader()->setDefaultSectionSize(145);
        for (int column = FIRST_SA_COLUMN; column < table->columnCount(); ++column)
            table->setColumnWidth(column, 80);
    }
    table->setColumnWidth(0, 250);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    connect(table, &QTableWidget::itemPressed, this, &CShortCutsTable::EditTrigger);
    return table;
}

void CShortCutsTable::PlaceTabs(QTabWidget* tabs)
{
    auto* close = new QPushButton(GetOBWord(10), this);
    connect(close, &QPushButton::pressed, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
}

QTableWidgetItem* CShortCutsTable::NewItem(const QString& text, int index)
{
    auto* item = new QTableWidgetItem(text);
    // Enabled alone is enough for the item to report presses; leaving out the other flags rules
    // out selecting and editing it.
    item->setFlags(Qt::ItemIsEnabled);
    item->setData(Qt::UserRole, index);
    return item;
}

// Moves `row` on past the row it fills, as the other Add methods do, so one counter can run
// through a whole table.
void CShortCutsTable::AddTriggerTitle(QTableWidget* table, int& row, const QString& title)
{
    for (int column = 0; column < table->columnCount(); ++column) {
        QTableWidgetItem* item = NewItem(column == 0 ? title : QString(), -1);
        item->setBackground(brTitle);
        table->setItem(row, column, item);
    }
    ++row;
}

void CShortCutsTable::AddKeyRow(QTableWidget* table, int& row, const QString& action, const QString& shortcut)
{
    table->setItem(row, 0, NewItem(action, -1));
    table->setItem(row, 1, NewItem(shortcut, -1));
    ++row;
}

void CShortCutsTable::AddTrigger(QTableWidget* table, int& row, const QString& text, COBTrigger* trigger)
{
    // Taken before the append, so it is the new trigger's own position: 0 for the first one.
    const int index = listTriggers.size();
    listTriggers.append(trigger);
    table->setItem(row, 0, NewItem(text, -1));
    for (int column = 1; column < table->columnCount(); ++column)
        table->setItem(row, column, NewItem(QString(), index));
    // The cells must exist by now, because UpdateTrigger only sets the text of items already in
    // place.
    UpdateTrigger(trigger, table, row);
    ++row;
}

void CShortCutsTable::UpdateTrigger(COBTrigger* trigger, QTableWidget* table, int row)
{
    if (!trigger || !table)
        return;
    // A device number 0 means "none": its cell stays empty.
    auto number = [](int value) { return value ? QStringLiteral("%1").arg(value) : QString(); };
    QStringList texts = {trigger->midiTrigger.strText, trigger->dmxTrigger.strText};
    if (table->property(KEY_COLUMN).toBool())
        texts = QStringList{trigger->strShortCut} + texts
                + QStringList{number(trigger->ucSaRemote), number(trigger->ucSaButton), number(trigger->ucSaContact)};
    // Text i goes to column i + 1, after the name. A key-column table has six texts for columns 1
    // to 6, any other table two for columns 1 and 2; texts without a column are dropped.
    for (int i = 0; i < texts.size() && i + 1 < table->columnCount(); ++i)
        if (QTableWidgetItem* item = table->item(row, i + 1))
            item->setText(texts.at(i));
}

void CShortCutsTable::EditTrigger(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int index = item->data(Qt::UserRole).toInt();
    // Presses on cells holding -1 end here, as do all presses when there is no host.
    if (index < 0 || index >= listTriggers.size() || !m_host)
        return;
    COBTrigger* trigger = listTriggers.at(index);
    // The row is looked up again after the editor: the item is the table's, not ours.
    QTableWidget* table = item->tableWidget();
    // Read before the editor opens, so the pressed item itself is not touched after it closes.
    const int row = item->row();
    if (m_host->EditTrigger(*trigger, this))
        UpdateTrigger(trigger, table, row);
}
