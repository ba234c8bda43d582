/*
 * Gives the shared menus and actions their texts by passing them with their word numbers to
 * helpers.
 */
#include "widgets/MainWndActions.h"

#include "widgets/ActionWords.h"

void CMainWndActions::UpdateMainWndWords() const
{
    SetMenuTitles(pMenuFile, pMenuTools, pMenuHelp);
    // Some entries carry two word numbers: 136 with 62 and 136 with 27 tell the two import actions
    // apart.
    SetActionWords({
        {actNew, 6},          {actOpen, 7},          {actImportPatch, 136, 62}, {actImportScenes, 136, 27},
        {actSave, 8},         {actSaveAs, 9},        {actExport, 137},          {actPrint, 266},
        {actPrintPreview, 268}, {actSavePatch, 269}, {actExit, 10},             {actOptions, 146},
        {actDmxLevels, 82},   {actShowIP, 350},      {actAbout, 12},            {actShortCuts, 357},
    });
}
