#ifndef MAINWNDACTIONS_H
#define MAINWNDACTIONS_H

class QAction;
class QMenu;
class QToolBar;

// The actions, menus and tool bar that every main window has, by the names both programs
// give them. The program's CreateActions and menus make them (null until then, and where a
// branding leaves one out) beside the program's own.
class CMainWndActions
{
public:
    enum { NB_LAST_SHOWS = 5 };

    // The titles of the three menus and the texts of the actions here that take a word,
    // in the current language. "Open triggers", "Save triggers", "Reset triggers", "BPM",
    // "Stand-alone", "Tasmo" and the recent shows are left to the program.
    void UpdateMainWndWords() const;

    QToolBar* pToolBar = nullptr;
    QMenu* pMenuFile = nullptr;
    QMenu* pMenuTools = nullptr;
    QMenu* pMenuHelp = nullptr;

    QAction* actNew = nullptr;
    QAction* actOpen = nullptr;
    QAction* actImportPatch = nullptr;
    QAction* actImportScenes = nullptr;
    QAction* actOpenTriggers = nullptr;
    QAction* actSaveTriggers = nullptr;
    QAction* actResetTriggers = nullptr;
    QAction* actSave = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actExport = nullptr;
    QAction* actPrint = nullptr;
    QAction* actPrintPreview = nullptr;
    QAction* actSavePatch = nullptr;
    QAction* actExit = nullptr;
    // The recent shows of the File menu, newest first, each opening its project.
    QAction* actLastShows[NB_LAST_SHOWS] = {};

    QAction* actOptions = nullptr;
    QAction* actDmxLevels = nullptr;
    QAction* actStandAlone = nullptr;
    // The tool bar's BPM switch.
    QAction* actBPM = nullptr;
    QAction* actShowIP = nullptr;
    QAction* actTasmo = nullptr;
    QAction* actAbout = nullptr;
    QAction* actShortCuts = nullptr;
};

#endif
