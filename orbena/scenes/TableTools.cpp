/*
 * Prepares and services QTableWidget tables through static helpers that keep nothing themselves:
 * whatever lasts sits in the table, in its column actions and in an array of column flags. One
 * index stands for a column, its action and its flag alike, so callers pass all of these in the
 * same order. SetUpColumns creates the header items that Retitle rewrites, and MakeButton stores
 * the word number that Retitle reads, so both have to come first.
 */
#include "scenes/TableTools.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include "frame/OBTranslate.h"
#include "mainwindow/OrbenaIniFile.h"
#include "scenes/ScenesHost.h"
#include "scenes/TableColor.h"
#include "scenes/ToolButton.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TableCheckBox.h"

namespace orbena {

void CTableTools::SetUpTable(QTableWidget* table, int minSection, int color)
{
    enum { ROW_HEIGHT = 20 };
    // Without alternation the AlternateBase colour that ApplyTableColor sets for skin 1 would not
    // show.
    table->setAlternatingRowColors(true);
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->setDragDropMode(QAbstractItemView::DragDrop);
    // A drag ends as a copy for Qt: the drop moves the object itself, and the view must
    // not take the dragged row out of the table behind it.
    table->setDefaultDropAction(Qt::CopyAction);
    table->setDropIndicatorShown(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    // The minimum first: Qt bounds a default below the minimum of the font (25 px here).
    table->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setDefaultSectionSize(100);
    table->horizontalHeader()->setMinimumSectionSize(minSection);
    // Without a skin manager, or with an index past its colour list, the table keeps the palette
    // it has.
    ApplyTableColor(table, color);
}

void CTableTools::SetUpColumns(QTableWidget* table, QAction* const* actions, int count, const bool* flags)
{
    for (int i = 0; i < count; ++i) {
        // Hidden columns get their item too, because Retitle uses the items without testing for
        // null.
        table->setHorizontalHeaderItem(i, new QTableWidgetItem(actions[i]->text()));
        // A flag that is on changes nothing here: column and action keep the state they came with.
        if (!flags[i]) {
            table->setColumnHidden(i, true);
            actions[i]->setChecked(false);
        }
    }
}

namespace {
const char kTipWord[] = "tipword";
} // namespace

QToolButton* CTableTools::MakeButton(int icon, int word)
{
    QToolButton* button = MakeToolButton(icon, GetOBWord(word));
    // Retitle needs the number, since a translated tip does not lead back to its word.
    button->setProperty(kTipWord, word);
    return button;
}

void CTableTools::Retitle(QTableWidget* table, QAction* const* actions, int columns, QToolButton* const* buttons,
                          int buttonCount)
{
    for (int i = 0; i < columns; ++i)
        table->horizontalHeaderItem(i)->setText(actions[i]->text());
    for (int i = 0; i < buttonCount; ++i)
        buttons[i]->setToolTip(GetOBWord(buttons[i]->property(kTipWord).toInt()));
}

QString CTableTools::Title(int word, bool fade)
{
    if (fade && COBTranslate::GetLanguage() == 0)
        return QStringLiteral("Cross fade time");
    return GetOBWord(word);
}

bool* CTableTools::ColumnFlags(bool programs, bool* local)
{
    COrbenaIniFile* ini = OrbenaSettings();
    if (!ini)
        return local;
    // The pointer leads to the settings' own flags, so what ToggleColumn writes through it changes
    // the settings directly.
    return programs ? ini->m_bProgramColumns : ini->m_bSceneColumns;
}

void CTableTools::SetWidth(QTableWidget* table, int column, int width)
{
    // The hint depends on the header's text, so the title has to be set first. A width of 40 with
    // a hint of 62 gives 62.
    table->setColumnWidth(column, std::max(width, table->horizontalHeader()->sectionSizeHint(column)));
}

void CTableTools::SetCell(QTableWidget* table, int row, int column, const QString& text, bool editable)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        // Leaving out Qt::ItemIsEditable makes the cell read-only, while the drag flag lets the
        // row still be dragged by it.
        if (!editable)
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        table->setItem(row, column, item);
    } else {
        // Flags stay as they were at creation, so `editable` counts only on the call that makes
        // the item.
        item->setText(text);
    }
}

bool CTableTools::EditKey(CScene* scene, QWidget* parent)
{
    if (!ScenesDialogs().sceneKey)
        return false;
    QDialog* dialog = ScenesDialogs().sceneKey(scene, parent);
    if (!dialog)
        return false;
    dialog->setWindowModality(Qt::ApplicationModal);
    if (pScenesHost)
        pScenesHost->SetLearnDialog(dialog);
    const int result = RunOBBox(*dialog, COBBoxInfo{OB_BOX_DIALOG, dialog->windowTitle(), QString()});
    // The host has to let go before the delete below, or it would keep a dangling pointer.
    if (pScenesHost)
        pScenesHost->SetLearnDialog(nullptr);
    delete dialog;
    return result == QDialog::Accepted;
}

void CTableTools::LockForPlaying(QTableWidget* table, QToolButton* const* buttons, int count, int play)
{
    table->setEnabled(false);
    // `play` is an index into `buttons`: with 5 buttons and play 2, only the third stays enabled.
    for (int i = 0; i < count; ++i)
        buttons[i]->setEnabled(i == play);
}

void CTableTools::PopUpColumns(QWidget* parent, QAction* const* actions, int count, const QPoint& globalPos)
{
    QMenu menu(parent);
    for (int i = 0; i < count; ++i)
        menu.addAction(actions[i]);
    // Blocks until the menu closes. The menu does not own the added actions, so they outlive it.
    menu.exec(globalPos);
}

void CTableTools::ToggleColumn(QTableWidget* table, QAction* action, int column, bool* flags)
{
    if (table->isColumnHidden(column)) {
        table->setColumnHidden(column, false);
        action->setChecked(true);
        flags[column] = true;
        return;
    }
    // The count includes `column` itself, so 1 means that it is the last one shown.
    int visible = 0;
    for (int i = 0; i < table->columnCount(); ++i)
        visible += table->isColumnHidden(i) ? 0 : 1;
    if (visible > 1) {
        table->setColumnHidden(column, true);
        action->setChecked(false);
        flags[column] = false;
    } else {
        // A click on a checkable action clears its mark by itself, so a refused hide has to set it
        // again.
        action->setChecked(true);
    }
}

QCheckBox* CTableTools::SetCheckCell(QTableWidget* table, int row, int column, bool checked, const char* property)
{
    auto* check = new QCheckBox;
    check->setChecked(checked);
    // This is the row as of now; it goes stale when rows shift, which is when RowOfBox is needed.
    check->setProperty(property, row);
    // The table owns the cell widget from here on and deletes the one it replaces, so pointers to
    // an earlier box of this cell become invalid.
    table->setCellWidget(row, column, new CTableCheckBox(check));
    return check;
}

int CTableTools::RowOfBox(const QTableWidget* table, int column, const QObject* box)
{
    const auto* widget = qobject_cast<const QWidget*>(box);
    if (!widget)
        return -1;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QWidget* cell = table->cellWidget(row, column);
        // The cell widget is the wrapper from SetCheckCell, not the box, so the search asks for an
        // ancestor.
        if (cell && cell->isAncestorOf(widget))
            return row;
    }
    return -1;
}

} // namespace orbena
