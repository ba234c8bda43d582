/*
 * Builds the options page for Art-Net input and writes what the user picks straight into pIniFile.
 * A changed setting then goes through HandOn() to the Art-Net manager and the DMX thread, so there
 * is no separate apply step. m_iCurPort ties the widgets together: it is the port whose universe
 * is on show, and a pick in the software universe combo is stored under it. The constructor fills
 * the combos and runs two handlers by hand before it connects the signals, which gives the page
 * its first state.
 */
#include "options/ArtNetInputTab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "devices/DmxThread.h"
#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "links/ArtNetManager.h"
#include "options/ArtNetTexts.h"
#include "widgets/SkinManager.h"

namespace {

// NB_IN_PORTS limits both the port combo and the index into m_aArtInUniverse, so it must not
// exceed that array's length.
enum { WORD_NODE = 633, NB_IN_PORTS = 16 };

// The field labels, in row order.
const int LABEL_WORDS[8] = {637, 638, 640, 635, 634, 636, 69, 664};

// Without a skin, or with an index outside the list, the result is an empty icon, so callers need
// no check.
QIcon Icon48(int index)
{
    if (pSkinManager && index >= 0 && index < pSkinManager->m_listIcons48.size())
        return QIcon(pSkinManager->m_listIcons48.at(index));
    return QIcon();
}

// The running thread's count wins over the stored one; with neither thread nor settings the combo
// still gets one entry.
int ShowUniverses()
{
    if (CDmxThread* thread = MainWndHost().GetDmxThread())
        return thread->GetNbUniverses();
    return pIniFile ? pIniFile->m_iNbUniverses : 1;
}

QLineEdit* ShowField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setEnabled(false);
    return field;
}

} // namespace

CArtNetInputTab::CArtNetInputTab(QWidget* parent) : QWidget(parent)
{
    m_pOnOff = new QPushButton(this);
    m_pOnOff->setFlat(true);
    m_pOnOff->setIconSize(QSize(48, 48));
    UpdateOnOffButton();
    connect(m_pOnOff, &QPushButton::pressed, this, &CArtNetInputTab::OnArtNetOnOff);

    m_pNodeGroup = new QGroupBox(GetOBWord(WORD_NODE), this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 8; ++row) {
        m_pLabels[row] = new QLabel(GetOBWord(LABEL_WORDS[row]) + " :", m_pNodeGroup);
        m_pLabels[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_pLabels[row], row, 0);
    }
    m_pLabels[0]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pShortName = ShowField(GetArtNetShortName(), m_pNodeGroup);
    m_pShortName->setFixedWidth(300);
    m_pLongName = ShowField(GetArtNetLongName(), m_pNodeGroup);
    m_pSubNet = new QComboBox(m_pNodeGroup);
    for (int i = 0; i < 16; ++i)
        m_pSubNet->addItem(ArtNetHex(i));
    m_pSubNet->setCurrentIndex(pIniFile ? qBound(0, pIniFile->m_iArtInSubNet, 15) : 0);
    m_pNbPorts = new QComboBox(m_pNodeGroup);
    for (int i = 1; i <= NB_IN_PORTS; ++i)
        m_pNbPorts->addItem(QStringLiteral("%1").arg(i));
    // The combo starts at one port, so entry 0 means 1 and a count of 4 selects entry 3. A stored
    // 0 is raised to 1 and a stored 40 lowered to 16.
    const int nbPorts = pIniFile ? qBound(1, pIniFile->m_iArtInNbPorts, int(NB_IN_PORTS)) : 1;
    m_pNbPorts->setCurrentIndex(nbPorts - 1);
    m_pPort = new QComboBox(m_pNodeGroup);
    m_pPortUniverse = ShowField(QString(), m_pNodeGroup);
    m_pDmxUniverse = ShowField(QString(), m_pNodeGroup);
    m_pSoftwareUniverse = new QComboBox(m_pNodeGroup);
    const int universes = ShowUniverses();
    for (int i = 0; i < universes; ++i)
        m_pSoftwareUniverse->addItem(DmxUniverseText(i));
    // Same order as LABEL_WORDS: the position in this list is the grid row, so a field moved here
    // needs its label moved too.
    const QList<QWidget*> fields = {m_pShortName, m_pLongName, m_pSubNet, m_pNbPorts,
                                    m_pPort, m_pPortUniverse, m_pDmxUniverse, m_pSoftwareUniverse};
    for (int row = 0; row < fields.size(); ++row)
        grid->addWidget(fields.at(row), row, 1);

    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->addSpacing(20);
    buttonColumn->addWidget(m_pOnOff);
    buttonColumn->addStretch();
    auto* row = new QHBoxLayout(m_pNodeGroup);
    row->setContentsMargins(4, 6, 4, 4);
    row->addSpacing(20);
    row->addLayout(buttonColumn);
    row->addStretch();
    row->addLayout(grid);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pNodeGroup);
    layout->addStretch();

    // Run by hand because the signals are not connected yet. The first call also writes the
    // clamped port count back to the settings and fills the port combo; the second shows port 0
    // even when missing settings made the first return early.
    OnNbPortsChanged(nbPorts - 1);
    OnPortChanged(0);
    connect(m_pSubNet, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CArtNetInputTab::OnSubNetChanged);
    connect(m_pNbPorts, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CArtNetInputTab::OnNbPortsChanged);
    connect(m_pPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CArtNetInputTab::OnPortChanged);
    connect(m_pSoftwareUniverse, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CArtNetInputTab::OnSoftwareUniverseChanged);
}

void CArtNetInputTab::UpdateOnOffButton()
{
    const bool on = pIniFile && pIniFile->m_bArtNetIn;
    m_pOnOff->setToolTip(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    m_pOnOff->setIcon(Icon48(on ? 10 : 11));
}

// The flag is flipped before HandOn() and UpdateOnOffButton(), since both read it back from the
// settings.
void CArtNetInputTab::OnArtNetOnOff()
{
    if (!pIniFile)
        return;
    pIniFile->m_bArtNetIn = !pIniFile->m_bArtNetIn;
    IMainWndHost& host = MainWndHost();
    host.UpdateRecordingState();
    HandOn();
    UpdateOnOffButton();
    if (!pIniFile->m_bArtNetIn)
        host.Error(2, false);
}

void CArtNetInputTab::OnSubNetChanged(int index)
{
    if (pIniFile && index >= 0)
        pIniFile->m_iArtInSubNet = index;
    UpdateMatchingUniverse();
    HandOn();
}

// Refilling the port combo fires OnPortChanged(): clear() reports -1, which is ignored there, and
// the first item added becomes current and reports 0. The page therefore returns to the first port
// after a change of count.
void CArtNetInputTab::OnNbPortsChanged(int index)
{
    if (!pIniFile || index < 0)
        return;
    pIniFile->m_iArtInNbPorts = index + 1;
    m_pPort->clear();
    for (int i = 1; i <= pIniFile->m_iArtInNbPorts; ++i)
        m_pPort->addItem(QStringLiteral("#%1").arg(i));
    m_pPort->setCurrentIndex(0);
    HandOn();
}

void CArtNetInputTab::OnPortChanged(int index)
{
    if (index < 0)
        return;
    // Must be set before the software universe combo changes below: that change reaches
    // OnSoftwareUniverseChanged(), which stores under m_iCurPort and would otherwise overwrite the
    // previous port's universe.
    m_iCurPort = index;
    UpdateMatchingUniverse();
    m_pPortUniverse->setText(ArtNetHex(index));
    const int universe = pIniFile && index < NB_IN_PORTS ? pIniFile->m_aArtInUniverse[index] : -1;
    // A stored universe beyond the combo's entries shows as no selection; the handler ignores -1,
    // so the stored value survives.
    m_pSoftwareUniverse->setCurrentIndex(universe >= 0 && universe < m_pSoftwareUniverse->count() ? universe : -1);
}

void CArtNetInputTab::OnSoftwareUniverseChanged(int index)
{
    if (!pIniFile || index < 0 || m_iCurPort < 0 || m_iCurPort >= NB_IN_PORTS)
        return;
    pIniFile->m_aArtInUniverse[m_iCurPort] = index;
    HandOn();
}

// Sixteen universes per subnet: subnet 2 with port index 3 gives 2 * 16 + 3 = 35.
void CArtNetInputTab::UpdateMatchingUniverse()
{
    const int subNet = pIniFile ? pIniFile->m_iArtInSubNet : 0;
    m_pDmxUniverse->setText(DmxUniverseText(subNet * 16 + m_iCurPort));
}

void CArtNetInputTab::HandOn()
{
    if (!pIniFile)
        return;
    IMainWndHost& host = MainWndHost();
    if (CArtNetManager* manager = host.GetArtNetManager()) {
        // Starting from the manager's current options keeps the fields this page does not edit.
        CArtNetOptions options = manager->GetOptions();
        options.inSubNet = pIniFile->m_iArtInSubNet;
        options.inNbPorts = pIniFile->m_iArtInNbPorts;
        manager->SetOptions(options);
    }
    if (CDmxThread* thread = host.GetDmxThread()) {
        // The thread gets its own universe count back unchanged; the two flags come from the
        // settings.
        thread->SetArtNetOptions(thread->GetArtNetUniverses(), pIniFile->m_iDmxMode != 0, pIniFile->m_bArtNetIn);
        thread->UpdateSettings();
    }
}

void CArtNetInputTab::UpdateLanguage()
{
    m_pNodeGroup->setTitle(GetOBWord(WORD_NODE));
    for (int row = 0; row < 8; ++row)
        m_pLabels[row]->setText(GetOBWord(LABEL_WORDS[row]) + " :");
}
