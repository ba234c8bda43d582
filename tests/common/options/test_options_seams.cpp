// The shared options dialog over a program's page table, and the shared general page over
// a program's rows.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include "frame/IniFile.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "options/GeneralPage.h"
#include "options/GeneralPageRows.h"
#include "options/OptionPage.h"
#include "options/OptionsDlg.h"
#include "options/OptionsList.h"
#include "options/PasswordField.h"
#include "support/ProfileKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/SkinManager.h"

namespace {

// Checks three shared parts of the options code: the dialog built from a caller's page table, the
// general page that takes in a program's own rows, and the password field's rule for what must be
// stored. The pages and rows are fakes that append each call to the fixture's log, so a test
// compares the calls and their order exactly. Calls to the main window go through the global
// pMainWndHost, which a host on the stack takes over for its lifetime.
class CLoggingPage : public COptionPage
{
public:
    CLoggingPage(const QString& name, QStringList& log) : m_name(name), m_log(log) {}
    void Apply() override { m_log << m_name + ".Apply"; }
    void UpdateLanguage() override { m_log << m_name + ".UpdateLanguage"; }

private:
    QString m_name;
    QStringList& m_log;
};

// Rows of one check box that log their calls.
class CFakeRows : public IGeneralPageRows
{
public:
    explicit CFakeRows(QStringList& log) : m_log(log) {}
    void AddRows(QGroupBox* group) override
    {
        box = new QCheckBox(QStringLiteral("Own row"), group);
        (new QVBoxLayout(group))->addWidget(box);
        m_log << "AddRows";
    }
    void Apply() override { m_log << QStringLiteral("Apply %1").arg(box->isChecked()); }
    void UpdateLanguage() override { m_log << "UpdateLanguage"; }
    QCheckBox* box = nullptr;

private:
    QStringList& m_log;
};

// Puts itself up as pMainWndHost and hands the earlier host back on destruction, so nested hosts
// must go in reverse order and a page must not outlive the one it reports to.
class CFrameRateHost : public IMainWndHost
{
public:
    CFrameRateHost() : m_old(pMainWndHost) { pMainWndHost = this; }
    ~CFrameRateHost() override { pMainWndHost = m_old; }
    void UpdateFrameRate(int period) override { periods << period; }
    QList<int> periods;

private:
    IMainWndHost* m_old;
};

class OptionsSeams : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        // Accepts a box as soon as it is handed over, so that no test waits for a click.
        SetOBBoxHook([](QDialog* box, const COBBoxInfo&) { box->accept(); });
    }
    void TearDown() override
    {
        SetOBBoxHook(nullptr);
        COBTranslate::SetLanguage(0);
    }

    // Pages and rows hold a reference to this list; as a fixture member it outlives the dialogs
    // and pages made inside a test body.
    QStringList log;
    CIniFile ini{QStringLiteral("seams.ini")};
};

} // namespace

TEST_F(OptionsSeams, DialogBuildsTheTablesPagesAndAppliesTheCurrentOne)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    // Entry 0 takes its name from word number 254, entry 1 from its literal because its word
    // number is 0. The third value picks the picture in m_listOptions, 5 for Art-Net.
    const COptionPageTable table = {
        {254, nullptr, 0, [this] { return new CLoggingPage("general", log); }},
        {0, "Art-Net", 5, [this] { return new CLoggingPage("artnet", log); }},
    };
    COptionsDlg dlg(1, table);
    ASSERT_NE(dlg.GetItem(1), nullptr);
    EXPECT_EQ(dlg.GetItem(2), nullptr);
    EXPECT_EQ(dlg.GetCurPage(), 1);
    EXPECT_EQ(dlg.findChild<QStackedWidget*>()->currentWidget(), dlg.GetPage(1));
    EXPECT_EQ(dlg.GetItem(0)->toolTip(), "General");
    EXPECT_EQ(dlg.GetItem(1)->toolTip(), "Art-Net");
    EXPECT_EQ(dlg.GetItem(1)->icon().pixmap(64, 48).toImage(),
              QIcon(pSkinManager->m_listOptions.at(5)).pixmap(64, 48).toImage());
    EXPECT_EQ(dlg.size(), QSize(700, 700));

    // Only the page on show is applied: with row 1 current the general page logs nothing. After
    // the move to row 0, its Apply is followed by UpdateLanguage on both pages in table order.
    dlg.Apply();
    EXPECT_EQ(log, QStringList({"artnet.Apply"}));
    log.clear();
    dlg.GetList()->setCurrentRow(0);
    dlg.Apply();
    // General retranslates: the literal name stays.
    EXPECT_EQ(log, QStringList({"general.Apply", "general.UpdateLanguage", "artnet.UpdateLanguage"}));
    EXPECT_EQ(dlg.GetItem(1)->toolTip(), "Art-Net");

    // An index the table does not have opens the first page; a table entry without a
    // maker still gets a page.
    COptionsDlg other(7, {{0, "Plain", 1, nullptr}});
    EXPECT_EQ(other.GetCurPage(), 0);
    EXPECT_NE(other.GetPage(0), nullptr);
}

TEST_F(OptionsSeams, GeneralPageHoldsTheProgramsRowsAndTellsTheRefreshPeriod)
{
    ScopedSoftwareType kind(SOFT_ORBENA);
    CFrameRateHost host;
    ini.m_i2DViewRender = 2;
    auto rows = std::make_unique<CFakeRows>(log);
    // The page owns the rows after the move, so this plain pointer is good only while page lives.
    CFakeRows* own = rows.get();
    CGeneralPage page(ini, std::move(rows));
    // The rows are added while the page is being constructed, before any Apply, which is why Apply
    // may use the box without a null check.
    EXPECT_EQ(log, QStringList({"AddRows"}));
    ASSERT_NE(own->box, nullptr);
    EXPECT_EQ(own->box->parentWidget(), page.GetOptionsGroup());
    EXPECT_EQ(page.GetOptionsGroup()->title(), "Options");
    EXPECT_EQ(page.m_pLastShow, nullptr);
    // The version is the running program's.
    bool version = false;
    for (QLabel* label : page.findChildren<QLabel*>())
        version = version || label->text().endsWith("Version 1.8.2");
    EXPECT_TRUE(version);

    own->box->setChecked(true);
    page.m_pRefresh->button(3)->click();
    // One Apply does three things: it passes on to the rows, stores the chosen button's id in the
    // settings (2 becomes 3) and tells the host the same 3.
    page.Apply();
    EXPECT_EQ(log, QStringList({"AddRows", "Apply 1"}));
    EXPECT_EQ(ini.m_i2DViewRender, 3);
    EXPECT_EQ(host.periods, QList<int>({3}));
    page.UpdateLanguage();
    EXPECT_EQ(log.last(), "UpdateLanguage");
}

TEST_F(OptionsSeams, PasswordFieldKeepsRemovesOrReplaces)
{
    struct Case {
        bool set;
        const char* typed;   // null: untouched
        bool store;
        const char* text;
    };
    // Text() may be stored only when MustStore() says so: an untouched field over an existing
    // password yields the placeholder, not the password. With no password set, even an untouched
    // field asks to be stored, as empty text.
    const Case cases[] = {
        {true, nullptr, false, CPasswordField::PASSWORD_PLACEHOLDER},
        {true, "", true, ""},
        {true, "new", true, "new"},
        {false, nullptr, true, ""},
        {false, "abc", true, "abc"},
    };
    for (const Case& c : cases) {
        QLineEdit edit;
        CPasswordField field(&edit, c.set);
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
        if (c.typed) {
            // Real key events replace the whole content, the placeholder included. For an empty
            // typed string only the Delete remains, which is how a password is removed.
            edit.selectAll();
            QTest::keyClick(&edit, Qt::Key_Delete);
            QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        }
        EXPECT_EQ(field.MustStore(), c.store) << c.set << " " << (c.typed ? c.typed : "-");
        EXPECT_EQ(field.Text(), QString::fromLatin1(c.text));
    }
}
