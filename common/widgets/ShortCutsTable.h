#ifndef SHORTCUTSTABLE_H
#define SHORTCUTSTABLE_H

#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

class COBTrigger;
class IMainWndHost;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

// The rows of a shortcuts dialog: title rows, the fixed keys' rows and trigger rows whose
// cells, when pressed, edit that trigger in place. Each program's dialog derives, makes its
// tables with NewTable and fills them; the records stay the settings' and the show's.
class CShortCutsTable : public QDialog
{
    Q_OBJECT

public:
    // `host` runs the trigger editor (null: nothing is editable); `titleColor` fills the
    // title rows.
    CShortCutsTable(QWidget* parent, IMainWndHost* host, const QColor& titleColor);
    ~CShortCutsTable() override;

    QBrush brTitle;
    // Every trigger shown, in the order its row was added; a binding cell holds its index.
    QList<COBTrigger*> listTriggers;

    // A row of the title text and empty cells, all in the title brush.
    void AddTriggerTitle(QTableWidget* table, int& row, const QString& title);
    // A row of a fixed key: the action and its key, pointing to no trigger.
    void AddKeyRow(QTableWidget* table, int& row, const QString& action, const QString& shortcut);
    // The name, then the trigger's texts in cells that hold its index.
    void AddTrigger(QTableWidget* table, int& row, const QString& text, COBTrigger* trigger);
    // The trigger's texts after the name: key, MIDI, DMX input, then the stand-alone remote,
    // button and contact numbers, as many as the table has columns; a table made without
    // the key column starts at the MIDI text.
    void UpdateTrigger(COBTrigger* trigger, QTableWidget* table, int row);

public slots:
    // A pressed cell of a trigger row edits the trigger; accepted, the row shows it anew.
    void EditTrigger(QTableWidgetItem* item);

protected:
    // A table with the common look, its presses going to EditTrigger. `keyColumn`: a
    // trigger table whose column 1 is the key (145 pixels a column, the stand-alone ones 80).
    QTableWidget* NewTable(const QStringList& headers, bool keyColumn);
    // The dialog's layout: the tabs over a right-aligned "Close" button that accepts.
    void PlaceTabs(QTabWidget* tabs);

private:
    // A cell that is pressed but never selected nor edited; `index` under the user role.
    static QTableWidgetItem* NewItem(const QString& text, int index);

    IMainWndHost* m_host;
};

#endif
