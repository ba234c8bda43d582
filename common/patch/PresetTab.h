#ifndef PRESETTAB_H
#define PRESETTAB_H

#include <QWidget>

class CPresetsList;

// A tab of the preset catalogue: the list whose current item the channel editor takes.
class CPresetTab : public QWidget
{
    Q_OBJECT
public:
    explicit CPresetTab(QWidget* parent = nullptr);

    // Null while the tab offers no list to take from.
    CPresetsList* CurrentList() const { return m_pCurrent; }

signals:
    // The user pressed an item or changed sub-tab; whether the current list has a current item.
    void selChanged(bool selected);

protected:
    CPresetsList* m_pCurrent = nullptr;
};

#endif
