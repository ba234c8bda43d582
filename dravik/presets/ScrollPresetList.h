#ifndef SCROLLPRESETLIST_H
#define SCROLLPRESETLIST_H

#include <QWidget>

#include "presets/ChannelPresetList.h"

class QPushButton;
class QScrollArea;

// A channel's preset list in a scroll area without bars, with an up and a down button that
// move it by one cell; it opens on the first presets (the bottom).
class CScrollPresetList : public QWidget
{
    Q_OBJECT
public:
    CScrollPresetList(const QList<COBPreset*>& presets, const QColor& background, ePrDisplayType eMode,
                      QWidget* pParent = nullptr);

    void Update();
    void InitScrollPos();
    CChannelPresetList* GetList() const { return m_pList; }
    QPushButton* GetUpButton() const { return m_pUp; }
    QPushButton* GetDownButton() const { return m_pDown; }
    QScrollArea* GetScrollArea() const { return m_pScrollArea; }

public slots:
    void OnPresetUp();
    void OnPresetDown();

private:
    QPushButton* m_pUp;
    QPushButton* m_pDown;
    CChannelPresetList* m_pList;
    QScrollArea* m_pScrollArea;
};

#endif
