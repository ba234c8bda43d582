/*
 * Puts a CImportDlg, which it creates and deletes, behind the IShowImportDlg interface. The order
 * is InitTable, Exec, then Checked and DisplayAll, which read the dialog's state directly and
 * count as a choice only if Exec returned true.
 */
#include "widgets/ImportDlgAdapter.h"

#include <QCheckBox>

#include "widgets/ImportDlg.h"

CImportDlgAdapter::CImportDlgAdapter(const QString& title, bool withCheckBox, QWidget* parent)
    : m_dialog(new CImportDlg(title, withCheckBox, parent))
{
}

CImportDlgAdapter::~CImportDlgAdapter() { delete m_dialog; }

void CImportDlgAdapter::InitTable(const QStringList& names) { m_dialog->InitTable(names); }

bool CImportDlgAdapter::Exec()
{
    // Nothing else of the program may change the show while the user chooses.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // The modality must be set before this, as it has no effect on a window already visible.
    m_dialog->show();
    m_dialog->activateWindow();
    return m_dialog->exec() == QDialog::Accepted;
}

QList<bool> CImportDlgAdapter::Checked() const { return m_dialog->m_listChecked; }

bool CImportDlgAdapter::DisplayAll() const
{
    return m_dialog->m_pDisplayAll && m_dialog->m_pDisplayAll->isChecked();
}

std::unique_ptr<IShowImportDlg> CImportDlgAdapter::Make(const QString& title, bool withCheckBox, QWidget* parent)
{
    return std::make_unique<CImportDlgAdapter>(title, withCheckBox, parent);
}
