// Orbena's options dialog run from the real main window: its six pages, the live board's
// page, Orbena's rows of the general page and the two password fields.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "devices/DeviceManager.h"
#include "fixtureview/FixturesWnd.h"
#include "frame/OBTranslate.h"
#include "liveboard/ChannelsWnd.h"
#include "liveboard/DmxChannelsWnd.h"
#include "liveboard/DmxSliderCtrl.h"
#include "mainwindow/LivePage.h"
#include "mainwindow/OrbenaOptionsRows.h"
#include "options/ArtNetPage.h"
#include "options/DevicePage.h"
#include "options/GeneralPage.h"
#include "options/MidiPage.h"
#include "options/NetworkPage.h"
#include "options/OptionsDlg.h"
#include "options/OptionsList.h"
#include "options/PasswordField.h"
#include "patch/OBFileDialogs.h"
#include "support/windows/OptionsKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ScriptedTriggerDlg.h"
#include "widgets/CustomButtonBox.h"

using orbena::CLivePage;
using orbena::COrbenaGeneralRows;
using orbena::COrbenaIniFile;
using orbena::Orbena;

namespace {

// The window counting the display-mode refreshes the general page asks for.
class CCountingOrbena : public Orbena
{
public:
    using Orbena::Orbena;
    void UpdateDisplayMode() override
    {
        ++displayModeUpdates;
        Orbena::UpdateDisplayMode();
    }
    int displayModeUpdates = 0;
};

class OrbenaOptionsTest : public OrbenaWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            orbena::SOrbenaSetup s = setup;
            s.triggerDlgFactory = CScriptedTriggerDlg::Factory(script);
            auto w = std::make_unique<CCountingOrbena>(file, nullptr, s);
            counting = w.get();
            return std::unique_ptr<Orbena>(std::move(w));
        };
        CLivePage::s_backFolders[0].clear();
        CLivePage::s_backFolders[1].clear();
    }
    void TearDown() override
    {
        SetOBFileDialogHook(nullptr);
        OrbenaWindowTest::TearDown();
    }

    Orbena& Start(const QStringList& settings = {})
    {
        Orbena& w = Started(QString(), false, settings);
        w.pTimer->stop();
        return w;
    }
    // Opens the dialog from the window on `page`; `act` drives it as a user while it runs
    // and may end it (the kit closes it, as Cancel, otherwise).
    void Run(int page, const std::function<void(COptionsDlg&)>& act)
    {
        int runs = 0;
        boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
            if (auto* dlg = qobject_cast<COptionsDlg*>(box)) {
                ++runs;
                act(*dlg);
            }
        };
        window->ShowOptions(page);
        boxAnswer = nullptr;
        ASSERT_EQ(runs, 1);
    }
    static void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static CCustomButtonBox* Buttons(COptionsDlg& dlg) { return dlg.findChild<CCustomButtonBox*>(); }
    static void Ok(COptionsDlg& dlg) { Press(Buttons(dlg)->m_pOk); }
    static CLivePage* Live(COptionsDlg& dlg) { return qobject_cast<CLivePage*>(dlg.GetPage(5)); }
    static CGeneralPage* General(COptionsDlg& dlg) { return qobject_cast<CGeneralPage*>(dlg.GetPage(0)); }
    static COrbenaGeneralRows* Rows(COptionsDlg& dlg)
    {
        return static_cast<COrbenaGeneralRows*>(General(dlg)->GetRows());
    }
    static void Click(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2)); }

    CScriptedTriggerDlg::SScript script;
    CCountingOrbena* counting = nullptr;
};

} // namespace

// The page list: order, pictures of the options sheet, names, the page behind each entry,
// and the names after a change of language.
TEST_F(OrbenaOptionsTest, SixPagesInOrderWithTheirPicturesAndNames)
{
    Orbena& w = Start();
    const int pictures[6] = {0, 1, 2, 5, 3, 4};
    Run(COptionsDlg::PAGE_DEVICE, [&](COptionsDlg& dlg) {
        ASSERT_EQ(dlg.GetList()->count(), 6);
        const QStringList names = {GetOBWord(254), GetOBWord(193), "Audio / Midi", "Art-Net", GetOBWord(459),
                                   GetOBWord(255)};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(dlg.GetItem(i)->toolTip(), names[i]);
            const QImage icon = dlg.GetItem(i)->icon().pixmap(64, 48).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(icon, w.skinManager.m_listOptions.at(pictures[i]).toImage().convertToFormat(QImage::Format_ARGB32));
        }
        EXPECT_TRUE(qobject_cast<CGeneralPage*>(dlg.GetPage(0)));
        EXPECT_TRUE(qobject_cast<CDevicePage*>(dlg.GetPage(1)));
        EXPECT_TRUE(qobject_cast<CMidiPage*>(dlg.GetPage(2)));
        EXPECT_TRUE(qobject_cast<CArtNetPage*>(dlg.GetPage(3)));
        EXPECT_TRUE(qobject_cast<CNetworkPage*>(dlg.GetPage(4)));
        EXPECT_TRUE(Live(dlg));
        // Opened on page 1: the device page shows.
        EXPECT_EQ(dlg.GetList()->currentRow(), 1);
        EXPECT_EQ(dlg.findChild<QStackedWidget*>()->currentWidget(), dlg.GetPage(1));
        EXPECT_EQ(dlg.windowTitle(), GetOBWord(146));

        COBTranslate::SetLanguage(2);
        dlg.UpdateLanguage();
        const QStringList translated = {GetOBWord(254), GetOBWord(193), "Audio / Midi", "Art-Net", GetOBWord(459),
                                        GetOBWord(255)};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dlg.GetItem(i)->toolTip(), translated[i]) << i;
        EXPECT_NE(translated[0], names[0]);
        EXPECT_EQ(Live(dlg)->m_pLock->text(), GetOBWord(165));
        EXPECT_EQ(Rows(dlg)->m_pPercent->text(), GetOBWord(621));
    });
}

// Shown again, the Art-Net and the network pages take the settings' interface afresh.
TEST_F(OrbenaOptionsTest, NetworkPagesRefreshTheirInterfacesWhenShown)
{
    Orbena& w = Start();
    Run(COptionsDlg::PAGE_GENERAL, [&](COptionsDlg& dlg) {
        QComboBox* artNet = qobject_cast<CArtNetPage*>(dlg.GetPage(3))->m_pInterfaces;
        QComboBox* network = qobject_cast<CNetworkPage*>(dlg.GetPage(4))->m_pInterfaces[CNetworkPage::SERVICE_ARTNET];
        for (QComboBox* combo : {artNet, network}) {
            ASSERT_GE(combo->count(), 1);
            combo->blockSignals(true);
            combo->setCurrentIndex(-1);
            combo->blockSignals(false);
        }
        // The settings name the first interface: shown again, both pages select it.
        QStringList names, addresses;
        CDeviceManager::GetNetworkInterfaces(names, addresses);
        ASSERT_FALSE(addresses.isEmpty());
        w.iniFile.m_strArtNetIp = addresses[0];
        dlg.GetList()->setCurrentRow(3);
        EXPECT_EQ(artNet->currentIndex(), 0);
        EXPECT_EQ(dlg.findChild<QStackedWidget*>()->currentWidget(), dlg.GetPage(3));
        dlg.GetList()->setCurrentRow(4);
        EXPECT_EQ(network->currentIndex(), 0);
        EXPECT_EQ(dlg.findChild<QStackedWidget*>()->currentWidget(), dlg.GetPage(4));
    });
}

// Return is OK, Escape is Cancel, the keypad's Enter does nothing.
TEST_F(OrbenaOptionsTest, ReturnAcceptsEscapeRejectsKeypadEnterStays)
{
    Orbena& w = Start();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool open;
        bool applied;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, false, true},
        {Qt::Key_Escape, Qt::NoModifier, false, false},
        {Qt::Key_Enter, Qt::KeypadModifier, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        w.iniFile.m_bPlaySteps = false;
        Run(COptionsDlg::PAGE_GENERAL, [&](COptionsDlg& dlg) {
            Rows(dlg)->m_pPlaySteps->setChecked(true);
            QTest::keyClick(&dlg, c.key, c.modifiers);
            EXPECT_EQ(dlg.isVisible(), c.open);
        });
        EXPECT_EQ(w.iniFile.m_bPlaySteps, c.applied);
    }
}

// Apply writes the page shown only; OK then writes every page; Cancel writes nothing more.
TEST_F(OrbenaOptionsTest, ApplyAppliesTheCurrentPageOnly)
{
    Orbena& w = Start();
    w.iniFile.m_bPlaySteps = false;
    w.iniFile.m_bLiveBar = true;
    Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
        Rows(dlg)->m_pPlaySteps->setChecked(true);
        Live(dlg)->m_pDisplay[1]->setChecked(false);
        Press(Buttons(dlg)->m_pApply);
        EXPECT_FALSE(w.iniFile.m_bLiveBar);
        EXPECT_FALSE(w.iniFile.m_bPlaySteps);
    });
    EXPECT_FALSE(w.iniFile.m_bPlaySteps);
    Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
        Rows(dlg)->m_pPlaySteps->setChecked(true);
        Live(dlg)->m_pDisplay[1]->setChecked(true);
        Ok(dlg);
    });
    EXPECT_TRUE(w.iniFile.m_bPlaySteps);
    EXPECT_TRUE(w.iniFile.m_bLiveBar);
}

// An active board lock forces "Always on top" (in the settings at once, Cancel or not);
// unchecking the lock frees the box without unchecking it.
TEST_F(OrbenaOptionsTest, BoardLockHoldsAlwaysOnTop)
{
    Orbena& w = Start();
    w.iniFile.m_bLiveBoardLock = true;
    w.iniFile.m_bLiveBoardOnTop = false;
    Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
        CLivePage* page = Live(dlg);
        EXPECT_TRUE(page->m_pOnTop->isChecked());
        EXPECT_FALSE(page->m_pOnTop->isEnabled());
        EXPECT_TRUE(page->m_pPassword->isEnabled());
        Click(page->m_pLock);
        EXPECT_TRUE(page->m_pOnTop->isEnabled());
        EXPECT_TRUE(page->m_pOnTop->isChecked());
        EXPECT_FALSE(page->m_pPassword->isEnabled());
        Click(page->m_pOnTop);
        Click(page->m_pLock);
        EXPECT_TRUE(page->m_pOnTop->isChecked());
        EXPECT_FALSE(page->m_pOnTop->isEnabled());
    });
    EXPECT_TRUE(w.iniFile.m_bLiveBoardOnTop);
    EXPECT_TRUE(w.iniFile.m_bLiveBoardLock);

    w.iniFile.m_bLiveBoardLock = false;
    w.iniFile.m_bLiveBoardOnTop = false;
    Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
        EXPECT_FALSE(Live(dlg)->m_pOnTop->isChecked());
        EXPECT_TRUE(Live(dlg)->m_pOnTop->isEnabled());
        EXPECT_FALSE(Live(dlg)->m_pPassword->isEnabled());
    });
}

// Out-of-range stored choices read as the defaults (the settings reader holds them to the
// choices), and Apply stores the defaults.
TEST_F(OrbenaOptionsTest, UnknownStartAndSizeReadAsDefault)
{
    Orbena& w = Start({"LiveStart=7||", "LiveOptions=1|1|1|1|1|1|7"});
    ASSERT_EQ(w.iniFile.m_iLiveStartMode, 0);
    ASSERT_EQ(w.iniFile.m_iLiveButtonSize, 0);
    Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
        EXPECT_TRUE(Live(dlg)->m_pStarts[0]->isChecked());
        EXPECT_TRUE(Live(dlg)->m_pSizes[1]->isChecked());
        EXPECT_EQ(Live(dlg)->m_pSizes[1]->text(), GetOBWord(598) + " (160 x 80)");
        Ok(dlg);
    });
    EXPECT_EQ(w.iniFile.m_iLiveStartMode, 0);
    EXPECT_EQ(w.iniFile.m_iLiveButtonSize, 0);
}

// Each picture group's fit list, "..." and path follow its box, and only its own.
TEST_F(OrbenaOptionsTest, PictureGroupsEnabledWithTheirBox)
{
    Orbena& w = Start();
    for (bool scenes : {false, true})
        for (bool programs : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(scenes).arg(programs).toStdString());
            w.iniFile.m_bSceneBack = scenes;
            w.iniFile.m_bProgramBack = programs;
            Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
                CLivePage* page = Live(dlg);
                const auto expect = [page](int back, bool on) {
                    EXPECT_EQ(page->m_pBack[back]->isChecked(), on);
                    EXPECT_EQ(page->m_pBackMode[back]->isEnabled(), on);
                    EXPECT_EQ(page->m_pBackBrowse[back]->isEnabled(), on);
                    EXPECT_EQ(page->m_pBackPath[back]->isEnabled(), on);
                };
                expect(CLivePage::BACK_SCENES, scenes);
                expect(CLivePage::BACK_PROGRAMS, programs);
                Click(page->m_pBack[CLivePage::BACK_PROGRAMS]);
                expect(CLivePage::BACK_SCENES, scenes);
                expect(CLivePage::BACK_PROGRAMS, !programs);
            });
        }
}

// What Apply stores from each control of the live page.
TEST_F(OrbenaOptionsTest, LivePageApplyTable)
{
    Orbena& w = Start();
    for (int start = 0; start < 3; ++start)
        for (int size = 0; size < 3; ++size) {
            SCOPED_TRACE(QStringLiteral("start %1 size %2").arg(start).arg(size).toStdString());
            const bool odd = (start + size) % 2 == 1;
            Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
                CLivePage* page = Live(dlg);
                Click(page->m_pStarts[start]);
                Click(page->m_pSizes[size]);
                for (int i = 0; i < CLivePage::NB_DISPLAY; ++i)
                    page->m_pDisplay[i]->setChecked((i % 2 == 0) == odd);
                page->m_pInfo->setChecked(odd);
                page->m_pAtStart->setChecked(!odd);
                for (int back = 0; back < CLivePage::NB_BACKS; ++back) {
                    page->m_pBack[back]->setChecked(back == 0 ? odd : !odd);
                    page->m_pBackPath[back]->setText(QStringLiteral("/pictures/%1-%2.png").arg(back).arg(size));
                    page->m_pBackMode[back]->setCurrentIndex((size + back) % 3);
                }
                Ok(dlg);
            });
            const COrbenaIniFile& ini = w.iniFile;
            EXPECT_EQ(ini.m_iLiveStartMode, start);
            // Small, default, big are stored 1, 0, 2.
            const int stored[3] = {1, 0, 2};
            EXPECT_EQ(ini.m_iLiveButtonSize, stored[size]);
            const bool shown[5] = {ini.m_bLiveColor, ini.m_bLiveBar, ini.m_bLiveBpm, ini.m_bLiveDimmer, ini.m_bLiveSpeed};
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(shown[i], (i % 2 == 0) == odd) << i;
            EXPECT_EQ(ini.m_bLiveInfo, odd);
            EXPECT_EQ(ini.m_bLiveBoardAtStart, !odd);
            EXPECT_EQ(ini.m_bSceneBack, odd);
            EXPECT_EQ(ini.m_strSceneBack, QStringLiteral("/pictures/0-%1.png").arg(size));
            EXPECT_EQ(ini.m_iSceneBackMode, size % 3);
            EXPECT_EQ(ini.m_bProgramBack, !odd);
            EXPECT_EQ(ini.m_strProgramBack, QStringLiteral("/pictures/1-%1.png").arg(size));
            EXPECT_EQ(ini.m_iProgramBackMode, (size + 1) % 3);
        }
    // The settings file keeps them in "LiveBack".
    w.iniFile.Write();
    EXPECT_EQ(SettingsValue("LiveBack"), "0|/pictures/0-2.png|2|1|/pictures/1-2.png|0");
}

// The six shortcut buttons edit the live triggers in place: an accepted edit shows on the
// button and outlives Cancel; a cancelled edit changes nothing.
TEST_F(OrbenaOptionsTest, TriggerButtonsEditInPlace)
{
    Orbena& w = Start();
    for (int i = 0; i < COrbenaIniFile::NB_LIVE_TRIGGERS; ++i) {
        SCOPED_TRACE(i);
        COBTrigger& trigger = w.iniFile.m_trigLive[i];
        const QString before = trigger.GetStrTrigger();
        script.opened.clear();
        script.edit = nullptr;
        script.accept = false;
        Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
            QPushButton* button = Live(dlg)->m_pTriggers[i];
            EXPECT_EQ(button->text(), before);
            Press(button);
            EXPECT_EQ(button->text(), before);
            script.edit = [](COBTrigger& t) { t.strShortCut = QStringLiteral("F9"); };
            script.accept = true;
            Press(button);
            EXPECT_EQ(button->text(), QStringLiteral("[ F9 ]"));
        });
        ASSERT_EQ(script.opened.size(), 2);
        EXPECT_EQ(script.opened[0], &trigger);
        EXPECT_EQ(trigger.strShortCut, "F9");
        EXPECT_EQ(trigger.GetStrTrigger(), "[ F9 ]");
    }
}

// The picture browse: Cancel changes nothing, a chosen file fills the path and becomes the
// group's start folder; the working directory never moves.
TEST_F(OrbenaOptionsTest, PictureBrowse)
{
    Start();
    const QString cwd = QDir::currentPath();
    QDir().mkpath(Path("pictures"));
    const QString picture = Path("pictures/back.png");
    ASSERT_TRUE(WriteTextFile(picture, "x"));
    QString answer;
    QStringList starts;
    SetOBFileDialogHook([&](eOBFileDialogKind kind, QWidget*, const QString& title, const QString& start,
                            const QString& filter) {
        EXPECT_EQ(kind, OB_FILE_OPEN);
        EXPECT_EQ(title, "Images");
        EXPECT_EQ(filter, "Images (*.jpg *.bmp *.png)");
        EXPECT_EQ(QDir::currentPath(), cwd);
        starts << start;
        return answer;
    });
    for (int back = 0; back < CLivePage::NB_BACKS; ++back) {
        SCOPED_TRACE(back);
        Run(COptionsDlg::PAGE_LIVE, [&](COptionsDlg& dlg) {
            CLivePage* page = Live(dlg);
            page->m_pBack[back]->setChecked(true);
            page->m_pBackPath[back]->setText("kept.png");
            answer.clear();
            Press(page->m_pBackBrowse[back]);
            EXPECT_EQ(page->m_pBackPath[back]->text(), "kept.png");
            EXPECT_TRUE(CLivePage::s_backFolders[back].isEmpty());
            answer = picture;
            Press(page->m_pBackBrowse[back]);
            EXPECT_EQ(page->m_pBackPath[back]->text(), picture);
            EXPECT_EQ(CLivePage::s_backFolders[back], Path("pictures"));
            Press(page->m_pBackBrowse[back]);
        });
        ASSERT_EQ(starts.size(), 3);
        // A group without a folder starts in the user's documents, once a picture was chosen
        // in the folder last chosen; each group then keeps its own.
        EXPECT_EQ(starts[0], back == 0 ? Documents() : Path("pictures"));
        EXPECT_EQ(starts[2], Path("pictures"));
        starts.clear();
    }
    // Each group keeps its own folder.
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// Both password fields are masked and start with the placeholder over a stored password:
// untouched it keeps the password, emptied it removes it, a new text replaces it. The
// settings file never holds a typed password.
TEST_F(OrbenaOptionsTest, PasswordFieldsKeepOnlyTheHash)
{
    enum eEdit { UNTOUCHED, EMPTIED, NEW_TEXT };
    for (eEdit edit : {UNTOUCHED, EMPTIED, NEW_TEXT}) {
        SCOPED_TRACE(edit);
        const QString hash = CheapPasswordHash("secret");
        Orbena& w = Start({"LockClose=" + hash + "|1", "LiveBoard=1|0|1|" + hash});
        Run(COptionsDlg::PAGE_GENERAL, [&](COptionsDlg& dlg) {
            QLineEdit* fields[2] = {Rows(dlg)->m_pPassword, Live(dlg)->m_pPassword};
            for (QLineEdit* field : fields) {
                EXPECT_EQ(field->echoMode(), QLineEdit::Password);
                EXPECT_EQ(field->text(), CPasswordField::PASSWORD_PLACEHOLDER);
                if (edit == UNTOUCHED)
                    continue;
                field->setFocus();
                field->selectAll();
                QTest::keyClick(field, Qt::Key_Backspace);
                if (edit == NEW_TEXT)
                    QTest::keyClicks(field, "fresh");
            }
            Ok(dlg);
        });
        const COrbenaIniFile& ini = w.iniFile;
        EXPECT_EQ(ini.CheckQuitPassword("secret"), edit == UNTOUCHED);
        EXPECT_EQ(ini.CheckBoardPassword("secret"), edit == UNTOUCHED);
        EXPECT_EQ(ini.CheckQuitPassword("fresh"), edit == NEW_TEXT);
        EXPECT_EQ(ini.CheckBoardPassword("fresh"), edit == NEW_TEXT);
        EXPECT_EQ(ini.HasQuitPassword(), edit != EMPTIED);
        EXPECT_EQ(ini.HasBoardPassword(), edit != EMPTIED);
        w.iniFile.Write();
        const QByteArray file = ReadTextFile(IniPath());
        EXPECT_FALSE(file.contains("fresh"));
        EXPECT_FALSE(file.contains("secret"));
        EXPECT_FALSE(file.contains(CPasswordField::PASSWORD_PLACEHOLDER));

        // The quit prompt: the kept password still opens it, no password asks nothing.
        boxes.clear();
        boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
            if (auto* input = qobject_cast<QInputDialog*>(box)) {
                input->setTextValue(edit == NEW_TEXT ? "fresh" : "secret");
                input->accept();
            }
        };
        EXPECT_TRUE(w.close());
        boxAnswer = nullptr;
        EXPECT_EQ(boxes.size(), edit == EMPTIED ? 0 : 1);
        window.reset();
    }
}

// Orbena's general page: its version, its four rows and what they write, the universe
// warning, the 2D refresh and the display-mode refreshes.
TEST_F(OrbenaOptionsTest, GeneralPageRows)
{
    Orbena& w = Start();
    w.iniFile.m_bOpenLastShow = false;
    w.iniFile.m_bDisplayPercent = false;
    w.iniFile.m_i2DViewRender = 1;
    Run(COptionsDlg::PAGE_GENERAL, [&](COptionsDlg& dlg) {
        CGeneralPage* page = General(dlg);
        bool version = false;
        for (QLabel* label : page->findChildren<QLabel*>())
            version = version || label->text().contains("Version 1.8.2");
        EXPECT_TRUE(version);
        // Dravik's rows are not there.
        EXPECT_EQ(page->m_pStartScenes, nullptr);
        EXPECT_EQ(page->m_pAutoSave, nullptr);
        QStringList boxTexts;
        for (QCheckBox* box : page->GetOptionsGroup()->findChildren<QCheckBox*>())
            boxTexts << box->text();
        EXPECT_EQ(boxTexts, QStringList({GetOBWord(555), GetOBWord(163), GetOBWord(600), GetOBWord(621)}));

        Click(Rows(dlg)->m_pLastShow);
        Click(Rows(dlg)->m_pPercent);
        page->m_pRefresh->button(3)->click();
        page->m_pUniverses->setCurrentRow(page->m_pUniverses->currentRow() + 1);
        Ok(dlg);
    });
    EXPECT_TRUE(w.iniFile.m_bOpenLastShow);
    EXPECT_TRUE(w.iniFile.m_bDisplayPercent);
    EXPECT_EQ(counting->displayModeUpdates, 1);
    // Both windows took the percent display.
    orbena::CDmxSliderCtrl* fader = w.pChannelsWnd->Page()->GetFader(0);
    ASSERT_TRUE(fader);
    EXPECT_TRUE(fader->IsPercent());
    EXPECT_EQ(boxes.filter(GetOBWord(352)).size(), 1);
    EXPECT_EQ(w.iniFile.m_i2DViewRender, 3);
    EXPECT_EQ(w.pFixturesWnd->m_iRefreshPeriod, 120);
    w.iniFile.Write();
    EXPECT_TRUE(SettingsValue("LastShow").startsWith("1|"));

    // Unchanged: no refresh.
    fader->SetDisplayMode(false);
    Run(COptionsDlg::PAGE_GENERAL, [&](COptionsDlg& dlg) { Ok(dlg); });
    EXPECT_EQ(counting->displayModeUpdates, 1);
    EXPECT_FALSE(fader->IsPercent());
}
