/*
 * Lists a folder's pictures once, at construction, and builds a grid with a viewer for each. A
 * viewer reports its index when pressed; the pane then releases the former choice and passes on
 * the file path found at that same index.
 */
#include "widgets/GifEffectsWnd.h"

#include <QDir>
#include <QGridLayout>

#include "widgets/GifViewerCtrl.h"

CGifEffectsWnd::CGifEffectsWnd(const QString& folder, QWidget* parent) : QWidget(parent)
{
    LoadGifs(folder);
}

void CGifEffectsWnd::LoadGifs(const QString& folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.gif")});
    dir.setFilter(QDir::Files | QDir::NoSymLinks);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : dir.entryInfoList())
        files.append(info.absoluteFilePath());

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    for (int i = 0; i < files.size(); ++i) {
        auto* viewer = new CGifViewerCtrl(i, files.at(i), this);
        connect(viewer, &CGifViewerCtrl::selChanged, this, &CGifEffectsWnd::OnSelChanged);
        // Five to a row: index 7 lands in row 1, column 2.
        grid->addWidget(viewer, i / 5, i % 5);
        viewers.append(viewer);
    }
    // The empty row and column after the thumbnails take up the spare space, keeping the pictures
    // together at the top left.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(5, 1);
}

void CGifEffectsWnd::OnSelChanged(int iSel)
{
    if (selected)
        selected->ResetSelection();
    if (iSel >= 0 && iSel < viewers.size()) {
        selected = viewers.at(iSel);
        emit selChanged(files.at(iSel));
    } else {
        selected = nullptr;
    }
}

// Clears the choice without emitting selChanged.
void CGifEffectsWnd::ResetSelection()
{
    if (selected)
        selected->ResetSelection();
    selected = nullptr;
}
