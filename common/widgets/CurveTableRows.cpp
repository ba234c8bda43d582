/*
 * Builds and reads the rows of a curve channel table. AddCurveRow writes the same four values to
 * the first cell and to the row's check box, so a handler can start from either a table row or the
 * box that sent a signal. CurveRowAt and CurveRowOfBox read them back, and each must use the same
 * keys as the writer.
 */
#include "widgets/CurveTableRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"
#include "widgets/TableCheckBox.h"

namespace {

// The roles count up from Qt::UserRole, the first one Qt leaves free for applications.
enum { ROLE_KIND = Qt::UserRole, ROLE_CHANNEL, ROLE_ID, ROLE_ROW };

} // namespace

QCheckBox* AddCurveRow(QTableWidget* table, int kind, int channel, int id, const QString& name, bool checked,
                       bool folded)
{
    // The same pictures and colour, numbered by each program's skin.
    const bool orbena = IsOrbena();
    // The unfolded picture follows the folded one in the sheet: 40 and 41, or 22 and 23.
    const int foldedIcon = orbena ? 22 : 40;
    const int groupColor = orbena ? 9 : 7;
    const bool group = kind == 1;
    const int row = table->rowCount();
    table->insertRow(row);
    // Without ItemIsEditable the user cannot type into the cells.
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    auto* first = new QTableWidgetItem;
    first->setFlags(flags);
    first->setData(ROLE_KIND, kind);
    first->setData(ROLE_CHANNEL, channel);
    first->setData(ROLE_ID, id);
    // This is the row at the time of appending; inserting or removing rows above it later does not
    // update the stored number.
    first->setData(ROLE_ROW, row);
    if (group && pSkinManager)
        first->setIcon(QIcon(pSkinManager->m_listIcons16.value(folded ? foldedIcon : foldedIcon + 1)));
    table->setItem(row, 0, first);
    auto* box = new QCheckBox;
    box->setChecked(checked);
    box->setProperty("curvetype", kind);
    box->setProperty("curvechan", channel);
    box->setProperty("curveid", id);
    box->setProperty("curverow", row);
    table->setCellWidget(row, 1, new CTableCheckBox(box));
    auto* label = new QTableWidgetItem(name);
    label->setFlags(flags);
    if (group && pSkinManager) {
        // The group colour is dark in some skins and light in others: the name keeps to
        // whichever reads on it.
        const QColor back = pSkinManager->m_listColors.value(groupColor);
        label->setBackground(back);
        // A lightness of 127 still gets white text, 128 gets black.
        label->setForeground(back.lightness() < 128 ? Qt::white : Qt::black);
    }
    table->setItem(row, 2, label);
    return box;
}

SCurveRow CurveRowAt(const QTableWidget* table, int row)
{
    // A row out of range, or one without a first item, gives the defaults, so callers can test for
    // channel -1.
    const QTableWidgetItem* item = table->item(row, 0);
    if (!item)
        return SCurveRow();
    return SCurveRow{item->data(ROLE_KIND).toInt(), item->data(ROLE_CHANNEL).toInt(), item->data(ROLE_ID).toInt(),
                     item->data(ROLE_ROW).toInt()};
}

SCurveRow CurveRowOfBox(const QObject* box)
{
    // A property that was never set converts to 0, not -1, so pass only boxes made by AddCurveRow.
    return SCurveRow{box->property("curvetype").toInt(), box->property("curvechan").toInt(),
                     box->property("curveid").toInt(), box->property("curverow").toInt()};
}

void FillCurveTypes(QComboBox* combo)
{
    const QStringList items = {GetOBWord(214),
                               GetOBWord(212),
                               GetOBWord(213),
                               GetOBWord(215),
                               QStringLiteral("Double ") + GetOBWord(212),
                               GetOBWord(585) + QStringLiteral(" +"),
                               GetOBWord(585) + QStringLiteral(" -")};
    // A filled combo box only has its texts replaced, which keeps the current selection through a
    // language change.
    if (combo->count() == 0) {
        combo->addItems(items);
        return;
    }
    for (int i = 0; i < items.size(); i++)
        combo->setItemText(i, items.at(i));
}
