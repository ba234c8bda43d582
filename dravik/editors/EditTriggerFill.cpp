// The trigger-button editor filled from its button, and the summaries of its scenes and
// of its schedule.

#include "editors/EditTriggerWnd.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "editors/EditTriggerIds.h"
#include "editors/StartStopCheckBox.h"
#include "frame/OBTranslate.h"
#include "playback/ButtonGrid.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TriggerButton.h"
#include "triggers/TimeTriggerSummary.h"
#include "widgets/ColorLabel.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/TableCheckBox.h"

using namespace EditTriggerIds;

// Loads the button into the fields and into working copies. OnOk writes the lists back; until then
// the button keeps its own. A null button leaves the editor as it was.
void CEditTriggerWnd::SetTrigger(CTriggerButton* button)
{
    if (!button)
        return;
    // Setting the boxes below emits stateChanged. While this flag is up, the scene, time and
    // marker slots return at once, so filling can't alter the lists or clear the marker choice.
    m_bBusy = true;
    m_pButton = button;
    m_pages = button->pages;
    m_scenes = button->scenes;
    m_startFlags = button->startFlags;
    // The three lists are read and written as one list of entries.
    const int entries = std::min({m_pages.size(), m_scenes.size(), m_startFlags.size()});
    // All three are cut to the shortest, so one index is valid in each: with 3 pages, 3 scenes and
    // 2 flags, two entries remain.
    m_pages = m_pages.mid(0, entries);
    m_scenes = m_scenes.mid(0, entries);
    m_startFlags = m_startFlags.mid(0, entries);
    // The schedule as it was on opening, which OnCancel copies back into the button.
    m_timeTrigger.Copy(button->timeTrigger);

    pNameEdit->setText(button->name);
    pColorLabel->SetColor(button->displayColor);
    pTriggerBtn->setText(button->trigger.GetStrTrigger());
    pCurrentTabCheck->setChecked(!button->playInCurPage);
    // The combo stores a position while the button stores a size, so the position is searched for.
    // A size not in the table leaves the combo unchanged.
    for (int i = 0; i < BUTTON_SIZE_COUNT; ++i)
        if (LUT_ButSizes[i] == button->buttonSize)
            pSizeCombo->setCurrentIndex(i);
    pModeCombo->setCurrentIndex(button->mode);
    pReleaseAllCheck->setChecked(button->releaseAll);
    pDisplayInfoCheck->setChecked(button->displayInfos);
    pDefaultPicCheck->setChecked(button->defaultButPic);
    pPicturePath->setText(button->butPicFile);
    pBrowseBtn->setEnabled(!button->defaultButPic);
    pPicturePath->setEnabled(!button->defaultButPic);

    FillSceneTables();

    pGoCheck->setChecked(button->go);
    pGoTimeEdit->setTime(button->go ? button->goTime : 0);
    pGoTimeEdit->setEnabled(button->go);
    pMarkerCheck->setChecked(button->marker != nullptr);
    // Called by hand because OnCheckMarker, which would otherwise do it, is held off by the busy
    // flag.
    SelectButtonMarker();
    pMarkerCombo->setEnabled(button->marker != nullptr);
    m_bBusy = false;

    UpdateScenesSummary();
    UpdateTimeSummary();
    UpdateLanguage();
}

// Table p shows page p, and the loop ends with the shorter of the two lists. Dropping to zero rows
// first removes the previous cell widgets, so each row starts fresh.
void CEditTriggerWnd::FillSceneTables()
{
    for (int p = 0; p < m_tables.size() && p < m_show.pages.size(); ++p) {
        const CPage* page = m_show.pages.at(p);
        QTableWidget* table = m_tables.at(p);
        table->setRowCount(0);
        table->setRowCount(page->scenes.size());
        for (int row = 0; row < page->scenes.size(); ++row) {
            CScene* scene = page->scenes.at(row);
            const int chosen = ChosenIndex(scene);
            auto* check = new QCheckBox;
            // The box carries its row as a property, since the slot learns which scene was ticked
            // from its sender alone.
            check->setProperty("sceneindex", row);
            check->setChecked(chosen >= 0);
            connect(check, &QCheckBox::stateChanged, this, &CEditTriggerWnd::OnCheckScene);
            table->setCellWidget(row, COLUMN_CHECK, new CTableCheckBox(check));
            table->setItem(row, COLUMN_NAME, new QTableWidgetItem(scene->name));
            auto* start = new CStartStopCheckBox(row, chosen >= 0 ? m_startFlags.value(chosen, true) : true);
            connect(start, &CStartStopCheckBox::checked, this, &CEditTriggerWnd::OnCheckStart);
            table->setCellWidget(row, COLUMN_START, start);
        }
    }
}

// The index found here serves m_pages, m_scenes and m_startFlags alike; -1 means the scene is not
// chosen.
int CEditTriggerWnd::ChosenIndex(const CScene* scene) const
{
    for (int i = 0; i < m_scenes.size(); ++i)
        if (m_scenes.at(i) == scene)
            return i;
    return -1;
}

void CEditTriggerWnd::SelectButtonMarker()
{
    // Item 0 is the blank one, so marker 2 is item 3. The combo was filled when the window was
    // built: with 4 items, a marker now at index 3 would need item 4, and the blank one is shown
    // instead.
    const int index = m_pButton && m_pButton->marker ? Markers().indexOf(m_pButton->marker) : -1;
    pMarkerCombo->setCurrentIndex(index >= 0 && index + 1 < pMarkerCombo->count() ? index + 1 : 0);
}

// Walks the show's pages rather than m_scenes, so the lines follow page and row order, not the
// order of ticking.
void CEditTriggerWnd::UpdateScenesSummary()
{
    QStringList lines;
    for (const CPage* page : qAsConst(m_show.pages))
        for (const CScene* scene : page->scenes) {
            const int chosen = ChosenIndex(scene);
            if (chosen < 0)
                continue;
            const QString action = GetOBWord(m_startFlags.value(chosen, true) ? WORD_PLAY : WORD_STOP);
            // The three texts go in with one arg call, so a "%2" inside a page name is not taken
            // for a placeholder.
            lines << QStringLiteral("- %1 / %2 : %3").arg(page->name, scene->name, action);
        }
    pScenesSummary->setText(lines.join(QLatin1Char('\n')));
}

// Reads the button's own schedule, not m_timeTrigger, so that changes made in the trigger dialog
// show at once.
void CEditTriggerWnd::UpdateTimeSummary()
{
    if (m_pButton)
        ShowTimeTriggerSummary(m_pButton->timeTrigger, pTimePictures, pTimeTexts);
}
