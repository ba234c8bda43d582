#ifndef ORBENA_TABLETOOLS_H
#define ORBENA_TABLETOOLS_H

class QAction;
class QCheckBox;
class QString;
class QToolButton;
class QObject;
class QPoint;
class QTableWidget;
class QWidget;

namespace orbena {

class CScene;

// What the scenes and programs tables do alike: their column menu, their check-box cells
// and where a drop lands.
class CTableTools
{
public:
    // The look and behaviour both tables share: drags of whole single rows, 20-pixel rows,
    // no vertical header, `minSection` as the narrowest column, the skin's colour `color`.
    static void SetUpTable(QTableWidget* table, int minSection, int color);
    // The header items from the actions' texts; the columns whose flag is off hidden and
    // their actions unchecked.
    static void SetUpColumns(QTableWidget* table, QAction* const* actions, int count, const bool* flags);
    // A tool-strip button (MakeToolButton) whose tip is word `word`, which Retitle reads again.
    static QToolButton* MakeButton(int icon, int word);
    // A language change, once the column actions have their new titles: the header items
    // take the actions' texts, the buttons (MakeButton's) their words in the new language.
    static void Retitle(QTableWidget* table, QAction* const* actions, int columns, QToolButton* const* buttons,
                        int buttonCount);
    // The title of a column of word `word`; the fade column's reads "Cross fade time" in
    // the first language.
    static QString Title(int word, bool fade);
    // The column-visibility flags of the settings (the programs' or the scenes'), or
    // `local` without Orbena's settings.
    static bool* ColumnFlags(bool programs, bool* local);
    // The column `width` wide, or as wide as its title needs.
    static void SetWidth(QTableWidget* table, int column, int width);
    // A cell's text; a new item is read-only unless `editable`.
    static void SetCell(QTableWidget* table, int row, int column, const QString& text, bool editable);
    // The scene properties dialog on `scene`, application-modal, as the learning dialog
    // while it runs; true when it was accepted.
    static bool EditKey(CScene* scene, QWidget* parent);
    // While something plays only the Play button works and the table is locked.
    static void LockForPlaying(QTableWidget* table, QToolButton* const* buttons, int count, int play);
    // The menu of the column actions at a global position.
    static void PopUpColumns(QWidget* parent, QAction* const* actions, int count, const QPoint& globalPos);
    // Shows a hidden column or hides a shown one, its action and flag following; the last
    // shown column stays shown and its action checked.
    static void ToggleColumn(QTableWidget* table, QAction* action, int column, bool* flags);
    // A check box set in from the left of the cell, carrying its row in `property`.
    static QCheckBox* SetCheckCell(QTableWidget* table, int row, int column, bool checked, const char* property);
    // The row whose cell in `column` holds `box` now (rows inserted or removed above it
    // moved it), -1 when none does.
    static int RowOfBox(const QTableWidget* table, int column, const QObject* box);
    // Where a drop puts what it brings: after the row under the pointer, else at the end.
    static int DropTarget(int rowUnder, int count) { return rowUnder >= 0 ? rowUnder + 1 : count; }
};

} // namespace orbena

#endif
