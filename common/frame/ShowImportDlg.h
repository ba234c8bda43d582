#ifndef SHOWIMPORTDLG_H
#define SHOWIMPORTDLG_H

#include <QList>
#include <QString>
#include <QStringList>

// The dialog in which the user picks what of another project to import, as the show sees
// it: the window code builds it on the widget kit's import list and installs a factory for
// it (SShowHooks::importDlg), so the engine never includes a window.
class IShowImportDlg
{
public:
    virtual ~IShowImportDlg() = default;
    // One row per name, every row ticked.
    virtual void InitTable(const QStringList& names) = 0;
    // Runs the dialog modal for the whole application; true when the user accepted it.
    virtual bool Exec() = 0;
    // One flag per row, in row order.
    virtual QList<bool> Checked() const = 0;
    // The extra check box ("Display All"); false for a dialog built without it.
    virtual bool DisplayAll() const = 0;
};

#endif
