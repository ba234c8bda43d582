#ifndef COLORPRESETBAR_H
#define COLORPRESETBAR_H

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

#include "frame/OBColor.h"

class IColorPickerOwner;
class QDrag;
class QMenu;

// A bar of colour swatches in rows of eight. A press applies a swatch to the picker's
// wheel (its white to the white slider, silently); on the bar of saved colours a right press offers to save the wheel's colour there.
class CColorPresetBar : public QWidget
{
    Q_OBJECT
public:
    CColorPresetBar(int nCount, bool bEditable, bool bDrag, bool bWhiteDisplay, IColorPickerOwner* pPicker,
                    QWidget* pParent);

    int GetCount() const { return m_iCount; }
    int GetCurrent() const { return m_iCurrent; }
    const COBColor& GetColor(int i) const { return m_colors.at(i); }
    void SetColor(int i, const COBColor& color);
    // The sixteen colours every picker offers, or the settings' saved colours (the ones
    // every picker of the program shares).
    void SetFixedColors();
    void LoadSavedColors();
    QRect GetSwatchRect(int i) const { return m_rects.value(i); }

    void UpdateRects();

    // Runs the Save menu at a screen position (modal); tests replace it to read and choose.
    std::function<void(QMenu*, const QPoint&)> menuRunner;
    // Runs a drag of a swatch; tests replace it to see the drag without a drag loop.
    std::function<Qt::DropAction(QDrag*)> dragRunner;

public slots:
    void OnSaveColor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_iCurrent;
    int m_iCount;
    bool m_bEditable;
    bool m_bDrag;
    bool m_bWhiteDisplay;
    QList<QRect> m_rects;
    QList<COBColor> m_colors;
    IColorPickerOwner* m_pPicker;
};

#endif
