/*
 * Builds the two-tab patch dialog and keeps its Patch and Profile pages in step. Both pages know
 * each other, and both hand a chosen profile to UpdateProfile, which makes it the edited one in
 * the global pEditProfile before refreshing them. Switching tabs carries the typed name from the
 * page being left to the one being shown. OK, Cancel, Return and Escape all pass through done(),
 * where the Profile tab can refuse to close; closing the window takes its own path with the same
 * question.
 */
#include "patch/AddFixturesDlg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "fixtures/Fixture.h"
#include "frame/OBTranslate.h"
#include "frame/ShowPatchQuery.h"
#include "patch/PatchTab.h"
#include "patch/ProfileTab.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBHelpers.h"

namespace {

enum { WORD_PROFILE = 60, WORD_TITLE = 61, WORD_PATCH = 62 };

QScrollArea* Scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    // The area takes ownership of the page and the tab widget later takes the area, so pages made
    // without a parent are still deleted with the dialog.
    area->setWidget(page);
    return area;
}

}  // namespace

CAddFixturesDlg::CAddFixturesDlg(int, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_pTabs(new QTabWidget(this))
    , m_pPatchTab(new CPatchTab)
    , m_pProfileTab(new CProfileTab)
{
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    pEditProfile = nullptr;
    setMinimumSize(1040, 630);
    m_pPatchTab->SetProfileTab(m_pProfileTab);
    m_pProfileTab->SetPatchTab(m_pPatchTab);
    m_pProfileTab->SetOpenHandler([this](CFixtureProfile* profile) { UpdateProfile(profile); });
    m_pPatchTab->SetProfileImportHandler([this](CFixtureProfile* copy) {
        UpdateProfile(copy);
        // Coming from the Patch tab, the switch runs OnTabChanged(1), which copies that tab's name
        // field into the Profile tab after the profile was loaded.
        m_pTabs->setCurrentIndex(1);
    });
    m_pTabs->addTab(Scrolled(m_pPatchTab), QString());
    m_pTabs->addTab(Scrolled(m_pProfileTab), QString());
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CAddFixturesDlg::OnTabChanged);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 4, 0, 4);
    row->setSpacing(6);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTabs);
    layout->addLayout(row);
    UpdateLanguage();
    // The first addTab made index 0 current before the signal was connected, so the setup of the
    // Patch tab is run by hand.
    OnTabChanged(0);
}

void CAddFixturesDlg::UpdateLanguage()
{
    setWindowTitle(GetOBWord(WORD_TITLE));
    m_pTabs->setTabText(0, GetOBWord(WORD_PATCH));
    m_pTabs->setTabText(1, GetOBWord(WORD_PROFILE));
    m_pPatchTab->UpdateLanguage();
    m_pProfileTab->UpdateLanguage();
}

void CAddFixturesDlg::OnTabChanged(int index)
{
    if (index == 0) {
        m_pPatchTab->NameEdit()->setText(m_pProfileTab->NameEdit()->text());
        m_pPatchTab->ClearSelection();
        m_pPatchTab->UpdateFromEditProfile();
        m_pPatchTab->OnManufacturerChanged(m_pPatchTab->ManufacturerIndex());
    } else {
        m_pProfileTab->NameEdit()->setText(m_pPatchTab->NameEdit()->text());
    }
}

void CAddFixturesDlg::UpdateProfile(CFixtureProfile* profile)
{
    if (!profile)
        return;
    pEditProfile = profile;
    if (pShowPatchQuery)
        pShowPatchQuery->AddProfile(profile);
    m_pPatchTab->ResetPatch();
    m_pProfileTab->UpdateProfile(true);
    m_pPatchTab->UpdateProfile();
}

void CAddFixturesDlg::LoadPatch(const QList<CFixture*>& fixtures, const QList<CMatrix*>& matrices,
                                bool* directOutput)
{
    // Fixtures that carry a matrix id are skipped, since matrices go in through the loop below.
    for (CFixture* fixture : fixtures)
        if (fixture->matrixId < 0)
            m_pPatchTab->InsertFixture(fixture);
    for (CMatrix* matrix : matrices)
        m_pPatchTab->InsertMatrix(matrix);
    m_pPatchTab->SetDirectOutput(directOutput);
    m_pPatchTab->UpdateCtrls(true);
}

void CAddFixturesDlg::ShowAt(const QRect& stored)
{
    if (IsValidRect(stored))
        setGeometry(stored);
    show();
    activateWindow();
}

CAddFixturesDlg::~CAddFixturesDlg()
{
    // The edited profile belongs to the show, which may free it at any later point: an
    // editor opened after this dialog must not find it still named as the edited one.
    pEditProfile = nullptr;
}

void CAddFixturesDlg::done(int r)
{
    // accept() and reject() both end here, so one check covers both; a false answer keeps the
    // dialog open and sends no result signal.
    if (m_pProfileTab->MaybeSave())
        QDialog::done(r);
}

void CAddFixturesDlg::keyPressEvent(QKeyEvent* event)
{
    // Only Return and Escape close; no other key reaches the dialog's own handling.
    if (event->key() == Qt::Key_Return && !(event->modifiers() & Qt::KeypadModifier))
        accept();
    else if (event->key() == Qt::Key_Escape)
        reject();
}

void CAddFixturesDlg::closeEvent(QCloseEvent* event)
{
    if (!m_pProfileTab->MaybeSave()) {
        event->ignore();
        return;
    }
    // QDialog's own handler is not called, as it would go through reject() and done() and ask
    // MaybeSave a second time. That is why rejected() is emitted by hand.
    event->accept();
    emit rejected();
}
