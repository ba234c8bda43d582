// The texts of the main window and its windows in the current language, and the skin's
// palette and style sheet for the whole program.

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "fixtureplan/FixturesWnd.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "live/LiveCommandsWnd.h"
#include "mainwindow/Dravik.h"
#include "mainwindow/DravikManuals.h"
#include "mainwindow/ToolWnd.h"
#include "mainwindow/ToolsWnd.h"
#include "widgets/ActionWords.h"
#include "widgets/MainWndSetup.h"
#include "widgets/VTabsWnd.h"
#include "live/FadingWnd.h"
#include "presets/DravikCursorsWnd.h"
#include "pages/PagesWnd.h"
#include "presets/PresetsWnd.h"
#include "timeline/TimeLineWnd.h"

// Puts the current language into the actions, tool tabs and windows, and applies the skin's
// colours and style sheet. UpdateLanguage works from the outside in: main window words and actions
// first, then the tab texts, the floating tool hosts and last the windows themselves.
// CreateWindows calls it as its final step, once the windows exist.
void Dravik::UpdateLanguage()
{
    UpdateMainWndWords();
    // "3D", "Tasmo", the sound button, the last projects and the indicators keep theirs.
    SetActionWords({
        {actOpenTriggers, 7, 209},   {actSaveTriggers, 8, 209},  {actResetTriggers, 43, 209},
        {actLiveBoard, 255},         {actStandAlone, 190},       {actBPM, 642},
        {actDmxMute, 540},           {actAddScene, 39},          {actAddTrigger, 514},
        {actReleaseScenes, 416},     {actReleaseEffects, 334},   {actReleaseLive, 335},
        {actReleaseCommands, 651},   {actReleaseAll, 339},
    });

    SetActionText(netLinks.actServer, GetOBWord(bSmartPhoneServer ? 537 : 536));

    // Titles go by position: manual i takes word 475 + i, so the third takes word 477. Two OEM
    // types replace that word with their own table, and a manual past the end of the table keeps
    // the text it had.
    const QList<QAction*> manuals = ManualActions();
    for (int i = 0; i < manuals.size(); ++i) {
        QString title = GetOBWord(475 + i);
        if (_OEM_TYPE_ == VESPIN_OEM_TYPE) {
            if (i >= NB_VESPIN_MANUALS)
                continue;
            title = QString::fromUtf8(VESPIN_MANUALS[i]);
        } else if (_OEM_TYPE_ == FENDRO_OEM_TYPE) {
            if (i >= NB_FENDRO_MANUALS)
                continue;
            title = QString::fromUtf8(FENDRO_MANUALS[i]);
        }
        SetActionText(manuals.at(i), title);
    }

    if (pToolsWnd) {
        // A reference, so the loop changes the tab bar's own list; nothing is repainted until
        // update() below.
        QStringList& tabs = pToolsWnd->pTabsWnd->m_listTexts;
        for (int i = 0; i < NB_TOOL_WNDS && i < tabs.size(); ++i)
            tabs[i] = GetOBWord(ToolWndWord(i));
        pToolsWnd->pTabsWnd->update();
    }

    // A slot is null while its tool has no floating window.
    for (CToolWnd* host : pToolWnds)
        if (host)
            host->UpdateLanguage();

    UpdateLanguageOf(pPagesWnd, pFixturesWnd, pPresetsWnd, pDmxChannelsWnd, pFadingWnd, pLiveCommandsWnd,
                     beatControls.display, pTimeLineWnd, pDmxLevelsDlg);
}

// The style sheet is set on the application, so it reaches dialogs and floating tools as well as
// the main window.
void Dravik::UpdateTheme()
{
    ApplyMainWndPalette(skinManager.m_listColors, false, 16, 17);
    qApp->setStyleSheet(skinManager.m_listStyles.value(2));
}
