#include "patch/TargetDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "patch/PatchTab.h"
#include "patch/TimeEdit.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"

namespace {

bool IsAngle(int type)
{
    return type == CHANNEL_GOBO_INDEX || type == CHANNEL_PRISM_INDEX;
}

// The last entry of the frequency lists, in tenths of a hertz.
int FrequencyEntries(int type)
{
    switch (type) {
    case CHANNEL_COLOR_WHEEL_ROT:
    case CHANNEL_GOBO_WHEEL_ROT:
        return 10;
    case CHANNEL_GOBO_SHAKE:
        return 100;
    default:
        return 50;
    }
}

QString TargetText(const COBChannel* c)
{
    switch (c->type) {
    case CHANNEL_PAN:
        return QStringLiteral("Pan / Tilt");
    case CHANNEL_RED:
        return QStringLiteral("RGB");
    case CHANNEL_CYAN:
        return QStringLiteral("CMY");
    case CHANNEL_HUE:
        return QStringLiteral("HSV");
    default:
        return c->name;
    }
}

bool Offered(const COBChannel* c, bool forChannel)
{
    if (c->lsb)
        return false;
    switch (c->type) {
    case CHANNEL_TILT:
    case CHANNEL_GREEN:
    case CHANNEL_BLUE:
    case CHANNEL_MAGENTA:
    case CHANNEL_YELLOW:
        return false;
    case CHANNEL_SPEED:
    case CHANNEL_SATURATION:
    case CHANNEL_VALUE:
        return !forChannel;
    default:
        return true;
    }
}

}  // namespace

void FillTargetEntries(QComboBox* combo, QList<int>& indexes, bool forChannel)
{
    combo->clear();
    indexes.clear();
    combo->addItem(QString());
    indexes.append(-1);
    const COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    if (!mode)
        return;
    for (int i = 0; i < mode->channels.size(); ++i) {
        const COBChannel* c = mode->channels.at(i);
        if (!Offered(c, forChannel))
            continue;
        combo->addItem(TargetText(c));
        indexes.append(i);
    }
}

CTargetDlg::CTargetDlg(COBChannel* channel, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , m_nType(channel ? int(channel->type) : 0)
    , m_pMinLabel(new QLabel)
    , m_pMaxLabel(new QLabel)
    , m_pTargetCombo(new QComboBox)
{
    setWindowTitle(channel ? channel->name : QString());
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    auto* targetLabel = new QLabel(tr("Target :"));
    for (QLabel* l : {targetLabel, m_pMinLabel, m_pMaxLabel})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(targetLabel, 0, 0);
    grid->addWidget(m_pTargetCombo, 0, 1);
    grid->addWidget(m_pMinLabel, 1, 0);
    grid->addWidget(m_pMaxLabel, 2, 0);
    if (m_nType == CHANNEL_SPEED) {
        m_pMinTime = new CTimeEdit;
        m_pMaxTime = new CTimeEdit;
        grid->addWidget(m_pMinTime, 1, 1);
        grid->addWidget(m_pMaxTime, 2, 1);
    } else {
        m_pMinCombo = new QComboBox;
        m_pMaxCombo = new QComboBox;
        grid->addWidget(m_pMinCombo, 1, 1);
        grid->addWidget(m_pMaxCombo, 2, 1);
    }
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(buttons);
    if (channel)
        UpdateParams(channel);
    // 200 × 130, wider only where the words of a language or font would be cut.
    setFixedSize(std::max(200, layout->sizeHint().width()), 130);
}

void CTargetDlg::UpdateParams(COBChannel* channel)
{
    FillTargetEntries(m_pTargetCombo, m_lstIndexes, true);
    const int current = channel->target ? m_lstIndexes.indexOf(channel->target->index) : -1;
    m_pTargetCombo->setCurrentIndex(std::max(current, 0));

    if (m_nType == CHANNEL_SPEED) {
        m_pMinLabel->setText(tr("Speed Min :"));
        m_pMaxLabel->setText(tr("Speed Max :"));
        m_nStoredMin = channel->paramMin;
        m_nStoredMax = channel->paramMax;
        m_pMinTime->setTime(TimeOfMs(channel->paramMin));
        m_pMaxTime->setTime(TimeOfMs(channel->paramMax));
        m_shownMin = m_pMinTime->time();
        m_shownMax = m_pMaxTime->time();
        return;
    }
    QStringList entries;
    if (IsAngle(m_nType)) {
        m_pMinLabel->setText(tr("Angle Min :"));
        m_pMaxLabel->setText(tr("Angle Max :"));
        for (int n = 0; n <= 72; ++n)
            entries << QStringLiteral("%1 d").arg(10 * n);
    } else {
        m_pMinLabel->setText(tr("Freq Min :"));
        m_pMaxLabel->setText(tr("Freq Max :"));
        for (int n = 0; n <= FrequencyEntries(m_nType); ++n)
            entries << QStringLiteral("%1 Hz").arg(QString::number(n / 10.0, 'g'));
    }
    const int divisor = IsAngle(m_nType) ? 10 : 1;
    for (QComboBox* combo : {m_pMinCombo, m_pMaxCombo}) {
        combo->clear();
        combo->addItems(entries);
    }
    m_pMinCombo->setCurrentIndex(channel->paramMin / divisor);
    m_pMaxCombo->setCurrentIndex(channel->paramMax / divisor);
}

void CTargetDlg::Apply(COBChannel* channel) const
{
    const int index = m_lstIndexes.value(m_pTargetCombo->currentIndex(), -1);
    channel->targetIndex = index;
    const COBMode* mode = pEditProfile ? pEditProfile->GetCurrentMode() : nullptr;
    channel->target = mode && index >= 0 && index < mode->channels.size() ? mode->channels.at(index) : nullptr;
    if (m_nType == CHANNEL_SPEED) {
        const QTime min = m_pMinTime->time(), max = m_pMaxTime->time();
        channel->paramMin = min == m_shownMin ? m_nStoredMin : GetTime(min);
        channel->paramMax = max == m_shownMax ? m_nStoredMax : GetTime(max);
    } else {
        const int factor = IsAngle(m_nType) ? 10 : 1;
        // An entry left unselected (a stored value past the list) keeps the stored value.
        if (m_pMinCombo->currentIndex() >= 0)
            channel->paramMin = factor * m_pMinCombo->currentIndex();
        if (m_pMaxCombo->currentIndex() >= 0)
            channel->paramMax = factor * m_pMaxCombo->currentIndex();
    }
    for (COBPreset* preset : channel->presets) {
        if (!channel->CanApplyParams(preset))
            continue;
        preset->targetIndex = channel->targetIndex;
        preset->target = channel->target;
        preset->paramMin = channel->paramMin;
        preset->paramMax = channel->paramMax;
    }
}

bool CTargetDlg::EditTarget(COBChannel* channel, QWidget* parent)
{
    if (!channel)
        return false;
    CTargetDlg dlg(channel, parent);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) != QDialog::Accepted)
        return false;
    dlg.Apply(channel);
    return true;
}
