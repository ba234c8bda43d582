// Which rows of the 3D tab a fixture type and 3D object show, their default sizes, and the
// choice of another 3D object.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "patch/BeamViewer.h"
#include "patch/ColorViewer.h"
#include "patch/IntensityViewer.h"
#include "patch/PatchTab.h"
#include "patch/ThreeDBrowser.h"
#include "patch/ThreeDTab.h"
#include "patch/ThreeDViewer.h"
#include "patch/TimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBSlider.h"

namespace {

// Indexed by C3DTab::eType, so both must keep the same order.
const char* const kFolders[] = {"LED", "TRAD", "SCAN", "MH", "LASER", "OTHER"};

// The name serves as the folder and as the start of the default picture's file name, as in
// LED/LED1.png. A type outside 0..5 gets OTHER, in line with the default branch of SetConfig.
QString Folder(int type)
{
    return QLatin1String(kFolders[type >= 0 && type < 6 ? type : 5]);
}

QStringList Numbers(const QList<int>& values)
{
    QStringList items;
    for (int v : values)
        items << QString::number(v);
    return items;
}

// Both ends are included: Range(1, 9) gives nine entries, and a last below first gives none.
QStringList Range(int first, int last)
{
    QStringList items;
    for (int v = first; v <= last; ++v)
        items << QString::number(v);
    return items;
}

}  // namespace

// isHidden() tells the control's own setting, so these answers hold while the tab is off screen,
// when isVisible() would be false.
bool C3DTab::BeamOpeningShown() const { return !m_pBeamSlider->isHidden(); }
bool C3DTab::ColorShown() const { return !m_pColorViewer->isHidden(); }
bool C3DTab::IntensityShown() const { return !m_pIntensitySlider->isHidden(); }
bool C3DTab::BeamNumberShown() const { return !m_pBoxX->isHidden(); }
bool C3DTab::BoxYShown() const { return !m_pBoxY->isHidden(); }
// The spin boxes and the class buttons share one label, so both tests ask for the label as well as
// their own row.
bool C3DTab::SizesShown() const { return !m_pSizeRow->isHidden() && !m_pDimLabel->isHidden(); }
bool C3DTab::SizeClassShown() const { return !m_pSizeClassRow->isHidden() && !m_pDimLabel->isHidden(); }
bool C3DTab::PanTiltShown() const { return !m_pPanTiltGrid->isHidden(); }
bool C3DTab::TiltRowShown() const { return !m_pTiltSpin->isHidden(); }

void C3DTab::ShowBeamOpening(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pBeamLabel, m_pBeamSlider, m_pBeamViewer})
        w->setVisible(on);
}

void C3DTab::ShowColor(bool on)
{
    m_pColorLabel->setVisible(on);
    m_pColorViewer->setVisible(on);
}

void C3DTab::ShowIntensity(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pIntensityLabel, m_pIntensitySlider, m_pIntensityViewer})
        w->setVisible(on);
}

// The second box and the "x" never appear without the first: withY counts only together with on.
void C3DTab::ShowBeamNumber(bool on, bool withY)
{
    m_pBeamNbLabel->setVisible(on);
    m_pBoxX->setVisible(on);
    m_pXLabel->setVisible(on && withY);
    m_pBoxY->setVisible(on && withY);
}

// The two size rows stand in the same layout cell, and kind shows at most one of them. The medium
// flag can be seen only with kind 2, as its button sits inside that row.
void C3DTab::ShowDimensions(int kind, bool medium, bool withUnit)
{
    m_pDimLabel->setVisible(kind != 0);
    m_pDimLabel->setText(GetOBWord(105) + (withUnit ? tr(" (W x H x D cm) :") : tr(" :")));
    m_pSizeRow->setVisible(kind == 1);
    m_pSizeClassRow->setVisible(kind == 2);
    m_pSizeClass[1]->setVisible(medium);
}

void C3DTab::ShowPanTilt(bool on)
{
    m_pRotLabel->setVisible(on);
    m_pRotRow->setVisible(on);
    m_pPanTiltGrid->setVisible(on);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pTiltLabel, m_pTiltSpin, m_pSpeedTiltLabel, m_pTiltTime})
        w->setVisible(true);
}

// Refills the box and selects the stored number by its text. With the entries 1, 2, 4 and a stored
// 3, findText gives -1 and the first entry is selected; negative numbers are looked up as 0. An
// empty list ends with no selection.
void C3DTab::FillBox(QComboBox* box, const QStringList& items, int stored)
{
    box->clear();
    box->addItems(items);
    const int found = box->findText(QString::number(std::max(stored, 0)), Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(box->count() > 0 ? std::max(found, 0) : -1);
}

// Settles the picture path, sets the rows by type and object, and ends with the viewer and the
// default sizes. The defaults flag asks for start values suited to a new object; UpdateProfile
// leaves it off because it has just loaded the profile's own.
void C3DTab::SetConfig(int type, bool defaults, QString picture)
{
    m_nType = type;
    const QString root = QStringLiteral("System/3D/");
    // A path without the root is taken as relative to it: LED/LED5.png becomes
    // System/3D/LED/LED5.png. An empty one turns into the type's first picture, such as
    // System/3D/MH/MH1.png.
    if (!picture.isEmpty() && !picture.startsWith(root))
        picture = tr("System/3D/") + picture;
    if (picture.isEmpty())
        picture = root + Folder(type) + QLatin1Char('/') + Folder(type) + QStringLiteral("1.png");
    const QString prefix = root + Folder(type) + QLatin1Char('/');
    // A picture from this type's folder is cut to its bare name. One from elsewhere keeps its
    // path, matches none of the names below and gets the fallback rows.
    const QString name = picture.startsWith(prefix) ? picture.mid(prefix.size()) : picture;
    const int beamX = pEditProfile ? pEditProfile->beamNumber : 0;
    const int beamY = pEditProfile ? pEditProfile->beamNumberY : 0;

    ShowColor(type == TYPE_LASER);
    ShowPanTilt(type == TYPE_SCAN || type == TYPE_MH || type == TYPE_LASER);
    // Hidden first, because only some LED objects and MH7.png show it again.
    ShowBeamNumber(false, false);
    switch (type) {
    case TYPE_LED: {
        ShowIntensity(true);
        static const QStringList plain = {"LED1.png", "LED2.png", "LED3.png", "LED4.png",
                                          "LED8.png", "LED9.png", "LED10.png"};
        // These objects are described by their size, the remaining ones by a beam opening and a
        // number of beams.
        if (plain.contains(name)) {
            ShowBeamOpening(false);
            ShowDimensions(1, false, true);
        } else {
            ShowBeamOpening(true);
            ShowDimensions(0, false, false);
            ShowBeamNumber(true, false);
            // Each object offers its own beam counts; a name not listed here leaves the box empty
            // and without a selection.
            QStringList items;
            if (name == QLatin1String("LED5.png"))
                items = Range(1, 12);
            else if (name == QLatin1String("LED6.png"))
                items = Numbers({1, 2});
            else if (name == QLatin1String("LED7.png"))
                items = Numbers({1, 2, 4});
            else if (name == QLatin1String("LED11.png"))
                items = Range(1, 10);
            FillBox(m_pBoxX, items, beamX);
            if (name == QLatin1String("LED11.png")) {
                // A bar that tilts: its tilt row, on its own.
                m_pPanTiltGrid->setVisible(true);
                for (QWidget* w : m_pPanTiltGrid->findChildren<QWidget*>())
                    w->setVisible(w == m_pTiltLabel || w == m_pTiltSpin || w == m_pSpeedTiltLabel ||
                                  w == m_pTiltTime || w->parentWidget() == m_pTiltTime);
                m_pTiltSpin->setValue(230);
            }
        }
        break;
    }
    case TYPE_TRAD:
        ShowBeamOpening(true);
        ShowIntensity(true);
        ShowDimensions(0, false, false);
        break;
    case TYPE_SCAN:
    case TYPE_LASER:
        ShowBeamOpening(true);
        ShowIntensity(true);
        ShowDimensions(2, false, false);
        // Skipped for a loaded profile, whose angles UpdateProfile has already put into these
        // controls.
        if (defaults) {
            m_pRotation[0]->setChecked(true);
            m_pPanSpin->setValue(type == TYPE_SCAN ? 180 : 120);
            m_pTiltSpin->setValue(type == TYPE_SCAN ? 120 : 90);
        }
        break;
    case TYPE_MH:
        ShowBeamOpening(true);
        ShowIntensity(true);
        // MH1 to MH3 offer Small and Big, MH4 and MH7 add Medium, and other objects show no size.
        if (name == QLatin1String("MH1.png") || name == QLatin1String("MH2.png") || name == QLatin1String("MH3.png")) {
            ShowDimensions(2, false, false);
        } else if (name == QLatin1String("MH4.png") || name == QLatin1String("MH7.png")) {
            ShowDimensions(2, true, false);
        } else {
            ShowDimensions(0, false, false);
        }
        if (name == QLatin1String("MH7.png")) {
            ShowBeamNumber(true, true);
            FillBox(m_pBoxX, Range(1, 9), beamX);
            FillBox(m_pBoxY, Range(1, 9), beamY);
        }
        if (defaults) {
            m_pRotation[0]->setChecked(true);
            m_pPanSpin->setValue(540);
            m_pTiltSpin->setValue(250);
        }
        break;
    // Takes TYPE_OTHER and unknown types. OTHER4 has sizes but no intensity, the six objects in
    // lit have both, and the rest neither.
    default: {
        ShowBeamOpening(false);
        static const QStringList lit = {"OTHER5.png", "OTHER6.png", "OTHER7.png",
                                        "OTHER8.png", "OTHER9.png", "OTHER10.png"};
        const bool sized = name == QLatin1String("OTHER4.png") || lit.contains(name);
        ShowIntensity(lit.contains(name));
        ShowDimensions(sized ? 1 : 0, false, true);
        break;
    }
    }
    m_pViewer->SetPicture(picture);
    if (defaults)
        SetDefaultSize(picture);
}

// Goes by the last part of the path and by m_nType, which SetConfig has set before. Objects
// without an entry, such as LED5.png or OTHER5.png, leave the spin boxes as they are.
void C3DTab::SetDefaultSize(const QString& picture)
{
    const QString name = picture.section(QLatin1Char('/'), -1);
    auto sizes = [this](int x, int y, int z) {
        m_pSizes[0]->setValue(x);
        m_pSizes[1]->setValue(y);
        m_pSizes[2]->setValue(z);
    };
    if (m_nType == TYPE_LED) {
        if (name == QLatin1String("LED1.png"))
            sizes(38, 38, 7);
        else if (name == QLatin1String("LED2.png"))
            sizes(100, 100, 100);
        else if (name == QLatin1String("LED3.png"))
            sizes(50, 100, 50);
        else if (name == QLatin1String("LED4.png") || name == QLatin1String("LED8.png") ||
                 name == QLatin1String("LED9.png"))
            sizes(5, 5, 3);
        else if (name == QLatin1String("LED10.png"))
            sizes(8, 85, 8);
    } else if (m_nType >= TYPE_OTHER) {
        if (name == QLatin1String("OTHER4.png"))
            sizes(50, 50, 50);
    } else {
        // TRAD, SCAN, MH and LASER get no centimetre sizes; they start at Small, which GetParams
        // stores as 0.
        m_pSizeClass[0]->setChecked(true);
    }
}

// Offers the pictures in the current type's folder. With one file or none there is nothing to
// choose and no dialog opens; cancelling leaves the tab as it was. An accepted picture goes
// through SetConfig with defaults on, so sizes and angles set for the previous object can be
// replaced.
void C3DTab::On3DObject()
{
    C3DBrowser browser(QStringLiteral("System/3D/") + Folder(m_nType), this);
    if (browser.Count() <= 1)
        return;
    browser.setWindowModality(Qt::ApplicationModal);
    if (RunOBBox(browser, {OB_BOX_DIALOG, browser.windowTitle(), QString()}) == QDialog::Accepted)
        SetConfig(m_nType, true, browser.Get3DObject());
}
