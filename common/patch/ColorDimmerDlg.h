/*
 * Pairs a colour picker with a gradient bar and joins them through two slots, one for each
 * direction; callers reach both widgets through the accessors.
 */
#ifndef COLORDIMMERDLG_H
#define COLORDIMMERDLG_H

#include <QDialog>

class CColorPicker;
class CGradientColorCtrl;

// Picks the two colours a colour dimmer channel dims between.
class CColorDimmerDlg : public QDialog
{
    Q_OBJECT
public:
    CColorDimmerDlg(const QColor& low, const QColor& high, QWidget* parent = nullptr);

    CColorPicker* Picker() const { return m_pPicker; }
    CGradientColorCtrl* Bar() const { return m_pBar; }

public slots:
    void OnColorChanged(unsigned char r, unsigned char g, unsigned char b, unsigned char w);
    void OnSelChanged(const QColor& color);

private:
    CColorPicker* m_pPicker;
    CGradientColorCtrl* m_pBar;
};

#endif
