/*
 * Lays out a live tool with a title above a fader and a default button, and routes its changes to
 * the derived class. A move of the fader calls Apply, while ShowValue gives the show's present
 * value as the base for a step. OnDefault and Step do not call Apply themselves but write to the
 * fader's spin box, so that buttons, keys and hand moves share one path. The record number picks
 * the tool's trigger in the live settings.
 */
#include "liveboard/LiveFaderWnd.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "liveboard/LiveBoardHost.h"
#include "liveboard/WideSlider.h"
#include "mainwindow/OrbenaIniFile.h"
#include "widgets/SkinManager.h"
#include "widgets/TitleWnd.h"

namespace orbena {

namespace {

// The default button's picture is its own (20 is the OK tick of the dialogs). The travel
// keeps the fader one a performer can set by hand: a short board scrolls its tools instead.
enum { PIC_DEFAULT = 169, NEUTRAL = 50, MIN_TRAVEL = 100 };

} // namespace

CLiveFaderWnd::CLiveFaderWnd(int titleWord, int record, QWidget* parent)
    : CLiveToolWnd(parent), m_titleWord(titleWord), m_record(record)
{
    m_pTitle = new CTitleWnd(GetOBWord(titleWord), this);
    m_pSlider = new CWideSlider(this);
    m_pSlider->SetRange(0, 100);
    // Set before the signals are connected below, so the starting value cannot reach Apply, which
    // is still pure virtual while this constructor runs.
    m_pSlider->SetValue(NEUTRAL, false);
    m_pSlider->SetMinimumTravel(MIN_TRAVEL);
    m_pDefault = new QPushButton(this);
    m_pDefault->setFlat(true);
    m_pDefault->setFocusPolicy(Qt::NoFocus);
    m_pDefault->setIconSize(QSize(32, 32));
    // Without a skin manager the button stays without a picture but still works.
    if (pSkinManager)
        m_pDefault->setIcon(QIcon(SkinPicture(pSkinManager->m_listIcons32, PIC_DEFAULT)));

    auto* small = new QVBoxLayout;
    small->setContentsMargins(0, 0, 0, 0);
    small->addSpacing(32);
    small->addWidget(m_pDefault);
    small->addStretch();
    auto* row = new QHBoxLayout;
    row->setContentsMargins(6, 6, 6, 6);
    row->addLayout(small);
    row->addWidget(m_pSlider);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pTitle);
    column->addLayout(row, 1);

    connect(m_pSlider, &CWideSlider::editTrigger, this, &CLiveFaderWnd::EditBinding);
    connect(m_pSlider, &CWideSlider::sliderMoved, this, [this](int value) { Apply(value, true); });
    connect(m_pDefault, &QPushButton::pressed, this, &CLiveFaderWnd::OnDefault);
}

void CLiveFaderWnd::UpdateLanguage()
{
    // The title is looked up again from the stored word number, as the text itself does not follow
    // a change of language.
    m_pTitle->m_strTitle = GetOBWord(m_titleWord);
    m_pTitle->update();
}

void CLiveFaderWnd::OnDefault()
{
    m_pSlider->SpinBox()->setValue(std::clamp(int(NEUTRAL), m_pSlider->GetMin(), m_pSlider->GetMax()));
}

void CLiveFaderWnd::Step(int step)
{
    // Counts from the show's value and not the fader's: 95 with a step of 10 gives 105, held to
    // 100. The next line narrows that to the fader's own range, so a maximum of 80 would give 80.
    const int value = std::clamp(ShowValue() + step, 0, 100);
    m_pSlider->SpinBox()->setValue(std::clamp(value, m_pSlider->GetMin(), m_pSlider->GetMax()));
}

void CLiveFaderWnd::EditBinding()
{
    MainWndHost().EditTrigger(LiveSettings().m_trigLive[m_record], this);
}

} // namespace orbena
