#ifndef CURVETABLEROWS_H
#define CURVETABLEROWS_H

class QCheckBox;
class QComboBox;
class QObject;
class QString;
class QTableWidget;

// The rows of the curve editors' channel tables, alike in both programs: a row carries four
// values (its kind, 0 a channel and 1 a group, the first curve channel, the group id or -1,
// and the row) in four item roles of column 0 and as four properties of its check box in
// column 1; column 2 holds the name. A group row shows the program's folded or unfolded icon
// and its name on the program's group colour.
struct SCurveRow {
    int kind = 0;
    int channel = -1;
    int id = -1;
    int row = -1;
};

// Appends a row to `table` (three columns) and returns its check box for the caller to
// connect.
QCheckBox* AddCurveRow(QTableWidget* table, int kind, int channel, int id, const QString& name, bool checked,
                       bool folded);
// The values of row `row`; channel -1 for a row that does not exist.
SCurveRow CurveRowAt(const QTableWidget* table, int row);
// The values a row's check box carries.
SCurveRow CurveRowOfBox(const QObject* box);
// The seven curve types in their order, or their names again in the current language.
void FillCurveTypes(QComboBox* combo);

#endif
