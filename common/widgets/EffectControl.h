#ifndef EFFECTCONTROL_H
#define EFFECTCONTROL_H

#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// One 80 x 90 parameter tile of an effect editor: an icon or picture at the top, the
// caption at the bottom, a frame. The tiles only hold and show values; the editor window
// reads them, writes them back and applies them to the effect.
class CEffectControl : public QWidget
{
    Q_OBJECT
public:
    CEffectControl(const QString& caption, int icon, QWidget* parent = nullptr);

    QString m_strCaption;
    int m_iIcon;           // entry of the 32x32 icons; negative for none
    QRect m_rectIcon;
    QRect m_rectCaption;

protected:
    // Background, icon, caption and frames, which every tile shares.
    void DrawBackground(QPainter& painter);
};

#endif
