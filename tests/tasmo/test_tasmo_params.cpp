/*
 * Checks the settings page: the server address and list, the password lock, the display switches
 * and the app store links. Each test fills a settings object, builds a page from it and works its
 * child widgets with mouse and keyboard, then looks at the page's getters and signals. The
 * branding and the store opener are shared by the whole process, so the fixture sets the branding
 * before each test and puts both back afterwards. Settings and branding have to be in place before
 * the page is made.
 */
#include <gtest/gtest.h>

#include <QCommandLinkButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "IniFile.h"
#include "ParamsCtrl.h"
#include "SwitchCtrl.h"
#include "SwitchIconCtrl.h"
#include "TasmoResources.h"
#include "TasmoTestKit.h"
#include "frame/OBOem.h"
#include "support/TestUtil.h"

using tasmo::CIniFile;
using tasmo::CParamsCtrl;

namespace {

// A page built from settings, shown at the window's page size, with its pieces at hand.
struct ParamsFixture : ::testing::Test {
    void SetUp() override
    {
        tasmo::InitTasmoResources();
        Brand("default");
    }
    void TearDown() override
    {
        // The store test installs an opener that refers to a list local to that test, so it must
        // not remain after the test ends.
        tasmo::SetStoreOpener(nullptr);
        ResetOem();
    }
    void Brand(const char* key)
    {
        // The folder is deleted when this function returns, so the marker file has to be read
        // before then.
        QTemporaryDir dir;
        WriteTextFile(dir.path() + "/" + OEM_MARKER_FILE, key);
        ReadOem(SOFT_TASMO, dir.path());
    }
    std::unique_ptr<CParamsCtrl> Make(const QString& address = "192.168.0.255")
    {
        auto page = std::make_unique<CParamsCtrl>(ini, address);
        // A low count keeps hashing quick when a test asks the page for a newly typed password.
        page->m_nPwdIterations = 1000;
        page->resize(684, 479);
        page->show();
        return page;
    }
    // The child edits have no names to search by, so width tells them apart: 40 for the four
    // address parts, 200 for the password. The callers also rely on the parts being created in
    // address order.
    static QList<QLineEdit*> Fields(CParamsCtrl& page)
    {
        QList<QLineEdit*> fields;
        for (QLineEdit* e : page.findChildren<QLineEdit*>())
            if (e->width() == 40)
                fields << e;
        return fields;
    }
    static QStringList FieldTexts(CParamsCtrl& page)
    {
        QStringList texts;
        for (QLineEdit* e : Fields(page))
            texts << e->text();
        return texts;
    }
    static QLineEdit* Password(CParamsCtrl& page)
    {
        for (QLineEdit* e : page.findChildren<QLineEdit*>())
            if (e->width() == 200)
                return e;
        // Null if the page has no edit of that width; the callers use the result unchecked.
        return nullptr;
    }
    static tasmo::CSwitchCtrl* LockSwitch(CParamsCtrl& page) { return page.findChild<tasmo::CSwitchCtrl*>(); }
    static QList<tasmo::CSwitchIconCtrl*> Switches(CParamsCtrl& page)
    {
        return page.findChildren<tasmo::CSwitchIconCtrl*>();
    }
    // Presses the switch area of a row, or its icon area.
    static void Press(QWidget* w, bool onSwitch = true)
    {
        // A widget 70 wide is the lock switch and is hit in its middle, at 35. The others are full
        // rows, with the switch at 285 and the icon near the left edge.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, onSwitch ? QPoint(w->width() == 70 ? 35 : 285, 13) : QPoint(20, 16));
    }
    // Uses key events instead of setText because only typing counts as an edit by the user in Qt.
    // Selecting all and deleting first removes any placeholder, so an empty text leaves an emptied
    // field.
    void TypePassword(CParamsCtrl& page, const QString& text)
    {
        QLineEdit* field = Password(page);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    CIniFile ini;
};

} // namespace

TEST_F(ParamsFixture, SetIpFillsTheFieldsUpToTheDots)
{
    auto page = Make("1.2.3.4");
    struct Row { const char* text; QStringList fields; };
    // The rows run on one page and build on each other. A part is taken only when a dot ends it,
    // or when it follows the third dot. So abc changes nothing, and 10.0.1 fills the first two
    // fields while its last 1 is dropped, leaving 0 and 255 from the first row.
    const Row rows[] = {
        {"192.168.0.255", {"192", "168", "0", "255"}},
        {"abc", {"192", "168", "0", "255"}},
        {"10.0.1", {"10", "0", "0", "255"}},
    };
    for (const Row& row : rows) {
        page->SetIp(row.text);
        EXPECT_EQ(FieldTexts(*page), row.fields) << row.text;
    }
    EXPECT_EQ(page->GetIp(), "10.0.0.255");
}

TEST_F(ParamsFixture, ServersAreListedOnceByLabel)
{
    auto page = Make();
    QSignalSpy refresh(page.get(), &CParamsCtrl::refresh);
    // The serial 0000 is shown as Server with the address. The list is sorted, so the second
    // answer lands above the first and the selection has to move with its entry.
    page->AddSerial("0000", "127.0.0.9");
    page->AddSerial("0000", "127.0.0.3");
    EXPECT_EQ(page->Labels(), QStringList({"Server - 127.0.0.3", "Server - 127.0.0.9"}));
    auto* list = page->findChild<QComboBox*>();
    EXPECT_EQ(list->currentText(), "Server - 127.0.0.9") << "the first to answer stays chosen";
    EXPECT_EQ(refresh.size(), 0);
    EXPECT_EQ(page->GetIp(), "192.168.0.255") << "the fields wait for the client's UpdateIp";
    page->UpdateIp();
    EXPECT_EQ(page->GetIp(), "127.0.0.9");

    // Later answers, whatever their label, join the list and change neither the choice
    // nor the fields.
    page->AddSerial("", "127.0.0.5");
    EXPECT_EQ(page->Labels().first(), "127.0.0.5");
    EXPECT_EQ(list->currentText(), "Server - 127.0.0.9");
    page->UpdateIp();
    EXPECT_EQ(page->GetIp(), "127.0.0.9");
    // The address is already listed, so a different serial for it must not add a fourth entry.
    page->AddSerial("ABC", "127.0.0.5");
    EXPECT_EQ(page->Labels().size(), 3);

    // The user's pick changes server.
    list->setFocus();
    // One step up goes from the address ending in 9 to the one ending in 3. A pick by the user
    // fills the fields at once, without UpdateIp, and is the only step in this test that emits
    // refresh.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentText(), "Server - 127.0.0.3");
    EXPECT_EQ(page->GetIp(), "127.0.0.3");
    EXPECT_EQ(refresh.size(), 1);
}

TEST_F(ParamsFixture, AnAddressAloneIsShownWhenItIsTheFirstServer)
{
    auto page = Make();
    // With no serial the fields are filled straight away; there is no UpdateIp call here, unlike
    // with the 0000 servers.
    page->AddSerial("", "127.0.0.5");
    EXPECT_EQ(page->GetIp(), "127.0.0.5");
}

TEST_F(ParamsFixture, TheLockOpensOnlyForTheRightAnswer)
{
    ini.PwdState = true;
    ini.PwdValue = OBHashPassword("open sesame", 1000);
    auto page = Make();
    QSignalSpy lockChanged(page.get(), &CParamsCtrl::pwdStateChanged);
    EXPECT_TRUE(page->IsLocked());
    EXPECT_TRUE(Password(*page)->text().isEmpty());
    EXPECT_EQ(Password(*page)->echoMode(), QLineEdit::Password);
    // While locked, the switches and address fields are hidden, but the server list and the
    // password field stay usable.
    for (auto* s : Switches(*page))
        EXPECT_FALSE(s->isVisible());
    for (QLineEdit* f : Fields(*page))
        EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(page->findChild<QComboBox*>()->isVisible());
    EXPECT_TRUE(Password(*page)->isVisible());
    SaveTasmoShot(*page, "params-locked");

    // A wrong answer, even a correct beginning, makes the switch fall back to off.
    TypePassword(*page, "open");
    Press(LockSwitch(*page));
    EXPECT_TRUE(page->IsLocked());
    EXPECT_FALSE(LockSwitch(*page)->state);
    TypePassword(*page, "open sesame");
    Press(LockSwitch(*page));
    EXPECT_FALSE(page->IsLocked());
    EXPECT_TRUE(LockSwitch(*page)->state);
    // Opening the page is not a change of the setting, so no signal goes out for it.
    EXPECT_EQ(lockChanged.size(), 0);
    for (auto* s : Switches(*page))
        EXPECT_TRUE(s->isVisible());
    // The eight asterisks only stand for the stored password. GetPassWord has to return the old
    // hash for them, not a hash of the asterisks.
    EXPECT_EQ(Password(*page)->text(), "********");
    EXPECT_EQ(page->GetPassWord(), ini.PwdValue) << "the placeholder keeps the password";
    SaveTasmoShot(*page, "params-unlocked");

    // Once the page is open the same switch changes the setting itself, so this press is reported,
    // with false.
    Press(LockSwitch(*page));
    ASSERT_EQ(lockChanged.size(), 1);
    EXPECT_FALSE(lockChanged[0][0].toBool());
}

TEST_F(ParamsFixture, AnEmptyPasswordOpensWithAnEmptyField)
{
    // The lock is on but no password is stored, so pressing the switch with nothing typed is the
    // right answer.
    ini.PwdState = true;
    auto page = Make();
    Press(LockSwitch(*page));
    EXPECT_FALSE(page->IsLocked());
    EXPECT_TRUE(page->GetPassWord().isEmpty());
}

TEST_F(ParamsFixture, TheFieldGivesTheStoredFormToCommit)
{
    ini.PwdValue = OBHashPassword("old", 1000);
    auto page = Make();
    TypePassword(*page, "new one");
    const QString form = page->GetPassWord();
    EXPECT_TRUE(OBIsPasswordHash(form));
    EXPECT_TRUE(CIniFile::CheckStoredPassword("new one", form));
    EXPECT_FALSE(CIniFile::CheckStoredPassword("old", form));
    // Once the form has been handed back as the stored password, the page must return that same
    // text, not hash it again.
    page->SetStoredPassword(form);
    EXPECT_EQ(page->GetPassWord(), form);

    TypePassword(*page, "");
    EXPECT_TRUE(page->GetPassWord().isEmpty()) << "an emptied field removes the password";
}

TEST_F(ParamsFixture, SwitchesReportTheirRow)
{
    ini.MenuVisible[1] = false;
    auto page = Make();
    QSignalSpy menus(page.get(), &CParamsCtrl::showMenu);
    QSignalSpy params(page.get(), &CParamsCtrl::enableParam);
    // Four menu rows come first and three parameter rows after them, in creation order.
    const auto switches = Switches(*page);
    ASSERT_EQ(switches.size(), 7);
    EXPECT_FALSE(switches[1]->state);
    for (auto* s : switches)
        Press(s);
    ASSERT_EQ(menus.size(), 4);
    // Row 1 started off, so its press reports true, while the others report false. Parameter rows
    // are numbered from 0 again, so the seventh switch reports 2.
    EXPECT_EQ(menus[1], QList<QVariant>({1, true}));
    EXPECT_EQ(menus[3], QList<QVariant>({3, false}));
    ASSERT_EQ(params.size(), 3);
    EXPECT_EQ(params[2], QList<QVariant>({2, false}));
    Press(switches[0], false);
    EXPECT_EQ(menus.size(), 4) << "the icon does nothing";
}

TEST_F(ParamsFixture, TheStoreRowFollowsTheBranding)
{
    QList<QUrl> opened;
    tasmo::SetStoreOpener([&opened](const QUrl& url) { opened << url; });
    auto page = Make();
    auto buttons = page->findChildren<QCommandLinkButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // The buttons are found by object name, so each is tied to its own store address whatever
    // their order on the page.
    QTest::mouseClick(page->findChild<QCommandLinkButton*>("android"), Qt::LeftButton);
    QTest::mouseClick(page->findChild<QCommandLinkButton*>("ios"), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>({QUrl(tasmo::ANDROID_STORE_URL), QUrl(tasmo::IOS_STORE_URL)}));

    // The branding must change before the second page is made, since that is when the page decides
    // whether to add the store buttons.
    Brand("reseller20");
    ASSERT_EQ(_OEM_TYPE_, 20);
    auto plain = Make();
    EXPECT_TRUE(plain->findChildren<QCommandLinkButton*>().isEmpty());
}
