#ifndef SHORTCUTSDLG_H
#define SHORTCUTSDLG_H

#include <QBrush>
#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

class CDravikIniFile;
class COBTrigger;
class CShow;
class IMainWndHost;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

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
class CShortCutsDlg : public QDialog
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
    QBrush brTitle;
    // Every trigger shown, in the order its row was added; a binding cell holds its index.
    QList<COBTrigger*> listTriggers;

    void AddShortCutTitle(int& row, const QString& title);
    void AddShortCut(int& row, const QString& action, const QString& shortcut);
    void AddTriggerTitle(QTableWidget* table, int& row, const QString& title);
    void AddTrigger(QTableWidget* table, int& row, const QString& text, COBTrigger* trigger);
    void UpdateTrigger(COBTrigger* trigger, QTableWidget* table, int row);

public slots:
    void EditTrigger(QTableWidgetItem* item);

private:
    // A table with the common look; `triggers`: one of the seven-column trigger tables.
    QTableWidget* NewTable(const QStringList& headers, bool triggers);
    // A cell that is pressed but never selected nor edited; `index` under the user role.
    static QTableWidgetItem* NewItem(const QString& text, int index);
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
