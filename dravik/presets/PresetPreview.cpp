/*
 * Paints a 32-pixel strip that shows either a preset's picture or a plain colour. It starts in
 * picture mode, and the first SetColor switches it to colour mode for good.
 */
#include "presets/PresetPreview.h"

#include <QPainter>

#include "show/Show.h"
#include "widgets/PaintedFace.h"

CPresetPreview::CPresetPreview(QWidget* pParent)
    : QWidget(pParent), m_bPictureMode(true), m_color(0, 0, 0, 0)
{
    setFixedHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CPresetPreview::SetPreset(COBPreset* pPreset)
{
    const QPixmap picture = pPreset && pShow ? pShow->GetPresetPixmap(pPreset, 32) : QPixmap();
    // Compares the pixmaps' identity rather than their pixels; two null pixmaps both have key 0
    // and count as equal.
    if (picture.cacheKey() == m_pixPicture.cacheKey())
        return;
    m_pixPicture = picture;
    update();
}

void CPresetPreview::SetColor(const QColor& color)
{
    // The mode is tested too, so a first colour equal to the initial one still leaves picture
    // mode.
    if (color == m_color && !m_bPictureMode)
        return;
    m_color = color;
    m_bPictureMode = false;
    update();
}

void CPresetPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    if (m_bPictureMode) {
        if (!m_pixPicture.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Centred: a width of 100 puts the picture at x = 34.
            painter.drawPixmap(QRect((width() - 32) / 2, 0, 32, 32), m_pixPicture);
        }
    } else {
        DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 2, height() - 2), KitColor(12));
    }
}
