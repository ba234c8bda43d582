/*
 * Lets the user choose a fixture profile, either the one being edited or one loaded from the
 * library folders, and places records of it on one channel grid per universe. nSource holds which
 * choice is active and pProfile points at the object it stands for; a new choice goes through
 * UpdateCtrls, which refreshes the free first channels, then the offset and count limits, then the
 * tool bar. OnPatch reads those controls, lets UpdateBeforePatch settle the name and profile, and
 * appends the records to lstUniverses. The widgets' signals call back into the same methods, so
 * bBusy is set around bulk changes and the refresh methods return at once while it is set.
 */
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
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/ShowPatchQuery.h"
#include "patch/DipSwitchCtrl.h"
#include "patch/MatrixDlg.h"
#include "patch/PatchWnd.h"
#include "patch/ProfilesList.h"
#include "patch/PatchSkin.h"
#include "widgets/OBBoxHook.h"

// May be null: the tab then has no edited profile, pProfile becomes null with it and the patch
// buttons are disabled. The tab's destructor does not delete it.
CFixtureProfile* pEditProfile = nullptr;


// Builds the widgets, fills the manufacturer list and the texts, and connects the signals in two
// groups around that first fill. A missing show or a negative universe count gives zero universes,
// hence no grids and an empty universe combo.
CPatchTab::CPatchTab(QWidget* parent)
    : QWidget(parent)
    , nNbUniverses(pShowPatchQuery ? std::max(pShowPatchQuery->GetNbUniverses(), 0) : 0)
    , m_matrixEditorFactory(CMatrixDlg::Factory())
{
    // One record list per universe, at the same index as its grid, its tab and its combo entry;
    // the handlers pass one index between all four.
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
    // Offset and count stay locked at 0 until UpdateParams has a profile to derive their limits
    // from.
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
    connect(m_pActCopy, &QAction::triggered, this, &CPatchTab::Copy);
    connect(m_pActPaste, &QAction::triggered, this, &CPatchTab::Paste);
    connect(m_pActRemove, &QAction::triggered, this, &CPatchTab::Remove);
    connect(m_pActRename, &QAction::triggered, this, &CPatchTab::Rename);
    connect(m_pActImport, &QAction::triggered, this, &CPatchTab::ImportProfileFromSelection);
    connect(m_pActUpdate, &QAction::triggered, this, &CPatchTab::UpdateSelectedProfiles);
    connect(m_pActEdit, &QAction::triggered, this, &CPatchTab::EditMatrix);

    m_pManufacturerCombo = new QComboBox(this);
    m_pProfilesList = new CProfilesList(this);
    m_pProfilesList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pImportBut = new QPushButton(QStringLiteral("..."), this);
    m_pImportBut->setFixedWidth(30);
    for (QPushButton* button : {m_pMatrixBut, m_pPatchBut})
        button->setFixedSize(120, 50);
    m_pMatrixBut->setIcon(PatchSkinIcon32(118));
    m_pPatchBut->setIcon(PatchSkinIcon32(117));
    for (QWidget* field : std::initializer_list<QWidget*>{m_pNameEdit, m_pManufacturerCombo, m_pUniverseCombo,
                                                          m_p1stChanCombo, m_pOffsetSpin, m_pNbFixtSpin})
        field->setMinimumWidth(120);
    // 120 pixels, or what the words need in a language or font where they are longer.
    m_pUniverseCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* left = new QGridLayout;
    left->setContentsMargins(10, 10, 10, 10);
    left->setSpacing(10);
    left->addWidget(m_pRadioCurrent, 0, 0, 1, 2);
    auto label = [this, left](int row) {
        auto* l = new QLabel(this);
        l->setMinimumWidth(120);
        left->addWidget(l, row, 0);
        m_lstLabels.append(l);
    };
    label(1);
    left->addWidget(m_pNameEdit, 1, 1);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_pRadioList);
    listRow->addStretch();
    listRow->addWidget(m_pImportBut);
    left->addLayout(listRow, 2, 0, 1, 2);
    label(3);
    left->addWidget(m_pManufacturerCombo, 3, 1);
    left->addWidget(m_pProfilesList, 4, 0, 1, 2);
    label(5);
    left->addWidget(m_pUniverseCombo, 5, 1);
    label(6);
    left->addWidget(m_p1stChanCombo, 6, 1);
    label(7);
    left->addWidget(m_pOffsetSpin, 7, 1);
    label(8);
    left->addWidget(m_pNbFixtSpin, 8, 1);
    left->addWidget(m_pMatrixBut, 9, 0);
    left->addWidget(m_pPatchBut, 9, 1);

    auto* toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar->addActions({m_pActCopy, m_pActPaste, m_pActRename, m_pActRemove});
    toolBar->addSeparator();
    toolBar->addActions({m_pActImport, m_pActUpdate});
    toolBar->addSeparator();
    toolBar->addAction(m_pActEdit);
    // The expanding spacer takes the free width and so pushes the DIP switch to the right end of
    // the tool bar.
    auto* spacer = new QWidget(toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spacer->setFixedHeight(24);
    toolBar->addWidget(spacer);
    toolBar->addWidget(m_pDipSwitch);
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 10, 6);
    right->setSpacing(0);
    right->addWidget(toolBar);
    right->addWidget(m_pTabWidget);
    for (int u = 0; u < m_pTabWidget->count(); ++u)
        m_pTabWidget->setTabIcon(u, QIcon(PatchSkinIcon16(61)));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(m_pRadioCurrent, &QRadioButton::pressed, this, &CPatchTab::OnRadioCurrent);
    connect(m_pRadioList, &QRadioButton::pressed, this, &CPatchTab::OnRadioList);
    connect(m_pManufacturerCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPatchTab::OnManufacturerChanged);
    connect(m_pProfilesList, &QListWidget::itemSelectionChanged, this, &CPatchTab::OnSelProfileChanged);
    connect(m_pProfilesList, &QListWidget::itemDoubleClicked, this, &CPatchTab::OnSelProfileDblClicked);
    connect(m_pProfilesList, &QWidget::customContextMenuRequested, this, &CPatchTab::ShowProfileMenu);
    connect(m_pImportBut, &QPushButton::pressed, this, &CPatchTab::OnImportProfile);
    InitManufacturers();
    UpdateLanguage();
    UpdateToolBar();
    // The placement signals are connected only now because adding the first tab or combo entry
    // already changes the current index, and the handlers would then run on a half-built tab.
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
    // The records go before the owned profiles further down, since they were made from them.
    for (QList<CDrawFixture*>& universe : lstUniverses)
        qDeleteAll(universe);
    qDeleteAll(lstMatrices);
    // Only the loaded original is deleted by name. The copy in pListPatchProfile belongs either to
    // the show or to m_lstOwnedProfiles, so deleting it here too would free it twice.
    delete pListProfile;
    qDeleteAll(m_lstOwnedProfiles);
}

// Turns the combo's one-based text into a zero-based address: "1" gives 0 and "497" gives 496. An
// empty combo has no number to read and gives -1, which callers must test before using it as an
// address.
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

// Refills the combo with each start channel from which the whole profile fits into free space of
// the chosen universe. The channel shown before is kept if it is still free, otherwise, or with
// resetChoice, the first free one is taken. The combo's own signals are swallowed by bBusy, so the
// offset and count limits do not follow by themselves; UpdateCtrls calls UpdateParams for that.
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
        // The last possible start leaves room for n channels: with 512 channels and n = 16 it is
        // 513 - 16 = 497, which covers 497 to 512. The numbers shown are one-based, IsSpaceFree
        // takes the address from zero.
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

// Derives the offset and count limits from the first channel. resetOffset puts the offset back to
// the profile's channel count; updateCount recomputes how many fixtures can be placed.
// OnOffsetChanged passes false for the first, or the user's own offset would be overwritten as
// soon as it was entered.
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
        // The offset never goes below the channel count, so neighbouring fixtures cannot overlap.
        // The inner maximum keeps the range valid when there is little room: with n = 16 and a
        // limit of 20, limit - n is 4 and the range becomes 16 to 16.
        m_pOffsetSpin->setRange(n, std::max(limit - n, n));
        m_pOffsetSpin->setValue(n);
    }
    if (updateCount) {
        // The first count was made with fixtures back to back. A wider offset lets fewer fit, so
        // the count is taken again with the offset as its step.
        if (m_pOffsetSpin->value() != n && a >= 0)
            count = GetNbFixtMax(a, u, m_pOffsetSpin->value(), limit);
        // With no room both ends are 0, so OnPatch's loop places nothing; otherwise at least one
        // fixture is asked for.
        m_pNbFixtSpin->setRange(count > 0 ? 1 : 0, count);
    }
    bBusy = false;
}

// The order matters: UpdateParams starts from the first channel that Update1stChan has just
// chosen, and would measure from a stale one if it ran earlier.
void CPatchTab::UpdateCtrls(bool resetChoice)
{
    if (bBusy)
        return;
    Update1stChan(resetChoice);
    UpdateParams(true, true);
    UpdateToolBar();
}

// The null entry marks a gap before the matrix action and is not an action, so a caller must test
// each pointer before using it.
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
    // The switch shows the record selected last, as a one-based address: a start address of 0 is
    // shown as 1. The value 0 is left to mean that nothing is selected.
    m_pDipSwitch->SetAddress(selected ? static_cast<unsigned short>(lstSelection.last()->nStartAddress + 1) : 0);
}

void CPatchTab::UpdateGrids()
{
    for (CPatchWnd* grid : m_lstPatchWnds)
        grid->update();
}

// The combo and the tabs set each other's index. This ends after one round because Qt emits the
// change signals only when the index really changes.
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
    // Set before the combo, whose signal runs OnUniverseChanged at once, so that code reached from
    // there already finds the new universe.
    nCurUniverse = index;
    m_pUniverseCombo->setCurrentIndex(index);
}

// Only the buttons depend on the name, not the free channels, so the combo is left alone. When the
// name goes from empty to filled, the scan stops at the first free place, as one is enough to
// allow patching.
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

// Takes ownership of the loaded profile, which the tab deletes when another replaces it or when
// the tab itself goes. Clearing pListPatchProfile and setting bNewListProfile makes the next
// placement work on a fresh copy. Checking the radio button from code does not emit pressed, so
// OnRadioList does not run.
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

// Makes the copy that the records will point at, which may outlive the loaded original. If the
// show does not accept it, the tab keeps it in m_lstOwnedProfiles and frees it at the end.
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

// Prepares a placement and gives the fixtures' base name; false means nothing may be placed. A
// library profile is copied at the first placement after loading, and later placements reuse that
// copy, so their fixtures share one profile. An edited profile is used directly and needs a name
// from the edit field.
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
    // A profile that has no file name yet gets one from the patch name: "Spot" becomes "Spot" plus
    // the profile extension. A path set earlier is kept, even if the name now differs.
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
    // Switching tabs below also moves the universe combo, which would rebuild the channel list and
    // limits for each universe passed; bBusy holds that back until the records are in.
    bBusy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int u = m_pUniverseCombo->currentIndex();
    int a = FirstChannel();
    const int count = m_pNbFixtSpin->value();
    const int step = m_pOffsetSpin->value();
    if (u >= 0 && u < nNbUniverses && a >= 0) {
        m_pTabWidget->setCurrentIndex(u);
        // Example with 512 channels, offset 16, start address 480 and three fixtures: the first
        // takes 480 and the second 496, which ends at 512 and still fits. The third would reach
        // 528, so it goes to address 0 of the next universe. When space runs out the loop stops,
        // and the records already placed stay.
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
            // The test covers the whole offset, not just the profile's channels, so the gap after
            // each fixture must be free too.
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
    // Cleared before the refresh, since Update1stChan does nothing while the flag is set.
    bBusy = false;
    Update1stChan(false);
    m_pNbFixtSpin->setValue(m_pNbFixtSpin->minimum());
    UpdateGrids();
    QApplication::restoreOverrideCursor();
}

void CPatchTab::UpdateLanguage()
{
    m_pRadioCurrent->setText(GetOBWord(103));
    m_pRadioList->setText(GetOBWord(104));
    // Matched by position: the labels were appended in row order (name, manufacturer, universe,
    // first channel, offset, count). A new label needs its word at the same place here, or the
    // loop reads past the array. The action words below pair with their list in the same way.
    const int words[] = {1, 97, 69, 73, 282, 74};
    for (int i = 0; i < m_lstLabels.size(); ++i)
        m_lstLabels.at(i)->setText(GetOBWord(words[i]) + QStringLiteral(" :"));
    m_pMatrixBut->setText(GetOBWord(76));
    m_pPatchBut->setText(GetOBWord(62));
    m_pImportBut->setToolTip(GetOBWord(136));
    const int actionWords[] = {54, 55, 77, 43, 136, 86, 67};
    const QList<QAction*> actions = {m_pActCopy, m_pActPaste, m_pActRename, m_pActRemove,
                                     m_pActImport, m_pActUpdate, m_pActEdit};
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setText(GetOBWord(actionWords[i]));
}

void CPatchTab::InitManufacturers()
{
    // ".." stays in the list: it stands for the library root.
    QStringList folders = QDir(QStringLiteral("Profiles"))
                              .entryList(QDir::Dirs | QDir::NoDot, QDir::Name | QDir::IgnoreCase);
    bBusy = true;
    m_pManufacturerCombo->clear();
    m_pManufacturerCombo->addItems(folders);
    bBusy = false;
    // The fill above was silent, so the handler is called by hand. The empty folder name makes it
    // take the root branch whatever the first entry is.
    m_sCurFolder.clear();
    OnManufacturerChanged(0);
}

int CPatchTab::ManufacturerIndex() const
{
    return m_pManufacturerCombo->currentIndex();
}

// Lists the profile files of the chosen folder. The ".." entry, an empty entry and the first call
// lead to the root; the list gets its own ".." row only inside a manufacturer's folder. bBusy
// keeps setting the combo back to 0 from entering this method again.
void CPatchTab::OnManufacturerChanged(int index)
{
    if (bBusy)
        return;
    bBusy = true;
    const QString entry = m_pManufacturerCombo->itemText(index);
    if (m_sCurFolder.isEmpty() || entry == QLatin1String("..") || entry.isEmpty()) {
        m_sCurFolder = tr("Profiles");
        m_pManufacturerCombo->setCurrentIndex(0);
    } else {
        m_sCurFolder = tr("Profiles/") + entry;
    }
    m_pProfilesList->clear();
    if (m_sCurFolder != tr("Profiles"))
        m_pProfilesList->AddFolder(QStringLiteral(".."));
    const QString extension = GetProfilesExtension();
    const QStringList files = QDir(m_sCurFolder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        // The suffix is taken with its dot, to compare with the profile extension as a whole.
        // QFileInfo gives the part after the last dot, so "a.b.txt" counts as ".txt".
        const QString suffix = QLatin1Char('.') + QFileInfo(file).suffix();
        if (suffix != extension && suffix != QLatin1String(".txt"))
            continue;
        QString name = file;
        name.remove(suffix);
        m_pProfilesList->AddProfile(name, m_sCurFolder + QLatin1Char('/') + file);
    }
    bBusy = false;
}

void CPatchTab::OnSelProfileChanged()
{
    for (CPatchWnd* grid : m_lstPatchWnds)
        grid->ReleaseDragFixture();
    QListWidgetItem* item = m_pProfilesList->currentItem();
    if (item) {
        // A ".txt" path is imported from the text form; an unreadable file gives a profile
        // without channels, which the placement refuses.
        SetListProfile(new CFixtureProfile(item->data(CProfilesList::ROLE_PATH).toString()));
    } else {
        // With nothing selected there is no profile to place, but pListProfile stays loaded, so
        // OnRadioList can bring it back.
        bNewListProfile = true;
        nSource = SOURCE_LIST;
        m_pRadioList->setChecked(true);
        pProfile = nullptr;
    }
    UpdateCtrls(false);
}

void CPatchTab::OnSelProfileDblClicked(QListWidgetItem* item)
{
    // Going to the root is done through the combo, whose change signal refills the list; a double
    // click on a profile places it straight away with the current settings.
    if (item && item->text() == QLatin1String(".."))
        m_pManufacturerCombo->setCurrentIndex(0);
    else
        OnPatch();
}

void CPatchTab::OnRadioCurrent()
{
    nSource = SOURCE_EDITED;
    pProfile = pEditProfile;
    UpdateCtrls(false);
}

void CPatchTab::OnRadioList()
{
    if (pListProfile) {
        nSource = SOURCE_LIST;
        // The copy made for the last placement is preferred, so going back to the list keeps the
        // profile that its fixtures already use.
        pProfile = pListPatchProfile ? pListPatchProfile : pListProfile;
        UpdateCtrls(false);
        return;
    }
    QMessageBox box(QMessageBox::Information, GetOBWord(71), GetOBWord(170), QMessageBox::Ok, this);
    RunOBBox(box, {OB_BOX_INFORMATION, box.windowTitle(), box.text()});
    nSource = SOURCE_EDITED;
    m_pRadioCurrent->setChecked(true);
}

void CPatchTab::UpdateProfile()
{
    pProfile = pEditProfile;
    // setText does not emit textEdited, so OnNameEdited does not run; UpdateCtrls sets the buttons
    // from the new name instead.
    m_pNameEdit->setText(pEditProfile ? pEditProfile->GetName() : QString());
    nSource = SOURCE_EDITED;
    m_pRadioCurrent->setChecked(true);
    UpdateCtrls(false);
}

// Changes the source but not pProfile, which still points where it did; UpdateFromEditProfile or
// UpdateProfile brings the two back in line.
void CPatchTab::ResetPatch()
{
    bEditProfilePatched = false;
    if (nSource == SOURCE_LIST) {
        nSource = SOURCE_EDITED;
        m_pRadioCurrent->setChecked(true);
    }
}

// Picks pProfile again from nSource, for use after the edited profile has been changed or
// replaced. The source and the name field stay as they are.
void CPatchTab::UpdateFromEditProfile()
{
    if (nSource == SOURCE_EDITED)
        pProfile = pEditProfile;
    else
        pProfile = pListPatchProfile ? pListPatchProfile : pListProfile;
    UpdateCtrls(false);
}

void CPatchTab::Copy()
{
    // The clipboard holds pointers to the selected records, not copies. Paste reads them as they
    // are by then, so a record must leave the clipboard before it is deleted.
    lstClipboard = lstSelection;
    UpdateToolBar();
}

void CPatchTab::Paste()
{
    if (nCurUniverse < 0 || nCurUniverse >= lstUniverses.size())
        return;
    // Pasting starts after the highest end address, so gaps between earlier records are not
    // filled. If the last record ends at address 499, next is 500: a 16-channel copy is skipped
    // because 500 is above 512 - 16 = 496, while a 12-channel one fits exactly, ending at 511.
    QList<CDrawFixture*>& universe = lstUniverses[nCurUniverse];
    int next = 0;
    for (const CDrawFixture* record : universe)
        next = std::max(next, record->nEndAddress + 1);
    // Back to back after the last record; a copy that no longer fits is skipped, a smaller
    // one after it may still fit. Matrix cells are pasted only with their matrix.
    for (const CDrawFixture* source : QList<CDrawFixture*>(lstClipboard)) {
        const int n = source->GetNbChannels();
        if (source->nMatrixId >= 0 || n <= 0 || next > UNIV_CHANNELS - n)
            continue;
        auto* copy = new CDrawFixture(*source, next, nCurUniverse);
        // Drops the part after the last dot to get the base name back: "Spot.2" gives "Spot" and
        // "A.B.3" gives "A.B". A name without a dot is used whole.
        const int dot = source->strName.lastIndexOf(QLatin1Char('.'));
        SetFixtName(copy, dot < 0 ? source->strName : source->strName.left(dot));
        universe.append(copy);
        next += n;
    }
    UpdateGrids();
    Update1stChan(false);
}
