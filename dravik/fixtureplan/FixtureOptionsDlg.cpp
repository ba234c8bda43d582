/*
 * Builds the dialog for a fixture's plan properties and shows a live preview of its picture. The
 * constructor fills the controls from the fixture, and the getters read them back without writing
 * to the fixture. Toggling the default picture or browsing for a file both end in UpdatePicture,
 * which tries the chosen file first and falls back on the skin's picture for the profile. The
 * fixture pointer is kept for that fallback, so the fixture must outlive the dialog.
 */
#include "fixtureplan/FixtureOptionsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/NamedFile.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/SkinManager.h"

namespace {
// Side of the square preview, in pixels.
constexpr int kPreviewSize = 64;

// The fixture pictures' folder, kept for the run apart from the group options' one.
QString& PictureFolder()
{
    static QString folder;
    return folder;
}

QLabel* RowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
}

// The row counter advances only when a row is added, so leaving out the ID row leaves no gap in
// the grid.
CFixtureOptionsDlg::CFixtureOptionsDlg(CFixture* fixture, bool showId, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pFixture(fixture)
{
    setWindowTitle(GetOBWord(146));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    int row = 0;
    m_pName = new QLineEdit(fixture->GetDisplayName(), this);
    m_pColor = new CColorLabel(fixture->nameColor, this);
    m_pColor->setFixedSize(24, 20);
    connect(m_pColor, &CColorLabel::pressed, this, &CFixtureOptionsDlg::OnColor);
    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(m_pName);
    nameRow->addWidget(m_pColor);
    grid->addWidget(RowLabel(GetOBWord(1) + QStringLiteral(" / ") + GetOBWord(32) + QStringLiteral(" :"), this),
                    row, 0);
    grid->addLayout(nameRow, row++, 1);
    // Without this row m_pId stays null, and GetId has to allow for that.
    if (showId) {
        m_pId = new QSpinBox(this);
        m_pId->setRange(1, 999999);
        m_pId->setValue(fixture->id);
        grid->addWidget(RowLabel(QStringLiteral("Id :"), this), row, 0);
        grid->addWidget(m_pId, row++, 1);
    }
    m_pDisplayName = new QCheckBox(QStringLiteral("Display name"), this);
    m_pDisplayName->setChecked(fixture->showName);
    grid->addWidget(m_pDisplayName, row++, 0, 1, 2);
    m_pDefaultPicture = new QCheckBox(QStringLiteral("Default picture"), this);
    m_pDefaultPicture->setChecked(fixture->defaultPicture);
    grid->addWidget(m_pDefaultPicture, row++, 0, 1, 2);
    m_pBrowse = new QPushButton(QStringLiteral("..."), this);
    m_pBrowse->setFixedSize(26, 22);
    connect(m_pBrowse, &QPushButton::clicked, this, &CFixtureOptionsDlg::OnBrowsePicture);
    m_pPath = new QLineEdit(fixture->picturePath, this);
    m_pPath->setFixedHeight(20);
    auto* browse = new QHBoxLayout;
    browse->setContentsMargins(0, 0, 0, 0);
    browse->setSpacing(0);
    browse->addWidget(m_pBrowse);
    browse->addWidget(m_pPath);
    grid->addLayout(browse, row++, 0, 1, 2);

    m_pPreview = new QLabel(this);
    m_pPreview->setFixedSize(kPreviewSize, kPreviewSize);
    auto* previewRow = new QHBoxLayout;
    previewRow->addStretch();
    previewRow->addWidget(m_pPreview);
    previewRow->addStretch();
    // Connected after the initial state so that building the dialog reads the picture once.
    OnCheckDefaultPicture(fixture->defaultPicture ? Qt::Checked : Qt::Unchecked);
    connect(m_pDefaultPicture, &QCheckBox::stateChanged, this, &CFixtureOptionsDlg::OnCheckDefaultPicture);

    // OK and Cancel only end the dialog with their result; the values stay in the controls for the
    // getters.
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(previewRow);
    layout->addStretch();
    layout->addWidget(buttons);
    // The dialog is 30 pixels lower in height when it has no ID row.
    setFixedSize(260, showId ? 260 : 230);
}

QString CFixtureOptionsDlg::GetName() const
{
    return m_pName->text();
}

QColor CFixtureOptionsDlg::GetColorName() const
{
    return m_pColor->m_clr;
}

// Returns 1, the lowest value of the spin box, when the ID row was not built, so the result means
// something only if showId was true.
int CFixtureOptionsDlg::GetId() const
{
    return m_pId ? m_pId->value() : 1;
}

bool CFixtureOptionsDlg::DisplayName() const
{
    return m_pDisplayName->isChecked();
}

bool CFixtureOptionsDlg::DefaultPicture() const
{
    return m_pDefaultPicture->isChecked();
}

// The path is returned even while the default picture is checked, so read it together with
// DefaultPicture.
QString CFixtureOptionsDlg::GetPicture() const
{
    return m_pPath->text();
}

void CFixtureOptionsDlg::OnColor()
{
    m_pColor->ChooseColor(this);
}

// The file controls work only for an own picture. Their text is kept while they are disabled, so
// unchecking the box brings the earlier path back into use. The constructor calls this directly,
// which needs the preview label and both file controls to exist already.
void CFixtureOptionsDlg::OnCheckDefaultPicture(int state)
{
    const bool own = state != Qt::Checked;
    m_pBrowse->setEnabled(own);
    m_pPath->setEnabled(own);
    UpdatePicture();
}

void CFixtureOptionsDlg::OnBrowsePicture()
{
    const QString file = GetOpenFileName(this, QStringLiteral("Pictures"), PictureFolder(),
                                         QStringLiteral("Pictures (*.jpg *.bmp *.png)"));
    // An empty name means that no file was chosen; the path and preview stay as they are.
    if (file.isEmpty())
        return;
    m_pPath->setText(file);
    UpdatePicture();
}

// Runs when the dialog is built, when the check box changes and after a file is picked. The result
// is the own picture if it loads, else the skin's picture, else a blank label.
void CFixtureOptionsDlg::UpdatePicture()
{
    QPixmap picture;
    const QString path = m_pPath->text();
    QString why;
    // A failed load is reset to a null pixmap, which is what leads to the fallback below; the
    // reason in why is not shown.
    if (!m_pDefaultPicture->isChecked() && !NamedFile::LoadPicture(path, picture, why))
        picture = QPixmap();
    if (picture.isNull() && pSkinManager && m_pFixture->profile) {
        const int number = m_pFixture->profile->pictureNumber;
        const QList<QPixmap>& pictures = pSkinManager->FixturePictures();
        // The profile's number may not match the loaded list: with 10 pictures, 0 to 9 are valid,
        // and -1 or 10 leaves the preview empty.
        if (number >= 0 && number < pictures.size())
            picture = pictures.at(number);
    }
    // A null pixmap is passed on unscaled to clear the label. Others are stretched to the square,
    // so a 200 by 100 picture loses its proportions.
    m_pPreview->setPixmap(picture.isNull() ? QPixmap()
                                           : picture.scaled(kPreviewSize, kPreviewSize, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation));
}

// The base handler is not called, so QDialog's own treatment of Enter, pressing the default
// button, does not take place.
void CFixtureOptionsDlg::keyPressEvent(QKeyEvent* event)
{
    // Keypad Enter is ignored on purpose: only the main Return key confirms.
    if (event->key() == Qt::Key_Return && !(event->modifiers() & Qt::KeypadModifier))
        accept();
    else if (event->key() == Qt::Key_Escape)
        reject();
}
