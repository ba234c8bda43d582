#ifndef ORBENASHORTCUTSDLG_H
#define ORBENASHORTCUTSDLG_H

#include "widgets/ShortCutsTable.h"

class IMainWndHost;
class QTabWidget;
class QTableWidget;

namespace orbena {

class COrbenaIniFile;
class CShow;

// Every binding of Orbena in one place: the fixed keys, then the live board's and the beat's
// triggers of the settings, the scenes area by area, the programs and the channel triggers of
// the show. Pressing a binding cell edits that record in place through the main window's
// trigger editor. Rebuilt on each opening; it keeps nothing.
class CShortCutsDlg : public CShortCutsTable
{
    Q_OBJECT

public:
    // `host` runs the trigger editor (null: nothing is editable).
    CShortCutsDlg(QWidget* parent, COrbenaIniFile& settings, CShow& show, IMainWndHost* host);
    ~CShortCutsDlg() override;

    QTabWidget* pTabWidget = nullptr;
    QTableWidget* pShortCutsTable = nullptr;
    QTableWidget* pTriggersTable = nullptr;
    QTableWidget* pScenesTable = nullptr;
    QTableWidget* pProgramsTable = nullptr;
    QTableWidget* pChannelsTable = nullptr;

protected:
    // The presets' hint row takes its height once the key column has its width.
    void showEvent(QShowEvent* event) override;

private:
    void FillShortCuts();
    void FillTriggers();
    void FillScenes();
    void FillPrograms();
    void FillChannels();

    COrbenaIniFile& m_settings;
    CShow& m_show;
    int m_hintRow = -1;
};

} // namespace orbena

#endif
