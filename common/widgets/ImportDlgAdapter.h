#ifndef IMPORTDLGADAPTER_H
#define IMPORTDLGADAPTER_H

#include <memory>

#include "frame/ShowImportDlg.h"

class CImportDlg;
class QWidget;

// The widget kit's import list as the show asks for it. The dialog lives as long as the
// adapter.
class CImportDlgAdapter : public IShowImportDlg
{
public:
    CImportDlgAdapter(const QString& title, bool withCheckBox, QWidget* parent);
    ~CImportDlgAdapter() override;
    CImportDlgAdapter(const CImportDlgAdapter&) = delete;
    CImportDlgAdapter& operator=(const CImportDlgAdapter&) = delete;

    void InitTable(const QStringList& names) override;
    bool Exec() override;
    QList<bool> Checked() const override;
    bool DisplayAll() const override;

    CImportDlg* Dialog() const { return m_dialog; }

    // The factory the main window installs as the show's import dialog.
    static std::unique_ptr<IShowImportDlg> Make(const QString& title, bool withCheckBox, QWidget* parent);

private:
    CImportDlg* m_dialog;
};

#endif
