#ifndef IMPORTDLG_H
#define IMPORTDLG_H

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QTableWidget;

// Asks which entries of a list to import: one checked row per name, "Select All" above,
// and "Display All" below when the caller asks for it. The caller reads m_listChecked
// (and m_pDisplayAll) once exec() returns Accepted.
class CImportDlg : public QDialog
{
    Q_OBJECT
public:
    CImportDlg(const QString& strLabel, bool bDisplayAll, QWidget* pParent = nullptr);

    void InitTable(const QStringList& listNames);
    void AddItem(int iRow, const QString& strName);

    QTableWidget* m_pTable;
    QCheckBox* m_pSelectAll;
    QCheckBox* m_pDisplayAll = nullptr;  // null when built without it
    QList<bool> m_listChecked;

public slots:
    void OnCheckSelectAll(int iState);
    void OnCheckItem(int iState);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};

#endif
