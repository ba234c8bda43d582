/*
 * Builds the dialog that the options of a tab share and leaves storing them to a derived class.
 * The constructor keeps the binding and the folder and creates no widgets; the derived class has
 * to call Build once, with the tab's current values, before a slot can run. OK goes through OnOk
 * to the derived Store and then closes the dialog, while Cancel closes it without Store. The
 * trigger button is the exception, as it has the binding itself edited.
 */
#include "pages/TabOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "pages/PageSkin.h"
#include "patch/OBFileDialogs.h"
#include "widgets/BrowseRow.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/DialogKeys.h"
#include "widgets/ScrolledPage.h"

namespace {

enum { WORD_NAME = 1, WORD_OPTIONS = 146, WORD_IMAGE = 151, WORD_TRIGGERS = 209, WORD_STRETCH = 331,
       WORD_ADJUST = 332, WORD_CENTER = 333 };
enum { ICON_STRETCH = 136, ICON_ADJUST = 134, ICON_CENTER = 135 };

QLabel* RowLabel(int word, QWidget* parent)
{
    return new QLabel(GetOBWord(word) + QStringLiteral(" :"), parent);
}

}

// Both references are kept, not copied, so the binding and the folder string must outlive the
// dialog.
CTabOptionsDlg::CTabOptionsDlg(COBTrigger& binding, QString& folder, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_binding(binding), m_folder(folder)
{
    setWindowTitle(GetOBWord(WORD_OPTIONS));
}

void CTabOptionsDlg::Build(QLineEdit* nameEdit, const QString& picturePath, int pictureMode, bool pictureOn,
                           const QSize& size)
{
    pTriggersBtn = new QPushButton(m_binding.GetStrTrigger(), this);
    // Qt makes push buttons in a dialog auto-default, and with the focus such a button takes
    // Return for itself. Switched off, the key goes on to keyPressEvent and means OK.
    pTriggersBtn->setAutoDefault(false);
    connect(pTriggersBtn, &QPushButton::pressed, this, &CTabOptionsDlg::OnTriggers);

    pPictureCheck = new QCheckBox(GetOBWord(WORD_IMAGE), this);
    // Set before the connection, since the slot touches the path edit, browse button and mode
    // list, which are still null here. The direct call further down applies the state once they
    // exist.
    pPictureCheck->setChecked(pictureOn);
    connect(pPictureCheck, &QCheckBox::stateChanged, this, &CTabOptionsDlg::OnCheckPicture);

    QHBoxLayout* picture = NewBrowseRow(pBrowseBtn, pPictureEdit, picturePath, this);
    connect(pBrowseBtn, &QPushButton::pressed, this, &CTabOptionsDlg::OnBrowsePicture);

    pModeCombo = new QComboBox(this);
    // An entry's position is its mode number, so the order of these three must stay as it is.
    pModeCombo->addItem(QIcon(PageSkin::Icon16(ICON_STRETCH)), GetOBWord(WORD_STRETCH));
    pModeCombo->addItem(QIcon(PageSkin::Icon16(ICON_ADJUST)), GetOBWord(WORD_ADJUST));
    pModeCombo->addItem(QIcon(PageSkin::Icon16(ICON_CENTER)), GetOBWord(WORD_CENTER));
    // 22 pixels high, or as high as a larger desktop font needs its line.
    pModeCombo->setFixedHeight(qMax(22, pModeCombo->sizeHint().height()));
    // Mode 2 selects the third entry, while -1 or 3 falls back to 0, stretch.
    pModeCombo->setCurrentIndex(pictureMode >= 0 && pictureMode < pModeCombo->count() ? pictureMode : 0);
    OnCheckPicture(pictureOn ? Qt::Checked : Qt::Unchecked);

    auto* grid = new QGridLayout;
    int row = 0;
    if (nameEdit) {
        grid->addWidget(RowLabel(WORD_NAME, this), row, 0);
        grid->addWidget(nameEdit, row++, 1);
    }
    grid->addWidget(RowLabel(WORD_TRIGGERS, this), row, 0);
    grid->addWidget(pTriggersBtn, row++, 1);
    grid->addWidget(pPictureCheck, row, 0);
    grid->addLayout(picture, row++, 1);
    grid->addWidget(pModeCombo, row, 1);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &CTabOptionsDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    // The rows scroll above the buttons where they need more than the fixed height (the
    // desktop's font); a language's longer words widen the dialog rather than be cut.
    auto* page = new QWidget;
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    // The grid's widgets are children of the dialog until this call moves them onto the page.
    rows->addLayout(grid);
    rows->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(NewScrolledPage(page, this), 1);
    layout->addWidget(buttons);
    setFixedSize(qMax(size.width(), minimumSizeHint().width()), size.height());
}

void CTabOptionsDlg::OnTriggers()
{
    // The button's caption is a copy of the binding's text, so it is read again after a change.
    if (MainWndHost().EditTrigger(m_binding, this))
        pTriggersBtn->setText(m_binding.GetStrTrigger());
}

void CTabOptionsDlg::OnCheckPicture(int state)
{
    const bool on = state == Qt::Checked;
    pPictureEdit->setEnabled(on);
    pBrowseBtn->setEnabled(on);
    pModeCombo->setEnabled(on);
}

void CTabOptionsDlg::OnBrowsePicture()
{
    const QString file =
        GetOpenFileName(this, QStringLiteral("Images"), m_folder, QStringLiteral("Images (*.jpg *.bmp *.png)"));
    if (!file.isEmpty())
        pPictureEdit->setText(file);
}

void CTabOptionsDlg::OnOk()
{
    Store();
    accept();
}

void CTabOptionsDlg::keyPressEvent(QKeyEvent* event)
{
    HandleOkCancelKeys(event, [this] { OnOk(); }, [this] { reject(); });
}
