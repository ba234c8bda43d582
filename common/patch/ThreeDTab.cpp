// The 3D tab's controls: layout, and the values between the edited profile and the tab.

#include "patch/ThreeDTab.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "patch/BeamViewer.h"
#include "patch/ColorViewer.h"
#include "patch/IntensityViewer.h"
#include "patch/PatchSkin.h"
#include "patch/PatchTab.h"
#include "patch/ThreeDViewer.h"
#include "patch/TimeEdit.h"
#include "widgets/OBSlider.h"

namespace {

// Cell 150 of the small sheet is the stand-alone window's power-cut picture here.
enum { ICON_ROTATION_A = 151, ICON_ROTATION_B = 153 };

QLabel* PictureLabel(int icon)
{
    auto* label = new QLabel;
    label->setPixmap(PatchSkinIcon16(icon));
    return label;
}

}  // namespace

// Builds the controls, then the layouts, then the connections and start values. SetConfig must
// stay at the end: it shows and hides rows, and a control not yet placed in this tab would open as
// its own window.
C3DTab::C3DTab(QWidget* parent) : QWidget(parent)
{
    m_pBeamLabel = new QLabel(QStringLiteral("Beam Opening (deg.) :"));
    m_pBeamSlider = new COBSlider(Qt::Horizontal);
    m_pBeamSlider->setRange(0, 60);
    m_pBeamViewer = new CBeamViewer;
    m_pColorLabel = new QLabel;
    m_pColorViewer = new CColorViewer;
    m_pIntensityLabel = new QLabel;
    m_pIntensitySlider = new COBSlider(Qt::Horizontal);
    m_pIntensitySlider->setRange(1, 10);
    m_pIntensitySlider->setTickPosition(QSlider::TicksAbove);
    m_pIntensitySlider->setTickInterval(1);
    m_pIntensityViewer = new CIntensityViewer;
    m_pBeamNbLabel = new QLabel(QStringLiteral("Beam Number :"));
    m_pBoxX = new QComboBox;
    m_pXLabel = new QLabel(QStringLiteral("x"));
    m_pXLabel->setFixedWidth(20);
    m_pXLabel->setAlignment(Qt::AlignCenter);
    m_pBoxY = new QComboBox;
    m_pDimLabel = new QLabel;

    m_pSizeClassRow = new QWidget;
    auto* classRow = new QHBoxLayout(m_pSizeClassRow);
    classRow->setContentsMargins(0, 0, 0, 0);
    // The group keeps the buttons exclusive, so UpdateProfile and SetDefaultSize only have to
    // check one.
    auto* classGroup = new QButtonGroup(this);
    const char* const classes[] = {"Small", "Medium", "Big"};
    for (int i = 0; i < 3; ++i) {
        m_pSizeClass[i] = new QRadioButton(QLatin1String(classes[i]));
        classGroup->addButton(m_pSizeClass[i]);
        if (i > 0)
            classRow->addStretch();
        classRow->addWidget(m_pSizeClass[i]);
    }
    m_pSizeRow = new QWidget;
    auto* sizeRow = new QHBoxLayout(m_pSizeRow);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_pSizes[i] = new QSpinBox;
        // The box holds later values to this range too: a profile size of 0 shows as 1.
        m_pSizes[i]->setRange(1, 200);
        m_pSizes[i]->setValue(50);
        if (i > 0)
            sizeRow->addWidget(new QLabel(QStringLiteral("x")));
        sizeRow->addWidget(m_pSizes[i]);
    }

    m_pRotLabel = new QLabel;
    m_pRotRow = new QWidget;
    auto* rotRow = new QHBoxLayout(m_pRotRow);
    rotRow->setContentsMargins(0, 0, 0, 0);
    auto* rotGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        m_pRotation[i] = new QRadioButton;
        rotGroup->addButton(m_pRotation[i]);
    }
    m_pRotation[0]->setChecked(true);
    rotRow->addWidget(m_pRotation[0]);
    rotRow->addWidget(PictureLabel(ICON_ROTATION_A));
    rotRow->addStretch();
    rotRow->addWidget(m_pRotation[1]);
    rotRow->addWidget(PictureLabel(ICON_ROTATION_B));

    m_pPanTiltGrid = new QWidget;
    auto* pt = new QGridLayout(m_pPanTiltGrid);
    pt->setContentsMargins(0, 0, 0, 0);
    m_pPanSpin = new QSpinBox;
    m_pTiltSpin = new QSpinBox;
    // The range comes before the values: a new spin box ends at 99 and would cut 540 down to it.
    for (QSpinBox* spin : {m_pPanSpin, m_pTiltSpin})
        spin->setRange(90, 720);
    m_pPanSpin->setValue(540);
    m_pTiltSpin->setValue(220);
    m_pPanTime = new CTimeEdit;
    m_pTiltTime = new CTimeEdit;
    m_pTiltLabel = new QLabel(QStringLiteral("Ampli Tilt (deg.) :"));
    m_pSpeedTiltLabel = new QLabel(QStringLiteral("Speed Tilt :"));
    pt->addWidget(new QLabel(QStringLiteral("Ampli Pan (deg.) :")), 0, 0);
    pt->addWidget(m_pPanSpin, 0, 1);
    pt->addWidget(new QLabel(QStringLiteral("Speed Pan :")), 0, 2);
    pt->addWidget(m_pPanTime, 0, 3);
    pt->addWidget(m_pTiltLabel, 1, 0);
    pt->addWidget(m_pTiltSpin, 1, 1);
    pt->addWidget(m_pSpeedTiltLabel, 1, 2);
    pt->addWidget(m_pTiltTime, 1, 3);

    m_pViewer = new C3DViewer;

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->addWidget(m_pBeamLabel, 0, 0);
    grid->addWidget(m_pBeamSlider, 0, 1);
    grid->addWidget(m_pBeamViewer, 0, 2);
    grid->addWidget(m_pColorLabel, 1, 0);
    grid->addWidget(m_pColorViewer, 1, 1, 1, 2);
    grid->addWidget(m_pIntensityLabel, 2, 0);
    grid->addWidget(m_pIntensitySlider, 2, 1);
    grid->addWidget(m_pIntensityViewer, 2, 2);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_pBoxX);
    boxes->addWidget(m_pXLabel);
    boxes->addWidget(m_pBoxY);
    boxes->addStretch();
    grid->addWidget(m_pBeamNbLabel, 3, 0);
    grid->addLayout(boxes, 3, 1, 1, 2);
    auto* dims = new QHBoxLayout;
    dims->addStretch();
    dims->addWidget(m_pSizeClassRow);
    dims->addWidget(m_pSizeRow);
    dims->addStretch();
    grid->addWidget(m_pDimLabel, 4, 0);
    grid->addLayout(dims, 4, 1, 1, 2);
    grid->addWidget(m_pRotLabel, 5, 0);
    grid->addWidget(m_pRotRow, 5, 1, 1, 2);
    grid->addWidget(m_pPanTiltGrid, 6, 0, 1, 3);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addStretch();
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(m_pViewer, 0, Qt::AlignVCenter);
    layout->addStretch();

    // Connected before the start values below, so that 35 and 5 also reach the two viewers.
    connect(m_pBeamSlider, &QSlider::valueChanged, this, &C3DTab::OnSliderBeamMoved);
    connect(m_pIntensitySlider, &QSlider::valueChanged, this, &C3DTab::OnSliderIntensityMoved);
    connect(m_pViewer, &C3DViewer::pressed, this, &C3DTab::On3DObject);
    m_pBeamSlider->setValue(35);
    m_pIntensitySlider->setValue(5);
    // Runs before SetConfig, whose ShowDimensions call writes the dimensions label again, with the
    // unit where sizes are shown.
    UpdateLanguage();
    SetConfig(TYPE_LED, true, QString());
}

// Sets the four labels whose words come from GetOBWord; the other texts are fixed.
void C3DTab::UpdateLanguage()
{
    m_pColorLabel->setText(GetOBWord(32) + tr(" :"));
    m_pIntensityLabel->setText(GetOBWord(285) + tr(" :"));
    m_pRotLabel->setText(GetOBWord(234) + tr(" :"));
    m_pDimLabel->setText(GetOBWord(105) + tr(" :"));
}

void C3DTab::OnSliderBeamMoved(int value)
{
    m_pBeamViewer->SetValue(value);
}

void C3DTab::OnSliderIntensityMoved(int value)
{
    m_pIntensityViewer->SetValue(value);
}

// Copies the controls into the edited profile, those of hidden rows included, so a value the
// current type does not show is still written. Without an edited profile nothing happens.
void C3DTab::GetParams()
{
    CFixtureProfile* p = pEditProfile;
    if (!p)
        return;
    p->beamOpening = m_pBeamSlider->value();
    // The number is the entry's text, not its position: in the list 1, 2, 4 the third entry gives
    // 4. An empty box gives 0, because toInt() fails on empty text.
    p->beamNumber = m_pBoxX->currentText().toInt();
    p->beamNumberY = m_pBoxY->currentText().toInt();
    p->beamColor = m_pColorViewer->GetColor();
    p->intensity = m_pIntensitySlider->value();
    // Small, Medium and Big are stored as 0, 1 and 2; 2 is also the result when no button is
    // checked.
    p->dim = m_pSizeClass[0]->isChecked() ? 0 : m_pSizeClass[1]->isChecked() ? 1 : 2;
    p->sizeX = m_pSizes[0]->value();
    p->sizeY = m_pSizes[1]->value();
    p->sizeZ = m_pSizes[2]->value();
    p->panTiltRot = m_pRotation[1]->isChecked();
    p->ampliPan = m_pPanSpin->value();
    p->ampliTilt = m_pTiltSpin->value();
    const QTime pan = m_pPanTime->time(), tilt = m_pTiltTime->time();
    // An editor that still shows what was put into it gives back the stored number. A stored 65000
    // ms shows without its minute, and converting the shown time would turn it into 5000.
    p->timePan = pan == m_shownPan ? m_nStoredPan : GetTime(pan);
    p->timeTilt = tilt == m_shownTilt ? m_nStoredTilt : GetTime(tilt);
    p->object3D = m_pViewer->GetPicture();
}

// Fills the controls from the edited profile, or resets them when there is none. The beam number
// boxes are left to SetConfig, which reads both numbers from the profile itself.
void C3DTab::UpdateProfile()
{
    const CFixtureProfile* p = pEditProfile;
    if (!p) {
        ResetProfile();
        return;
    }
    m_pBeamSlider->setValue(p->beamOpening);
    // Set directly as well, because the slider emits valueChanged only when its value really
    // changes.
    m_pBeamViewer->SetValue(p->beamOpening);
    m_pColorViewer->SetColor(p->beamColor);
    m_pIntensitySlider->setValue(p->intensity);
    m_pIntensityViewer->SetValue(p->intensity);
    m_pSizes[0]->setValue(p->sizeX);
    m_pSizes[1]->setValue(p->sizeY);
    m_pSizes[2]->setValue(p->sizeZ);
    m_pPanSpin->setValue(p->ampliPan);
    m_pTiltSpin->setValue(p->ampliTilt);
    m_pRotation[p->panTiltRot ? 1 : 0]->setChecked(true);
    // A dim other than 0 or 1 checks the third button, which GetParams stores as 2.
    m_pSizeClass[p->dim == 0 ? 0 : p->dim == 1 ? 1 : 2]->setChecked(true);
    m_nStoredPan = p->timePan;
    m_nStoredTilt = p->timeTilt;
    m_pPanTime->setTime(TimeOfMs(p->timePan));
    m_pTiltTime->setTime(TimeOfMs(p->timeTilt));
    // Read back from the editors instead of kept from TimeOfMs: GetParams compares with what the
    // editor returns, and that has lost the minutes.
    m_shownPan = m_pPanTime->time();
    m_shownTilt = m_pTiltTime->time();
    // Comes last and with defaults off, so SetDefaultSize is skipped and the sizes loaded above
    // stay.
    SetConfig(p->fixtType, false, p->object3D);
}

void C3DTab::ResetProfile()
{
    m_pBeamSlider->setValue(16);
    m_pBeamViewer->SetValue(16);
    // An empty box has no entry 0 to select; it stays at -1, and GetParams then reads 0 from it.
    m_pBoxX->setCurrentIndex(m_pBoxX->count() > 0 ? 0 : -1);
    m_pBoxY->setCurrentIndex(m_pBoxY->count() > 0 ? 0 : -1);
    m_pColorViewer->SetColor(Qt::green);
    m_pIntensitySlider->setValue(5);
    m_pIntensityViewer->SetValue(5);
    m_pRotation[0]->setChecked(true);
    m_pPanSpin->setValue(540);
    m_pTiltSpin->setValue(250);
    // Reset together with the shown times: otherwise an untouched editor at zero would give back
    // the previous profile's time.
    m_nStoredPan = m_nStoredTilt = 0;
    m_pPanTime->setTime(QTime(0, 0));
    m_pTiltTime->setTime(QTime(0, 0));
    m_shownPan = m_pPanTime->time();
    m_shownTilt = m_pTiltTime->time();
    // The empty picture becomes LED1.png, which shows the size row and hides beam opening and beam
    // number; with defaults on, its sizes become 38 x 38 x 7.
    SetConfig(TYPE_LED, true, QString());
}
