/*
 * Runs the dialog that records DMX input into a scene and plays it back through the host. Build
 * makes the widgets from the settings, then InitUniverses fills the source list, which needs those
 * widgets. Channel ranges go into the settings as they are edited; the other parameters are copied
 * there by GetRecordingParameters when a recording starts or OK is pressed. Record and Play switch
 * the tool bar to busy, and SetIdle brings it back once the run has ended. The handlers do nothing
 * to the settings when pIniFile is null.
 */
#include "widgets/RecordDmxDlg.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "devices/DeviceManager.h"
#include "devices/OBDevice.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/SkinManager.h"
#include "widgets/TimeWidget.h"

namespace {

enum {
    WORD_HOLD = 4, WORD_FADE = 5, WORD_STEPS = 29, WORD_PLAY = 51, WORD_UNIVERSE = 69, WORD_RECORD = 134,
    WORD_TITLE = 446, WORD_PERIOD = 447, WORD_AUTO_START = 448, WORD_STOP_AFTER = 449, WORD_GENERATE = 450,
    WORD_SCALE = 453
};
// The tool bar's pictures: Dravik's on the 24-pixel sheet, Orbena's on the 32-pixel one.
enum { ICON_PLAY, ICON_STOP, ICON_RECORD };

struct SPeriod {
    const char* label;
    int ms;
};
// The combo box is filled in this order, so its row is the index here. The 40 ms of row 0 is also
// the fallback of GetRecordingFrequency.
const SPeriod kPeriods[] = {{"40 ms", 40},   {"100 ms", 100}, {"200 ms", 200},  {"500 ms", 500},  {"1 s", 1000},
                            {"2 s", 2000},   {"5 s", 5000},   {"10 s", 10000}, {"20 s", 20000}, {"1 mn", 60000}};
constexpr int kNbPeriods = int(sizeof(kPeriods) / sizeof(kPeriods[0]));

// `which` indexes both tables, so their entries must keep the order of the ICON_ values. Without a
// skin manager the action gets an empty icon and keeps its text.
QIcon Picture(int which)
{
    if (!pSkinManager)
        return QIcon();
    static const int dravik[3] = {40, 41, 43};
    static const int orbena[3] = {13, 14, 16};
    if (IsOrbena())
        return QIcon(pSkinManager->m_listIcons32.value(orbena[which]));
    return QIcon(pSkinManager->m_listIcons24.value(dravik[which]));
}

// Guards the index into the settings' first and last channel arrays; each use of m_iCurUniverse as
// an index is checked with it.
bool ValidRecordUniverse(int u)
{
    return u >= 0 && u < CIniFile::NB_RECORD_UNIVERSES;
}

}  // namespace

CRecordDmxDlg::CRecordDmxDlg(IRecordDmxHost& host, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint), m_host(host)
{
    Build();
}

// m_ownedHost is declared before m_host in the class and so is initialised first; swapping them
// would bind m_host through an empty pointer. `host` must not be null.
CRecordDmxDlg::CRecordDmxDlg(std::unique_ptr<IRecordDmxHost> host, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint), m_ownedHost(std::move(host)), m_host(*m_ownedHost)
{
    Build();
}

CRecordDmxDlg::~CRecordDmxDlg() = default;

void CRecordDmxDlg::Build()
{
    setWindowTitle(GetOBWord(WORD_TITLE));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    BuildToolBar(layout);
    layout->addWidget(BuildForm());
    layout->addStretch();
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    buttons->layout()->setContentsMargins(4, 4, 0, 4);
    connect(buttons->m_pOk, &QPushButton::clicked, this, &CRecordDmxDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::clicked, this, &CRecordDmxDlg::OnCancel);
    layout->addWidget(buttons);
    InitUniverses();
    // 300 x 330, or larger where the desktop's font or a language's words need more: a
    // fixed size would cut the texts and squeeze the groups.
    setFixedSize(QSize(300, 330).expandedTo(sizeHint()));
}

void CRecordDmxDlg::BuildToolBar(QLayout* layout)
{
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        bar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    m_pPlayAct = bar->addAction(Picture(ICON_PLAY), GetOBWord(WORD_PLAY), this, &CRecordDmxDlg::Play);
    // Stays grey until SetBusy turns it into the stop button or SetIdle finds a recorded scene.
    m_pPlayAct->setEnabled(false);
    m_pRecordAct = bar->addAction(Picture(ICON_RECORD), GetOBWord(WORD_RECORD), this, &CRecordDmxDlg::Record);
    m_pTime = new CTimeWidget(0, bar);
    m_pTime->setFixedHeight(40);
    m_pTime->m_font = QFont(QStringLiteral("Arial"), 26);
    m_pTime->setMinimumWidth(QFontMetrics(m_pTime->m_font).horizontalAdvance(CTimeWidget::FormatTime(0)) + 16);
    bar->addWidget(m_pTime);
    layout->addWidget(bar);
}

QWidget* CRecordDmxDlg::BuildForm()
{
    auto* form = new QWidget(this);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(4, 4, 4, 4);
    const CIniFile* ini = pIniFile;

    auto* periodLabel = new QLabel(GetOBWord(WORD_PERIOD) + QStringLiteral(" :"), form);
    periodLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPeriod = new QComboBox(form);
    int period = 0;
    // A saved period of 500 selects row 3. One that is not in the table, such as 300, leaves row
    // 0, which is why row 0 needs no test.
    for (int i = 0; i < kNbPeriods; ++i) {
        m_pPeriod->addItem(QString::fromLatin1(kPeriods[i].label));
        if (ini && i > 0 && kPeriods[i].ms == ini->m_iRecordPeriod)
            period = i;
    }
    m_pPeriod->setCurrentIndex(period);
    grid->addWidget(periodLabel, 0, 0);
    grid->addWidget(m_pPeriod, 0, 1);

    auto* scale = new QGroupBox(GetOBWord(WORD_SCALE), form);
    auto* scaleRow = new QHBoxLayout(scale);
    scaleRow->setContentsMargins(4, 6, 4, 4);
    m_pUniverse = new QComboBox(scale);
    m_pStart = new QSpinBox(scale);
    m_pStop = new QSpinBox(scale);
    for (QSpinBox* box : {m_pStart, m_pStop}) {
        // Channels are shown as 1 to 512 but stored from 0, hence the + 1 and - 1 in the handlers
        // below.
        box->setRange(1, 512);
        // A typed channel counts once it is entered, not digit by digit: "25" typed over a
        // start of 10 below a stop of 20 must not store the start 2 on its way.
        box->setKeyboardTracking(false);
    }
    scaleRow->addWidget(m_pUniverse, 1);
    scaleRow->addWidget(m_pStart);
    scaleRow->addWidget(m_pStop);
    grid->addWidget(scale, 1, 0, 1, 2);

    auto* generate = new QGroupBox(GetOBWord(WORD_GENERATE), form);
    auto* generateRow = new QHBoxLayout(generate);
    m_pFade = new QRadioButton(GetOBWord(WORD_FADE), generate);
    m_pHold = new QRadioButton(GetOBWord(WORD_HOLD), generate);
    generateRow->addWidget(m_pFade);
    generateRow->addWidget(m_pHold);
    (ini && ini->m_bRecordFade ? m_pFade : m_pHold)->setChecked(true);
    grid->addWidget(generate, 2, 0, 1, 2);

    m_pAutoStart = new QCheckBox(GetOBWord(WORD_AUTO_START), form);
    m_pAutoStart->setChecked(ini && ini->m_bRecordAutoStart);
    grid->addWidget(m_pAutoStart, 3, 0, 1, 2);

    const QString stopAfter = GetOBWord(WORD_STOP_AFTER) + QStringLiteral(" :");
    m_pMaxLen = new QCheckBox(stopAfter, form);
    m_pLen = new QSpinBox(form);
    m_pLen->setRange(0, 600);
    m_pLen->setSingleStep(10);
    // Stepping up from 600 goes round to 0, and down from 0 to 600.
    m_pLen->setWrapping(true);
    m_pLen->setSuffix(QStringLiteral(" s"));
    m_pLen->setValue(ini ? ini->m_iRecordSeconds : 60);
    m_pMaxSteps = new QCheckBox(stopAfter, form);
    m_pSteps = new QSpinBox(form);
    m_pSteps->setRange(0, 1000);
    m_pSteps->setSingleStep(10);
    m_pSteps->setWrapping(true);
    m_pSteps->setSuffix(QStringLiteral(" ") + GetOBWord(WORD_STEPS));
    m_pSteps->setValue(ini ? ini->m_iRecordSteps : 100);
    m_pSteps->setEnabled(false);
    grid->addWidget(m_pMaxLen, 4, 0);
    grid->addWidget(m_pLen, 4, 1);
    grid->addWidget(m_pMaxSteps, 5, 0);
    grid->addWidget(m_pSteps, 5, 1);
    // The boxes exclude each other: the step limit, checked last, wins when both were on.
    m_pMaxLen->setChecked(ini && ini->m_bRecordStopTime);
    // Called by hand, as the signals are not connected yet: it enables or greys the length box to
    // match the check box.
    OnCheckMaxLen(m_pMaxLen->checkState());
    if (ini && ini->m_bRecordStopSteps) {
        m_pMaxSteps->setChecked(true);
        OnCheckMaxSteps(Qt::Checked);
    }
    // Connected only after the widgets have their values. Earlier, setRange(1, 512) would move the
    // start box from 0 to 1 and OnStartChanged could overwrite the stored first channel of
    // universe 0.
    connect(m_pMaxLen, &QCheckBox::stateChanged, this, &CRecordDmxDlg::OnCheckMaxLen);
    connect(m_pMaxSteps, &QCheckBox::stateChanged, this, &CRecordDmxDlg::OnCheckMaxSteps);
    connect(m_pUniverse, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRecordDmxDlg::OnUniverseChanged);
    connect(m_pStart, QOverload<int>::of(&QSpinBox::valueChanged), this, &CRecordDmxDlg::OnStartChanged);
    connect(m_pStop, QOverload<int>::of(&QSpinBox::valueChanged), this, &CRecordDmxDlg::OnStopChanged);
    connect(m_pStart, &QSpinBox::editingFinished, this, &CRecordDmxDlg::OnStartFinished);
    connect(m_pStop, &QSpinBox::editingFinished, this, &CRecordDmxDlg::OnStopFinished);
    return form;
}

// Lists the universes that can be recorded. With Art-Net input on, they come from the settings'
// ports alone, and the devices are not asked even if no port fits; otherwise from both sides of
// each open device. Universes at or above the host's count are left out, and one found twice is
// listed twice.
void CRecordDmxDlg::InitUniverses()
{
    m_SourceUniverses.clear();
    const int universes = m_host.GetNbUniverses();
    const CIniFile* ini = pIniFile;
    if (ini && ini->m_bArtNetIn) {
        for (int i = 0; i < ini->m_iArtInNbPorts && i < 16; ++i)
            if (ini->m_aArtInUniverse[i] < universes)
                m_SourceUniverses.append(ini->m_aArtInUniverse[i]);
    } else if (const CDeviceManager* devices = MainWndHost().GetDeviceManager()) {
        for (const COBDevice* device : devices->GetDevices()) {
            if (!device->IsOpen())
                continue;
            if (device->nRoleA == 1 && device->iUniverseA >= 0 && device->iUniverseA < universes)
                m_SourceUniverses.append(device->iUniverseA);
            if (device->nRoleB == 1 && device->iUniverseB >= 0 && device->iUniverseB < universes)
                m_SourceUniverses.append(device->iUniverseB);
        }
    }
    // clear() and the first addItem() change the current index, which would run OnUniverseChanged
    // on a half-filled list. ShowRange at the end does that work once.
    const QSignalBlocker block(m_pUniverse);
    m_pUniverse->clear();
    for (int u : m_SourceUniverses)
        m_pUniverse->addItem(QStringLiteral("%1 %2").arg(GetOBWord(WORD_UNIVERSE)).arg(u + 1));
    // Without a source the combo box shows nothing, but the range boxes work on universe 0.
    m_iCurUniverse = m_SourceUniverses.value(0, 0);
    m_pUniverse->setCurrentIndex(m_SourceUniverses.isEmpty() ? -1 : 0);
    ShowRange();
}

// Shows the stored range of the current universe: 0 and 511 appear as 1 and 512. The signals are
// held so that showing a range does not store it again. For a universe without a stored range the
// boxes keep their earlier numbers.
void CRecordDmxDlg::ShowRange()
{
    if (!pIniFile || !ValidRecordUniverse(m_iCurUniverse))
        return;
    const QSignalBlocker blockStart(m_pStart), blockStop(m_pStop);
    m_pStart->setValue(pIniFile->m_iRecordFirst[m_iCurUniverse] + 1);
    m_pStop->setValue(pIniFile->m_iRecordLast[m_iCurUniverse] + 1);
}

void CRecordDmxDlg::OnUniverseChanged(int index)
{
    if (index < 0 || index >= m_SourceUniverses.size())
        return;
    m_iCurUniverse = m_SourceUniverses.at(index);
    ShowRange();
}

// Stores the start only while it is below the stop, so a range keeps at least two channels. With a
// stored last of 19 (shown as 20), 19 is stored as 18, while 20 is not stored and stays on display
// until OnStartFinished.
void CRecordDmxDlg::OnStartChanged(int value)
{
    if (pIniFile && ValidRecordUniverse(m_iCurUniverse) && value - 1 < pIniFile->m_iRecordLast[m_iCurUniverse])
        pIniFile->m_iRecordFirst[m_iCurUniverse] = value - 1;
}

void CRecordDmxDlg::OnStopChanged(int value)
{
    if (pIniFile && ValidRecordUniverse(m_iCurUniverse) && value - 1 > pIniFile->m_iRecordFirst[m_iCurUniverse])
        pIniFile->m_iRecordLast[m_iCurUniverse] = value - 1;
}

// Runs when the edit ends, by Enter or loss of focus, and settles a value that OnStartChanged
// refused. With 9 and 19 stored, a typed 25 gives 24, which is not below 19, so the box returns to
// 10.
void CRecordDmxDlg::OnStartFinished()
{
    if (!pIniFile || !ValidRecordUniverse(m_iCurUniverse))
        return;
    int& first = pIniFile->m_iRecordFirst[m_iCurUniverse];
    const int value = m_pStart->value() - 1;
    if (value >= pIniFile->m_iRecordLast[m_iCurUniverse]) {
        const QSignalBlocker block(m_pStart);
        m_pStart->setValue(first + 1);
    } else {
        first = value;
    }
}

void CRecordDmxDlg::OnStopFinished()
{
    if (!pIniFile || !ValidRecordUniverse(m_iCurUniverse))
        return;
    // A reference into the settings: the assignment below stores the new stop, and a refused one
    // is replaced on display by this value.
    int& last = pIniFile->m_iRecordLast[m_iCurUniverse];
    const int value = m_pStop->value() - 1;
    if (value <= pIniFile->m_iRecordFirst[m_iCurUniverse]) {
        const QSignalBlocker block(m_pStop);
        m_pStop->setValue(last + 1);
    } else {
        last = value;
    }
}

// Turning this limit on turns the step limit off. The other box's signal is held, so its handler
// does not run and its spin box must be greyed here. Unchecking leaves both limits off.
void CRecordDmxDlg::OnCheckMaxLen(int state)
{
    const bool on = state == Qt::Checked;
    m_pLen->setEnabled(on);
    if (on) {
        const QSignalBlocker block(m_pMaxSteps);
        m_pMaxSteps->setChecked(false);
        m_pSteps->setEnabled(false);
    }
}

void CRecordDmxDlg::OnCheckMaxSteps(int state)
{
    const bool on = state == Qt::Checked;
    m_pSteps->setEnabled(on);
    if (on) {
        const QSignalBlocker block(m_pMaxLen);
        m_pMaxLen->setChecked(false);
        m_pLen->setEnabled(false);
    }
}

// Gives a period in milliseconds, not a rate: row 4 answers 1000. Row 0 and no selection (-1) both
// answer 40.
int CRecordDmxDlg::GetRecordingFrequency() const
{
    const int index = m_pPeriod->currentIndex();
    return index >= 1 && index < kNbPeriods ? kPeriods[index].ms : 40;
}

// Leaves out the channel range, which the edit handlers have already stored. Cancel therefore does
// not take back range edits, nor the parameters stored by an earlier Record.
void CRecordDmxDlg::GetRecordingParameters()
{
    CIniFile* ini = pIniFile;
    if (!ini)
        return;
    ini->m_iRecordPeriod = GetRecordingFrequency();
    ini->m_bRecordFade = m_pFade->isChecked();
    ini->m_bRecordAutoStart = m_pAutoStart->isChecked();
    ini->m_bRecordStopTime = m_pMaxLen->isChecked();
    ini->m_iRecordSeconds = m_pLen->value();
    ini->m_bRecordStopSteps = m_pMaxSteps->isChecked();
    ini->m_iRecordSteps = m_pSteps->value();
}

// Play becomes the stop button while something runs, so it is enabled even when there is no scene
// yet.
void CRecordDmxDlg::SetBusy()
{
    m_pPlayAct->setIcon(Picture(ICON_STOP));
    m_pPlayAct->setEnabled(true);
    m_pRecordAct->setEnabled(false);
}

void CRecordDmxDlg::SetIdle()
{
    m_pPlayAct->setIcon(Picture(ICON_PLAY));
    m_pPlayAct->setEnabled(m_host.HasRecordedScene());
    m_pRecordAct->setEnabled(true);
    m_pTime->UpdateTime(0);
}

// The parameters must be in the settings before StartRecording, since they are read from there at
// the start. Playback is not tested here; SetBusy keeps it out by greying the Record button.
void CRecordDmxDlg::Record()
{
    if (m_host.IsRecording())
        return;
    m_host.MakeRecordedScene();
    GetRecordingParameters();
    SetBusy();
    m_host.StartRecording();
}

// A stopped recording leaves the tool bar busy: StopRecording() finishes the scene and brings it
// back to idle. A playback has no such second step, so it is set idle at once.
bool CRecordDmxDlg::Stop()
{
    if (m_host.IsRecording()) {
        m_host.StopRecording();
        return true;
    }
    if (m_bPlaying) {
        m_host.StopRecordedScene();
        m_bPlaying = false;
        SetIdle();
        return true;
    }
    return false;
}

void CRecordDmxDlg::Play()
{
    // A click during a run only stops it; playing takes another click.
    if (Stop() || !m_host.HasRecordedScene())
        return;
    m_host.PlayRecordedScene();
    // If the host did not start playing, the tool bar stays idle and m_bPlaying false.
    if (!m_host.IsRecordedScenePlaying())
        return;
    SetBusy();
    m_bPlaying = true;
}

void CRecordDmxDlg::StopRecording()
{
    // Finished first, because SetIdle asks the host whether there is a scene to enable Play.
    m_host.FinishRecordedScene();
    SetIdle();
}

// With nothing running the display is left as it is; SetIdle has already put it to 0.
void CRecordDmxDlg::UpdateCurrentTime()
{
    if (m_bPlaying && m_host.HasRecordedScene())
        m_pTime->UpdateTime(m_host.GetRecordedSceneTime());
    else if (m_host.IsRecording())
        m_pTime->UpdateTime(m_host.GetRecordingTime());
}

void CRecordDmxDlg::OnOk()
{
    // Ends any run before the scene is handed over; the parameters are stored even if nothing was
    // recorded.
    Stop();
    GetRecordingParameters();
    m_host.AcceptRecordedScene();
    accept();
}

void CRecordDmxDlg::OnCancel()
{
    Stop();
    reject();
}
