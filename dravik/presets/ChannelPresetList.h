#ifndef CHANNELPRESETLIST_H
#define CHANNELPRESETLIST_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class COBPreset;

// How a channel's preset pictures are laid out: all at once in as many columns as the
// height needs, or one column that scrolls.
enum ePrDisplayType { PR_DISPLAY_ALL = 0, PR_DISPLAY_SCROLL = 1 };

// A channel's presets as 32-pixel picture cells, the first at the bottom (the lowest DMX
// values, as on a fader); a click picks a preset.
class CChannelPresetList : public QWidget
{
    Q_OBJECT
public:
    enum { CELL = 32, PICTURE = 28 };

    CChannelPresetList(const QList<COBPreset*>& presets, const QColor& background, ePrDisplayType eMode,
                       QWidget* pParent = nullptr);

    void UpdateRects();
    void UpdateBackground();
    void ClearSelection();
    void SetCurrentPreset(int iPreset);
    int GetCurrentPreset() const { return m_iCurrent; }
    void SetDisplayType(ePrDisplayType eMode) { m_eMode = eMode; }
    ePrDisplayType GetDisplayType() const { return m_eMode; }
    int GetCount() const { return m_listPixmaps.size(); }
    QRect GetCell(int i) const { return m_listRects.value(i); }

signals:
    void presetChanged(int iPreset, bool bRightClick);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int CellAt(const QPoint& pt) const;
    QRect PictureRect(int i) const;

    int m_iCurrent;
    bool m_bPressed;
    ePrDisplayType m_eMode;
    QColor m_colorBack;
    QPixmap m_pixBackground;  // the fill with every picture drawn in; null until laid out
    QList<QPixmap> m_listPixmaps;
    QList<QRect> m_listRects;
    QList<QString> m_listToolTips;
};

#endif
