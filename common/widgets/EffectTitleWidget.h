/*
 * Declares a text line whose pen, font and text are public and read at each paint; writing them
 * schedules no repaint.
 */
#ifndef EFFECTTITLEWIDGET_H
#define EFFECTTITLEWIDGET_H

#include <QFont>
#include <QPen>
#include <QWidget>

// The title line of an effect editor.
class CEffectTitleWidget : public QWidget
{
    Q_OBJECT
public:
    CEffectTitleWidget(const QString& strTitle, QWidget* pParent = nullptr);

    QPen m_pen;
    QFont m_font;
    QString m_strTitle;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
