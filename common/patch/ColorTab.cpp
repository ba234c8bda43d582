/*
 * Lets the picker colour the multi-colour list and keeps the selections of that list and the
 * automatic one exclusive. A press in either list clears the other, sets m_pCurrent and emits
 * selChanged; m_pCurrent then decides whether the picker's colours go into the multi-colour list.
 */
#include "patch/ColorTab.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "patch/ColorPicker.h"
#include "patch/HalfColorAutoCtrl.h"
#include "patch/HalfColorAutoList.h"
#include "patch/MultiColorCtrl.h"
#include "patch/MultiColorList.h"
#include "widgets/TitleWnd.h"

namespace {

enum { WORD_HALF_COLOR = 101, WORD_HALF_COLOR_AUTO = 102 };

// The returned layout has no parent yet, so the caller must add it to one; the stretch of 1 gives
// `below` the spare height.
QVBoxLayout* Captioned(QWidget* parent, int word, QWidget* below)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CTitleWnd(GetOBWord(word), parent));
    column->addWidget(below, 1);
    return column;
}

} // namespace

CColorTab::CColorTab(QWidget* parent)
    : CPresetTab(parent), m_pPicker(new CColorPicker(true, false, this)),
      m_pMultiColor(new CMultiColorCtrl(this)), m_pHalfColorAuto(new CHalfColorAutoCtrl(this))
{
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addLayout(Captioned(this, WORD_HALF_COLOR, m_pMultiColor));
    row->addLayout(Captioned(this, WORD_HALF_COLOR_AUTO, m_pHalfColorAuto));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(m_pPicker);
    column->addLayout(row);

    connect(m_pMultiColor->List(), &QListWidget::itemPressed, this, &CColorTab::OnHalfColorSelChanged);
    connect(m_pHalfColorAuto->List(), &QListWidget::itemPressed, this, &CColorTab::OnHalfColorAutoSelChanged);
    connect(m_pPicker, &CColorPicker::colorChanged, this, &CColorTab::OnColorChanged);
}

void CColorTab::OnHalfColorSelChanged(QListWidgetItem* item)
{
    m_pCurrent = m_pMultiColor->List();
    // clearSelection raises no itemPressed, so the other list's slot does not run and reset
    // m_pCurrent.
    m_pHalfColorAuto->List()->clearSelection();
    emit selChanged(item != nullptr);
}

void CColorTab::OnHalfColorAutoSelChanged(QListWidgetItem* item)
{
    // The automatic half colour takes its colours from where it is dropped: Add and
    // Update have nothing to take from it.
    m_pCurrent = nullptr;
    m_pMultiColor->List()->clearSelection();
    emit selChanged(item != nullptr);
}

void CColorTab::OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char)
{
    // After a press in the automatic list m_pCurrent is null and the colour is dropped. The white
    // byte is ignored: this tab's picker has no white slider and reports 0.
    if (m_pCurrent == m_pMultiColor->List())
        m_pMultiColor->List()->SetCurrentColor(QColor(ucR, ucG, ucB));
}
