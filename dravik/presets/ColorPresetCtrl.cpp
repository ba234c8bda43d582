// The colour control's building and presentation; its levels, modes and triggers are in
// ColorPresetLevels.cpp, its quick colours and paint tools in ColorPresetTools.cpp.
#include "presets/ColorPresetCtrl.h"

#include <QAction>
#include <QCheckBox>
#include <QStyle>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "fixtures/FixtureProfile.h"
#include "frame/IniFile.h"
#include "frame/OBColorConv.h"
#include "frame/OBTranslate.h"
#include "widgets/ColorPresetPicker.h"
#include "show/Group.h"
#include "widgets/DrvSlider.h"
#include "widgets/MenuBar.h"
#include "widgets/PresetModeCtrl.h"
#include "widgets/SkinManager.h"
#include "widgets/SliderTriggerCtrl.h"

namespace {

enum { k16BitOnIcon = 137, k16BitOffIcon = 138 };

// Slider titles and fill kinds by colour type; white is the same for all.
const char* const kTitles[3][3] = {{"Red", "Green", "Blue"}, {"Cyan", "Magenta", "Yellow"}, {"Hue", "Saturation", "Value"}};
const int kKinds[3][3] = {{1, 2, 3}, {4, 5, 6}, {0, 0, 0}};

// The first channel of the first colour group stands for the whole control; without a profile or a
// group it is null.
COBChannel* FirstRed(const CFixtureProfile* pProfile, bool bMaster)
{
    if (!pProfile)
        return nullptr;
    const QList<obColorGroup>& groups = bMaster ? pProfile->masterColors : pProfile->colorBeams;
    return groups.isEmpty() ? nullptr : groups.first().channels[0];
}

// Without an ini file the white channel is manual.
eWChanMode IniWMode()
{
    return pIniFile && pIniFile->m_ucWChanAuto ? WCHAN_LINEAR : WCHAN_MANUAL;
}

} // namespace

// The first base argument keeps master and beam controls apart and negative while nIndex is below
// 1000: index 3 gives -997 for a master and -1997 otherwise.
CColorPresetCtrl::CColorPresetCtrl(CFixtureProfile* pProfile, obColorType eType, int nIndex, bool bWhite, bool b16Bit,
                                   bool bMaster, CSelPresetsWnd* pPanel)
    : CPresetCtrl(nIndex - (bMaster ? 1000 : 2000), pProfile, CHANNEL_RED, nIndex, b16Bit, bMaster, pPanel),
      m_eColorType(eType),
      m_bWhite(bWhite)
{
    m_strTitle = bMaster ? tr("Master Tr") : tr("Trichro");
    m_pChannel = FirstRed(pProfile, bMaster);
    const QColor statics[NB_STATIC] = {Qt::red, Qt::magenta, Qt::blue, Qt::cyan, Qt::green, Qt::yellow, Qt::white,
                                       Qt::black};
    for (int i = 0; i < NB_STATIC; i++)
        m_staticColors[i] = statics[i];
    m_pFace = CColorPresetPicker::Of(this);
    // BuildLayout places what the calls before it create, so the bars, sliders, tool box and wheel
    // must all come first. The tool box may be missing, as a master control or one without a panel
    // gets none.
    CreateActions();
    CreateToolBars();
    BuildSliders();
    if (!bMaster && pPanel)
        CreateToolBox();
    m_pWheel = new CColorCircleCtrl(eType, bWhite, IniWMode(), this);
    BuildLayout();

    if (bWhite) {
        // In the automatic mode the white level is not the user's to set, so its slider is
        // disabled.
        m_pSliders[WHITE]->setEnabled(IniWMode() == WCHAN_MANUAL);
    } else {
        // The white widgets exist even without a white channel, so the arrays can be used without
        // a null test; they are merely hidden. NbComponents then stops at 3, which keeps
        // SetDisplayType from showing them again.
        m_pSliders[WHITE]->hide();
        m_pWAuto->hide();
        m_pTriggers[WHITE]->hide();
        m_pModes[WHITE]->hide();
    }
    UpdateTriggers();
    // Needs the finished wheel, because the override resizes it without a null test. This is also
    // where the check box text is first fitted.
    SetDisplaySize(m_eDisplaySize, true);
    UpdatePresetCtrlTypeActions();
    m_pWheel->SetColor(Qt::white, true);
}

CColorPresetCtrl::~CColorPresetCtrl() = default;

void CColorPresetCtrl::BuildSliders()
{
    // Clamped because it indexes the title and kind tables, which have three rows.
    const int type = qBound(0, static_cast<int>(m_eColorType), 2);
    using Slot = void (CColorPresetCtrl::*)(int);
    // The signals carry no component index, so each component has a slot of its own that adds it;
    // the tables let one loop connect them all, in the order of the component enum.
    const Slot coarse[NB_COMPONENTS] = {&CColorPresetCtrl::OnRValueChanged, &CColorPresetCtrl::OnGValueChanged,
                                        &CColorPresetCtrl::OnBValueChanged, &CColorPresetCtrl::OnWValueChanged};
    const Slot fine[NB_COMPONENTS] = {&CColorPresetCtrl::OnMRValueChanged, &CColorPresetCtrl::OnMGValueChanged,
                                      &CColorPresetCtrl::OnMBValueChanged, &CColorPresetCtrl::OnMWValueChanged};
    using Void = void (CColorPresetCtrl::*)();
    const Void triggers[NB_COMPONENTS] = {&CColorPresetCtrl::OnRTriggerPressed, &CColorPresetCtrl::OnGTriggerPressed,
                                          &CColorPresetCtrl::OnBTriggerPressed, &CColorPresetCtrl::OnWTriggerPressed};
    using Mode = void (CColorPresetCtrl::*)(bool);
    const Mode modes[NB_COMPONENTS] = {&CColorPresetCtrl::OnRModeChanged, &CColorPresetCtrl::OnGModeChanged,
                                       &CColorPresetCtrl::OnBModeChanged, &CColorPresetCtrl::OnWModeChanged};
    for (int i = 0; i < NB_COMPONENTS; i++) {
        const QString title = i == WHITE ? QStringLiteral("White") : QString::fromLatin1(kTitles[type][i]);
        const int kind = i == WHITE ? 7 : kKinds[type][i];
        m_pSliders[i] = new CDrvSlider(title, false, this);
        m_pSliders[i]->SetRange(0, 255);
        m_pSliders[i]->m_iColorKind = kind;
        connect(m_pSliders[i], &CDrvSlider::sliderMoved, this, coarse[i]);
        // The fine white slider exists only with a white channel, so m_pFineSliders can hold nulls
        // and its users test for them. Without 16 bits the whole array stays null.
        if (m_b16Bit && (i != WHITE || m_bWhite)) {
            m_pFineSliders[i] = new CDrvSlider(QStringLiteral("u") + title, false, this);
            m_pFineSliders[i]->SetRange(0, 255);
            m_pFineSliders[i]->m_iColorKind = kind;
            m_pFineSliders[i]->hide();
            connect(m_pFineSliders[i], &CDrvSlider::sliderMoved, this, fine[i]);
        }
        m_pTriggers[i] = new CSliderTriggerCtrl(this);
        m_pTriggers[i]->setFixedWidth(34);
        connect(m_pTriggers[i], &CSliderTriggerCtrl::pressed, this, triggers[i]);
        m_pModes[i] = new CPresetModeCtrl(this);
        m_pModes[i]->m_nMode = CPresetModeCtrl::MODE_OFF;
        m_pModes[i]->setFixedWidth(34);
        connect(m_pModes[i], &CPresetModeCtrl::modeChanged, this, modes[i]);
    }
    m_pColorMode = new CPresetModeCtrl(this);
    m_pColorMode->m_nMode = CPresetModeCtrl::MODE_OFF;
    // As wide as the mode buttons above it with their gaps of 2: four give 4 * 34 + 3 * 2 = 142,
    // three give 3 * 34 + 2 * 2 = 106. A change to the 34 or to the grid spacing must be carried
    // over here.
    m_pColorMode->setFixedWidth(m_bWhite ? 142 : 106);
    connect(m_pColorMode, &CPresetModeCtrl::modeChanged, this, &CColorPresetCtrl::OnTrichroModeChanged);
    m_pWAuto = new QCheckBox(this);
    // The wheel does not exist yet, so this call returns at once and leaves the text empty.
    FitWhiteAutoText();
    // Set before the connection is made, so the initial state does not run OnCheckWChanAuto.
    m_pWAuto->setChecked(IniWMode() != WCHAN_MANUAL);
    connect(m_pWAuto, &QCheckBox::stateChanged, this, &CColorPresetCtrl::OnCheckWChanAuto);
}

void CColorPresetCtrl::BuildLayout()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    // The rows depend on the fine sliders: without them the buttons are in row 1 and the colour
    // button in row 2, with them in rows 2 and 3.
    int row = 0;
    for (int i = 0; i < NB_COMPONENTS; i++)
        grid->addWidget(m_pSliders[i], row, i);
    if (m_b16Bit) {
        row++;
        for (int i = 0; i < NB_COMPONENTS; i++)
            if (m_pFineSliders[i])
                grid->addWidget(m_pFineSliders[i], row, i);
    }
    row++;
    for (int i = 0; i < NB_COMPONENTS; i++) {
        auto* buttons = new QVBoxLayout;
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(0);
        buttons->addWidget(m_pTriggers[i]);
        buttons->addWidget(m_pModes[i]);
        grid->addLayout(buttons, row, i);
    }
    grid->addWidget(m_pColorMode, row + 1, 0, 1, NB_COMPONENTS);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    if (m_pToolBox)
        side->addWidget(m_pToolBox, 0, Qt::AlignHCenter);
    side->addStretch();
    side->addWidget(m_pWheel);
    side->addStretch();
    side->addWidget(m_pWAuto, 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(6, 5, 6, 6);
    body->setSpacing(0);
    body->addLayout(grid);
    body->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_pTopBar);
    outer->addLayout(body);
    outer->addWidget(m_pBottomBar);
}

void CColorPresetCtrl::SetDisplayType(eDisplayType eType)
{
    m_eDisplayType = eType;
    if (m_pConfig)
        m_pConfig->displayType = eType;
    const bool big = m_eDisplaySize == SIZE_BIG;
    // The preset type shows the wheel without sliders, the cursor type sliders without the wheel,
    // and the default type both. The tool box and bottom bar need the wheel and the big size.
    const bool sliders = eType != DISPLAY_PRESET;
    const bool wheel = eType != DISPLAY_CURSOR;
    const bool tools = wheel && big;
    m_pWheel->setVisible(wheel);
    if (m_pToolBox)
        m_pToolBox->setVisible(tools);
    m_pBottomBar->setVisible(tools);
    for (int i = 0; i < NbComponents(); i++) {
        m_pSliders[i]->setVisible(sliders);
        m_pTriggers[i]->setVisible(sliders);
        m_pModes[i]->setVisible(sliders);
        // Fine sliders need three things at once: a type with sliders, the big size and the 16-bit
        // view switched on.
        if (m_pFineSliders[i])
            m_pFineSliders[i]->setVisible(sliders && big && m_b16BitShown);
    }
    m_pColorMode->setVisible(sliders);
    if (m_bWhite)
        m_pWAuto->setVisible(wheel);
    if (m_pTool16BitAct)
        m_pTool16BitAct->setVisible(sliders);
    int saved = 0;  // saved colours shown, from the first
    if (eType == DISPLAY_PRESET)
        saved = big ? 4 : 2;
    else if (eType == DISPLAY_DEFAULT)
        saved = big ? 6 : 5;
    for (int i = 0; i < NB_SAVED; i++)
        m_pSavedActs[i]->setVisible(i < saved);
    // Comes after the new type is stored, since the width is chosen from it.
    UpdateSize(false);
}

void CColorPresetCtrl::SetDisplaySize(eDisplaySize eSize, bool bUpdateActions)
{
    CPresetCtrl::SetDisplaySize(eSize, bUpdateActions);
    // The wheel takes its size before the text is fitted, because the room for the words comes
    // from its size hint.
    m_pWheel->SetSize(eSize == SIZE_NORMAL);
    FitWhiteAutoText();
}

// The check box stands under the wheel, which is narrower than its words in most
// languages: the words go on as many lines as the wheel's width needs.
void CColorPresetCtrl::FitWhiteAutoText()
{
    if (!m_pWAuto || !m_pWheel)
        return;
    const QStyle* style = m_pWAuto->style();
    // What is left for words beside the check box: a wheel 120 wide, an indicator of 13 and a
    // spacing of 6 leave 120 - 13 - 6 - 4 = 97 pixels.
    const int room = m_pWheel->sizeHint().width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_pWAuto) -
                     style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, m_pWAuto) - 4;
    const QFontMetrics fm(m_pWAuto->font());
    QString text;
    QString line;
    for (const QString& word : GetOBWord(63).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A line is closed only when it already holds a word, so a single word wider than the room
        // gets a line to itself and is neither split nor preceded by an empty line.
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
            text += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop stores a line when the next one begins, so the last line is still pending and is
    // added here.
    m_pWAuto->setText(text + line);
}

void CColorPresetCtrl::UpdateSize(bool bNeighbour)
{
    const bool big = m_eDisplaySize == SIZE_BIG;
    int width = 118;
    if (m_eDisplayType == DISPLAY_PRESET)
        width = big ? 220 : 160;
    else if (m_eDisplayType == DISPLAY_DEFAULT)
        width = big ? 320 : 260;
    // The white column adds one 34-pixel button and a gap of 2, so a big default control grows
    // from 320 to 356.
    if (m_bWhite)
        width += 36;
    SetPresetCtrlSize(width, big ? BIG_HEIGHT : NORMAL_HEIGHT, bNeighbour);
}

void CColorPresetCtrl::Show16Bit()
{
    if (!m_b16Bit)
        return;
    for (CDrvSlider* fine : m_pFineSliders)
        if (fine)
            fine->setVisible(m_b16BitShown);
    if (m_p16BitAct)
        m_p16BitAct->setChecked(m_b16BitShown);
    if (m_pTool16BitAct && pSkinManager)
        m_pTool16BitAct->setIcon(QIcon(pSkinManager->m_listIcons16.value(m_b16BitShown ? k16BitOnIcon : k16BitOffIcon)));
}

void CColorPresetCtrl::UpdateLanguage()
{
    const int words[7] = {136, 486, 487, 488, 389, 489, 490};
    // The word numbers follow the order of m_pToolButtons, import first. A control without a tool
    // box has null buttons here.
    for (int i = 0; i < 7; i++)
        if (m_pToolButtons[i])
            m_pToolButtons[i]->setToolTip(GetOBWord(words[i]));
    // The new language's words differ in length, so the line breaks are worked out again.
    FitWhiteAutoText();
    CPresetCtrl::UpdateLanguage();
}
