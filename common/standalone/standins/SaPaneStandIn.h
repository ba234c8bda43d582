#ifndef SAPANESTANDIN_H
#define SAPANESTANDIN_H

#include <QString>
#include <QWidget>

// SEAM(stand-alone panes): stands where a pane of the stand-alone window (a configuration
// tab, a trigger pane, the calendar) goes until that pane exists. It shows the pane's title
// in a frame, counts how often the window asked it to re-read the current interface, and
// does nothing else.
class CSaPaneStandIn : public QWidget
{
    Q_OBJECT

public:
    CSaPaneStandIn(int titleWord, QWidget* parent = nullptr);

    // The window's calls: re-read the current interface or scene, translate.
    void Update() { ++updates; }
    void UpdateLanguage();

    int titleWord;
    int updates = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

#endif
