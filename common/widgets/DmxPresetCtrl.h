#ifndef DMXPRESETCTRL_H
#define DMXPRESETCTRL_H

#include <QPen>
#include <QPixmap>
#include <QWidget>

#include "widgets/FaderBackground.h"

class COBChannel;
class COBPreset;
class QMenu;
struct SFaderPageEntry;

// What the preset strip reads of its program: the composed output level of (universe,
// address), 0 outside the output, and the picture of a channel's preset.
class IDmxPresetSource
{
public:
    virtual ~IDmxPresetSource() = default;
    virtual unsigned char OutputLevel(int universe, int address) const = 0;
    virtual QPixmap PresetPicture(const COBChannel* channel, COBPreset* preset, int size) const = 0;
};

// The strip under a fader's value: the mixed colour of the channel's colour group, the
// blended colour of a colour dimmer, or the picture of the preset the value lies in. A
// press lists the channel's presets; the one chosen sends its default value to the fader.
// Dravik's strip runs the width of its fader; Orbena's is a 33 x 33 square in its colours.
class CDmxPresetCtrl : public QWidget, public IFacePart
{
    Q_OBJECT

public:
    CDmxPresetCtrl(const IDmxPresetSource& source, int universe, QWidget* parent);

    // The channel shown (null: none); no repaint.
    void Update(COBChannel* channel);
    // The colour group's or the colour dimmer's addresses a page entry gives; no repaint.
    void SetColorGroup(const SFaderPageEntry& entry);
    // The colour the strip fills with for the current levels; invalid when it draws no
    // colour (no channel, or a channel shown by its preset picture).
    QColor FillColor() const;
    COBChannel* Channel() const { return m_pChannel; }
    QMenu* Menu() const { return m_pMenu; }
    // The fader face this widget lies on: it paints the face's part under it itself, opaque,
    // while the face is kept (null: what lies beneath shows through).
    void SetBackdrop(const CFaderBackground* face) { m_pBackdrop = face; }
    // Repaints the strip: on its fader's face while the fader draws it (CFaderBackground),
    // as a widget otherwise. It hides QWidget::update, which the fader's drawing would
    // leave without effect.
    void update();

    // IFacePart
    void PaintOnFace(QPainter& painter) override;
    // Dravik's strip of a channel fills itself whole.
    bool Covers() const override;

    unsigned char m_ucValue = 0;
    int m_iUniverse;
    // The coarse addresses of the channel's colour group (a colour dimmer: its own in the
    // first); white -1 for none. Only colour and colour-dimmer channels read them.
    int m_iRed = 0;
    int m_iGreen = 0;
    int m_iBlue = 0;
    int m_iWhite = -1;
    int m_iColorType = 0;   // obColorType

signals:
    void presetChanged(int value);

public slots:
    void OnContextMenu();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned char OutputLevel(int address) const;

    const IDmxPresetSource& m_source;
    COBChannel* m_pChannel = nullptr;
    QMenu* m_pMenu = nullptr;
    const CFaderBackground* m_pBackdrop = nullptr;
};

#endif
