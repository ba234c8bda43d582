#ifndef PRESETPREVIEW_H
#define PRESETPREVIEW_H

#include <QColor>
#include <QPixmap>
#include <QWidget>

class COBPreset;

// The strip above a channel's list and sliders that shows the picture of the preset the
// level falls in, or the colour a colour dimmer mixes.
class CPresetPreview : public QWidget
{
    Q_OBJECT
public:
    explicit CPresetPreview(QWidget* pParent = nullptr);

    void SetPreset(COBPreset* pPreset);
    void SetColor(const QColor& color);
    bool IsPictureMode() const { return m_bPictureMode; }
    QColor GetColor() const { return m_color; }
    const QPixmap& GetPicture() const { return m_pixPicture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bPictureMode;
    QColor m_color;
    QPixmap m_pixPicture;
};

#endif
