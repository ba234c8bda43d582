/*
 * Builds the Audio / Midi page in three groups from top to bottom and moves values between its
 * controls, the settings object and the main window's managers. Build() creates the controls
 * first, and FillMidiDevices() then puts one check box per port into the columns, which it can
 * repeat whenever the port list changes. The slots of the sound and tempo controls write to the
 * settings or the host at once, while Apply() reads the port boxes, the time code and the fader
 * fields. Managers and the beat detector are fetched from the host at each use and may be null.
 */
#include "options/MidiPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/BeatDetector.h"
#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "widgets/MidiHelpDlg.h"
#include "widgets/OBHelpers.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBSlider.h"
#include "widgets/SkinManager.h"
#include "widgets/SoundHelpDlg.h"

namespace {

enum {
    WORD_AUTO = 64, WORD_MANUAL = 65, WORD_ERROR = 70, WORD_UPDATE = 86, WORD_MIDI = 315,
    WORD_MIDI_INPUT = 316, WORD_SOUND = 355, WORD_AUDIO_INPUT = 517, WORD_THRESHOLD = 518,
    WORD_BEAT_X4 = 519, WORD_BEAT_ON = 520, WORD_ON_OFF = 521, WORD_BEAT_FADER = 522,
    WORD_FADER_MIN = 523, WORD_FADER_MAX = 524, WORD_MIDI_OUTPUT = 535, WORD_AUDIO_OUTPUT = 548,
    WORD_BPM = 642
};
// Indexed by the BPM_ enum, like m_pTriggers, m_pTriggerLabels and the settings' m_bpmTriggers, so
// the order here must follow that enum.
const int TRIGGER_WORDS[CMidiPage::NB_BPM_TRIGGERS] = {WORD_ON_OFF, WORD_BEAT_X4, WORD_BEAT_ON,
                                                        WORD_BEAT_FADER};
enum { ICON_HELP = 2, ICON_REFRESH = 12, ICON_BPM_ON = 10, ICON_BPM_OFF = 11 };

QString Label(int word) { return GetOBWord(word) + QStringLiteral(" :"); }

// The member pointer chooses which icon list of the skin is read. Without a skin manager, or with
// n outside the list, the result is a null pixmap and the button has no picture.
QPixmap Icon(const QList<QPixmap> CSkinManager::*list, int n)
{
    return pSkinManager ? (pSkinManager->*list).value(n) : QPixmap();
}

QPushButton* SmallButton(const QPixmap& picture, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFlat(true);
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(24, 24));
    button->setIcon(QIcon(picture));
    // With auto-default off, pressing Enter in the surrounding dialog cannot trigger this button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Each entry carries its QAudioDeviceInfo as item data, which the change slots hand back to the
// host; the text alone would not identify the device object.
void FillAudio(QComboBox* box, QAudio::Mode mode)
{
    const IMainWndHost& host = MainWndHost();
    for (const QAudioDeviceInfo& device : host.GetAudioDevices(mode))
        box->addItem(device.deviceName(), QVariant::fromValue(device));
    // findText gives -1 when the current device is not in the list, and the box then shows no
    // selection instead of a wrong device.
    box->setCurrentIndex(box->findText(host.GetAudioDevice(mode).deviceName(), Qt::MatchExactly |
                                                                               Qt::MatchCaseSensitive));
}

// " bpm" is the mask's own text; what is left are the digits, none reading as 0.
int FaderValue(const QLineEdit* field)
{
    QString text = field->text();
    text.remove(QStringLiteral(" bpm"));
    return text.trimmed().toInt();
}

} // namespace

// Keeps the addresses of the caller's three variables, so they must outlive the page. Apply()
// writes the time-code choices through them.
CMidiPage::CMidiPage(CIniFile& ini, bool& mtcIn, bool& mtcOut, int& mtcRate, QWidget* parent)
    : COptionPage(parent), m_ini(ini), m_pMtcInSetting(&mtcIn), m_pMtcOutSetting(&mtcOut), m_pMtcRateSetting(&mtcRate),
      m_bInputOnly(IsOrbena())
{
    Build();
}

// The three null pointers stop BuildMidiColumn() from making any time-code control, and Apply() in
// turn tests for those controls before it uses the pointers.
CMidiPage::CMidiPage(CIniFile& ini, QWidget* parent)
    : COptionPage(parent), m_ini(ini), m_pMtcInSetting(nullptr), m_pMtcOutSetting(nullptr),
      m_pMtcRateSetting(nullptr), m_bInputOnly(IsOrbena())
{
    Build();
}

void CMidiPage::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildSound());

    IMainWndHost& host = MainWndHost();
    // The group has to exist before the columns are built, because BuildMidiColumn() uses it as
    // their parent.
    m_pMidiGroup = new QGroupBox(GetOBWord(WORD_MIDI), this);
    auto* columns = new QHBoxLayout(m_pMidiGroup);
    columns->setContentsMargins(4, 6, 4, 4);
    columns->setSpacing(20);
    columns->addWidget(BuildMidiColumn(m_in, host.GetMidiIn(), true));
    // With input only, the members of m_out keep their null defaults. FillColumn(), ApplyPorts()
    // and UpdateLanguage() recognise the absent column by that.
    if (!m_bInputOnly)
        columns->addWidget(BuildMidiColumn(m_out, host.GetMidiOut(), false));
    layout->addWidget(m_pMidiGroup);
    // Needs the port layouts and notices made by BuildMidiColumn(), so it comes after both
    // columns.
    FillMidiDevices();

    layout->addWidget(BuildBpm());
    layout->addStretch();
}

QGroupBox* CMidiPage::BuildSound()
{
    m_pSoundGroup = new QGroupBox(GetOBWord(WORD_SOUND), this);
    m_pAudioInLabel = new QLabel(Label(WORD_AUDIO_INPUT), m_pSoundGroup);
    m_pAudioIn = new QComboBox(m_pSoundGroup);
    FillAudio(m_pAudioIn, QAudio::AudioInput);
    m_pAudioHelp = SmallButton(Icon(&CSkinManager::m_listIcons52, ICON_HELP), m_pSoundGroup);
    m_pAudioOutLabel = new QLabel(Label(WORD_AUDIO_OUTPUT), m_pSoundGroup);
    m_pAudioOut = new QComboBox(m_pSoundGroup);
    FillAudio(m_pAudioOut, QAudio::AudioOutput);

    auto* grid = new QGridLayout(m_pSoundGroup);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->addWidget(m_pAudioInLabel, 0, 0);
    grid->addWidget(m_pAudioIn, 0, 1);
    grid->addWidget(m_pAudioHelp, 0, 2);
    grid->addWidget(m_pAudioOutLabel, 1, 0);
    grid->addWidget(m_pAudioOut, 1, 1);
    grid->setColumnStretch(1, 1);

    // Only a choice of the user counts, not the filling of the boxes.
    connect(m_pAudioIn, QOverload<int>::of(&QComboBox::activated), this, &CMidiPage::OnInputDeviceChanged);
    connect(m_pAudioOut, QOverload<int>::of(&QComboBox::activated), this,
            &CMidiPage::OnOutputDeviceChanged);
    connect(m_pAudioHelp, &QPushButton::pressed, this, &CMidiPage::OnHelpAudioInput);
    return m_pSoundGroup;
}

// Builds everything in a column except the port boxes: the heading row, an empty layout for the
// ports and, where there is time code, its controls below. A null manager is accepted; the column
// then ends up showing its notice.
QWidget* CMidiPage::BuildMidiColumn(SMidiColumn& column, CMidiManagerBase* manager, bool input)
{
    auto* widget = new QWidget(m_pMidiGroup);
    column.pLabel = new QLabel(Label(input ? WORD_MIDI_INPUT : WORD_MIDI_OUTPUT), widget);
    column.pRefresh = SmallButton(Icon(&CSkinManager::m_listIcons32, ICON_REFRESH), widget);
    column.pRefresh->setToolTip(GetOBWord(WORD_UPDATE));
    column.pHelp = SmallButton(Icon(&CSkinManager::m_listIcons52, ICON_HELP), widget);
    // Ports plugged in since the manager last looked are listed at once.
    if (manager && manager->GetNbPorts() != manager->GetPortCount())
        manager->Refresh();
    // The ports have a layout of their own, so FillColumn() can replace them while the heading
    // above and the time code below stay in place.
    column.pPorts = new QVBoxLayout;
    column.pPorts->setContentsMargins(0, 0, 0, 0);
    column.pNotice = new QWidget(widget);
    auto* noticeRow = new QHBoxLayout(column.pNotice);
    noticeRow->addWidget(new QLabel(input ? QStringLiteral("!! NO MIDI INPUT !!")
                                          : QStringLiteral("!! NO MIDI OUTPUT !!"), column.pNotice),
                         0, Qt::AlignCenter);
    // The notice is in no layout yet; FillColumn() inserts and shows it only when there are no
    // ports.
    column.pNotice->hide();

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    top->addWidget(column.pRefresh);
    top->addWidget(column.pLabel, 1);
    top->addWidget(column.pHelp);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addLayout(column.pPorts);
    // The time code is Dravik's, and only where its settings were handed in.
    const bool timeCode = !m_bInputOnly && m_pMtcInSetting && m_pMtcOutSetting && m_pMtcRateSetting;
    if (timeCode)
        layout->addWidget(new QLabel(QStringLiteral("----------"), widget), 0, Qt::AlignCenter);
    if (timeCode && input) {
        column.pMtc = new QCheckBox(QStringLiteral("Midi Time Code In"), widget);
        column.pMtc->setChecked(*m_pMtcInSetting);
        layout->addWidget(column.pMtc);
    } else if (timeCode) {
        column.pMtc = new QCheckBox(QStringLiteral("Midi Time Code Out :"), widget);
        column.pMtc->setChecked(*m_pMtcOutSetting);
        m_pMtcRate = new QComboBox(widget);
        // The row number is the stored value, so 0 means 24 fps, 1 means 25 and 2 means 30.
        // Reordering the entries would change the meaning of saved settings and of the rate passed
        // to SetMTCFrameRate().
        m_pMtcRate->addItems({QStringLiteral("24 fps"), QStringLiteral("25 fps"), QStringLiteral("30 fps")});
        m_pMtcRate->setCurrentIndex(*m_pMtcRateSetting);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(column.pMtc);
        row->addWidget(m_pMtcRate);
        layout->addLayout(row);
    }
    connect(column.pRefresh, &QPushButton::pressed, this, &CMidiPage::RefreshMidi);
    connect(column.pHelp, &QPushButton::pressed, this, &CMidiPage::OnHelpMidi);
    return widget;
}

// Every control gets its starting value before the connections at the end are made, so showing the
// stored state neither rewrites the settings nor restarts the detection.
QGroupBox* CMidiPage::BuildBpm()
{
    m_pBpmGroup = new QGroupBox(GetOBWord(WORD_BPM), this);
    m_pLevel = new COBSlider(Qt::Horizontal, m_pBpmGroup);
    m_pLevel->setRange(-9, 9);
    m_pLevel->setTickPosition(QSlider::TicksAbove);
    m_pLevel->setTickInterval(1);
    CBeatDetector* detector = MainWndHost().GetBeatDetector();
    // The running detector's level takes precedence over the stored one; the setting is used only
    // when there is no detector.
    m_pLevel->setValue(detector ? detector->GetSoundLevel() : m_ini.m_iSoundLevel);

    m_pAuto = new QRadioButton(GetOBWord(WORD_AUTO), m_pBpmGroup);
    m_pThreshold = new QRadioButton(GetOBWord(WORD_THRESHOLD), m_pBpmGroup);
    m_pManual = new QRadioButton(GetOBWord(WORD_MANUAL), m_pBpmGroup);
    for (QRadioButton* radio : {m_pAuto, m_pThreshold, m_pManual})
        radio->setFixedWidth(160);
    // The two manual forms share one choice here.
    const int mode = m_ini.m_iBpmSource;
    (mode == 2 || mode == 3 ? m_pManual : mode == 1 ? m_pThreshold : m_pAuto)->setChecked(true);

    m_pOnOff = new QPushButton(m_pBpmGroup);
    m_pOnOff->setFlat(true);
    m_pOnOff->setIconSize(QSize(48, 48));
    m_pOnOff->setAutoDefault(false);
    UpdateOnOffButton();

    // One label and one button per trigger, the button showing the current binding as text.
    // SetTrigger() renews that text after an edit.
    for (int i = 0; i < NB_BPM_TRIGGERS; ++i) {
        m_pTriggerLabels[i] = new QLabel(Label(TRIGGER_WORDS[i]), m_pBpmGroup);
        m_pTriggers[i] = new QPushButton(m_ini.m_bpmTriggers[i].GetStrTrigger(), m_pBpmGroup);
    }
    m_pFaderMinLabel = new QLabel(Label(WORD_FADER_MIN), m_pBpmGroup);
    m_pFaderMaxLabel = new QLabel(Label(WORD_FADER_MAX), m_pBpmGroup);
    // Beside the radio column the row is narrow: a long label takes two lines.
    m_pFaderMinLabel->setWordWrap(true);
    m_pFaderMaxLabel->setWordWrap(true);
    m_pFaderMin = new QLineEdit(m_pBpmGroup);
    m_pFaderMax = new QLineEdit(m_pBpmGroup);
    for (QLineEdit* field : {m_pFaderMin, m_pFaderMax}) {
        field->setFixedWidth(80);
        field->setAlignment(Qt::AlignCenter);
        // A 0 in the mask is a digit that may be left out. The b must be escaped because an
        // unescaped b stands for an optional binary digit; p and m are plain text.
        field->setInputMask(QStringLiteral("000 \\bpm"));
        FitLineEditTo(field, QStringLiteral("000 bpm"));
    }
    m_pFaderMin->setText(QStringLiteral("%1 bpm").arg(m_ini.m_iBpmLow));
    m_pFaderMax->setText(QStringLiteral("%1 bpm").arg(m_ini.m_iBpmHigh));

    auto* grid = new QGridLayout(m_pBpmGroup);
    grid->setContentsMargins(4, 6, 4, 4);
    grid->addWidget(m_pAuto, 0, 0);
    grid->addWidget(m_pLevel, 0, 1, 1, 2);
    grid->addWidget(m_pThreshold, 1, 0);
    grid->addWidget(m_pManual, 2, 0);
    grid->addWidget(m_pTriggerLabels[BPM_ONOFF], 2, 1);
    grid->addWidget(m_pTriggers[BPM_ONOFF], 2, 2);
    // The button spans rows 3 to 6 of the left column, next to the three remaining triggers and
    // the fader range.
    grid->addWidget(m_pOnOff, 3, 0, 4, 1, Qt::AlignCenter);
    // Row 2 already holds BPM_ONOFF beside the manual radio. The others follow by enum value:
    // BPM_X4 is 1 and goes to row 3, BPM_ON to row 4 and BPM_FADER to row 5, which leaves row 6
    // for the fader fields.
    for (int i = BPM_X4; i < NB_BPM_TRIGGERS; ++i) {
        grid->addWidget(m_pTriggerLabels[i], 2 + i, 1);
        grid->addWidget(m_pTriggers[i], 2 + i, 2);
    }
    auto* fader = new QHBoxLayout;
    fader->addWidget(m_pFaderMinLabel);
    fader->addWidget(m_pFaderMin);
    fader->addStretch();
    fader->addWidget(m_pFaderMaxLabel);
    fader->addWidget(m_pFaderMax);
    grid->addLayout(fader, 6, 1, 1, 2);

    // The signal pressed comes before the radio becomes checked, so each slot sets a fixed mode
    // and must not read isChecked() to find it.
    connect(m_pAuto, &QRadioButton::pressed, this, &CMidiPage::OnBPMAuto);
    connect(m_pThreshold, &QRadioButton::pressed, this, &CMidiPage::OnBPMThreshold);
    connect(m_pManual, &QRadioButton::pressed, this, &CMidiPage::OnBPMManual);
    connect(m_pOnOff, &QPushButton::pressed, this, &CMidiPage::OnBPMOnOff);
    connect(m_pTriggers[BPM_ONOFF], &QPushButton::pressed, this, &CMidiPage::OnTriggerOnOff);
    connect(m_pTriggers[BPM_X4], &QPushButton::pressed, this, &CMidiPage::OnTriggerManual);
    connect(m_pTriggers[BPM_ON], &QPushButton::pressed, this, &CMidiPage::OnTriggerPress);
    connect(m_pTriggers[BPM_FADER], &QPushButton::pressed, this, &CMidiPage::OnTriggerFader);
    connect(m_pLevel, &QSlider::valueChanged, this, &CMidiPage::OnSliderLevelMoved);
    return m_pBpmGroup;
}

// Rebuilds the port boxes from the manager's present state. Ticks that were changed but not yet
// applied are lost, since each new box takes its state from GetPortState().
void CMidiPage::FillColumn(SMidiColumn& column, CMidiManagerBase* manager)
{
    if (!column.pPorts)
        return;  // a column this build does not have
    // The boxes are deleted at once, so this must not run from a signal of one of them. The list
    // is cleared right after, before anything can reach the dangling pointers.
    for (QCheckBox* box : column.boxes) {
        column.pPorts->removeWidget(box);
        delete box;
    }
    column.boxes.clear();
    column.pPorts->removeWidget(column.pNotice);
    column.pNotice->hide();

    // A missing manager counts as having no ports, so both cases lead to the same notice.
    const int ports = manager ? manager->GetNbPorts() : 0;
    if (ports < 1) {
        column.pPorts->addWidget(column.pNotice);
        column.pNotice->show();
        return;
    }
    // New boxes get the column widget as parent, the same one that holds the notice; it deletes
    // them if the page closes before the next refill.
    QWidget* owner = column.pNotice->parentWidget();
    for (int i = 0; i < ports; ++i) {
        auto* box = new QCheckBox(manager->GetPortName(i), owner);
        box->setChecked(manager->GetPortState(i));
        column.pPorts->addWidget(box);
        // Box i belongs to port i; ApplyPorts() relies on this order.
        column.boxes << box;
    }
}

void CMidiPage::FillMidiDevices()
{
    IMainWndHost& host = MainWndHost();
    FillColumn(m_in, host.GetMidiIn());
    FillColumn(m_out, host.GetMidiOut());
}

// The managers look for ports again first and the boxes are rebuilt afterwards; the other way
// round, the page would show the old list.
void CMidiPage::RefreshMidi()
{
    IMainWndHost& host = MainWndHost();
    if (host.GetMidiIn())
        host.GetMidiIn()->Refresh();
    if (!m_bInputOnly && host.GetMidiOut())
        host.GetMidiOut()->Refresh();
    FillMidiDevices();
}

void CMidiPage::OnInputDeviceChanged(int index)
{
    // The index is -1 when no entry is selected, and there is no device to hand over then.
    if (index >= 0)
        MainWndHost().SetAudioInputDevice(m_pAudioIn->itemData(index).value<QAudioDeviceInfo>());
}

void CMidiPage::OnOutputDeviceChanged(int index)
{
    if (index >= 0)
        MainWndHost().SetAudioOutputDevice(m_pAudioOut->itemData(index).value<QAudioDeviceInfo>());
}

// Stores the mode before calling the host, so that an update which reads the settings finds the
// new value.
void CMidiPage::SetMode(int mode)
{
    m_ini.m_iBpmSource = mode;
    MainWndHost().UpdateBPM();
}

void CMidiPage::OnBPMAuto() { SetMode(0); }
void CMidiPage::OnBPMThreshold() { SetMode(1); }
// Writes 2 even if the setting held 3, which the page also shows as manual. A stored 3 therefore
// lasts until this radio is pressed; opening the page or applying it leaves it alone.
void CMidiPage::OnBPMManual() { SetMode(2); }

// The value goes to the detector, if there is one, and to the settings in any case, so BuildBpm()
// can show it again without a detector.
void CMidiPage::OnSliderLevelMoved(int value)
{
    if (CBeatDetector* detector = MainWndHost().GetBeatDetector())
        detector->SetSoundLevel(value);
    m_ini.m_iSoundLevel = value;
}

// Flips the stored switch first; the host update, the icon and the outgoing trigger below all
// follow the new state.
void CMidiPage::OnBPMOnOff()
{
    IMainWndHost& host = MainWndHost();
    m_ini.m_bBpmOn = !m_ini.m_bBpmOn;
    CBeatDetector* detector = host.GetBeatDetector();
    // When detection is switched on while the detector has no device, it gets the input selected
    // on this page. A device it already has is kept, and with no selection nothing is handed over.
    // This precedes UpdateBPM() so that the device is in place by then.
    if (m_ini.m_bBpmOn && detector && !detector->HasAudioDevice() && m_pAudioIn->currentIndex() >= 0)
        detector->SetAudioDevice(m_pAudioIn->currentData().value<QAudioDeviceInfo>());
    host.UpdateBPM();
    UpdateOnOffButton();
    if (!m_bInputOnly)
        host.TriggerOut(m_ini.m_bpmTriggers[BPM_ONOFF], m_ini.m_bBpmOn);
}

// Reads the state from the settings, so it must be called after each change of m_bBpmOn.
// BuildBpm() calls it once for the starting picture.
void CMidiPage::UpdateOnOffButton()
{
    const bool on = m_ini.m_bBpmOn;
    m_pOnOff->setToolTip(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    m_pOnOff->setIcon(QIcon(Icon(&CSkinManager::m_listIcons48, on ? ICON_BPM_ON : ICON_BPM_OFF)));
}

// The trigger is passed by reference to the element inside the settings, so an accepted edit is
// there without waiting for Apply(). When the edit is refused, the button keeps its text.
void CMidiPage::SetTrigger(COBTrigger& trigger, QPushButton* button)
{
    if (MainWndHost().EditTrigger(trigger, this))
        button->setText(trigger.GetStrTrigger());
}

void CMidiPage::OnTriggerOnOff() { SetTrigger(m_ini.m_bpmTriggers[BPM_ONOFF], m_pTriggers[BPM_ONOFF]); }
void CMidiPage::OnTriggerManual() { SetTrigger(m_ini.m_bpmTriggers[BPM_X4], m_pTriggers[BPM_X4]); }
void CMidiPage::OnTriggerPress() { SetTrigger(m_ini.m_bpmTriggers[BPM_ON], m_pTriggers[BPM_ON]); }
void CMidiPage::OnTriggerFader() { SetTrigger(m_ini.m_bpmTriggers[BPM_FADER], m_pTriggers[BPM_FADER]); }

void CMidiPage::OnHelpAudioInput()
{
    CSoundHelpDlg dlg(this);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.exec();
}

void CMidiPage::OnHelpMidi()
{
    CMidiHelpDlg dlg(this);
    dlg.setWindowModality(Qt::ApplicationModal);
    dlg.exec();
}

// Does nothing for a column that was not built or has no manager. Both columns append to the same
// error text, which lets Apply() show a single message.
void CMidiPage::ApplyPorts(SMidiColumn& column, CMidiManagerBase* manager, QString& errors)
{
    if (!manager || !column.pPorts)
        return;
    // The manager's port count can differ from the number of boxes if ports changed after the last
    // fill. With three boxes and two ports left, only boxes 0 and 1 are applied.
    for (int i = 0; i < column.boxes.size() && i < manager->GetNbPorts(); ++i) {
        const bool checked = column.boxes[i]->isChecked();
        manager->SetPortState(i, checked);
        // The state is read back after setting it: a port that was asked to open but still reports
        // closed has failed. Closing is not checked.
        if (checked && !manager->GetPortState(i))
            errors += QStringLiteral("\n- %1").arg(manager->GetPortName(i));
    }
}

void CMidiPage::Apply()
{
    IMainWndHost& host = MainWndHost();
    const QString title = QStringLiteral("Cannot open midi device(s) :");
    QString errors;
    ApplyPorts(m_in, host.GetMidiIn(), errors);
    if (!m_bInputOnly) {
        // The box exists only if the setting pointers were handed in, so testing it also covers
        // the pointer.
        if (m_in.pMtc)
            *m_pMtcInSetting = m_in.pMtc->isChecked();
        host.UpdatePlayStopIcon();
        ApplyPorts(m_out, host.GetMidiOut(), errors);
    }
    // The output box and the rate combo are created together, and only with time code; their
    // presence means that the pointers used below are not null.
    if (m_out.pMtc && m_pMtcRate) {
        *m_pMtcOutSetting = m_out.pMtc->isChecked();
        const int rate = m_pMtcRate->currentIndex();
        // Only a changed rate interrupts the time code. It is stopped, given the new rate and
        // started again, so the rate does not change under a running output.
        if (rate != *m_pMtcRateSetting) {
            host.StopMTCOut();
            *m_pMtcRateSetting = rate;
            if (host.GetMidiOut())
                host.GetMidiOut()->SetMTCFrameRate(rate);
            host.StartMTCOut();
        }
    }
    // Shown after both columns are done, so one failed port does not keep the others from being
    // applied, and the fader range below is stored as well.
    if (!errors.isEmpty())
        OBWarning(this, GetOBWord(WORD_ERROR), title + errors);

    const int low = FaderValue(m_pFaderMin);
    const int high = FaderValue(m_pFaderMax);
    // The fields may be filled in either order: 180 in the first and 90 in the second are stored
    // as low 90 and high 180. An empty field counts as 0 and so becomes the low end.
    m_ini.m_iBpmLow = qMin(low, high);
    m_ini.m_iBpmHigh = qMax(low, high);
}

// Replaces the translated texts in place, leaving selections, ticks and typed values alone. Texts
// written directly in the code, such as the time-code boxes and the empty-column notices, do not
// depend on the language.
void CMidiPage::UpdateLanguage()
{
    m_pSoundGroup->setTitle(GetOBWord(WORD_SOUND));
    m_pMidiGroup->setTitle(GetOBWord(WORD_MIDI));
    m_pBpmGroup->setTitle(GetOBWord(WORD_BPM));
    m_pAudioInLabel->setText(Label(WORD_AUDIO_INPUT));
    m_pAudioOutLabel->setText(Label(WORD_AUDIO_OUTPUT));
    m_in.pLabel->setText(Label(WORD_MIDI_INPUT));
    m_in.pRefresh->setToolTip(GetOBWord(WORD_UPDATE));
    // The label stands for the whole output column: when it is null, the refresh button is null
    // too.
    if (m_out.pLabel) {
        m_out.pLabel->setText(Label(WORD_MIDI_OUTPUT));
        m_out.pRefresh->setToolTip(GetOBWord(WORD_UPDATE));
    }
    for (int i = 0; i < NB_BPM_TRIGGERS; ++i)
        m_pTriggerLabels[i]->setText(Label(TRIGGER_WORDS[i]));
    m_pFaderMinLabel->setText(Label(WORD_FADER_MIN));
    m_pFaderMaxLabel->setText(Label(WORD_FADER_MAX));
    m_pAuto->setText(GetOBWord(WORD_AUTO));
    m_pThreshold->setText(GetOBWord(WORD_THRESHOLD));
    m_pManual->setText(GetOBWord(WORD_MANUAL));
}
