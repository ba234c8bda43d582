// The patch tab's commands on profiles: the library folder (import, remove), renaming the
// selection, a profile taken from the selection into the editor, and giving records the
// patch profile.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

#include "fixtures/DrawFixture.h"
#include "fixtures/DrawMatrix.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "patch/PatchSkin.h"
#include "patch/PatchTab.h"
#include "patch/PatchWnd.h"
#include "patch/ProfilesList.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"

namespace {

// Counts the profiles taken from a selection during the run, so each gets its own file.
int nImportIndex = 1;

// The text up to the last dot: "Spot.2.7" gives "Spot.2", and a name without a dot comes back
// whole. A name that starts with its only dot gives an empty string.
QString BaseName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

}  // namespace

// Icon and buttons come in as ints and are cast back to Qt's enums here. The result is what
// RunOBBox returns, which WantUpdateProfile compares with QMessageBox::Yes.
int CPatchTab::ShowBox(int icon, const QString& title, const QString& text, int buttons)
{
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::StandardButtons(buttons), this);
    // An icon other than Question or Warning is shown as the information kind.
    const eOBBoxKind kind = icon == QMessageBox::Question  ? OB_BOX_QUESTION
                            : icon == QMessageBox::Warning ? OB_BOX_WARNING
                                                           : OB_BOX_INFORMATION;
    return RunOBBox(box, {kind, title, text});
}

// Puts the editor's profile controls back to having nothing loaded. The pointer is just dropped:
// the profile object is not deleted here.
void CPatchTab::ResetProfile()
{
    pProfile = nullptr;
    m_pNameEdit->clear();
    nSource = SOURCE_EDITED;
    m_pRadioCurrent->setChecked(true);
    UpdateCtrls(false);
}

// The menu acts on the list's current item, not on the one found under `pos`. The ".." entry is no
// profile and gets no menu.
void CPatchTab::ShowProfileMenu(const QPoint& pos)
{
    QListWidgetItem* item = m_pProfilesList->currentItem();
    if (!item || item->text() == QLatin1String(".."))
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(QIcon(PatchSkinIcon16(21)), GetOBWord(43));
    connect(remove, &QAction::triggered, this, &CPatchTab::RemoveProfile);
    // `pos` is in the viewport's coordinates, while exec() wants screen ones. exec() returns once
    // the menu is closed, so the menu can live on the stack.
    menu.exec(m_pProfilesList->viewport()->mapToGlobal(pos));
}

// Reads the current item again and repeats the menu's test, since as a slot it is handed no item.
void CPatchTab::RemoveProfile()
{
    QListWidgetItem* item = m_pProfilesList->currentItem();
    if (!item || item->text() == QLatin1String(".."))
        return;
    QFile::remove(item->data(CProfilesList::ROLE_PATH).toString());
    // takeItem() takes the item out of the list and hands it to the caller, so it has to be
    // deleted here.
    delete m_pProfilesList->takeItem(m_pProfilesList->row(item));
}

// Copies a chosen profile file into the current library folder under a free name, then lists the
// copy and makes it current. The chosen file itself stays where it is.
void CPatchTab::OnImportProfile()
{
    const QString file = GetOpenFileName(this, tr("Import profile"), m_sImportDir, GetProfilesFilter());
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    const QString suffix = QLatin1Char('.') + info.suffix();
    QString name = info.fileName();
    name.remove(suffix);
    const QString base = name;
    QString target = m_sCurFolder + QLatin1Char('/') + name + suffix;
    // Looks for a free name, as QFile::copy() refuses to overwrite. With "Spot" taken it tries
    // "Spot_2", then "Spot_3"; each number is added to `base`, so the numbers do not pile up as in
    // "Spot_2_3".
    for (int n = 2; QFileInfo::exists(target); ++n) {
        name = base + tr("_%1").arg(n);
        target = m_sCurFolder + QLatin1Char('/') + name + suffix;
    }
    QFile source(file);
    // A library without manufacturer folders (a first start) has no folder to copy into yet;
    // the folder is the program's, the entry having made the program's folder the working one.
    // (A folder that cannot be made fails the copy, which says why.)
    QDir().mkpath(m_sCurFolder);
    if (!source.copy(target)) {
        // An item for a file that was never written would load an empty profile.
        ShowBox(QMessageBox::Warning, tr("Import profile"), source.errorString(), QMessageBox::Ok);
        return;
    }
    m_pProfilesList->AddProfile(name, target);
    // The new item is looked up by `name`, the text it was added under, which may carry the number
    // found above.
    const QList<QListWidgetItem*> found = m_pProfilesList->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        m_pProfilesList->setCurrentItem(found.first());
}

// Gives one text to the whole selection through SetFixtName. The box starts from the first
// record's name without what follows its last dot.
void CPatchTab::Rename()
{
    if (lstSelection.isEmpty())
        return;
    const QString text =
        OBGetText(this, GetOBWord(77), GetOBWord(1), BaseName(lstSelection.first()->strName));
    // An empty answer leaves the names as they are.
    if (text.isEmpty())
        return;
    for (CDrawFixture* record : lstSelection)
        SetFixtName(record, text);
    UpdateGrids();
}

// Hands the editor a copy of the profile shared by the selection. The records must agree in
// profile path and current mode, since a single profile has to stand for them all.
void CPatchTab::ImportProfileFromSelection()
{
    if (lstSelection.isEmpty())
        return;
    const CFixtureProfile* first = lstSelection.first()->pProfile;
    if (!first)
        return;
    // The first record is compared with itself as well, which does no harm. A later record without
    // a profile counts as a different type and stops the import with the message.
    for (const CDrawFixture* record : lstSelection) {
        const CFixtureProfile* other = record->pProfile;
        if (!other || other->path != first->path || other->currentMode != first->currentMode) {
            ShowBox(QMessageBox::Information, tr("Import profile"),
                    tr("There are different types of selected profiles"), QMessageBox::Ok);
            return;
        }
    }
    // Works on a copy because the new path must not reach the profile that the patched records
    // still point to.
    auto* copy = new CFixtureProfile(*first);
    // The first import of a run puts "_I1" and the profile extension at the end of the path, the
    // second "_I2". The counter moves on whether or not a handler is set.
    ReplaceExtension(copy->path, tr("_I%1").arg(nImportIndex++) + GetProfilesExtension());
    // The handler takes over the copy; with none set it is deleted here, or it would leak.
    if (m_profileImported)
        m_profileImported(copy);
    else
        delete copy;
}

void CPatchTab::UpdateSelectedProfiles()
{
    UpdateProfiles(lstSelection);
}

// Gives the tab's profile to `records`, and to the whole matrix of any record that belongs to one.
// Works in two passes: the first checks and collects, the second assigns, so a refusal leaves the
// records as they were. Returns true only when the profile was assigned.
bool CPatchTab::UpdateProfiles(const QList<CDrawFixture*>& records)
{
    if (!pProfile)
        return false;
    const int n = pProfile->GetNbChannels();
    QList<CDrawFixture*> collected;
    QList<CDrawMatrix*> matrices;
    QList<int> metMatrices;
    for (CDrawFixture* record : records) {
        // One record with another channel count refuses the whole update: the records keep their
        // addresses, so the new profile must fill just as many channels.
        if (record->GetNbChannels() != n) {
            ShowBox(QMessageBox::Information, tr("Update profile(s)"),
                    tr("The number of channels doesn't match with the selected profiles"), QMessageBox::Ok);
            return false;
        }
        if (record->nMatrixId < 0) {
            collected.append(record);
            continue;
        }
        // A matrix is taken once, at the first of its records met; without this its fixtures would
        // be collected again for each further record.
        if (metMatrices.contains(record->nMatrixId))
            continue;
        metMatrices.append(record->nMatrixId);
        if (CDrawMatrix* matrix = FindMatrix(record->nMatrixId)) {
            matrices.append(matrix);
            collected.append(matrix->lstFixtures);
        }
    }
    QString base;
    // The selection list may be what `records` refers to: it is cleared here.
    const QList<CDrawFixture*> kept = collected;
    // Has to come after the collecting, since `records` may be empty once it returns. On false
    // nothing has been assigned yet.
    if (!UpdateBeforePatch(base))
        return false;
    for (CDrawFixture* record : kept) {
        record->pProfile = pProfile;
        // Marks the show's own fixture as changed, for records that are not new and have one.
        if (!record->bNew && record->pFixture)
            record->pFixture->profileUpdated = true;
    }
    for (CDrawMatrix* matrix : matrices) {
        matrix->pProfile = pProfile;
        matrix->bModified = true;
    }
    UpdateGrids();
    UpdateToolBar();
    return true;
}

// Offers to bring the show in line with the tab's profile. `sayWhenNone` lets the caller choose
// whether finding no match is reported or passed over in silence.
void CPatchTab::WantUpdateProfile(bool sayWhenNone)
{
    if (!pProfile)
        return;
    QList<CDrawFixture*> matching;
    for (const QList<CDrawFixture*>& universe : lstUniverses) {
        for (CDrawFixture* record : universe) {
            // Profiles are matched by path, not by pointer, as records may hold copies of their
            // own. Asking for the same channel count also keeps UpdateProfiles from refusing the
            // list.
            if (record->pProfile && record->pProfile->path == pProfile->path &&
                record->GetNbChannels() == pProfile->GetNbChannels())
                matching.append(record);
        }
    }
    if (!matching.isEmpty()) {
        if (ShowBox(QMessageBox::Question, tr("Update profile(s)"),
                    tr("Do you want to update the profiles in your show ?"),
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            UpdateProfiles(matching);
    } else if (sayWhenNone) {
        ShowBox(QMessageBox::Information, tr("Update profile(s)"), tr("There is no corresponding profile in your show."),
                QMessageBox::Ok);
    }
}
