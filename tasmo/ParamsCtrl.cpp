/*
 * Shows the server address, the page lock and the display switches, and reports changes by
 * signals; the settings object is only read, in the constructor. The server list is fed by
 * AddSerial(), and a choice in it fills the four address fields and asks for a refresh. The
 * password field and its switch have two roles, decided by m_bLocked: while locked they test an
 * answer, and while unlocked they set the password and the lock. m_bPasswordEdited tells a typed
 * password from the placeholder.
 */
#include "ParamsCtrl.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "IniFile.h"
#include "SwitchCtrl.h"
#include "SwitchIconCtrl.h"
#include "frame/OBOem.h"

namespace tasmo {

const char* const ANDROID_STORE_URL = "https://play.google.com/store/search?q=Tasmo&c=apps";
const char* const IOS_STORE_URL = "https://apps.apple.com/search?term=Tasmo";

namespace {

// Shown for a set password while the page is unlocked; never a password itself.
const char PLACEHOLDER[] = "********";

// The function-local static is made at first use, so SetStoreOpener() works whatever the order in
// which globals are initialised.
std::function<void(const QUrl&)>& OpenerSlot()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}

void OpenStore(const char* url)
{
    const QUrl address(QString::fromLatin1(url));
    // An opener that was set replaces the desktop's browser call; an empty function brings the
    // browser back.
    if (OpenerSlot())
        OpenerSlot()(address);
    else
        QDesktopServices::openUrl(address);
}

QLabel* Picture(const char* path, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(QString::fromLatin1(path)));
    return label;
}

// The flat store buttons show the tablet's dark screen through them: the palette's dark text
// would not be seen there.
void StoreButtonText(QCommandLinkButton* button)
{
    QPalette palette = button->palette();
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        palette.setColor(role, QColor(220, 220, 220));
    button->setPalette(palette);
}

} // namespace

void SetStoreOpener(std::function<void(const QUrl&)> opener) { OpenerSlot() = std::move(opener); }

// The lock state and the stored password are taken from the settings here; a later change of the
// password has to come through SetStoredPassword().
CParamsCtrl::CParamsCtrl(const CIniFile& ini, const QString& address, QWidget* parent)
    : QWidget(parent), m_bLocked(ini.PwdState), m_strStored(ini.PwdValue)
{
    m_pSerialPicture = Picture(":/Tasmo/Images/Serial.png", this);
    m_pServers = new QComboBox(this);
    connect(m_pServers, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CParamsCtrl::OnSerialChanged);

    m_pIpPicture = Picture(":/Tasmo/Images/IP.png", this);
    // A reference to the array's pointer, so that the assignment fills m_pDots itself and not a
    // copy; the fields below do the same.
    for (QLabel*& dot : m_pDots) {
        dot = new QLabel(QStringLiteral("."), this);
        dot->setAlignment(Qt::AlignCenter);
    }
    for (QLineEdit*& field : m_pIp) {
        field = new QLineEdit(this);
        field->setAlignment(Qt::AlignCenter);
        // Up to three digits, none of them required, so "10" and an empty field are possible. The
        // mask does not limit the number to 255.
        field->setInputMask(QStringLiteral("000"));
        field->setFixedWidth(40);
    }
    // Needs the four fields made above. A text without dots, such as "Auto", leaves them empty.
    SetIp(address);

    m_pRefresh = new QPushButton(QString(), this);
    m_pRefresh->setIcon(QIcon(QStringLiteral(":/Tasmo/Images/MenuButRefresh.png")));
    m_pRefresh->setFixedSize(50, 29);
    m_pRefresh->setIconSize(QSize(50, 29));
    connect(m_pRefresh, &QPushButton::pressed, this, &CParamsCtrl::OnRefresh);

    m_pLockPicture = Picture(":/Tasmo/Images/Lock.png", this);
    m_pPassword = new QLineEdit(this);
    m_pPassword->setAlignment(Qt::AlignCenter);
    m_pPassword->setFixedWidth(200);
    // What is typed here is a password: never shown.
    m_pPassword->setEchoMode(QLineEdit::Password);
    // textEdited is sent for the user's typing but not for setText() or clear(), so putting the
    // placeholder in does not count as an edit.
    connect(m_pPassword, &QLineEdit::textEdited, this, [this]() { m_bPasswordEdited = true; });
    m_pLockSwitch = new CSwitchCtrl(this);
    m_pLockSwitch->state = ini.PwdState;
    connect(m_pLockSwitch, &CSwitchCtrl::stateChanged, this, &CParamsCtrl::OnPwdStateChanged);

    const char* pages[4] = {":/Tasmo/Images/MenuButScene.png", ":/Tasmo/Images/MenuButProg.png",
                            ":/Tasmo/Images/MenuButColor.png", ":/Tasmo/Images/MenuButChan.png"};
    // Pairs each switch with its slot by index, in the order of MenuVisible; the three switches
    // below follow SceneParams in the same way.
    void (CParamsCtrl::*pageSlots[4])(bool) = {&CParamsCtrl::OnShowScenes, &CParamsCtrl::OnShowPrograms,
                                              &CParamsCtrl::OnShowColor, &CParamsCtrl::OnShowChannels};
    for (int i = 0; i < 4; ++i) {
        m_pPages[i] = new CSwitchIconCtrl(QString::fromLatin1(pages[i]), this);
        m_pPages[i]->state = ini.MenuVisible[i];
        connect(m_pPages[i], &CSwitchIconCtrl::stateChanged, this, pageSlots[i]);
    }
    const char* params[3] = {":/Tasmo/Images/ParamText.png", ":/Tasmo/Images/ParamIcon.png",
                             ":/Tasmo/Images/ParamColor.png"};
    void (CParamsCtrl::*paramSlots[3])(bool) = {&CParamsCtrl::OnTextScenes, &CParamsCtrl::OnIconScenes,
                                               &CParamsCtrl::OnColorScenes};
    for (int i = 0; i < 3; ++i) {
        m_pParams[i] = new CSwitchIconCtrl(QString::fromLatin1(params[i]), this);
        m_pParams[i]->state = ini.SceneParams[i];
        connect(m_pParams[i], &CSwitchIconCtrl::stateChanged, this, paramSlots[i]);
    }

    auto* serverRow = new QHBoxLayout;
    serverRow->setSpacing(18);
    serverRow->addWidget(m_pSerialPicture);
    serverRow->addWidget(m_pServers, 1);
    auto* ipRow = new QHBoxLayout;
    ipRow->setSpacing(0);
    ipRow->addWidget(m_pIpPicture);
    ipRow->addSpacing(10);
    for (int i = 0; i < 4; ++i) {
        ipRow->addWidget(m_pIp[i]);
        if (i < 3)
            ipRow->addWidget(m_pDots[i]);
    }
    ipRow->addSpacing(10);
    ipRow->addWidget(m_pRefresh);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->setSpacing(10);
    passwordRow->addWidget(m_pLockPicture);
    passwordRow->addWidget(m_pPassword);
    passwordRow->addWidget(m_pLockSwitch);

    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addLayout(serverRow);
    column->addLayout(ipRow);
    column->addStretch();
    column->addLayout(passwordRow);
    column->addStretch();
    for (CSwitchIconCtrl* page : m_pPages)
        column->addWidget(page);
    column->addStretch();
    for (CSwitchIconCtrl* param : m_pParams)
        column->addWidget(param);
    column->addStretch();
    // This OEM type gets the page without the store links.
    if (_OEM_TYPE_ != 20) {
        auto* storeRow = new QHBoxLayout;
        storeRow->setSpacing(0);
        storeRow->addWidget(Picture(":/Tasmo/Images/Android.png", this));
        auto* android = new QCommandLinkButton(QStringLiteral("Google play"), this);
        android->setObjectName(QStringLiteral("android"));
        android->setFlat(true);
        android->setFixedWidth(130);
        StoreButtonText(android);
        connect(android, &QCommandLinkButton::pressed, this, &CParamsCtrl::OnAndroid);
        storeRow->addWidget(android);
        storeRow->addWidget(Picture(":/Tasmo/Images/iOS.png", this));
        auto* ios = new QCommandLinkButton(QStringLiteral("iTunes"), this);
        ios->setObjectName(QStringLiteral("ios"));
        ios->setFlat(true);
        ios->setFixedWidth(90);
        StoreButtonText(ios);
        connect(ios, &QCommandLinkButton::pressed, this, &CParamsCtrl::OnIOS);
        storeRow->addWidget(ios);
        column->addLayout(storeRow);
        column->addStretch();
    }
    auto* page = new QHBoxLayout(this);
    page->addStretch();
    page->addLayout(column);
    page->addStretch();

    // Comes last, because locking hides widgets that must all exist by then.
    if (m_bLocked)
        Lock();
    else
        ShowStoredPassword();
}

void CParamsCtrl::ShowStoredPassword()
{
    // The placeholder has a fixed length, so it shows that a password is set without telling how
    // long it is.
    m_pPassword->setText(m_strStored.isEmpty() ? QString() : QString::fromLatin1(PLACEHOLDER));
    m_bPasswordEdited = false;
}

void CParamsCtrl::SetIp(const QString& text)
{
    QString rest = text;
    for (int i = 0; i < 3; ++i) {
        const int dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            return;
        m_pIp[i]->setText(rest.left(dot));
        rest = rest.mid(dot + 1);
    }
    m_pIp[3]->setText(rest);
}

void CParamsCtrl::UpdateIp()
{
    // With no server chosen the index is -1 and the typed address stays.
    const int index = m_pServers->currentIndex();
    if (index >= 0 && index < m_addresses.size())
        SetIp(m_addresses[index]);
}

QString CParamsCtrl::GetIp() const
{
    // The fields are joined unchecked: empty ones give "...", so the caller must expect a text
    // that is no valid address.
    return QStringLiteral("%1.%2.%3.%4").arg(m_pIp[0]->text(), m_pIp[1]->text(), m_pIp[2]->text(), m_pIp[3]->text());
}

void CParamsCtrl::AddSerial(const QString& serial, const QString& address)
{
    // The address identifies a server: a repeated answer adds nothing, even under another serial.
    if (m_addresses.contains(address))
        return;
    // Inserting and selecting below make the combo report index changes. The flag makes
    // OnSerialChanged() ignore them, as no user chose anything and no refresh is wanted.
    m_bFilling = true;
    // The chosen server stays chosen: a later answer to the search, whoever sends it, only
    // joins the list, and the user picks it to change server.
    const int chosen = m_pServers->currentIndex();
    const QString chosenAddress = chosen >= 0 && chosen < m_addresses.size() ? m_addresses[chosen] : QString();
    QString label = serial;
    if (serial.isEmpty())
        label = address;
    else if (serial == QLatin1String("0000"))
        label = QStringLiteral("Server - ") + address;
    // Keeps the list sorted by text: with "1002" and "1005" present, "1003" goes in at index 1. A
    // label equal to others goes after them, and one greater than the rest goes to the end.
    int at = m_labels.size();
    for (int i = 0; i < m_labels.size(); ++i) {
        if (m_labels[i] > label) {
            at = i;
            break;
        }
    }
    // The same position in both lists and the combo, since an index from the combo is used
    // directly in m_addresses.
    m_addresses.insert(at, address);
    m_labels.insert(at, label);
    m_pServers->insertItem(at, label);
    if (chosenAddress.isEmpty()) {
        m_pServers->setCurrentIndex(at);
        // With a serial, the new server is selected but the address fields keep their text until
        // UpdateIp() is called or the user picks a server.
        if (serial.isEmpty())
            SetIp(address);
    } else {
        // Found again by address, because an insertion before it shifts it: chosen at 1, with a
        // new entry at 0, it is now at 2.
        m_pServers->setCurrentIndex(m_addresses.indexOf(chosenAddress));
    }
    m_bFilling = false;
}

void CParamsCtrl::OnSerialChanged(int nIndex)
{
    if (m_bFilling || nIndex < 0 || nIndex >= m_addresses.size())
        return;
    SetIp(m_addresses[nIndex]);
    emit refresh();
}

void CParamsCtrl::OnRefresh() { emit refresh(); }

QString CParamsCtrl::GetPassWord()
{
    // Without an edit the stored form goes back unchanged, so the placeholder is not hashed as if
    // it were the password. A field the user has emptied gives an empty text, which removes the
    // password.
    if (!m_bPasswordEdited)
        return m_strStored;
    const QString typed = m_pPassword->text();
    return typed.isEmpty() ? QString() : OBHashPassword(typed, m_nPwdIterations);
}

void CParamsCtrl::SetStoredPassword(const QString& stored)
{
    m_strStored = stored;
    // While locked, the field belongs to the answer being typed; the new form then serves only for
    // the check.
    if (!m_bLocked)
        ShowStoredPassword();
}

// The server list, the password field and the lock switch are left out: they stay usable on a
// locked page, and the last two are needed to unlock it.
void CParamsCtrl::SetProtectedVisible(bool visible)
{
    m_pIpPicture->setVisible(visible);
    m_pRefresh->setVisible(visible);
    for (QLabel* dot : m_pDots)
        dot->setVisible(visible);
    for (QLineEdit* field : m_pIp)
        field->setVisible(visible);
    for (CSwitchIconCtrl* page : m_pPages)
        page->setVisible(visible);
    for (CSwitchIconCtrl* param : m_pParams)
        param->setVisible(visible);
}

void CParamsCtrl::Lock()
{
    SetProtectedVisible(false);
    m_pPassword->clear();
    m_bPasswordEdited = false;
    // Off while locked, so that turning it on submits the answer. Writing the field does not
    // repaint the switch, hence the update().
    m_pLockSwitch->state = false;
    m_pLockSwitch->update();
    m_bLocked = true;
}

void CParamsCtrl::ShowCtrls() { SetProtectedVisible(true); }

void CParamsCtrl::OnPwdStateChanged(bool bState)
{
    // Unlocked, the switch is an ordinary setting and its new state is passed on.
    if (!m_bLocked) {
        emit pwdStateChanged(bState);
        return;
    }
    // Locked, the switch acts as an "open" button: its new state is ignored and replaced by the
    // result of the check. A wrong answer puts it back to off and leaves the page locked. Neither
    // result emits pwdStateChanged(), since the setting itself has not changed.
    const bool right = CIniFile::CheckStoredPassword(m_pPassword->text(), m_strStored);
    m_pLockSwitch->state = right;
    m_pLockSwitch->update();
    if (!right)
        return;
    ShowCtrls();
    m_bLocked = false;
    // Replaces the typed answer with the placeholder and clears the edited mark; otherwise
    // GetPassWord() would hash the answer as a new password.
    ShowStoredPassword();
}

// The numbers are the indexes of CIniFile::MenuVisible.
void CParamsCtrl::OnShowScenes(bool b) { emit showMenu(0, b); }
void CParamsCtrl::OnShowPrograms(bool b) { emit showMenu(1, b); }
void CParamsCtrl::OnShowColor(bool b) { emit showMenu(2, b); }
void CParamsCtrl::OnShowChannels(bool b) { emit showMenu(3, b); }
// The numbers are the indexes of CIniFile::SceneParams, which cover programs as well as scenes.
void CParamsCtrl::OnTextScenes(bool b) { emit enableParam(0, b); }
void CParamsCtrl::OnIconScenes(bool b) { emit enableParam(1, b); }
void CParamsCtrl::OnColorScenes(bool b) { emit enableParam(2, b); }
void CParamsCtrl::OnAndroid() { OpenStore(ANDROID_STORE_URL); }
void CParamsCtrl::OnIOS() { OpenStore(IOS_STORE_URL); }

void CParamsCtrl::mousePressEvent(QMouseEvent*) { emit mousePressed(); }

} // namespace tasmo
