/*
 * Asks for a scene's name and, for a new scene, whether to add the live levels. It creates no
 * scene itself: the caller reads the name field and the box once the dialog is accepted.
 */
#include "pages/AddSceneDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "playback/Scene.h"
#include "show/Page.h"
#include "show/Show.h"
#include "widgets/CustomButtonBox.h"

CAddSceneDlg::CAddSceneDlg(CScene* scene, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(GetOBWord(40));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(GetOBWord(1) + QStringLiteral(" :"), this), 0, 0);
    QString name;
    if (scene)
        name = scene->name;
    else
        name = QStringLiteral("Scene %1").arg(pShow && pShow->curPage ? pShow->curPage->scenes.size() + 1 : 1);
    pEditName = new QLineEdit(name, this);
    grid->addWidget(pEditName, 0, 1);
    pCheckLiveLevels = new QCheckBox(QStringLiteral("Add Live Levels"), this);
    // Hidden for a copy but still created, so the caller can read it and finds it unchecked.
    pCheckLiveLevels->setVisible(!scene);
    grid->addWidget(pCheckLiveLevels, 1, 0, 1, 2);
    layout->addLayout(grid);
    layout->addStretch();
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    layout->addWidget(buttons);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    setFixedSize(260, scene ? 70 : 90);
    pEditName->setFocus();
    // With the proposed name selected, the first key typed replaces it.
    pEditName->selectAll();
}

void CAddSceneDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); break;
    case Qt::Key_Escape: reject(); break;
    default: event->accept(); break;
    }
}
