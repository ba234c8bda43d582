/*
 * Shows the other scenes of a page, each with a box telling whether the given scene releases it.
 * The constructor fills the table once from the page and the scene's release list, and
 * OnCheckScene then writes each tick straight into that list. Run wraps this in a modal call and
 * reports only how the dialog ended. Page and scene are held as plain pointers and must outlive
 * the dialog.
 */
#include "editors/ScenesListDlg.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"
#include "widgets/TableCheckBox.h"

namespace {

enum { WORD_NAME = 1, WORD_RELEASE_LIST = 340 };
enum { ROW_HEIGHT = 20, NAME_WIDTH = 200, CHECK_MIN_WIDTH = 21 };

}

CScenesListDlg::CScenesListDlg(CPage* page, CScene* scene, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pPage(page), m_pScene(scene)
{
    setWindowTitle(GetOBWord(WORD_RELEASE_LIST));
    setFixedSize(280, 200);
    pTable = new QTableWidget(0, 2, this);
    pTable->setAlternatingRowColors(true);
    pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    pTable->verticalHeader()->setMinimumSectionSize(ROW_HEIGHT);
    pTable->horizontalHeader()->setHighlightSections(false);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->horizontalHeader()->setMinimumSectionSize(CHECK_MIN_WIDTH);
    pTable->setColumnWidth(0, NAME_WIDTH);
    pTable->setHorizontalHeaderLabels({GetOBWord(WORD_NAME), QStringLiteral("List")});
    // With no page or no scene the table stays empty, but the dialog still opens and can be
    // closed.
    if (page && scene) {
        for (int i = 0; i < page->scenes.size(); ++i) {
            CScene* other = page->scenes.at(i);
            if (other == scene)
                continue;
            const int row = pTable->rowCount();
            pTable->insertRow(row);
            auto* name = new QTableWidgetItem(other->GetName());
            name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            pTable->setItem(row, 0, name);
            auto* check = new QCheckBox;
            // The page index is stored because the row differs from it once the scene itself is
            // skipped: for scene 1 of 4, rows 0, 1 and 2 stand for indexes 0, 2 and 3.
            check->setProperty("sceneindex", i);
            // Set before connecting; otherwise each scene already in the list would be appended a
            // second time.
            check->setChecked(scene->releaseList.contains(other));
            connect(check, &QCheckBox::stateChanged, this, &CScenesListDlg::OnCheckScene);
            pTable->setCellWidget(row, 1, new CTableCheckBox(check));
        }
    }
    CCustomButtonBox* box = CreateDialogButtonBox(true, true, false);
    pOkBtn = box->m_pOk;
    pCancelBtn = box->m_pCancel;
    // Both buttons only end the dialog: by then the release list has already changed, whichever is
    // pressed.
    connect(box->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(box->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pTable);
    layout->addWidget(box);
}

bool CScenesListDlg::Run(CPage* page, CScene* scene, QWidget* parent)
{
    CScenesListDlg dlg(page, scene, parent);
    // Set before the dialog is shown, because Qt does not apply a new modality to a visible
    // window.
    dlg.setWindowModality(Qt::WindowModal);
    return RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted;
}

void CScenesListDlg::OnCheckScene(int state)
{
    const int index = sender() ? sender()->property("sceneindex").toInt() : -1;
    if (!m_pPage || !m_pScene || index < 0 || index >= m_pPage->scenes.size())
        return;
    CScene* other = m_pPage->scenes.at(index);
    if (state == Qt::Checked)
        m_pScene->releaseList.append(other);
    else
        m_pScene->releaseList.removeOne(other);
}
