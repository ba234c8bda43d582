// The profile editor tab's channel side: the channel actions, counts, beam distribution,
// indexes before saving, the fixture type and picture, the shape and beam layout, and the
// beam assignment.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "patch/AssignBeamDlg.h"
#include "patch/ChannelsList.h"
#include "patch/PatchSkin.h"
#include "patch/ProfileChannelCtrl.h"
#include "patch/ProfileChannelsWnd.h"
#include "patch/ProfileTab.h"
#include "patch/ThreeDTab.h"
#include "patch/TwoDTab.h"
#include "widgets/OBBoxHook.h"

namespace {

// The groups whose channel counts give the beam count.
int BeamGroup(obChannelType type)
{
    switch (type) {
    case CHANNEL_PAN:
    case CHANNEL_ROLLER_X:
        return 0;
    case CHANNEL_DIMMER:
    case CHANNEL_COLOR_DIMMER:
        return 1;
    case CHANNEL_SHUTTER:
        return 2;
    case CHANNEL_RED:
    case CHANNEL_CYAN:
    case CHANNEL_HUE:
        return 3;
    default:
        return -1;
    }
}

}  // namespace

void CProfileTab::UpdateChannelsBar()
{
    const bool palette = m_nPaletteRow >= 0;
    const bool channel = m_nCurChannel >= 0;
    m_pChannelActions[0]->setEnabled(palette);
    m_pChannelActions[1]->setEnabled(channel);
    m_pChannelActions[2]->setEnabled(palette && channel);
    m_pChannelActions[3]->setEnabled(channel);
    m_pChannelActions[4]->setEnabled(m_pCopyBuffer != nullptr);
}

void CProfileTab::Add()
{
    if (!m_pPalette->currentItem())
        return;
    QPixmap picture;
    obChannelType type;
    if (!m_pPalette->GetCurrentParams(picture, type))
        return;
    m_bAdding = true;
    for (int i = 0; i < m_pCountBox->value(); ++i) {
        const bool existing = m_nCurChannel >= 0 && m_nCurChannel < m_pStrip->CardCount();
        m_pStrip->InsertDropChannels(existing ? m_nCurChannel + 1 : -1, type, picture);
    }
    m_bAdding = false;
    UpdateNbBeams();
    UpdateNbChannels();
}

void CProfileTab::Remove()
{
    if (m_nCurChannel < 0 || m_nCurChannel >= m_pStrip->CardCount())
        return;
    m_pStrip->DeleteChannel(m_pStrip->Card(m_nCurChannel));
    m_nCurChannel = -1;
    m_pChannelActions[1]->setEnabled(false);
    m_pChannelActions[2]->setEnabled(false);
}

void CProfileTab::Update()
{
    if (!m_pPalette->currentItem() || m_nCurChannel < 0)
        return;
    QPixmap picture;
    obChannelType type;
    if (m_pPalette->GetCurrentParams(picture, type))
        m_pStrip->UpdateCurrentChannel(m_nCurChannel, type, picture);
}

void CProfileTab::UpdateIcon()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || m_nCurChannel < 0)
        return;
    const auto type = obChannelType(action->data().toInt());
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    m_pStrip->UpdateCurrentChannel(m_nCurChannel, type, QPixmap(GetChannelIconPath(type, folder)));
}

void CProfileTab::Copy()
{
    COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    if (!mode || m_nCurChannel < 0 || m_nCurChannel >= mode->channels.size())
        return;
    delete m_pCopyBuffer;
    m_pCopyBuffer = new COBChannel(*mode->channels.at(m_nCurChannel));
    m_pCopyBuffer->msb = false;
    m_pCopyBuffer->lsb = false;
    m_pCopyBuffer->partnerIndex = -1;
    m_pCopyBuffer->partner = nullptr;
    m_pChannelActions[4]->setEnabled(true);
}

void CProfileTab::ValidateCopyBuffer()
{
    if (!m_pCopyBuffer)
        return;
    const COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    auto inMode = [mode](COBChannel* c) { return mode && c && mode->channels.contains(c); };
    if (!inMode(m_pCopyBuffer->target)) {
        m_pCopyBuffer->target = nullptr;
        m_pCopyBuffer->targetIndex = -1;
    }
    for (COBPreset* preset : m_pCopyBuffer->presets) {
        if (!inMode(preset->target)) {
            preset->target = nullptr;
            preset->targetIndex = -1;
        }
    }
}

void CProfileTab::Paste()
{
    COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    if (!mode || !m_pCopyBuffer)
        return;
    // A pasted channel keeps a link only while its channel is one of the edited mode's.
    ValidateCopyBuffer();
    auto* copy = new COBChannel(*m_pCopyBuffer);
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    auto* card = new CProfileChannelCtrl(copy, QPixmap(GetChannelIconPath(copy->type, folder)), m_pStrip);
    const bool existing = m_nCurChannel >= 0 && m_nCurChannel < m_pStrip->CardCount();
    m_pStrip->InsertChannel(existing ? m_nCurChannel + 1 : -1, copy, card);
    UpdateNbBeams();
    UpdateNbChannels();
}

void CProfileTab::UpdateNbChannels()
{
    ValidateCopyBuffer();
    if (COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr) {
        const int n = pEditProfile->GetNbChannels();
        m_pNbChannelsEdit->setText(QStringLiteral("%1").arg(n));
        m_pAssignBut->setEnabled(n >= 1);
        for (int i = 0; i < mode->channels.size(); ++i)
            mode->channels.at(i)->index = i;
    } else {
        m_pNbChannelsEdit->setText(QStringLiteral("0"));
        m_pAssignBut->setEnabled(false);
    }
    m_bModified = true;
}

void CProfileTab::UpdateNbBeams()
{
    COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    if (!mode)
        return;
    int counts[4] = {0, 0, 0, 0};
    for (const COBChannel* c : mode->channels) {
        const int group = BeamGroup(c->type);
        if (!c->lsb && group >= 0)
            ++counts[group];
    }
    const int beams = *std::max_element(counts, counts + 4);
    QList<COBChannel*> left = mode->channels;
    while (!left.isEmpty()) {
        const obChannelType type = left.first()->type;
        QList<COBChannel*> coarse, fine;
        for (int i = 0; i < left.size();) {
            if (left.at(i)->type != type) {
                ++i;
                continue;
            }
            (left.at(i)->lsb ? fine : coarse).append(left.takeAt(i));
        }
        if (coarse.size() == 1) {
            coarse.first()->beams.clear();
            if (fine.size() == 1)
                fine.first()->beams.clear();
            continue;
        }
        int k = 0;
        for (int i = 0; i < coarse.size(); ++i) {
            coarse.at(i)->beams = {k};
            if (i < fine.size())
                fine.at(i)->beams = {k};
            if (k < beams - 1)
                ++k;
        }
    }
    if (m_pBeamNumberBox->currentIndex() < std::max(beams - 1, 0))
        m_pBeamNumberBox->setCurrentIndex(std::max(beams - 1, 0));
}

void CProfileTab::UpdateChannelIndexes()
{
    if (!pEditProfile)
        return;
    for (COBMode* mode : pEditProfile->modes) {
        for (int i = 0; i < mode->channels.size(); ++i)
            mode->channels.at(i)->index = i;
        for (COBChannel* c : mode->channels) {
            c->partnerIndex = c->partner ? c->partner->index : -1;
            c->targetIndex = c->target ? c->target->index : -1;
            UpdatePresetsTargetsIndexes(c);
        }
    }
}

void CProfileTab::UpdatePresetsTargetsIndexes(COBChannel* channel)
{
    if (channel->lsb)
        return;
    for (COBPreset* preset : channel->presets)
        preset->targetIndex = preset->target ? preset->target->index : -1;
}

int CProfileTab::GetPicture() const
{
    const int type = pEditProfile ? std::clamp(pEditProfile->fixtType, 0, FIXTURE_TYPES - 1) : m_pFixtTabs->currentIndex();
    return m_lstIconLists.at(type)->currentRow();
}

void CProfileTab::OnFixtTabChanged(int index)
{
    if (m_bUpdating || index < 0)
        return;
    m_lstIconLists.at(index)->setCurrentRow(0);
    m_p3DTab->SetConfig(index, true, QString());
    OnFixtIconChanged(nullptr);
    m_bModified = true;
}

void CProfileTab::OnFixtIconChanged(QListWidgetItem*)
{
    const int type = m_pFixtTabs->currentIndex();
    if (pEditProfile) {
        pEditProfile->fixtType = type;
        pEditProfile->pictureIndex = GetPicture();
        pEditProfile->UpdatePictures();
        m_bModified = true;
    }
    const int row = m_lstIconLists.at(type)->currentRow();
    QString picture;
    switch (type) {
    case 0:
        picture = row == 0 ? "LED/LED5.png" : row == 1 ? "LED/LED1.png" : row == 5 || row == 6 ? "LED/LED6.png" : "LED/LED8.png";
        break;
    case 3:
        picture = row == 4 ? "MH/MH4.png" : row == 5 ? "MH/MH2.png" : row == 6 ? "MH/MH6.png" : row == 7 ? "MH/MH7.png" : "MH/MH1.png";
        break;
    case 5:
        picture = row == 1 ? "OTHER/OTHER3.png" : row == 2 ? "OTHER/OTHER2.png" : row == 3 ? "OTHER/OTHER1.png" : "OTHER/OTHER4.png";
        break;
    default:
        return;
    }
    m_p3DTab->SetConfig(type, true, QStringLiteral("System/3D/") + picture);
}

void CProfileTab::OnShapeChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    if (pEditProfile)
        pEditProfile->shape = obShapeType(m_p2DTab->ShapeList()->row(item));
    OnBeamNumberChanged(m_pBeamNumberBox->currentIndex());
}

void CProfileTab::OnChannelChanged(QListWidgetItem* item)
{
    if (!item)
        return;
    m_pCountBox->setValue(1);
    m_nPaletteRow = m_pPalette->row(item);
    UpdateChannelsBar();
}

void CProfileTab::OnBeamNumberChanged(int index)
{
    m_p2DTab->UpdateBeamNumber(index);
    m_bModified = true;
}

void CProfileTab::OnAssignBeams()
{
    if (!pEditProfile || !pEditProfile->GetCurrentMode())
        return;
    UpdateProfileParams();
    const COBMode copy(*pEditProfile->GetCurrentMode());
    CAssignBeamDlg dlg(pEditProfile, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted) {
        m_bModified = true;
    } else {
        COBMode* live = pEditProfile->GetCurrentMode();
        for (int i = 0; i < copy.channels.size() && i < live->channels.size(); ++i)
            live->channels.at(i)->beams = copy.channels.at(i)->beams;
    }
    m_pStrip->update();
}
