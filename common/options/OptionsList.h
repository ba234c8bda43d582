#ifndef OPTIONSLIST_H
#define OPTIONSLIST_H

#include <QListWidget>

// The column of page icons of an options dialog. It keeps every key to itself, so the
// keyboard neither moves between pages nor reaches the dialog while the list has the
// focus: pages are changed with the mouse.
class COptionsList : public QListWidget
{
    Q_OBJECT
public:
    explicit COptionsList(QWidget* parent = nullptr);

signals:
    void keyPressed(int nKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif
