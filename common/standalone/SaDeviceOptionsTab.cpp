/*
 * Handles two kinds of settings. The display and merge boxes belong to the current interface's
 * configuration and are shown by UpdateCurrentDevice. The start scenes belong to the show, one for
 * each area, with their memory numbers staged in the device manager; Init lays out, labels,
 * enables and fills their combos. Each change is passed on to the window through EnableSaConfig or
 * DisableSaConfig. Full and reduced displays share the same widgets, and m_grid tells the two
 * apart later on.
 */
#include "standalone/SaDeviceOptionsTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "standalone/SaCurrentDevice.h"
#include "standalone/SaDimmerChannelsDlg.h"
#include "standalone/SaLock.h"
#include "standalone/SaPageLayout.h"
#include "standalone/SaPictures.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/OBMessageBox.h"

namespace {

constexpr int ReducedLabelWidth = 160;
constexpr int ReducedLabelMaxWidth = 220;
constexpr int InputMode = 2;
// Help texts of the display switch-off, the merge and the start scene.
constexpr int kHelpTexts[3] = {19, 13, 14};

} // namespace

CSaDeviceOptionsTab::CSaDeviceOptionsTab(CStandAloneWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    displayOffBox = new QCheckBox(this);
    mergeBox = new QCheckBox(this);
    for (int k = 0; k < NbAreas; ++k) {
        sceneLabels[k] = new QLabel(this);
        sceneLabels[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sceneCombos[k] = new QComboBox(this);
        sceneCombos[k]->setMinimumWidth(100);
        // The width follows a fixed length of ten characters and not the items, so a long scene
        // name cannot stretch the page.
        sceneCombos[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        sceneCombos[k]->setMinimumContentsLength(10);
    }
    dimmerButton = new QPushButton(this);
    for (QPushButton*& help : helpButtons)
        help = SaFlatButton(SaIcon(SA_ICON52_HELP), 24, this);

    m_sceneTitle = new QLabel(this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    if (g_bFullSaDisplay) {
        // Set in this branch alone: ArrangeAreaChoices and UpdateLanguage take a null m_grid as
        // the sign of the reduced display.
        m_grid = grid;
        // Row 0 right of the boxes: the one start scene, or the title of the five.
        m_titleRow = new QHBoxLayout;
        m_titleRow->setContentsMargins(0, 0, 0, 0);
        m_titleRow->addStretch();
        grid->addLayout(m_titleRow, 0, 3, 1, 4);
        grid->addWidget(displayOffBox, 0, 0);
        grid->addWidget(helpButtons[0], 0, 1);
        // Narrower than the other pages' gap: the longest translations of the boxes need it.
        grid->setColumnMinimumWidth(2, 6);
        grid->addWidget(mergeBox, 1, 0);
        grid->addWidget(helpButtons[1], 1, 1);
        grid->addWidget(dimmerButton, 2, 0, 1, 2);
        // Without areas the one start scene takes a row of its own: beside the boxes the
        // longer languages left neither their words room.
        m_singleRow = new QHBoxLayout;
        m_singleRow->setContentsMargins(0, 0, 0, 0);
        m_singleRow->addStretch();
        grid->addLayout(m_singleRow, 3, 0, 1, 2);
        // Needs m_grid and both row layouts in place, as it moves widgets between them.
        ArrangeAreaChoices();
        SaPageLayout(this, grid);
    } else {
        for (QWidget* hidden : std::initializer_list<QWidget*>{displayOffBox, mergeBox, helpButtons[0], helpButtons[1],
                                                               m_sceneTitle})
            hidden->hide();
        // The reduced display has room for the first area's start scene only; the other combos
        // still exist, so loops over all areas work unchanged.
        for (int k = 1; k < NbAreas; ++k) {
            sceneLabels[k]->hide();
            sceneCombos[k]->hide();
        }
        grid->addWidget(sceneLabels[0], 0, 0);
        grid->addWidget(sceneCombos[0], 0, 1);
        grid->addWidget(helpButtons[2], 0, 2);
        grid->addWidget(dimmerButton, 1, 0, 1, 2);
        grid->setColumnStretch(1, 1);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addLayout(grid);
        outer->addStretch();
    }

    // One slot serves all the combos and finds the area from sender().
    for (QComboBox* combo : sceneCombos)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CSaDeviceOptionsTab::OnDefaultSceneChanged);
    connect(displayOffBox, &QCheckBox::stateChanged, this, &CSaDeviceOptionsTab::OnCheckDisplayOff);
    connect(mergeBox, &QCheckBox::stateChanged, this, &CSaDeviceOptionsTab::OnCheckMergeInOut);
    connect(dimmerButton, &QPushButton::clicked, this, &CSaDeviceOptionsTab::SetDimmerChannels);
    connect(helpButtons[0], &QPushButton::pressed, this, &CSaDeviceOptionsTab::OnHelp1);
    connect(helpButtons[1], &QPushButton::pressed, this, &CSaDeviceOptionsTab::OnHelp2);
    connect(helpButtons[2], &QPushButton::pressed, this, &CSaDeviceOptionsTab::OnHelp3);
    UpdateLanguage();
}

// One start scene without a show or without area mode. Otherwise the show's number of areas, held
// between 0 and NbAreas so that it can be used as a bound for the combo arrays.
int CSaDeviceOptionsTab::AreaCount()
{
    if (!pSaShow)
        return 1;
    return pSaShow->GetSaAreaMode() ? std::clamp(GetSaNbAreas(), 0, int(NbAreas)) : 1;
}

bool CSaDeviceOptionsTab::AreasOn() { return pSaShow && pSaShow->GetSaAreaMode(); }

// May be called again at any time: the movable widgets are first taken out of every layout that
// could hold them, then placed for the current area mode. Removing a widget from a layout that
// does not hold it has no effect.
void CSaDeviceOptionsTab::ArrangeAreaChoices()
{
    if (!m_grid)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{m_sceneTitle, helpButtons[2], sceneLabels[0], sceneCombos[0]}) {
        m_titleRow->removeWidget(w);
        m_singleRow->removeWidget(w);
    }
    for (int k = 0; k < NbAreas; ++k) {
        m_grid->removeWidget(sceneLabels[k]);
        m_grid->removeWidget(sceneCombos[k]);
    }
    const bool areas = AreasOn();
    m_sceneTitle->setVisible(areas);
    // Starts at 1, since the first area's label and combo are visible in both arrangements.
    for (int k = 1; k < NbAreas; ++k) {
        sceneLabels[k]->setVisible(areas);
        sceneCombos[k]->setVisible(areas);
    }
    if (!areas) {
        // Inserted at fixed positions ahead of the stretch added in the constructor, which keeps
        // them to the left. Appending them would put them behind it.
        m_singleRow->insertWidget(0, sceneLabels[0]);
        m_singleRow->insertWidget(1, sceneCombos[0]);
        m_singleRow->insertWidget(2, helpButtons[2]);
        return;
    }
    // The title over the choices keeps the long words out of the narrow "#n" column, so
    // five areas fit beside the boxes: A to C down the first column, D and E beside them.
    m_titleRow->insertWidget(0, m_sceneTitle);
    m_titleRow->insertWidget(1, helpButtons[2]);
    for (int k = 0; k < NbAreas; ++k) {
        // Three areas to a column, each taking a label and a combo column: k = 2 gives row 3,
        // columns 3 and 4, while k = 3 gives row 1, columns 5 and 6. Row 0 stays free for the
        // title, which spans those four columns.
        const int row = 1 + k % 3;
        const int column = 3 + 2 * (k / 3);
        m_grid->addWidget(sceneLabels[k], row, column);
        m_grid->addWidget(sceneCombos[k], row, column + 1);
    }
}

void CSaDeviceOptionsTab::UpdateLanguage()
{
    displayOffBox->setText(GetOBWord(622));
    mergeBox->setText(GetOBWord(611));
    dimmerButton->setText(GetOBWord(629));
    m_sceneTitle->setText(GetOBWord(262) + QStringLiteral(" :"));
    // With the title visible the labels are bare numbers. Otherwise the first label has to carry
    // the words itself, so this depends on the same area mode as ArrangeAreaChoices.
    const bool titled = m_grid && AreasOn();
    if (titled) {
        for (int k = 0; k < NbAreas; ++k)
            sceneLabels[k]->setText(QStringLiteral("#%1 :").arg(k + 1));
        return;
    }
    // Non-breaking: a wrapped label keeps ":" with its number.
    sceneLabels[0]->setText(GetOBWord(262) + (AreasOn() ? QStringLiteral(" #1\u00a0:") : QStringLiteral("\u00a0:")));
    if (!m_grid) {
        // Beside a combo in a 400-pixel pane: the longer translations take two lines.
        const int text = sceneLabels[0]->fontMetrics().horizontalAdvance(sceneLabels[0]->text());
        // A text of 130 pixels gets the minimum of 160, one of 190 gets its own width, and one of
        // 300 is held to 220 and wraps.
        sceneLabels[0]->setWordWrap(text > ReducedLabelMaxWidth);
        sceneLabels[0]->setMinimumWidth(qBound(ReducedLabelWidth, text, ReducedLabelMaxWidth));
    }
    for (int k = 1; k < NbAreas; ++k)
        sceneLabels[k]->setText(QStringLiteral("#%1 :").arg(k + 1));
}

void CSaDeviceOptionsTab::UpdateCurrentDevice()
{
    const SSaCurrentDevice current = SaCurrentDevice();
    const COBDevice* device = current.device;
    // Dimmer channels are available by default, also with no interface. Model 10 never has them,
    // and model 15 only if its firmware passes the version test.
    bool dimmer = true;
    if (device && device->nModel == 10)
        dimmer = false;
    else if (device && device->nModel == 15)
        dimmer = CDeviceManager::IsFirmwareHigherOrEqual(device, 2, 1, 0, 3);
    dimmerButton->setEnabled(dimmer);

    CSaLock lock;
    const CSaConfig& config = *current.config;
    if (current.fullSa) {
        displayOffBox->setChecked(config.ucOptions[CSaConfig::OPT_DISPLAY_OFF]);
        displayOffBox->setEnabled(true);
        // Merging makes sense with the second line as input, or on an interface that duplicates
        // its output and can be switched over. Elsewhere the box is cleared and disabled, while a
        // stored OPT_MERGE is left untouched.
        const bool merge = config.nIoMode == InputMode || current.duplicateOutput;
        mergeBox->setChecked(merge && config.ucOptions[CSaConfig::OPT_MERGE]);
        mergeBox->setEnabled(merge);
    } else {
        for (QCheckBox* box : {displayOffBox, mergeBox}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
}

// To be run again when the show, its area mode or its number of areas changes, since the layout,
// the labels, the enabled combos and their lists all depend on these.
void CSaDeviceOptionsTab::Init()
{
    ArrangeAreaChoices();
    UpdateLanguage();
    const int areas = AreaCount();
    for (int k = 0; k < NbAreas; ++k)
        sceneCombos[k]->setEnabled(k < areas);
    FillDefaultScenes();
}

void CSaDeviceOptionsTab::FillDefaultScenes()
{
    // Clearing and filling the combos fires OnDefaultSceneChanged, which would write these passing
    // selections to the show; it returns at once while g_bLocked is set.
    CSaLock lock;
    quint16* staged = pDeviceManager ? pDeviceManager->sa.defaultScenes : nullptr;
    // Zeroed first, so areas beyond the current count do not keep a scene number from an earlier
    // show.
    if (staged)
        std::fill(staged, staged + NbAreas, quint16(0));
    // AreaCount gives 1 without a show, but the loop below then has no show to ask, so 0 is used
    // and the combos are only cleared.
    const int areas = pSaShow ? AreaCount() : 0;
    for (int k = 0; k < NbAreas; ++k) {
        QComboBox* combo = sceneCombos[k];
        combo->clear();
        if (k >= areas)
            continue;
        // The blank first row means no start scene and shifts the others: the scene at position i
        // of the area stands in row i + 1.
        combo->addItem(QString());
        const QList<ISaScene*> memory = k < g_pMemSceneArray.size() ? g_pMemSceneArray.at(k) : QList<ISaScene*>();
        ISaScene* start = pSaShow->GetSaStartScene(k);
        // Limited interfaces have no choice of their own: they start with the area's first.
        if (!start && g_bLimitedSaDevices) {
            start = memory.value(0, nullptr);
            pSaShow->SetSaStartScene(k, start);
        }
        if (staged)
            staged[k] = quint16(GetSaMemSceneIndex(start));
        for (const ISaScene* scene : memory)
            combo->addItem(scene->GetName());
        // A start scene at position 2 selects row 3. One that is no longer in the area's memory
        // gives -1 + 1 = 0, the blank row.
        combo->setCurrentIndex(start ? memory.indexOf(start) + 1 : 0);
    }
}

void CSaDeviceOptionsTab::OnDefaultSceneChanged(int index)
{
    if (g_bLocked || index < 0 || !pSaShow)
        return;
    // Pointer distance gives the area number. If the sender is none of the combos, as in a direct
    // call, find returns the end and k equals NbAreas, which the next test rejects.
    const int k = int(std::find(std::begin(sceneCombos), std::end(sceneCombos), sender()) - std::begin(sceneCombos));
    if (k >= NbAreas)
        return;
    quint16* staged = pDeviceManager ? pDeviceManager->sa.defaultScenes : nullptr;
    if (index == 0) {
        pSaShow->SetSaStartScene(k, nullptr);
        if (staged)
            staged[k] = 0;
        m_wnd->EnableSaConfig(true);
    } else {
        // GetSaMemScene counts through the scenes of all areas in turn, so those of the earlier
        // areas are added. With 4 and 3 scenes ahead, row 2 of the third area asks for 7 + 2 - 1 =
        // 8; the 1 allows for the blank row.
        int before = 0;
        for (int a = 0; a < k; ++a)
            before += GetNbSaMemScenes(a);
        ISaScene* scene = GetSaMemScene(before + index - 1);
        pSaShow->SetSaStartScene(k, scene);
        if (staged)
            staged[k] = quint16(GetSaMemSceneIndex(scene));
        m_wnd->DisableSaConfig();
    }
    MainWndHost().SetModified();
}

void CSaDeviceOptionsTab::OnCheckDisplayOff(int state)
{
    CSaConfig* config = GetFullSaConfig();
    if (!config)
        return;
    config->ucOptions[CSaConfig::OPT_DISPLAY_OFF] = state == Qt::Checked ? 1 : 0;
    m_wnd->EnableSaConfig(true);
}

void CSaDeviceOptionsTab::OnCheckMergeInOut(int state)
{
    CSaConfig* config = GetFullSaConfig();
    // Taken before anything is written, so duplicateOutput describes the interface as it was when
    // the box was clicked.
    const SSaCurrentDevice current = SaCurrentDevice();
    if (!config || !current.twoUniverses)
        return;
    const bool merge = state == Qt::Checked;
    config->ucOptions[CSaConfig::OPT_MERGE] = merge ? 1 : 0;
    // Merging needs the second line as input; an interface that copies its output to the
    // second line goes back to one line out.
    if (merge)
        config->nIoMode = InputMode;
    else if (current.duplicateOutput)
        config->nIoMode = 0;
    // Sent once both the option and nIoMode are set, so receivers see them together. Without
    // duplicated output, clearing the box leaves the second line as input.
    emit configChanged();
    m_wnd->DisableSaConfig();
    MainWndHost().SetModified();
}

void CSaDeviceOptionsTab::SetDimmerChannels()
{
    CSaDimmerChannelsDlg dlg(this);
    dlg.setWindowModality(Qt::ApplicationModal);
    // The dialog blocks until it is closed, and the window is told only if it was accepted.
    if (dlg.exec() == QDialog::Accepted)
        m_wnd->EnableSaConfig(true);
}

void CSaDeviceOptionsTab::OnHelp1() { OBInformation(this, GetOBWord(22), COBTranslate::GetOBHelp(kHelpTexts[0])); }

void CSaDeviceOptionsTab::OnHelp2() { OBInformation(this, GetOBWord(22), COBTranslate::GetOBHelp(kHelpTexts[1])); }

void CSaDeviceOptionsTab::OnHelp3() { OBInformation(this, GetOBWord(22), COBTranslate::GetOBHelp(kHelpTexts[2])); }
