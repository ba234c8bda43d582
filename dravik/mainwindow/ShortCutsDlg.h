#ifndef SHORTCUTSDLG_H
#define SHORTCUTSDLG_H

#include <QColor>
#include <QList>
#include <QString>

#include "widgets/ShortCutsTable.h"

class CDravikIniFile;
class COBTrigger;
class CShow;
class IMainWndHost;
class QTabWidget;
class QTableWidget;

// A marker of the time line shown, as the dialog lists it.
struct SShortCutMarker {
    QString description;
    COBTrigger* trigger = nullptr;   // not owned
};

// What the shortcuts dialog lists and where it sends an edit. The records stay the
// settings', the show's and the time line's: the dialog only points to them.
struct SShortCutsSources {
    CDravikIniFile* ini = nullptr;
    CShow* show = nullptr;
    QList<SShortCutMarker> markers;
    // Runs the trigger editor on a record; null: nothing is editable.
    IMainWndHost* host = nullptr;
    // The title rows' background (skin colour 6).
    QColor titleColor;
};

// Every binding in one place: the main window's fixed keys, then the trigger records of the
// settings and of the project, table by table. Pressing a binding cell edits that record
// in place, so the dialog is also the central editor of all bindings. Rebuilt on each
// opening; it keeps nothing.
class CShortCutsDlg : public CShortCutsTable
{
    Q_OBJECT

public:
    CShortCutsDlg(QWidget* parent, const SShortCutsSources& sources);
    ~CShortCutsDlg() override;

    QTabWidget* pTabWidget = nullptr;
    QTableWidget* pShortCutsTable = nullptr;
    QTableWidget* pTriggersTable = nullptr;
    QTableWidget* pFadingTable = nullptr;
    QTableWidget* pTimeLineTable = nullptr;
    QTableWidget* pEffectsTable = nullptr;
    QTableWidget* pScenesTable = nullptr;
    QTableWidget* pChannelsTable = nullptr;

    void AddShortCutTitle(int& row, const QString& title);
    void AddShortCut(int& row, const QString& action, const QString& shortcut);

private:
    void FillShortCuts();
    void FillTriggers();
    void FillFading();
    void FillTimeLine();
    void FillEffects();
    void FillScenes();
    void FillChannels();

    SShortCutsSources m_sources;
};

#endif
