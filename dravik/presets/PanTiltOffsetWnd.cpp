/*
 * Builds the offset window: three sliders with reset buttons beside the grid of stored offsets.
 * The window keeps no offsets of its own; the sliders hold them, and the pan/tilt control connects
 * to the sliders directly. Resets and recalled squares go through the sliders too, so they reach
 * the control by the same path as a drag. Update has to follow a change of selection, because the
 * reference slider's range depends on the number of selected fixtures.
 */
#include "presets/PanTiltOffsetWnd.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "presets/OffsetPreset.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kResetIcon = 13;  // of the 16-pixel sheet

int SelectedCount()
{
    // No show or no current group counts as an empty selection.
    return pShow && pShow->curGroup ? pShow->curGroup->selectedFixtures.size() : 0;
}

QPushButton* NewReset(QWidget* pParent)
{
    auto* button = new QPushButton(pParent);
    button->setFlat(true);
    if (pSkinManager)
        button->setIcon(QIcon(pSkinManager->m_listIcons16.value(kResetIcon)));
    button->setFixedSize(34, 24);
    return button;
}

QVBoxLayout* SliderColumn(QWidget* slider, QWidget* button)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Only the slider has a stretch factor, so it takes the spare height and the button stays
    // below it.
    column->addWidget(slider, 1);
    column->addWidget(button);
    return column;
}

} // namespace

CPanTiltOffsetWnd::CPanTiltOffsetWnd(int nDx, int nDy, int iRef, QWidget* pParent)
    : QDialog(pParent, Qt::Tool)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, KitColor(4));
    setPalette(palette);
    setAutoFillBackground(true);
    setWindowTitle(GetOBWord(282));

    pPanSlider = new CDrvSlider(QStringLiteral("dX"), false, this);
    pPanSlider->SetRange(-64, 64);
    pPanSlider->SetValue(nDx, false);
    pTiltSlider = new CDrvSlider(QStringLiteral("dY"), false, this);
    pTiltSlider->SetRange(-64, 64);
    pTiltSlider->SetValue(nDy, false);
    pRefSlider = new CDrvSlider(QStringLiteral("Ref"), false, this);
    // The reference is a zero-based index into the selection: five fixtures give 0 to 4. With none
    // selected, qMax keeps the upper end at 0 and not -1.
    pRefSlider->SetRange(0, qMax(0, SelectedCount() - 1));
    pRefSlider->SetValue(iRef, false);

    pPanReset = NewReset(this);
    pTiltReset = NewReset(this);
    pRefReset = NewReset(this);
    // Connected to pressed and not clicked, so a reset acts as the mouse button goes down.
    connect(pPanReset, &QPushButton::pressed, this, &CPanTiltOffsetWnd::OnDefaultPanOffset);
    connect(pTiltReset, &QPushButton::pressed, this, &CPanTiltOffsetWnd::OnDefaultTiltOffset);
    connect(pRefReset, &QPushButton::pressed, this, &CPanTiltOffsetWnd::OnDefaultRefOffset);

    pOffsetPresets = new COffsetPreset(this);
    connect(pOffsetPresets, &COffsetPreset::offsetSelected, this, &CPanTiltOffsetWnd::OnOffsetPos);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(10);
    row->addStretch();
    row->addLayout(SliderColumn(pPanSlider, pPanReset));
    row->addLayout(SliderColumn(pTiltSlider, pTiltReset));
    row->addLayout(SliderColumn(pRefSlider, pRefReset));
    row->addStretch();
    row->addWidget(pOffsetPresets);
    row->addStretch();
}

void CPanTiltOffsetWnd::OnDefaultPanOffset()
{
    pPanSlider->SetValue(0, true);
}

void CPanTiltOffsetWnd::OnDefaultTiltOffset()
{
    pTiltSlider->SetValue(0, true);
}

void CPanTiltOffsetWnd::OnDefaultRefOffset()
{
    pRefSlider->SetValue(0, true);
}

void CPanTiltOffsetWnd::OnOffsetPos(int nDx, int nDy, int iRef)
{
    // The order matters: the control's handler for the reference slider reads the pan and tilt
    // sliders as well, so both must already hold the recalled values when the last call, the only
    // one passing true, goes out.
    pPanSlider->SetValue(nDx, false);
    pTiltSlider->SetValue(nDy, false);
    pRefSlider->SetValue(iRef, true);
}

void CPanTiltOffsetWnd::Update()
{
    // The slider reports the value its new range clamps; the control must keep its own
    // reference until the user moves a slider.
    const QSignalBlocker block(pRefSlider);
    pRefSlider->SetRange(0, qMax(0, SelectedCount() - 1));
    pRefSlider->SetValue(0, false);
}
