// The profile editor tab's file side: new, open, import, save and the save question, the
// fork of a patched profile, and showing or resetting the edited profile.

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/ShowPatchQuery.h"
#include "patch/OBFileDialogs.h"
#include "patch/PatchTab.h"
#include "patch/ProfileChannelsWnd.h"
#include "patch/ProfileTab.h"
#include "patch/ThreeDTab.h"
#include "patch/TwoDTab.h"
#include "widgets/ImportDlg.h"
#include "widgets/OBBoxHook.h"

void CProfileTab::RegisterProfile(CFixtureProfile* profile)
{
    pEditProfile = profile;
    if (pShowPatchQuery)
        pShowPatchQuery->AddProfile(profile);
    if (m_pPatchTab)
        m_pPatchTab->ResetPatch();
}

void CProfileTab::New()
{
    if (!MaybeSave())
        return;
    pEditProfile = nullptr;
    ResetProfile();
    if (m_pPatchTab)
        m_pPatchTab->ResetProfile();
}

void CProfileTab::Open()
{
    if (!MaybeSave())
        return;
    const QString path = GetOpenFileName(this, tr("Open profile"), m_sOpenDir, GetProfilesFilter());
    if (path.isEmpty())
        return;
    auto* profile = new CFixtureProfile(path);
    if (m_openHandler) {
        m_openHandler(profile);
        return;
    }
    RegisterProfile(profile);
    UpdateProfile(true);
}

void CProfileTab::Import()
{
    const QString path = GetOpenFileName(this, tr("Import profile"), m_sImportDir, GetProfilesFilter());
    if (path.isEmpty())
        return;
    const CFixtureProfile source(path);
    const COBMode* from = source.GetCurrentMode();
    QStringList names;
    if (from) {
        for (const COBChannel* c : from->channels)
            names << c->name;
    }
    CImportDlg dlg(GetOBWord(34), false, this);
    dlg.InitTable(names);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) != QDialog::Accepted)
        return;
    if (!pEditProfile)
        CreateProfile();
    COBMode* mode = pEditProfile->GetCurrentMode();
    if (!mode || !from)
        return;
    // Copies first, then their links: a partner or target keeps pointing only at a channel
    // imported with it, and then at its copy; the source goes away with this function.
    QList<const COBChannel*> originals;
    QList<COBChannel*> copies;
    for (int i = 0; i < from->channels.size() && i < dlg.m_listChecked.size(); ++i) {
        if (!dlg.m_listChecked.at(i))
            continue;
        originals.append(from->channels.at(i));
        copies.append(new COBChannel(*from->channels.at(i)));
    }
    auto copyOf = [&](const COBChannel* original) -> COBChannel* {
        const int at = originals.indexOf(original);
        return at >= 0 ? copies.at(at) : nullptr;
    };
    for (int k = 0; k < copies.size(); ++k) {
        COBChannel* c = copies.at(k);
        const COBChannel* o = originals.at(k);
        c->partner = copyOf(o->partner);
        if (!c->partner) {
            c->partnerIndex = -1;
            c->msb = false;
            c->lsb = false;
        }
        c->target = copyOf(o->target);
        if (!c->target)
            c->targetIndex = -1;
        for (COBPreset* preset : c->presets) {
            preset->target = copyOf(preset->target);
            if (!preset->target)
                preset->targetIndex = -1;
        }
        mode->channels.append(c);
    }
    // The kept links name their copies by position in the edited mode.
    for (COBChannel* c : copies) {
        c->index = mode->channels.indexOf(c);
    }
    for (int k = 0; k < copies.size(); ++k) {
        COBChannel* c = copies.at(k);
        if (c->partner)
            c->partnerIndex = c->partner->index;
        if (c->target)
            c->targetIndex = c->target->index;
        for (COBPreset* preset : c->presets) {
            if (preset->target)
                preset->targetIndex = preset->target->index;
        }
    }
    UpdateProfile(false);
}

bool CProfileTab::Save()
{
    if (!pEditProfile || pEditProfile->GetNbChannels() <= 0)
        return false;
    const QString start = m_pNameEdit->text().isEmpty() ? tr("Profiles/Untitled") : tr("Profiles/") + m_pNameEdit->text();
    QString path = GetSaveFileName(this, tr("Save profile"), start, GetProfilesFilter());
    if (path.isEmpty())
        return false;
    if (tr(".%1").arg(QFileInfo(path).suffix().toLower()) != GetProfilesExtension())
        path += GetProfilesExtension();
    UpdateProfileParams();
    if (!pEditProfile->SaveAs(path)) {
        QMessageBox box(QMessageBox::Warning, GetOBWord(70), GetOBWord(72), QMessageBox::Ok, this);
        RunOBBox(box, {OB_BOX_WARNING, box.windowTitle(), box.text()});
        return false;
    }
    if (m_pPatchTab) {
        m_pPatchTab->UpdateProfile();
        m_pPatchTab->WantUpdateProfile(false);
    }
    m_pFileActions[FILE_UPDATE]->setEnabled(true);
    m_bModified = false;
    return true;
}

bool CProfileTab::MaybeSave()
{
    if (!pEditProfile || !m_bModified)
        return true;
    QMessageBox box(QMessageBox::Warning, _OEM_APP_NAME_, tr("%1 %2").arg(GetOBWord(155), GetOBWord(81)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    const int answer = RunOBBox(box, {OB_BOX_QUESTION, box.windowTitle(), box.text()});
    if (answer == QMessageBox::Save)
        return Save();  // a cancelled dialog or a failed write keeps the profile and the dialog
    return answer == QMessageBox::Discard;
}

bool CProfileTab::CheckProfile()
{
    if (!pEditProfile || !m_pPatchTab || !m_pPatchTab->bEditProfilePatched || m_bAdding)
        return false;
    UpdateProfileParams();
    auto* fork = new CFixtureProfile(*pEditProfile);
    fork->path = pShowPatchQuery ? pShowPatchQuery->GetFreeProfilePath() : QString();
    RegisterProfile(fork);
    UpdateProfile(false);
    return true;
}

void CProfileTab::CreateProfile()
{
    auto* profile = new CFixtureProfile();
    profile->fixtType = m_pFixtTabs->currentIndex();
    profile->shape = obShapeType(std::max(m_p2DTab->ShapeList()->currentRow(), 0));
    profile->path = pShowPatchQuery ? pShowPatchQuery->GetFreeProfilePath() : QString();
    RegisterProfile(profile);
    profile->pictureIndex = GetPicture();
    profile->UpdatePictures();
    m_bModified = true;
}

void CProfileTab::UpdateProfile(bool full)
{
    m_bUpdating = true;
    const int n = pEditProfile ? pEditProfile->GetNbChannels() : 0;
    m_pNbChannelsEdit->setText(QStringLiteral("%1").arg(n));
    m_pAssignBut->setEnabled(n >= 1);
    if (pEditProfile) {
        m_pBeamNumberBox->blockSignals(true);
        m_pBeamNumberBox->setCurrentIndex(std::max(int(pEditProfile->beamPos.size()) - 1, 0));
        m_pBeamNumberBox->blockSignals(false);
    }
    if (full && pEditProfile) {
        m_pNameEdit->setText(pEditProfile->GetName());
        const int type = std::clamp(pEditProfile->fixtType, 0, FIXTURE_TYPES - 1);
        m_pFixtTabs->setCurrentIndex(type);
        QListWidget* list = m_lstIconLists.at(type);
        list->setCurrentRow(std::clamp(pEditProfile->pictureIndex, 0, list->count() - 1));
        m_p2DTab->UpdateProfile();
        m_p3DTab->UpdateProfile();
    }
    m_nCurChannel = -1;
    ValidateCopyBuffer();
    UpdateChannelsBar();
    m_pStrip->UpdateProfile();
    m_pFileActions[FILE_UPDATE]->setEnabled(true);
    m_bModified = true;
    m_bUpdating = false;
}

void CProfileTab::ResetProfile()
{
    m_bUpdating = true;
    m_pFileActions[FILE_UPDATE]->setEnabled(false);
    m_pNameEdit->clear();
    m_pNbChannelsEdit->setText(QStringLiteral("0"));
    m_pAssignBut->setEnabled(false);
    m_pBeamNumberBox->blockSignals(true);
    m_pBeamNumberBox->setCurrentIndex(0);
    m_pBeamNumberBox->blockSignals(false);
    m_pFixtTabs->setCurrentIndex(0);
    m_lstIconLists.at(0)->setCurrentRow(0);
    m_p2DTab->ResetProfile();
    m_p3DTab->ResetProfile();
    m_nCurChannel = -1;
    ValidateCopyBuffer();
    UpdateChannelsBar();
    m_pStrip->ResetProfile();
    m_bModified = false;
    m_bUpdating = false;
}

void CProfileTab::UpdateProfileParams()
{
    if (!pEditProfile)
        return;
    UpdateChannelIndexes();
    m_p2DTab->GetBeamPositions();
    m_p3DTab->GetParams();
}

void CProfileTab::Get3DParams()
{
    if (pEditProfile)
        m_p3DTab->GetParams();
}

void CProfileTab::UpdateProfiles()
{
    if (!pEditProfile || pEditProfile->GetNbChannels() < 1 || !m_pPatchTab)
        return;
    m_pPatchTab->UpdateProfile();
    m_pPatchTab->WantUpdateProfile(true);
}
