// The colour control's two builds, its layout and its look.

#include "liveboard/ColorPresetCtrl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/ColorPresetPicker.h"
#include "liveboard/WideSlider.h"
#include "patch/ColorPresetBar.h"
#include "widgets/OBSlider.h"
#include "widgets/PaintedFace.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderCtrl.h"
#include "widgets/SliderTriggerCtrl.h"

namespace orbena {

namespace {

// Positions in lists held elsewhere: the first goes to GetOBWord, the other two index the skin
// manager's m_listIcons48 in SetState.
enum { kWordWhiteAuto = 63, kOnIcon = 10, kOffIcon = 11 };  // icons of the 48-pixel sheet
// Shared by a component's slider, fine slider, trigger and mode button, so that each grid column
// lines up.
constexpr int kComponentWidth = 58;

// The track's light and strong colour of each slider in the RGB and CMY models; HSV's
// sliders keep the skin's.
const QColor kTracks[2][3][2] = {
    {{{255, 166, 176}, {255, 58, 74}}, {{176, 255, 150}, {102, 255, 64}}, {{152, 176, 255}, {80, 112, 255}}},
    {{{188, 240, 255}, {122, 230, 255}}, {{255, 176, 255}, {255, 96, 236}}, {{255, 242, 192}, {255, 246, 88}}}};

// The fixed bar: red, magenta, blue, cyan, green, yellow, white, black, none with white.
const COBColor kFixedColors[8] = {{255, 0, 0, 0},   {255, 0, 255, 0},   {0, 0, 255, 0},     {0, 255, 255, 0},
                                  {0, 255, 0, 0},   {255, 255, 0, 0},   {255, 255, 255, 0}, {0, 0, 0, 0}};

// Reads the setting at each call, so a control shown again picks up a change. Without an ini file
// white counts as manual.
bool WhiteAuto()
{
    return pIniFile && pIniFile->m_ucWChanAuto;
}

} // namespace

// The flags and the model must be set before either build runs, since both read them. Either build
// has to create m_pWheel, which the last line and most other methods use without a null check.
CColorPresetCtrl::CColorPresetCtrl(bool bSliderBuild, obColorType eModel, bool bHasWhite, bool b16Bit,
                                   bool bMasterPicker, bool bPercent, QWidget* pParent)
    : QWidget(pParent),
      m_bSliderBuild(bSliderBuild),
      m_bPercent(bPercent),
      m_bHasWhite(bHasWhite),
      m_b16Bit(b16Bit),
      m_bMasterPicker(bMasterPicker),
      m_eModel(eModel)
{
    if (m_bSliderBuild)
        BuildSliders();
    else
        BuildWheel();
    // The level panel shows the mode buttons in activ mode only.
    for (CPresetModeCtrl* mode : m_pModes)
        if (mode)
            mode->hide();
    m_pWheel->SetColor(Qt::white, true);
}

// Lays out the large wheel with the white fader to its right. No component slider, trigger, mode
// button or colour bar is made, so those pointers stay null and mark this build for the methods
// that test them.
void CColorPresetCtrl::BuildWheel()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 2, 6);
    row->setSpacing(0);
    auto* column = new QVBoxLayout();
    m_pWheel = new CColorCircleCtrl(m_eModel, true, m_bHasWhite, this);
    column->addWidget(m_pWheel);
    row->addLayout(column);
    if (m_bHasWhite) {
        m_pWideSlider = new CWideSlider(this);
        m_pWideSlider->SetRange(0, m_bPercent ? 100 : 255);
        connect(m_pWideSlider, &CWideSlider::sliderMoved, this, &CColorPresetCtrl::OnWValueChanged);
        auto* sliderRow = new QHBoxLayout();
        sliderRow->setContentsMargins(0, 9, 7, 6);
        sliderRow->addWidget(m_pWideSlider);
        row->addLayout(sliderRow);
        // In automatic mode the wheel runs in its linear white mode, so the fader is disabled to
        // keep the user from setting a competing value.
        if (WhiteAuto()) {
            m_pWheel->SetWMode(WCHAN_LINEAR);
            m_pWideSlider->setEnabled(false);
        }
    }
    // ShowWChannel uses the same two widths when it shows or hides the fader, so change both
    // places together.
    setFixedWidth(m_bHasWhite ? 410 : 350);
}

// Makes the coarse or fine slider of one component and wires it to the matching slot. The range is
// set before the connection on purpose: BuildSliders calls this while m_pWheel is still null, and
// OnValueChanged would dereference it.
CSliderCtrl* CColorPresetCtrl::NewSlider(int component, bool fine)
{
    auto* slider = new CSliderCtrl(QString(), true, this);
    slider->setFixedWidth(kComponentWidth);
    slider->SetRange(0, m_bPercent ? 100 : 255);
    if (component == WHITE) {
        slider->m_clrLeft = QColor(255, 255, 255);
        slider->m_clrRight = QColor(220, 220, 220);
    } else if (m_eModel != COLOR_HSV) {
        // The comparison serves as the index: 0 picks the RGB tracks and 1 the CMY tracks. The
        // tables have three components, so white must be caught by the branch above.
        slider->m_clrLeft = kTracks[m_eModel == COLOR_CMY][component][0];
        slider->m_clrRight = kTracks[m_eModel == COLOR_CMY][component][1];
    }
    // valueChanged carries only the value, so each component has its own slot that adds the
    // number. Both tables are indexed by component and must keep the order red, green, blue,
    // white.
    static void (CColorPresetCtrl::*const mains[NB_COMPONENTS])(int) = {
        &CColorPresetCtrl::OnRValueChanged, &CColorPresetCtrl::OnGValueChanged, &CColorPresetCtrl::OnBValueChanged,
        &CColorPresetCtrl::OnWValueChanged};
    static void (CColorPresetCtrl::*const fines[NB_COMPONENTS])(int) = {
        &CColorPresetCtrl::OnMRValueChanged, &CColorPresetCtrl::OnMGValueChanged, &CColorPresetCtrl::OnMBValueChanged,
        &CColorPresetCtrl::OnMWValueChanged};
    connect(slider, &CSliderCtrl::valueChanged, this, fine ? fines[component] : mains[component]);
    return slider;
}

// Builds one grid column per component, with the two colour bars and the small wheel to the right
// of the grid and the white-auto box below.
void CColorPresetCtrl::BuildSliders()
{
    static void (CColorPresetCtrl::*const triggers[NB_COMPONENTS])() = {
        &CColorPresetCtrl::OnRTriggerPressed, &CColorPresetCtrl::OnGTriggerPressed,
        &CColorPresetCtrl::OnBTriggerPressed, &CColorPresetCtrl::OnWTriggerPressed};
    static void (CColorPresetCtrl::*const modes[NB_COMPONENTS])(bool) = {
        &CColorPresetCtrl::OnRModeChanged, &CColorPresetCtrl::OnGModeChanged, &CColorPresetCtrl::OnBModeChanged,
        &CColorPresetCtrl::OnWModeChanged};

    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Without white the entries at WHITE stay null. AllSliders, ShowLevel, SetMode, MarkActiv and
    // SetChannelTrigger test for that.
    const int components = m_bHasWhite ? NB_COMPONENTS : 3;
    for (int c = 0; c < components; ++c) {
        // Counts the rows in use, so that no gap is left without fine sliders: the trigger sits in
        // row 2 and the mode button in row 3 with 16 bits, in rows 1 and 2 without.
        int line = 0;
        m_pSliders[c] = NewSlider(c, false);
        grid->addWidget(m_pSliders[c], line++, c);
        if (m_b16Bit) {
            m_pFineSliders[c] = NewSlider(c, true);
            grid->addWidget(m_pFineSliders[c], line++, c);
        }
        m_pTriggers[c] = new CSliderTriggerCtrl(true, this);
        m_pTriggers[c]->setFixedWidth(kComponentWidth);
        connect(m_pTriggers[c], &CSliderTriggerCtrl::pressed, this, triggers[c]);
        grid->addWidget(m_pTriggers[c], line++, c);
        m_pModes[c] = new CPresetModeCtrl(this);
        m_pModes[c]->setFixedWidth(kComponentWidth);
        connect(m_pModes[c], &CPresetModeCtrl::modeChanged, this, modes[c]);
        grid->addWidget(m_pModes[c], line++, c);
    }
    // The white-auto box runs under the whole control: its words are longer than the
    // four slider columns in several languages.
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(6, 6, 2, 6);
    whole->setSpacing(6);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(grid);
    whole->addLayout(row);
    if (m_bHasWhite) {
        m_pWChanAuto = new QCheckBox(GetOBWord(kWordWhiteAuto), this);
        // Checked before the connection, so the starting state does not run OnCheckWChanAuto,
        // which dereferences the wheel that is only built further down.
        m_pWChanAuto->setChecked(WhiteAuto());
        connect(m_pWChanAuto, &QCheckBox::stateChanged, this, &CColorPresetCtrl::OnCheckWChanAuto);
        whole->addWidget(m_pWChanAuto);
    }

    // The bars take this control as their owner while m_pWheel is still null. GetBarColor,
    // GetWValue and the other owner calls need the wheel, so they may run only once it exists.
    m_pFixedBar = new CColorPresetBar(8, false, false, m_bHasWhite, this, this);
    for (int i = 0; i < 8; ++i)
        m_pFixedBar->SetColor(i, kFixedColors[i]);
    m_pSavedBar = new CColorPresetBar(8, true, false, m_bHasWhite, this, this);
    m_pWheel = new CColorCircleCtrl(m_eModel, false, m_bHasWhite, this);
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->addWidget(m_pFixedBar);
    column->addWidget(m_pWheel);
    auto* saved = new QHBoxLayout();
    saved->addWidget(m_pSavedBar);
    saved->addSpacing(8);
    column->addLayout(saved);
    column->addStretch();
    row->addLayout(column);
    UpdateColorPresets();
    // Has to follow the creation of both the wheel and the white slider. It puts them in the state
    // that BuildWheel gives its own pair.
    if (m_bHasWhite && WhiteAuto()) {
        m_pWheel->SetWMode(WCHAN_LINEAR);
        m_pSliders[WHITE]->setEnabled(false);
    }
    // Four columns of kComponentWidth take 232 of the 476 pixels, three take 174 of the 398, so a
    // new column width calls for new totals.
    setFixedWidth(m_bHasWhite ? 476 : 398);
    setMinimumHeight(21);
}

// Lists the coarse slider before the fine one for each component and leaves out the missing ones.
// The wheel build gives an empty list.
QList<CSliderCtrl*> CColorPresetCtrl::AllSliders() const
{
    QList<CSliderCtrl*> sliders;
    for (int c = 0; c < NB_COMPONENTS; ++c)
        for (CSliderCtrl* slider : {m_pSliders[c], m_pFineSliders[c]})
            if (slider)
                sliders << slider;
    return sliders;
}

QWidget* CColorPresetCtrl::WhiteFader() const
{
    if (m_bSliderBuild)
        return m_pSliders[WHITE];
    return m_pWideSlider;
}

void CColorPresetCtrl::SetDisplayMode(bool bPercent)
{
    // Level and Shown convert by this flag, so it has to change together with the ranges below.
    m_bPercent = bPercent;
    // A range that clamps a slider moves it: that is the display changing, not the user.
    m_bUpdating = true;
    for (CSliderCtrl* slider : AllSliders())
        slider->SetRange(0, bPercent ? 100 : 255);
    if (m_pWideSlider)
        m_pWideSlider->SetRange(0, bPercent ? 100 : 255);
    m_bUpdating = false;
}

void CColorPresetCtrl::ShowWChannel(bool bShow)
{
    // Without white WhiteFader returns null, and the lines below use it unchecked.
    if (!m_bHasWhite)
        return;
    QWidget* white = WhiteFader();
    white->setVisible(bShow);
    m_pWheel->SetShowsWhite(bShow);
    // The setting may have changed while white was hidden, so the fader and the wheel mode are
    // brought in line with it again.
    if (bShow) {
        white->setEnabled(!WhiteAuto());
        m_pWheel->SetWMode(WhiteAuto() ? WCHAN_LINEAR : WCHAN_MANUAL);
    }
    // The slider build keeps its width: its white column only goes blank.
    if (!m_bSliderBuild)
        setFixedWidth(bShow ? 410 : 350);
}

// The state is kept even when there is no button or skin to show it. Nothing is emitted, so a
// caller that wants the change to take effect has to pass it on itself.
void CColorPresetCtrl::SetState(bool bOn)
{
    m_bState = bOn;
    QPushButton* button = m_pWheel->GetButton();
    if (button && pSkinManager)
        button->setIcon(QIcon(pSkinManager->m_listIcons48.value(bOn ? kOnIcon : kOffIcon)));
}

// Does nothing in the wheel build, which has no saved bar.
void CColorPresetCtrl::UpdateColorPresets()
{
    if (m_pSavedBar)
        m_pSavedBar->LoadSavedColors();
}

void CColorPresetCtrl::UpdateLanguage()
{
    if (m_pWChanAuto)
        m_pWChanAuto->setText(GetOBWord(kWordWhiteAuto));
}

// Cycles through the first three components and leaves white out. With the focus on slider 1 the
// next is 2, from 2 it wraps to 0, and with no focus among them it starts at 0.
void CColorPresetCtrl::SelectSlider()
{
    if (!m_pSliders[0])
        return;
    int next = 0;
    // An open spin box editor counts as focus too, because the slider itself does not have the
    // focus while a number is being typed.
    for (int c = 0; c < 3; ++c)
        if (m_pSliders[c]->m_pSlider->hasFocus() || m_pSliders[c]->m_pSpin->Editor())
            next = (c + 1) % 3;
    m_pSliders[next]->m_pSlider->setFocus();
}

// The face is made on the first request and kept, so later requests get the same object and its
// signals are connected once.
IEffectColorPicker* CColorPresetCtrl::GetPickerFace()
{
    if (!m_pFace)
        m_pFace = CColorPresetPicker::Of(this);
    return m_pFace;
}

void CColorPresetCtrl::paintEvent(QPaintEvent*)
{
    // The wheel build has no background or frame of its own.
    if (!m_bSliderBuild)
        return;
    QPainter painter(this);
    if (m_bMasterPicker)
        painter.fillRect(rect(), KitColor(17));
    DrawKitFrame(painter, QPoint(0, 0), QPoint(width() - 1, height() - 1), KitColor(9));
}

} // namespace orbena
