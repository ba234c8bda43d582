#ifndef ADDEFFECTSDLG_H
#define ADDEFFECTSDLG_H

#include <QDialog>
#include <QList>

class QTableWidget;

// Asks which of the offered default effects to add to the show: one ticked row per offered
// effect (its name and its group). The caller fills the four check lists (one entry per
// name-table index, true for an offered effect that does not exist yet) before InitTable,
// and reads them back once exec() returns Accepted: unticking a row clears its entry.
class CAddEffectsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAddEffectsDlg(QWidget* parent = nullptr);

    // One row per true entry of the four lists, in list order.
    void InitTable();
    // A row for entry `index` of the group's name table at `row`, which then advances.
    void AddPresetEffect(int& row, int index, const QString& name);
    void AddTrichroEffect(int& row, int index, const QString& name);
    void AddMatrixEffect(int& row, int index, const QString& name);
    void AddPanTiltEffect(int& row, int index, const QString& name);

    QTableWidget* pTable = nullptr;
    bool bHasRows = false;
    QList<bool> presetChecks;
    QList<bool> trichroChecks;
    QList<bool> matrixChecks;
    QList<bool> panTiltChecks;

public slots:
    void OnCheckPresetEffect(int state);
    void OnCheckTrichroEffect(int state);
    void OnCheckMatrixEffect(int state);
    void OnCheckPanTiltEffect(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddRow(int& row, int index, const QString& name, const QString& group,
                void (CAddEffectsDlg::*slot)(int));
    // The sender's "checkeffect" entry of `checks` takes the new state.
    void SetCheck(QList<bool>& checks, int state);
};

#endif
