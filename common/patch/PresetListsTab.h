#ifndef PRESETLISTSTAB_H
#define PRESETLISTSTAB_H

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QStringList>

#include "patch/PresetCatalogue.h"
#include "patch/PresetTab.h"

class CPresetsListWnd;
class QListWidgetItem;
class QTabWidget;

// A catalogue tab of sub-tabs on its left side, one picture list each.
class CPresetListsTab : public CPresetTab
{
    Q_OBJECT
public:
    // What a picture folder gave, kept for the run: a folder is read once while it yields pictures.
    struct SFolderCache {
        QStringList files;
        QStringList pathFiles;
        QList<QIcon> icons;
        QList<QPixmap> pixmaps;
    };

    explicit CPresetListsTab(QWidget* parent = nullptr);

    QTabWidget* Tabs() const { return m_pTabs; }
    int SubTabCount() const { return m_lstWnds.size(); }
    CPresetsListWnd* SubTab(int i) const { return m_lstWnds.at(i); }

public slots:
    void OnTabChanged(int index);
    void OnSelChanged(QListWidgetItem* item);

protected:
    CPresetsListWnd* AddSubTab(const QString& title, bool largeRange);
    void AddItems(CPresetsListWnd* wnd, const QList<SCatalogueItem>& items);
    void AddFolder(CPresetsListWnd* wnd, obPresetType type, const QString& folder, SFolderCache& cache);

private:
    QTabWidget* m_pTabs;
    QList<CPresetsListWnd*> m_lstWnds;
};

#endif
