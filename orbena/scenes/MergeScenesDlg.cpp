/*
 * Shows a tick box per scene or program and builds one new scene from those ticked. Each box
 * carries its row index, and OnCheckScene turns that index back into a scene and keeps the chosen
 * list in ticking order. Run ties the steps together: it shows the dialog, waits for the answer
 * and calls Merge while the dialog, which holds the choice, is still alive. The scenes stay the
 * show's; the merged one is new and belongs to the caller.
 */
#include "scenes/MergeScenesDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TableCheckBox.h"

namespace orbena {

namespace {
enum { WORD_NAME = 1, WORD_DURATION = 38, WORD_TITLE = 602 };
enum { ROW_HEIGHT = 20, CHECK_WIDTH = 21, DIALOG_WIDTH = 300 };
const char kSceneIndex[] = "sceneindex";
} // namespace

CMergeScenesDlg::CMergeScenesDlg(CShow& show, bool programs, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_show(show), m_programs(programs)
{
    setWindowTitle(GetOBWord(WORD_TITLE));

    m_table = new QTableWidget(0, 2, this);
    m_table->setSelectionMode(QAbstractItemView::MultiSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    m_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    QHeaderView* header = m_table->horizontalHeader();
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    // Resizing a section is bounded by the header's minimum, so the minimum is lowered before
    // column 0 is set to this width.
    header->setMinimumSectionSize(CHECK_WIDTH);
    m_table->setHorizontalHeaderLabels({QString(), GetOBWord(WORD_NAME)});
    m_table->setColumnWidth(0, CHECK_WIDTH);

    const QList<CScene*>& scenes = Listed();
    m_table->setRowCount(scenes.size());
    for (int i = 0; i < scenes.size(); ++i) {
        auto* check = new QCheckBox();
        check->setProperty(kSceneIndex, i);
        // The boxes start unticked, which matches the empty chosen list. Row selection in the
        // table plays no part in the choice.
        connect(check, &QCheckBox::stateChanged, this, &CMergeScenesDlg::OnCheckScene);
        m_table->setCellWidget(i, 0, new CTableCheckBox(check));
        m_table->setItem(i, 1, new QTableWidgetItem(scenes.at(i)->name));
    }

    m_duration = new QCheckBox(GetOBWord(WORD_DURATION) + QStringLiteral(" :"), this);
    connect(m_duration, &QCheckBox::stateChanged, this, &CMergeScenesDlg::OnCheckTime);
    m_time = new CMSMsTimeEdit(this, true);
    m_time->setTime(0);
    m_time->setEnabled(false);
    auto* durationRow = new QHBoxLayout();
    durationRow->setContentsMargins(0, 0, 0, 0);
    durationRow->addWidget(m_duration);
    durationRow->addWidget(m_time);
    durationRow->addStretch();

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_table);
    layout->addLayout(durationRow);
    layout->addWidget(buttons);
    // 300 wide, or wider where a language's duration row needs more.
    setFixedWidth(qMax(int(DIALOG_WIDTH), durationRow->sizeHint().width() + 8));
}

CScene* CMergeScenesDlg::Run(CShow& show, bool programs, QWidget* parent, const QString& name, int area)
{
    CMergeScenesDlg dialog(show, programs, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.activateWindow();
    if (RunOBBox(dialog, COBBoxInfo{OB_BOX_DIALOG, dialog.windowTitle(), QString()}) != QDialog::Accepted
        || dialog.chosen.isEmpty())
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets pending repaints and the cursor change through before the merge occupies the thread.
    QApplication::processEvents();
    CScene* merged = dialog.Merge(name, area, programs);
    QApplication::restoreOverrideCursor();
    return merged;
}

const QList<CScene*>& CMergeScenesDlg::Listed() const
{
    if (m_programs)
        return m_show.programs;
    // The result is a reference, so the empty answer for an area index out of range needs a list
    // that outlives the call.
    static const QList<CScene*> none;
    const int area = m_show.mainWndFlags.curArea;
    return area >= 0 && area < m_show.areas.size() ? m_show.areas.at(area) : none;
}

void CMergeScenesDlg::OnCheckScene(int state)
{
    const QObject* check = sender();
    // There is no sender when the slot is called directly instead of through a box's signal.
    if (!check)
        return;
    // Looked up again: the list may have changed since the rows were made.
    const int row = check->property(kSceneIndex).toInt();
    const QList<CScene*>& scenes = Listed();
    if (row < 0 || row >= scenes.size())
        return;
    CScene* scene = scenes.at(row);
    if (state == Qt::Checked) {
        // A scene is held once. Unticking and ticking again moves it to the end: A, B, C becomes
        // B, C, A after A is toggled twice, and Merge follows that order.
        if (!chosen.contains(scene))
            chosen.append(scene);
    } else {
        chosen.removeAll(scene);
    }
}

void CMergeScenesDlg::OnCheckTime(int state)
{
    m_time->setEnabled(state == Qt::Checked);
}

// The first chosen scene that has steps becomes the base, and the later ones are merged into it.
// With A empty, B of 3 steps and C of 2, A is skipped, B's 3 steps are copied and C goes through
// MergeScene.
CScene* CMergeScenesDlg::Merge(const QString& name, int area, bool program) const
{
    const int duration = MergeDuration();
    CScene* merged = nullptr;
    for (CScene* scene : chosen) {
        if (!scene || scene->steps.isEmpty())
            continue;
        if (!merged) {
            merged = new CScene(name, area, program);
            // The steps are copied one by one for the new scene, so the source scene keeps its
            // own.
            for (CStep* step : scene->steps)
                merged->steps.append(new CStep(merged, step));
            merged->UpdateLen();
        } else {
            merged->MergeScene(scene, duration);
        }
        if (program)
            merged->MergeActivChannels(scene);
    }
    // The length is worked out again because scenes may have joined since the base was copied.
    if (merged)
        merged->UpdateLen();
    return merged;
}

bool CMergeScenesDlg::TimeLimit() const
{
    return m_duration->isChecked();
}

int CMergeScenesDlg::GetDuration() const
{
    return m_time->time();
}

} // namespace orbena
