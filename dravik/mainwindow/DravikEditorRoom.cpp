// The editors take the pages window's place: a scene editor needs more room than the first
// layout's halves give the pages on the screens of most desks, and would otherwise scroll its
// own buttons out of view. The splitters around the pages make that room while an editor
// shows and give it back when the grid returns.

#include "mainwindow/Dravik.h"

#include <QScrollArea>
#include <QSplitter>
#include <QStyle>

#include <algorithm>

#include "pages/PageEditors.h"
#include "pages/PagesWnd.h"
#include "widgets/OBSplitBar.h"

namespace {

int Along(const QSplitter* splitter, const QSize& size)
{
    return splitter->orientation() == Qt::Horizontal ? size.width() : size.height();
}

// Grows entry `grown` of `sizes` by up to `extra`, taken from the largest of the others first,
// none below its minimum; `donor` says which entries may give.
void TakeFromOthers(QList<int>& sizes, int grown, int extra, const QList<int>& minimum, const QList<bool>& donor)
{
    while (extra > 0) {
        int largest = -1;
        for (int i = 0; i < sizes.size(); ++i)
            if (i != grown && donor.at(i) && sizes.at(i) > minimum.at(i) &&
                (largest < 0 || sizes.at(i) - minimum.at(i) > sizes.at(largest) - minimum.at(largest)))
                largest = i;
        if (largest < 0)
            return;
        const int given = std::min(extra, sizes.at(largest) - minimum.at(largest));
        sizes[largest] -= given;
        sizes[grown] += given;
        extra -= given;
    }
}

} // namespace

void Dravik::MakeRoomForEditor(QWidget* editor)
{
    if (!pPagesWnd || !editor || iniFile.m_bLiveBoard)
        return;
    // What the editor lacks in the scroll area as it would be without scroll bars.
    QScrollArea* area = pPagesWnd->pScrollArea;
    const QSize view = area->maximumViewportSize();
    const QSize needed = editor->minimumSizeHint().expandedTo(editor->minimumSize());
    // The scene editor can scroll its options itself: it asks for the room to show them
    // whole, and makes do with less.
    const auto* sceneEditor = qobject_cast<const CEditSceneWndBase*>(editor);
    const QSize wanted = sceneEditor ? sceneEditor->WholeSizeHint().expandedTo(needed) : needed;
    // Where the height cannot all be found (the tools keep their minimum), a vertical scroll
    // bar comes: the width makes room for it too.
    const int bar = needed.height() > view.height() ? area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area) : 0;
    const QSize lacking(wanted.width() + bar - view.width(), wanted.height() - view.height());
    if (lacking.width() <= 0 && lacking.height() <= 0)
        return;
    for (QWidget* child = pPagesWnd; child && child != this; child = child->parentWidget()) {
        auto* splitter = qobject_cast<QSplitter*>(child->parentWidget());
        if (!splitter)
            continue;
        const int extra = Along(splitter, lacking);
        QList<int> sizes = splitter->sizes();
        if (extra <= 0 || sizes.size() < 2)
            continue;
        QList<int> minimum;
        QList<bool> donor;
        for (int i = 0; i < splitter->count(); ++i) {
            QWidget* pane = splitter->widget(i);
            minimum << Along(splitter, pane->minimumSizeHint().expandedTo(pane->minimumSize()));
            // The split bar keeps its grip.
            donor << (pane != pSplitBar && pane->isVisible());
        }
        const QList<int> before = sizes;
        TakeFromOthers(sizes, splitter->indexOf(child), extra, minimum, donor);
        if (sizes == before)
            continue;
        splitter->setSizes(sizes);
        auto kept = std::find_if(m_editorRoom.begin(), m_editorRoom.end(),
                                 [splitter](const SEditorRoom& room) { return room.splitter == splitter; });
        // A second editor after the first: the sizes from before the first come back.
        if (kept != m_editorRoom.end())
            kept->given = splitter->sizes();
        else
            m_editorRoom.append({splitter, before, splitter->sizes()});
    }
}

void Dravik::GiveBackEditorRoom()
{
    const QList<QSplitter*> current = {pHorzSplitter, pLeftSplitter, pRightSplitter,
                                       pVertSplitter, pTopSplitter, pBottomSplitter};
    for (const SEditorRoom& room : qAsConst(m_editorRoom)) {
        // A splitter the user dragged meanwhile keeps where the user put it.
        if (current.contains(room.splitter) && room.splitter->sizes() == room.given)
            room.splitter->setSizes(room.before);
    }
    m_editorRoom.clear();
}
