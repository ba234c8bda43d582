// The block editor's right-press menus: on a block and on free space.

#include "timeline/TimeLineCtrl.h"

#include "frame/OBTranslate.h"
#include "pages/ContextMenu.h"
#include "show/MediaTimeBlock.h"
#include "timeline/TimeLineSkin.h"
#include "timeline/TimeLineWords.h"

using namespace TimeLineSkin;

void CTimeLineCtrl::ShowBlockMenu(CTimeBlock* block, const QPoint& globalPos)
{
    CTimeLine* line = LineOf(block);
    if (!line)
        return;
    QMenu* menu = NewContextMenu(this);
    auto add = [&](const QString& text, int icon, void (CTimeLineCtrl::*slot)()) {
        QAction* action = icon >= 0 ? menu->addAction(MenuIcon(icon), text) : menu->addAction(text);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(GetOBWord(TimeLineWords::START_SCHEDULE), -1, &CTimeLineCtrl::OnTimeStart);
    add(GetOBWord(TimeLineWords::END_SCHEDULE), -1, &CTimeLineCtrl::OnTimeStop);
    add(GetOBWord(TimeLineWords::REMOVE), M_REMOVE, &CTimeLineCtrl::OnRemoveSelected);
    add(GetOBWord(TimeLineWords::COPY), M_COPY, &CTimeLineCtrl::OnCopy);
    if (line == musicLine || line == videoLine) {
        if (m_selected.size() == 1 && curBlock == block) {
            const auto* media = static_cast<const CMediaTimeBlock*>(block);
            menu->addSeparator();
            add(tr("Set default size"), M_DEFAULT_SIZE, &CTimeLineCtrl::OnMediaDefaultSize);
            QAction* loops = add(GetOBWord(TimeLineWords::LOOPS), M_LOOPS, &CTimeLineCtrl::OnMediaLoop);
            loops->setCheckable(true);
            loops->setChecked(media->loop);
            QAction* stereo = add(QStringLiteral("Stereo"), -1, &CTimeLineCtrl::OnMediaStereo);
            stereo->setCheckable(true);
            stereo->setChecked(media->stereo);
            QAction* filter = add(tr("Filter"), M_FILTER, &CTimeLineCtrl::OnMediaFilter);
            filter->setCheckable(true);
            filter->setChecked(media->filter);
            add(GetOBWord(TimeLineWords::UPDATE), M_UPDATE, &CTimeLineCtrl::OnUpdateMedia);
        }
    } else if (!line->IsMedia()) {
        add(GetOBWord(TimeLineWords::COLOR), M_COLOR, &CTimeLineCtrl::OnColorSelected);
        add(tr("Default color"), M_DEFAULT_COLOR, &CTimeLineCtrl::OnDefaultColorSelected);
    }
    RunContextMenu(menu, globalPos);
}

void CTimeLineCtrl::ShowDefaultMenu(const QPoint& globalPos)
{
    QMenu* menu = NewContextMenu(this);
    connect(menu->addAction(MenuIcon(M_ADD_MARKER), tr("Add Marker")), &QAction::triggered, this,
            &CTimeLineCtrl::OnAddMarker);
    if (!m_clipboard.isEmpty())
        connect(menu->addAction(MenuIcon(M_PASTE), GetOBWord(TimeLineWords::PASTE)), &QAction::triggered, this,
                &CTimeLineCtrl::OnPaste);
    RunContextMenu(menu, globalPos);
}
