#ifndef SUBGROUPTOOLS_H
#define SUBGROUPTOOLS_H

class CSubGroupView;
class QAction;
class QToolBar;
class QWidget;

// The sub-group panel's tool bar, the same in its docked and its floating host: the
// commands on the view, the release mode from the settings, and Lock, which the host
// turns into its lock() signal.
struct SSubGroupTools
{
    // Builds the bar in `host` on `view`; the title widget (label or spacer) goes between
    // Remove and Lock.
    void Build(QWidget* host, CSubGroupView* view, QWidget* title);
    // Add with a selection, Remove with a shown-selected button.
    void UpdateSelection(const CSubGroupView* view);
    void UpdateLanguage();

    QAction* add = nullptr;
    QAction* addSingle = nullptr;
    QAction* addFamily = nullptr;
    QAction* releaseMode = nullptr;
    QAction* remove = nullptr;
    QAction* lock = nullptr;
    QToolBar* toolBar = nullptr;
};

#endif
