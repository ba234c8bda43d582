/*
 * Puts the level grid, its tool bar, the universe picker and the legend together and passes events
 * between them. Levels come from a shared source that the grid reads itself; the dialog hands on
 * the refresh calls, the row count and the chosen universe. The live channels switch goes straight
 * to the source, and the picker's button to the optional host. Closing stores the geometry and
 * then tells listeners through closed().
 */
#include "widgets/DMXLevelsDlg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/CaptionWnd.h"
#include "widgets/DmxLevelsSource.h"
#include "widgets/DMXLevelsWnd.h"
#include "widgets/FadersHost.h"
#include "widgets/SelUniverseCtrl.h"
#include "widgets/SkinManager.h"

namespace {

enum { WORD_TITLE = 82, WORD_ROWS = 119, WORD_LIVE_CHANNELS = 624 };
enum { ICON_LIVE_ON = 148, ICON_LIVE_OFF = 149 };  // of the 32-pixel sheet

// Orbena's tool bar carries 32-pixel icons, Dravik's 16-pixel ones.
int BarSize()
{
    return IsOrbena() ? 32 : 16;
}

// Two of these expanding spacers, before and after the rows label and box, share the free width
// and so keep the pair in the middle of the tool bar.
QWidget* Spacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setFixedHeight(BarSize());
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return spacer;
}

// Used for both the first text and the language change, so the two cannot differ.
QString RowsText()
{
    return GetOBWord(WORD_ROWS) + QStringLiteral(" :  ");
}

} // namespace

CDMXLevelsDlg::CDMXLevelsDlg(std::shared_ptr<IDmxLevelsSource> source, std::unique_ptr<IFadersHost> host, int rows,
                             QWidget* parent)
    : QDialog(parent, Qt::Tool), m_source(std::move(source)), m_pHost(std::move(host))
{
    setWindowTitle(GetOBWord(WORD_TITLE));
    setMinimumSize(450, IsOrbena() ? 400 : 430);
    // The tool bar comes first but needs the source already, for the icon of the live channels
    // switch; the initializer list has set it by then.
    m_pToolBar = CreateToolBar(rows);
    // The grid starts on universe 0 and checks the row count itself, as the rows box does for its
    // own value.
    m_pDMXLevelsWnd = new CDMXLevelsWnd(m_source, 0, rows, this);
    m_pSelUniverseCtrl = new CSelUniverseCtrl(true, m_source->UniverseCount(), this);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::buttonPressed, this, &CDMXLevelsDlg::OnUniverseButtonPressed);
    connect(m_pSelUniverseCtrl, &CSelUniverseCtrl::universeChanged, this, &CDMXLevelsDlg::OnUniverseChanged);
    m_pCaptionWnd = new CCaptionWnd(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar);
    auto* body = new QHBoxLayout();
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    // Stretch 1 gives the extra width to the grid; the picker and legend beside it have no
    // stretch.
    body->addWidget(m_pDMXLevelsWnd, 1);
    auto* side = new QVBoxLayout();
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(m_pSelUniverseCtrl);
    side->addWidget(m_pCaptionWnd);
    body->addLayout(side);
    layout->addLayout(body, 1);
}

// Defined here, where IFadersHost is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete the host.
CDMXLevelsDlg::~CDMXLevelsDlg() = default;

QToolBar* CDMXLevelsDlg::CreateToolBar(int rows)
{
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(BarSize(), BarSize()));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        bar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    bar->addWidget(Spacer(bar));
    m_pNbRowsLabel = new QLabel(RowsText(), bar);
    m_pNbRowsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(m_pNbRowsLabel);
    m_pNbRows = new QSpinBox(bar);
    m_pNbRows->setRange(1, 16);
    m_pNbRows->setSingleStep(1);
    // Stepping up from 16 goes to 1, and down from 1 to 16.
    m_pNbRows->setWrapping(true);
    m_pNbRows->setFixedWidth(60);
    // A stored count outside the range, such as 0 or 20, shows as 16. The value is set before the
    // signal is connected: OnNbRowsChanged() uses the grid, which the constructor creates after
    // the tool bar.
    m_pNbRows->setValue(rows >= 1 && rows <= 16 ? rows : 16);
    connect(m_pNbRows, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDMXLevelsDlg::OnNbRowsChanged);
    bar->addWidget(m_pNbRows);
    bar->addWidget(Spacer(bar));
    if (IsOrbena()) {
        m_pLiveChannels = bar->addAction(QString());
        m_pLiveChannels->setToolTip(GetOBWord(WORD_LIVE_CHANNELS));
        connect(m_pLiveChannels, &QAction::triggered, this, &CDMXLevelsDlg::OnChannelsOnOff);
        UpdateLiveChannelsIcon();
    }
    return bar;
}

void CDMXLevelsDlg::UpdateLiveChannelsIcon()
{
    // The action exists in Orbena alone, so the pointer is tested here and in UpdateLanguage().
    if (!m_pLiveChannels || !pSkinManager)
        return;
    const int icon = m_source->LiveChannels() ? ICON_LIVE_ON : ICON_LIVE_OFF;
    m_pLiveChannels->setIcon(QIcon(pSkinManager->m_listIcons32.value(icon)));
}

void CDMXLevelsDlg::OnChannelsOnOff()
{
    // The icon is chosen from what the source reports after the change, not from the value asked
    // for.
    m_source->SetLiveChannels(!m_source->LiveChannels());
    UpdateLiveChannelsIcon();
}

// Called on every tick. `changed` also makes the grid rebuild its background, with the crosses and
// channel captions, and not just the bars.
void CDMXLevelsDlg::Update(bool changed)
{
    m_pDMXLevelsWnd->UpdateLevels(changed);
}

void CDMXLevelsDlg::UpdateMergeInOutLevels(int universe)
{
    m_pDMXLevelsWnd->UpdateMergeInOutLevels(universe);
}

void CDMXLevelsDlg::ResetMergeInOut()
{
    m_pDMXLevelsWnd->ResetMergeInOut();
}

void CDMXLevelsDlg::UpdateLanguage()
{
    setWindowTitle(GetOBWord(WORD_TITLE));
    m_pNbRowsLabel->setText(RowsText());
    if (m_pLiveChannels)
        m_pLiveChannels->setToolTip(GetOBWord(WORD_LIVE_CHANNELS));
    m_pSelUniverseCtrl->UpdateLanguage();
}

// The spin box keeps the value within 1 to 16, which the grid needs as a divisor. The count is
// also noted in the settings object, if there is one.
void CDMXLevelsDlg::OnNbRowsChanged(int value)
{
    m_pDMXLevelsWnd->SetNbRows(value);
    if (pIniFile)
        pIniFile->m_iNbDmxRows = value;
}

void CDMXLevelsDlg::OnUniverseButtonPressed()
{
    // Without a host the picker's button does nothing.
    if (m_pHost)
        m_pHost->OnOptions();
}

void CDMXLevelsDlg::OnUniverseChanged(int nIndex)
{
    m_pDMXLevelsWnd->SetUniverse(nIndex);
}

// Escape goes through close() so that closeEvent() stores the geometry and closed() is emitted.
// Other keys that arrive here are dropped, so Return does not set off QDialog's default button
// handling.
void CDMXLevelsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
}

void CDMXLevelsDlg::closeEvent(QCloseEvent* event)
{
    // Stored before the signal, so a slot connected to closed() can already read it.
    m_rectGeometry = geometry();
    QDialog::closeEvent(event);
    emit closed();
}
