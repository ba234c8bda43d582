/*
 * Builds a tab whose pages are picture lists and keeps the inherited current list in step with the
 * page shown. AddSubTab appends each window to m_lstWnds and to the tab widget together, so a tab
 * index is also an index into m_lstWnds, which OnTabChanged relies on.
 */
#include "patch/PresetListsTab.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "patch/PresetsList.h"
#include "patch/PresetsListWnd.h"

CPresetListsTab::CPresetListsTab(QWidget* parent)
    : CPresetTab(parent), m_pTabs(new QTabWidget(this))
{
    m_pTabs->setTabPosition(QTabWidget::West);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pTabs);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPresetListsTab::OnTabChanged);
}

CPresetsListWnd* CPresetListsTab::AddSubTab(const QString& title, bool largeRange)
{
    auto* wnd = new CPresetsListWnd(title, largeRange);
    m_lstWnds.append(wnd);
    connect(wnd->List(), &QListWidget::itemPressed, this, &CPresetListsTab::OnSelChanged);
    {
        // Adding the first page makes it current, which would emit currentChanged and so
        // selChanged during building. With that blocked, m_pCurrent is set by hand below.
        const QSignalBlocker block(m_pTabs);
        m_pTabs->addTab(wnd, title);
    }
    if (!m_pCurrent)
        m_pCurrent = wnd->List();
    return wnd;
}

void CPresetListsTab::AddItems(CPresetsListWnd* wnd, const QList<SCatalogueItem>& items)
{
    for (const SCatalogueItem& item : items)
        wnd->List()->AddPreset(item.type, item.name, item.picture, item.effect);
}

void CPresetListsTab::AddFolder(CPresetsListWnd* wnd, obPresetType type, const QString& folder, SFolderCache& cache)
{
    // The cache does not record its folder, and once filled it is used whatever `folder` says, so
    // each folder needs its own.
    wnd->LoadPresets(type, folder, cache.files, cache.pathFiles, cache.icons, cache.pixmaps);
}

void CPresetListsTab::OnTabChanged(int index)
{
    // The tab widget reports -1 when it has no page left.
    if (index < 0 || index >= m_lstWnds.size())
        return;
    m_pCurrent = m_lstWnds.at(index)->List();
    emit selChanged(m_pCurrent->currentItem() != nullptr);
}

void CPresetListsTab::OnSelChanged(QListWidgetItem* item)
{
    emit selChanged(item != nullptr);
}
