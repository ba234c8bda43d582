/*
 * Edits one custom channel, or makes a new one, in a dialog that works on copies. The constructor
 * copies the channel's lists and trigger into members, builds the widgets, then sets them from
 * those copies; only OnOk() writes back, so cancelling leaves the channel as it was. The chosen
 * kind steers the rest: it sets the value range, the default picture and whether the channel group
 * or the scene group is shown. The channel text shows one universe at a time and is read back
 * whenever the universe changes and on OK.
 */
#include "customchannels/AddChannelDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "show/CustomChannel.h"
#include "show/Show.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBMessageBox.h"
#include "widgets/SkinManager.h"

namespace {

enum { COLOR_NEW_CHANNEL = 24 };
// The 52-pixel sheet holds four pictures; 2 is the help picture the other help buttons show.
// The default-colour button takes the "back to the default" picture of the live options'
// default buttons: 15 is the BPM window's.
enum { ICON16_DEFAULT_COLOR = 13, ICON52_HELP = 2 };
// Upper ends of the value range: 255 for a DMX channel, 100 for the other kinds, and 50 for speed
// or dimmer with the no-over-dimming box ticked.
enum { MAX_DMX = 255, MAX_PERCENT = 100, MAX_NO_OVER_DIMMING = 50 };

// Indexed by the channel's kind, so the order must follow the values of eCCType; a new kind needs
// an entry here.
const char* const KIND_ICONS[] = {"System/Presets/DMX.png", "System/Presets/Undef.png",
                                  "System/Presets/Speed/Speed.png", "System/Presets/Dimmer/Dimmer.png"};

// The fallback serves both when there is no skin and when the skin's list has no entry n.
QColor SkinColor(int n, const QColor& fallback)
{
    return pSkinManager ? pSkinManager->m_listColors.value(n, fallback) : fallback;
}

// Takes a pointer to one of the skin's picture lists, so one bounds check serves every size. A
// list that is too short gives an empty icon, and the button stays usable without a picture.
QIcon SkinIcon(const QList<QPixmap> CSkinManager::*list, int n)
{
    if (!pSkinManager || n >= (pSkinManager->*list).size())
        return QIcon();
    return QIcon((pSkinManager->*list).at(n));
}

QLabel* FieldLabel(int word, QWidget* parent)
{
    auto* label = new QLabel(GetOBWord(word) + QStringLiteral(" :"), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Never changes the working directory: the tick and the DMX thread resolve relative paths
// while the dialog is open.
QString StandardOpenFile(QWidget* parent, const QString& title, QString& dir, const QString& filter)
{
    // A remembered folder that no longer exists gives an empty start, which leaves the choice of
    // folder to Qt.
    const QString start = QFileInfo(dir).isDir() ? dir : QString();
    const QString path = QFileDialog::getOpenFileName(parent, title, start, filter);
    // Cancelling returns an empty path and must not lose the remembered folder.
    if (!path.isEmpty())
        dir = QFileInfo(path).absolutePath();
    return path;
}

// The static lives inside the function, so it is constructed at first use and does not depend on
// the start-up order of other globals.
CAddChannelDlg::OpenFileHook& OpenFileSlot()
{
    static CAddChannelDlg::OpenFileHook hook;
    return hook;
}

} // namespace

// Replaces the file dialog for every instance of this class; an empty hook brings the standard one
// back.
void CAddChannelDlg::SetOpenFileHook(OpenFileHook hook)
{
    OpenFileSlot() = std::move(hook);
}

// Returned by reference and shared by all instances: the next dialog starts browsing where the
// last one found a picture.
QString& CAddChannelDlg::IconFolder()
{
    static QString folder = QStringLiteral("Media");
    return folder;
}

CAddChannelDlg::CAddChannelDlg(CCustomChannel* channel, QWidget* parent)
    : QDialog(parent, Qt::Tool), pChannel(channel)
{
    // The copies are taken before BuildWidgets(), which already reads strIcon for the picture and
    // the trigger for its button's text.
    if (pChannel) {
        strIcon = pChannel->icon;
        universes = pChannel->universes;
        channelLists = pChannel->addresses;
        scenePages = pChannel->pages;
        scenes = pChannel->scenes;
        startFlags = pChannel->startFlags;
        stopFlags = pChannel->stopFlags;
        thresholds = pChannel->levels;
        trigger = pChannel->trigger;
    } else {
        strIcon = QString::fromLatin1(KIND_ICONS[CC_DMX]);
        trigger.InitSlider(0, MAX_PERCENT);
    }

    setWindowTitle(GetOBWord(35));
    BuildWidgets(pChannel);
    // Must follow BuildWidgets(), whose widgets it arranges, and come before the connects below,
    // since it also creates the OK and Cancel buttons.
    BuildLayout();
    CreateTables();
    connect(&thresholdDelegate, &CSpinBoxDelegate::valueChanged, this, &CAddChannelDlg::OnThresholdChanged);

    if (pChannel) {
        // Listed in the order of the kind's values, like KIND_ICONS; a kind outside the list falls
        // back to DMX.
        const QList<QRadioButton*> radios = {pRadioDmx, pRadioDynamic, pRadioSpeed, pRadioDimmer};
        radios.value(pChannel->kind, pRadioDmx)->setChecked(true);
        // Set before OnRadioPressed(), which reads the box to choose between an upper limit of 100
        // and 50.
        if (pChannel->kind == CC_SPEED || pChannel->kind == CC_DIMMER)
            pNoOverDimming->setChecked(pChannel->noOverDimming);
        // The first universe with channels is shown first; a channel without any starts on
        // universe 0, which the combo shows as number 1.
        iCurUniverse = universes.isEmpty() ? 0 : universes.first();
        UpdateChannels();
        const QString ownIcon = strIcon;
        OnRadioPressed();
        // Only a kind the user picks replaces the channel's own picture.
        strIcon = ownIcon;
        ShowIcon();
        // Only now, as OnRadioPressed() has just reset both spin boxes to the full range. They
        // also clamp: a stored maximum of 200 on a speed channel shows as 100.
        pMinSpin->setValue(pChannel->minimum);
        pMaxSpin->setValue(pChannel->maximum);
    } else {
        pRadioDmx->setChecked(true);
        pScenesGroup->hide();
        UpdateMinMax();
        pMinSpin->setValue(0);
        pMaxSpin->setValue(MAX_DMX);
        pNoOverDimming->hide();
    }

    // Comes before the connects, because OnUniverseChanged() would read the text back and write it
    // into the lists.
    pUniverseCombo->setCurrentIndex(iCurUniverse);
    // released() comes from the user's click and not from setChecked(), so the selection made
    // above does not run the slot. A click on the kind already chosen does, and resets its picture
    // and range.
    for (QRadioButton* radio : {pRadioDmx, pRadioDynamic, pRadioSpeed, pRadioDimmer})
        connect(radio, &QRadioButton::released, this, &CAddChannelDlg::OnRadioPressed);
    connect(pNoOverDimming, &QCheckBox::stateChanged, this, &CAddChannelDlg::OnCheckNoOverDimming);
    connect(pUniverseCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAddChannelDlg::OnUniverseChanged);
    connect(pColorLabel, &CColorLabel::pressed, this, &CAddChannelDlg::OnColor);
    connect(pDefaultColorButton, &QPushButton::pressed, this, &CAddChannelDlg::OnDefaultColor);
    connect(pBrowseButton, &QPushButton::pressed, this, &CAddChannelDlg::OnBrowseIcon);
    connect(pTriggersButton, &QPushButton::pressed, this, &CAddChannelDlg::OnTriggers);
    connect(pHelpButton, &QPushButton::pressed, this, &CAddChannelDlg::OnHelp);
    connect(pOkButton, &QPushButton::pressed, this, &CAddChannelDlg::OnOk);
    connect(pCancelButton, &QPushButton::pressed, this, &CAddChannelDlg::reject);
}

void CAddChannelDlg::BuildWidgets(CCustomChannel* pSource)
{
    pIconLabel = new QLabel(this);
    pIconLabel->setFixedSize(48, 48);
    ShowIcon();
    pNameEdit = new QLineEdit(pSource ? pSource->name : QStringLiteral("New"), this);
    pColorLabel = new CColorLabel(pSource ? pSource->color : SkinColor(COLOR_NEW_CHANNEL, Qt::gray), this);
    pColorLabel->setFixedSize(92, 20);
    pDefaultColorButton = new QPushButton(this);
    pDefaultColorButton->setFlat(true);
    pDefaultColorButton->setFixedSize(20, 20);
    pDefaultColorButton->setIcon(SkinIcon(&CSkinManager::m_listIcons16, ICON16_DEFAULT_COLOR));
    pBrowseButton = new QPushButton(QStringLiteral("..."), this);
    pBrowseButton->setFixedWidth(40);
    pTriggersButton = new QPushButton(trigger.GetStrTrigger(), this);
    pTriggersButton->setFixedWidth(120);

    pRadioDmx = new QRadioButton(GetOBWord(526), this);
    pRadioDynamic = new QRadioButton(GetOBWord(527), this);
    pRadioSpeed = new QRadioButton(GetOBWord(111), this);
    pRadioDimmer = new QRadioButton(GetOBWord(144), this);
    pMinSpin = new QSpinBox(this);
    pMinSpin->setFixedWidth(120);
    pMaxSpin = new QSpinBox(this);
    pMaxSpin->setFixedWidth(120);
    pNoOverDimming = new QCheckBox(QStringLiteral("No over dimming"), this);

    pChannelsGroup = new QGroupBox(GetOBWord(34), this);
    pUniverseCombo = new QComboBox(pChannelsGroup);
    // At least 120: the entries must read whole in larger system fonts.
    pUniverseCombo->setMinimumWidth(120);
    pUniverseCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Without a show there is still one universe to choose, so the combo is not empty.
    const int nbUniverses = pShow ? pShow->GetNbUniverses() : 1;
    for (int u = 0; u < nbUniverses; ++u)
        pUniverseCombo->addItem(GetOBWord(69) + QStringLiteral(" %1").arg(u + 1));
    pChannelsEdit = new QLineEdit(pChannelsGroup);
    pHelpButton = new QPushButton(pChannelsGroup);
    pHelpButton->setFlat(true);
    pHelpButton->setFixedSize(24, 24);
    pHelpButton->setIconSize(QSize(24, 24));
    pHelpButton->setIcon(SkinIcon(&CSkinManager::m_listIcons52, ICON52_HELP));

    pScenesGroup = new QGroupBox(GetOBWord(27), this);
    pSceneTabs = new QTabWidget(pScenesGroup);
    pSceneTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CAddChannelDlg::BuildLayout()
{
    auto* top = new QGridLayout;
    top->addWidget(pIconLabel, 0, 0, 2, 1);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(pNameEdit);
    nameRow->addWidget(FieldLabel(32, this));
    nameRow->addWidget(pColorLabel);
    nameRow->addWidget(pDefaultColorButton);
    top->addLayout(nameRow, 0, 1);
    auto* triggerRow = new QHBoxLayout;
    triggerRow->addWidget(pBrowseButton);
    triggerRow->addStretch();
    triggerRow->addWidget(FieldLabel(209, this));
    triggerRow->addWidget(pTriggersButton);
    top->addLayout(triggerRow, 1, 1);

    auto* kinds = new QGridLayout;
    kinds->addWidget(pRadioDmx, 0, 0);
    kinds->addWidget(FieldLabel(324, this), 0, 1);
    kinds->addWidget(pMinSpin, 0, 2);
    kinds->addWidget(pRadioDynamic, 1, 0);
    kinds->addWidget(FieldLabel(325, this), 1, 1);
    kinds->addWidget(pMaxSpin, 1, 2);
    kinds->addWidget(pRadioSpeed, 2, 0);
    // Under the spin boxes, free to reach left over the labels' column.
    kinds->addWidget(pNoOverDimming, 2, 1, 1, 2, Qt::AlignLeft);
    kinds->addWidget(pRadioDimmer, 3, 0);

    auto* channels = new QVBoxLayout(pChannelsGroup);
    channels->setContentsMargins(4, 6, 4, 4);
    channels->addWidget(pUniverseCombo, 0, Qt::AlignLeft);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(pChannelsEdit);
    textRow->addWidget(pHelpButton);
    channels->addLayout(textRow);

    auto* sceneBox = new QVBoxLayout(pScenesGroup);
    sceneBox->setContentsMargins(4, 6, 4, 4);
    sceneBox->addWidget(pSceneTabs);

    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    pOkButton = buttons->m_pOk;
    pCancelButton = buttons->m_pCancel;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addLayout(kinds);
    layout->addWidget(pChannelsGroup);
    layout->addWidget(pScenesGroup, 1);
    // Takes up the free height when the scene group, which otherwise stretches, is hidden.
    layout->addStretch();
    layout->addWidget(buttons);
    // Wider only where the system font would otherwise cut the kinds' names.
    const QMargins margins = layout->contentsMargins();
    // With margins of 10 on each side, a kinds grid 400 wide needs 420 and the dialog stays at
    // 440; a grid of 450 makes it 470.
    setFixedSize(qMax(440, kinds->totalMinimumSize().width() + margins.left() + margins.right()), 400);
}

void CAddChannelDlg::ShowIcon()
{
    // A picture that cannot be loaded only empties the label: strIcon keeps its path, and OK
    // stores it. The scaling ignores proportions, so a wide picture is squeezed into the square.
    const QPixmap picture(strIcon);
    if (picture.isNull())
        pIconLabel->clear();
    else
        pIconLabel->setPixmap(picture.scaled(48, 48));
}

// ---- Kind and range ----

eCCType CAddChannelDlg::Kind() const
{
    if (pRadioDynamic->isChecked())
        return CC_MASTER;
    if (pRadioSpeed->isChecked())
        return CC_SPEED;
    if (pRadioDimmer->isChecked())
        return CC_DIMMER;
    // DMX is also the answer when no button is checked, so the result is always a valid index into
    // KIND_ICONS.
    return CC_DMX;
}

// Applies a newly chosen kind as a fresh start: the default picture and the full range replace
// what was there. The constructor uses it too for an existing channel and then puts the channel's
// own picture and limits back.
void CAddChannelDlg::OnRadioPressed()
{
    const bool scenesKind = pRadioSpeed->isChecked() || pRadioDimmer->isChecked();
    const eCCType kind = Kind();
    strIcon = QString::fromLatin1(KIND_ICONS[kind]);
    ShowIcon();
    // The range has to be widened before the values are set, because a spin box clamps: going from
    // a limit of 50 to DMX, setting 255 first would leave 50.
    UpdateMinMax();
    pMinSpin->setValue(0);
    if (scenesKind)
        pMaxSpin->setValue(pNoOverDimming->isChecked() ? MAX_NO_OVER_DIMMING : MAX_PERCENT);
    else
        pMaxSpin->setValue(kind == CC_DMX ? MAX_DMX : MAX_PERCENT);
    // Hiding the box does not untick it, so a tick survives a detour through another kind and
    // counts again on the way back.
    pNoOverDimming->setVisible(scenesKind);
    pChannelsGroup->setVisible(!scenesKind);
    pScenesGroup->setVisible(scenesKind);
}

// Ticking or unticking starts the range over: limits of 20 and 80 become 0 and 50 when ticked,
// then 0 and 100 when unticked.
void CAddChannelDlg::OnCheckNoOverDimming(int)
{
    UpdateMinMax();
}

void CAddChannelDlg::UpdateMinMax()
{
    const bool scenesKind = pRadioSpeed->isChecked() || pRadioDimmer->isChecked();
    // The tick counts for speed and dimmer only; otherwise a box left ticked and now hidden would
    // halve the range of a dynamic channel.
    const bool halved = scenesKind && pNoOverDimming->isChecked();
    const int upper = pRadioDmx->isChecked() ? MAX_DMX : halved ? MAX_NO_OVER_DIMMING : MAX_PERCENT;
    pMinSpin->setRange(0, upper);
    pMaxSpin->setRange(0, upper);
    pMinSpin->setValue(0);
    pMaxSpin->setValue(upper);
    // With no over dimming the maximum is fixed at the upper limit, and only the minimum stays
    // open to the user.
    pMaxSpin->setEnabled(!halved);
    // The trigger's slider follows the kind's full range, not the limits typed in the spin boxes,
    // and starts at the top: 0 to 255 at 255 for DMX.
    trigger.nSliderMin = 0;
    trigger.nSliderMax = upper;
    trigger.nSliderValue = upper;
}

// ---- Channel text ----

void CAddChannelDlg::UpdateChannels()
{
    QString text;
    // universes and channelLists are parallel: entry i of one belongs to entry i of the other. A
    // universe that is not listed, or has no list of its own, shows an empty text.
    const int i = universes.indexOf(iCurUniverse);
    if (i >= 0 && i < channelLists.size())
        CIniFile::SetChannels(text, channelLists.at(i));
    pChannelsEdit->setText(text);
}

// Reads the text back into the lists under iCurUniverse, the opposite of UpdateChannels(). It has
// to run before iCurUniverse changes and before the lists are used, since typed text lives only in
// the edit field until then.
void CAddChannelDlg::GetChannels()
{
    QList<int> channels;
    CIniFile::GetChannels(pChannelsEdit->text(), channels);
    const int i = universes.indexOf(iCurUniverse);
    // An empty text removes the universe altogether: with universes 0 and 2 listed, clearing the
    // text of 2 leaves only 0 and its channels.
    if (channels.isEmpty()) {
        if (i >= 0) {
            universes.removeAt(i);
            if (i < channelLists.size())
                channelLists.removeAt(i);
        }
    } else if (i >= 0 && i < channelLists.size()) {
        channelLists[i] = channels;
    } else {
        if (i >= 0)
            universes.removeAt(i);
        universes.append(iCurUniverse);
        channelLists.append(channels);
    }
}

void CAddChannelDlg::OnUniverseChanged(int nIndex)
{
    // The order matters: the text still belongs to the old universe. Going from 0 to 2, it is
    // filed under 0, then the index moves, then the text of 2 is shown. With the index moved
    // first, the channels of 0 would land in 2.
    GetChannels();
    iCurUniverse = nIndex;
    UpdateChannels();
}

// ---- Other controls ----

void CAddChannelDlg::OnColor()
{
    pColorLabel->ChooseColor(this);
}

void CAddChannelDlg::OnDefaultColor()
{
    pColorLabel->SetColor(SkinColor(COLOR_NEW_CHANNEL, Qt::gray));
}

void CAddChannelDlg::OnBrowseIcon()
{
    const OpenFileHook& hook = OpenFileSlot();
    const QString title = QStringLiteral("Images");
    const QString filter = QStringLiteral("Images (*.jpg *.bmp *.png)");
    const QString path = hook ? hook(this, title, IconFolder(), filter)
                              : StandardOpenFile(this, title, IconFolder(), filter);
    // Cancelling keeps the present picture.
    if (path.isEmpty())
        return;
    strIcon = path;
    ShowIcon();
}

void CAddChannelDlg::OnTriggers()
{
    // Edits the dialog's own copy of the trigger; the channel receives it only in OnOk().
    if (MainWndHost().EditTrigger(trigger, this))
        pTriggersButton->setText(trigger.GetStrTrigger());
}

void CAddChannelDlg::OnHelp()
{
    const QString text = GetOBWord(511) + QStringLiteral(" :\n") + QStringLiteral("- ") + GetOBWord(512)
                       + QStringLiteral(".\n") + QStringLiteral("- ") + GetOBWord(513) + QStringLiteral(".\n");
    OBInformation(this, GetOBWord(22), text);
}

// Does not pass keys on to QDialog, so its own handling of Return and the default button stays out
// of the way and Return reaches OnOk() once.
void CAddChannelDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return)
        OnOk();
    else if (event->key() == Qt::Key_Escape)
        reject();
}

// ---- OK ----

void CAddChannelDlg::OnOk()
{
    const eCCType kind = Kind();
    // A new channel is created only here, so a cancelled dialog leaves none behind and pChannel
    // stays null.
    if (!pChannel)
        pChannel = new CCustomChannel(kind);
    else
        pChannel->kind = kind;

    pChannel->name = pNameEdit->text();
    pChannel->icon = strIcon;
    pChannel->color = pColorLabel->m_clr;
    // The user may enter the limits in either order: a minimum of 200 with a maximum of 50 is
    // stored as 50 to 200.
    pChannel->minimum = qMin(pMinSpin->value(), pMaxSpin->value());
    pChannel->maximum = qMax(pMinSpin->value(), pMaxSpin->value());
    // A narrowed range must not leave the fader outside it.
    pChannel->value = qBound(pChannel->minimum, pChannel->value, pChannel->maximum);
    pChannel->trigger = trigger;

    // A channel carries either scenes or DMX addresses, never both. Changing the kind therefore
    // empties the other side's lists, and with them what the channel held there before.
    if (kind == CC_SPEED || kind == CC_DIMMER) {
        pChannel->noOverDimming = pNoOverDimming->isChecked();
        pChannel->universes.clear();
        pChannel->addresses.clear();
        pChannel->pages = scenePages;
        pChannel->scenes = scenes;
        pChannel->startFlags = startFlags;
        pChannel->stopFlags = stopFlags;
        pChannel->levels = thresholds;
    } else {
        pChannel->noOverDimming = false;
        // Collects the text of the universe now shown, which no change of universe has stored yet;
        // it must come before the two copies below.
        GetChannels();
        pChannel->universes = universes;
        pChannel->addresses = channelLists;
        pChannel->pages.clear();
        pChannel->scenes.clear();
        pChannel->startFlags.clear();
        pChannel->stopFlags.clear();
        pChannel->levels.clear();
    }
    // Comes last, so whoever reacts to the dialog's acceptance finds the channel complete.
    accept();
}
