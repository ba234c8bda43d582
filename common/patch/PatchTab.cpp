#include "patch/PatchTab.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/ShowPatchQuery.h"
#include "patch/DipSwitchCtrl.h"
#include "patch/PatchWnd.h"
#include "patch/PatchSkin.h"
#include "widgets/OBBoxHook.h"

CFixtureProfile* pEditProfile = nullptr;


CPatchTab::CPatchTab(QWidget* parent)
    : QWidget(parent)
    , nNbUniverses(pShowPatchQuery ? std::max(pShowPatchQuery->GetNbUniverses(), 0) : 0)
{
    for (int u = 0; u < nNbUniverses; ++u)
        lstUniverses.append(QList<CDrawFixture*>());

    m_pRadioCurrent = new QRadioButton(this);
    m_pRadioCurrent->setChecked(true);
    m_pRadioList = new QRadioButton(this);
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setAlignment(Qt::AlignCenter);
    m_pUniverseCombo = new QComboBox(this);
    m_p1stChanCombo = new QComboBox(this);
    m_pOffsetSpin = new QSpinBox(this);
    m_pOffsetSpin->setRange(0, 0);
    m_pNbFixtSpin = new QSpinBox(this);
    m_pNbFixtSpin->setRange(0, 0);
    m_pMatrixBut = new QPushButton(this);
    m_pMatrixBut->setEnabled(false);
    m_pPatchBut = new QPushButton(this);
    m_pPatchBut->setEnabled(false);
    m_pDipSwitch = new CDipSwitchCtrl(this);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setTabPosition(QTabWidget::South);
    m_pTabWidget->setUsesScrollButtons(true);
    for (int u = 0; u < nNbUniverses; ++u) {
        auto* grid = new CPatchWnd(u, this, m_pTabWidget);
        m_lstPatchWnds.append(grid);
        m_pTabWidget->addTab(grid, QStringLiteral("#%1").arg(u + 1));
        m_pUniverseCombo->addItem(tr("%1 %2").arg(GetOBWord(69)).arg(u + 1));
    }

    auto action = [this](int word, int icon) { return new QAction(QIcon(PatchSkinIcon32(icon)), GetOBWord(word), this); };
    m_pActCopy = action(54, 4);
    m_pActPaste = action(55, 5);
    m_pActRename = action(77, 3);
    m_pActRemove = action(43, 11);
    m_pActImport = action(136, 6);
    m_pActUpdate = action(86, 2);
    m_pActEdit = action(67, 118);
    connect(m_pActRemove, &QAction::triggered, this, &CPatchTab::Remove);
    connect(m_pActEdit, &QAction::triggered, this, &CPatchTab::EditMatrix);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pRadioCurrent, 0, 0, 1, 2);
    layout->addWidget(m_pNameEdit, 1, 1);
    layout->addWidget(m_pRadioList, 2, 0, 1, 2);
    layout->addWidget(m_pUniverseCombo, 5, 1);
    layout->addWidget(m_p1stChanCombo, 6, 1);
    layout->addWidget(m_pOffsetSpin, 7, 1);
    layout->addWidget(m_pNbFixtSpin, 8, 1);
    layout->addWidget(m_pMatrixBut, 9, 0);
    layout->addWidget(m_pPatchBut, 9, 1);
    layout->addWidget(m_pDipSwitch, 0, 2);
    layout->addWidget(m_pTabWidget, 1, 2, 9, 1);

    connect(m_pNameEdit, &QLineEdit::textEdited, this, &CPatchTab::OnNameEdited);
    connect(m_pUniverseCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPatchTab::OnUniverseChanged);
    connect(m_p1stChanCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPatchTab::On1stChanChanged);
    connect(m_pOffsetSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CPatchTab::OnOffsetChanged);
    connect(m_pNbFixtSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CPatchTab::OnNbFixtChanged);
    connect(m_pMatrixBut, &QPushButton::pressed, this, &CPatchTab::OnMatrix);
    connect(m_pPatchBut, &QPushButton::pressed, this, &CPatchTab::OnPatch);
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &CPatchTab::OnTabChanged);
}

CPatchTab::~CPatchTab()
{
    // The grids' drag records may be selected: they go before the lists they point into.
    for (CPatchWnd* grid : m_lstPatchWnds)
        grid->ReleaseDragFixture();
    for (QList<CDrawFixture*>& universe : lstUniverses)
        qDeleteAll(universe);
    qDeleteAll(lstMatrices);
    delete pListProfile;
    qDeleteAll(m_lstOwnedProfiles);
}

int CPatchTab::FirstChannel() const
{
    bool ok = false;
    const int channel = m_p1stChanCombo->currentText().toInt(&ok);
    return ok ? channel - 1 : -1;
}

int CPatchTab::ChannelCount() const
{
    return pProfile ? pProfile->GetNbChannels() : 0;
}

void CPatchTab::Update1stChan(bool resetChoice)
{
    if (bBusy)
        return;
    bBusy = true;
    const QString shown = m_p1stChanCombo->currentText();
    m_p1stChanCombo->clear();
    if (!pProfile) {
        m_pPatchBut->setEnabled(false);
        m_pMatrixBut->setEnabled(false);
        bBusy = false;
        return;
    }
    const int n = ChannelCount();
    const int u = m_pUniverseCombo->currentIndex();
    if (n >= 1 && n <= UNIV_CHANNELS) {
        QStringList free;
        for (int p = 1; p <= UNIV_CHANNELS + 1 - n; ++p) {
            if (IsSpaceFree(p - 1, u, n))
                free << QString::number(p);
        }
        m_p1stChanCombo->addItems(free);
    }
    // The edited profile is saved under the name: it needs one; a library profile has its own.
    const bool enable = m_p1stChanCombo->count() > 0 && (nSource == SOURCE_LIST || !m_pNameEdit->text().isEmpty());
    m_pPatchBut->setEnabled(enable);
    m_pMatrixBut->setEnabled(enable);
    const int kept = resetChoice ? 0 : std::max(m_p1stChanCombo->findText(shown), 0);
    m_p1stChanCombo->setCurrentIndex(m_p1stChanCombo->count() > 0 ? kept : -1);
    bBusy = false;
}

void CPatchTab::UpdateParams(bool resetOffset, bool updateCount)
{
    if (bBusy)
        return;
    ++m_nParamsUpdates;
    bBusy = true;
    if (!pProfile) {
        if (resetOffset)
            m_pOffsetSpin->setRange(0, 0);
        bBusy = false;
        return;
    }
    const int a = FirstChannel();
    const int u = m_pUniverseCombo->currentIndex();
    const int n = ChannelCount();
    int limit = u * UNIV_CHANNELS;
    int count = a >= 0 ? GetNbFixtMax(a, u, n, limit) : 0;
    if (resetOffset) {
        m_pOffsetSpin->setRange(n, std::max(limit - n, n));
        m_pOffsetSpin->setValue(n);
    }
    if (updateCount) {
        if (m_pOffsetSpin->value() != n && a >= 0)
            count = GetNbFixtMax(a, u, m_pOffsetSpin->value(), limit);
        m_pNbFixtSpin->setRange(count > 0 ? 1 : 0, count);
    }
    bBusy = false;
}

void CPatchTab::UpdateCtrls(bool resetChoice)
{
    if (bBusy)
        return;
    Update1stChan(resetChoice);
    UpdateParams(true, true);
    UpdateToolBar();
}

QList<QAction*> CPatchTab::GridMenuActions() const
{
    return {m_pActCopy, m_pActRename, m_pActRemove, m_pActImport, m_pActUpdate, nullptr, m_pActEdit};
}

void CPatchTab::UpdateToolBar()
{
    const bool selected = !lstSelection.isEmpty();
    for (QAction* action : {m_pActCopy, m_pActRename, m_pActRemove, m_pActImport, m_pActEdit})
        action->setEnabled(selected);
    m_pActPaste->setEnabled(!lstClipboard.isEmpty());
    m_pActUpdate->setEnabled(selected && pProfile);
    m_pDipSwitch->SetAddress(selected ? static_cast<unsigned short>(lstSelection.last()->nStartAddress + 1) : 0);
}

void CPatchTab::UpdateGrids()
{
    for (CPatchWnd* grid : m_lstPatchWnds)
        grid->update();
}

void CPatchTab::OnUniverseChanged(int index)
{
    m_pTabWidget->setCurrentIndex(index);
    UpdateCtrls(true);
}

void CPatchTab::On1stChanChanged(int)
{
    UpdateParams(true, true);
}

void CPatchTab::OnOffsetChanged(int)
{
    UpdateParams(false, true);
}

void CPatchTab::OnNbFixtChanged(int)
{
    Update1stChan(false);
}

void CPatchTab::OnTabChanged(int index)
{
    // A drag that reaches another universe's tab takes its selection along.
    if (!bSwitchingUniverse)
        ClearSelection();
    nCurUniverse = index;
    m_pUniverseCombo->setCurrentIndex(index);
}

void CPatchTab::OnNameEdited(const QString& text)
{
    const int n = ChannelCount();
    if (n > 0 && !text.isEmpty()) {
        if (m_pPatchBut->isEnabled())
            return;
        bool free = false;
        for (int a = 0; a <= UNIV_CHANNELS - n && !free; ++a)
            free = IsSpaceFree(a, m_pUniverseCombo->currentIndex(), n);
        m_pPatchBut->setEnabled(free);
        m_pMatrixBut->setEnabled(free);
    } else if (m_pPatchBut->isEnabled()) {
        m_pPatchBut->setEnabled(false);
        m_pMatrixBut->setEnabled(false);
    }
}

void CPatchTab::SetListProfile(CFixtureProfile* loaded)
{
    // A drag record of the old profile must not outlive it.
    for (CPatchWnd* grid : m_lstPatchWnds)
        grid->ReleaseDragFixture();
    if (pListProfile != loaded)
        delete pListProfile;
    pListProfile = loaded;
    pListPatchProfile = nullptr;
    bNewListProfile = true;
    nSource = SOURCE_LIST;
    m_pRadioList->setChecked(true);
    pProfile = loaded;
}

void CPatchTab::AddNewListProfile()
{
    if (!pListProfile)
        return;
    auto* copy = new CFixtureProfile(*pListProfile);
    // Without a show (a test of the tab alone) nobody else would free the copy.
    if (!pShowPatchQuery || !pShowPatchQuery->AddProfile(copy))
        m_lstOwnedProfiles.append(copy);
    pListPatchProfile = copy;
    pProfile = copy;
}

bool CPatchTab::UpdateBeforePatch(QString& base)
{
    ClearSelection();
    if (!pProfile || pProfile->GetNbChannels() <= 0)
        return false;
    if (nSource == SOURCE_LIST) {
        base = pProfile->GetName();
        // Records never point at the loaded list profile: the tab deletes it.
        if (bNewListProfile || pProfile == pListProfile) {
            bNewListProfile = false;
            AddNewListProfile();
        }
        return true;
    }
    base = m_pNameEdit->text();
    if (base.isEmpty())
        return false;
    if (m_pProfileTab)
        m_pProfileTab->UpdateProfileParams();
    if (pProfile->path.isEmpty() || pProfile->path.startsWith(QLatin1String("Untitled")))
        pProfile->path = base + GetProfilesExtension();
    bEditProfilePatched = true;
    return true;
}

void CPatchTab::ShowNoSpaceBox()
{
    QMessageBox box(QMessageBox::Warning, GetOBWord(70), GetOBWord(75), QMessageBox::Ok, this);
    RunOBBox(box, {OB_BOX_WARNING, box.windowTitle(), box.text()});
}

void CPatchTab::OnPatch()
{
    QString base;
    if (!UpdateBeforePatch(base))
        return;
    bBusy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int u = m_pUniverseCombo->currentIndex();
    int a = FirstChannel();
    const int count = m_pNbFixtSpin->value();
    const int step = m_pOffsetSpin->value();
    if (u >= 0 && u < nNbUniverses && a >= 0) {
        m_pTabWidget->setCurrentIndex(u);
        for (int placed = 0; placed < count; ++placed) {
            // A fixture whose offset ends exactly on channel 511 still fits.
            if (a + step > UNIV_CHANNELS) {
                if (u >= nNbUniverses - 1) {
                    ShowNoSpaceBox();
                    break;
                }
                m_pTabWidget->setCurrentIndex(++u);
                a = 0;
            }
            if (!IsSpaceFree(a, u, step)) {
                ShowNoSpaceBox();
                break;
            }
            auto* record = new CDrawFixture(pProfile, a, u, -1);
            SetFixtName(record, base);
            lstUniverses[u].append(record);
            a += step;
        }
    }
    bBusy = false;
    Update1stChan(false);
    m_pNbFixtSpin->setValue(m_pNbFixtSpin->minimum());
    UpdateGrids();
    QApplication::restoreOverrideCursor();
}
