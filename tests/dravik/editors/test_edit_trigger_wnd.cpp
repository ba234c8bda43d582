// The trigger-button editor on a real show: size codes, the scene tables and their summary,
// the schedule's summary, the time line's go and marker, OK and Cancel, keys, the picture,
// its words and looks, and the pages window closing it under a new project.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "editors/EditTriggerWnd.h"
#include "editors/StartStopCheckBox.h"
#include "frame/MainWndHost.h"
#include "frame/OBOem.h"
#include "frame/TimeTrigger.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "patch/OBFileDialogs.h"
#include "show/Page.h"
#include "show/Show.h"
#include "show/TimeMarker.h"
#include "show/TriggerButton.h"
#include "support/FakeShowLinks.h"
#include "support/ScenePagesKit.h"
#include "support/SceneKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorLabel.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBTabsWnd.h"
#include "widgets/TableCheckBox.h"

namespace {

// The main window's trigger dialog as the editor reaches it: on OK the binding is edited
// in place and the dialog's schedule lands in the schedule the binding refers to.
class CFakeTriggerHost : public IMainWndHost
{
public:
    bool EditTrigger(COBTrigger& trigger, QWidget*) override
    {
        ++opened;
        if (!accept)
            return false;
        trigger.strShortCut = QStringLiteral("F5");
        trigger.nKey = Qt::Key_F5;
        if (trigger.pTimeTrigger)
            trigger.pTimeTrigger->Copy(schedule);
        return true;
    }
    int opened = 0;
    bool accept = true;
    CTimeTrigger schedule;
};

CTimeTrigger Single(bool end)
{
    CTimeTrigger t;
    t.bStart = 1;
    t.bStop = end;
    t.dateStart = QDate(2027, 2, 1);
    t.timeStart = QTime(10, 30);
    t.dateStop = QDate(2027, 2, 3);
    t.timeStop = QTime(23, 5);
    return t;
}

CTimeTrigger Yearly(std::initializer_list<int> months, std::initializer_list<int> days, bool endTime)
{
    CTimeTrigger t = Single(false);
    t.bRepeat = 1;
    t.bReleaseTime = endTime;
    for (unsigned char& month : t.bMonths)
        month = 0;
    for (int month : months)
        t.bMonths[month] = 1;
    for (unsigned char& day : t.bDaysOfWeek)
        day = 0;
    for (int day : days)
        t.bDaysOfWeek[day] = 1;
    return t;
}

class EditTriggerWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        m_oldHost = pMainWndHost;
        pMainWndHost = &host;
        AddScenePages(show(), {3, 2});
        p1 = show().pages.at(show().pages.size() - 2);
        p2 = show().pages.last();
        button = p1->AddTriggerButton(QStringLiteral("T1"));
        for (int i = 0; i < 3; ++i) {
            markers.push_back(std::make_unique<CTimeMarker>(1000 * (i + 1), -1));
            markers.back()->name = QStringLiteral("M%1").arg(i + 1);
            links.timeLineWnd.markers << markers.back().get();
        }
        show().timeShow.curTab = 2;
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->done(answer);
        });
    }
    void TearDown() override
    {
        wnd.reset();
        SetOBBoxHook(nullptr);
        SetOBFileDialogHook(nullptr);
        pMainWndHost = m_oldHost;
        UseTestSkin(1);
    }

    CShow& show() { return kit.show(); }
    // A new editor on the button, shown as the pages window shows it.
    CEditTriggerWnd& Open()
    {
        wnd = std::make_unique<CEditTriggerWnd>(show(), nullptr);
        wnd->resize(900, 520);
        wnd->SetTrigger(button);
        wnd->show();
        return *wnd;
    }
    int PageTab(const CPage* page) { return show().pages.indexOf(const_cast<CPage*>(page)); }
    QCheckBox* SceneBox(const CPage* page, int row)
    {
        auto* cell = qobject_cast<CTableCheckBox*>(wnd->m_tables.at(PageTab(page))->cellWidget(row, 0));
        return cell ? cell->m_pCheckBox : nullptr;
    }
    CStartStopCheckBox* StartBox(const CPage* page, int row)
    {
        return qobject_cast<CStartStopCheckBox*>(wnd->m_tables.at(PageTab(page))->cellWidget(row, 2));
    }
    // A click on a row's box in its page's tab, as the user makes it.
    void ClickScene(const CPage* page, int row)
    {
        wnd->pSceneTabs->setCurrentIndex(PageTab(page));
        QTest::mouseClick(SceneBox(page, row), Qt::LeftButton);
    }
    void ClickStart(const CPage* page, int row)
    {
        wnd->pSceneTabs->setCurrentIndex(PageTab(page));
        QTest::mouseClick(StartBox(page, row), Qt::LeftButton);
    }
    // The chosen entries as "page/scene:start".
    QStringList Chosen() const
    {
        QStringList entries;
        for (int i = 0; i < wnd->m_scenes.size(); ++i)
            entries << QStringLiteral("%1/%2:%3")
                           .arg(wnd->m_pages.at(i)->name, wnd->m_scenes.at(i)->name)
                           .arg(wnd->m_startFlags.at(i) ? "start" : "stop");
        return entries;
    }
    // The schedule rows shown, as their texts.
    QStringList TimeRows() const
    {
        QStringList rows;
        for (int i = 0; i < 5; ++i) {
            const bool shown = !wnd->pTimeTexts[i]->isHidden();
            EXPECT_EQ(shown, !wnd->pTimePictures[i]->isHidden()) << i;
            rows << (shown ? wnd->pTimeTexts[i]->text() : QStringLiteral("-"));
        }
        return rows;
    }

    CSceneKit kit;
    CFakeShowLinks links{kit.show()};
    CFakeTriggerHost host;
    CPage* p1 = nullptr;
    CPage* p2 = nullptr;
    CTriggerButton* button = nullptr;
    std::vector<std::unique_ptr<CTimeMarker>> markers;
    std::unique_ptr<CEditTriggerWnd> wnd;
    QStringList boxes;
    int answer = QMessageBox::No;

private:
    IMainWndHost* m_oldHost = nullptr;
};

}  // namespace

// Item i of the size list is (i / 5 + 1) x (i % 5 + 1) cells; a size the list does not
// have leaves the list where it was.
TEST_F(EditTriggerWndTest, SizeItemsStoreTheirCodes)
{
    struct SCase {
        int item;
        const char* text;
        int size;
    };
    for (const SCase& c : {SCase{7, "2x3", 4}, SCase{11, "3x2", 5}, SCase{0, "1x1", 0}, SCase{24, "5x5", 24}}) {
        SCOPED_TRACE(c.text);
        Open();
        wnd->pSizeCombo->setCurrentIndex(c.item);
        EXPECT_EQ(wnd->pSizeCombo->currentText(), c.text);
        wnd->OnOk();
        EXPECT_EQ(button->buttonSize, c.size);
        Open();
        EXPECT_EQ(wnd->pSizeCombo->currentIndex(), c.item);
    }
    button->buttonSize = 99;
    Open();
    wnd->pSizeCombo->setCurrentIndex(3);
    wnd->SetTrigger(button);
    EXPECT_EQ(wnd->pSizeCombo->currentIndex(), 3);
}

TEST_F(EditTriggerWndTest, ScenesAreChosenPageByPageWithStartOrStop)
{
    Open();
    ASSERT_EQ(wnd->m_tables.size(), show().pages.size());
    EXPECT_EQ(wnd->pSceneTabs->tabText(PageTab(p2)), "P2");
    for (const CPage* page : {p1, p2})
        for (int row = 0; row < page->scenes.size(); ++row)
            EXPECT_FALSE(SceneBox(page, row)->isChecked());
    EXPECT_EQ(wnd->m_tables.at(PageTab(p1))->item(1, 1)->text(), "P1.2");
    EXPECT_TRUE(wnd->pScenesSummary->text().isEmpty());

    // A press on the start/stop box of a scene not chosen chooses it, with the new state.
    ClickStart(p2, 1);
    EXPECT_EQ(Chosen(), QStringList{"P2/P2.2:stop"});
    EXPECT_TRUE(SceneBox(p2, 1)->isChecked());
    // Unchecked, the entry leaves all three lists; the box still shows stop, so checking
    // the scene again makes a stop entry, now after the others.
    ClickScene(p1, 0);
    ClickScene(p2, 1);
    EXPECT_EQ(Chosen(), QStringList{"P1/P1.1:start"});
    EXPECT_EQ(wnd->m_pages.size(), 1);
    EXPECT_EQ(wnd->m_startFlags.size(), 1);
    ClickScene(p2, 1);
    EXPECT_EQ(Chosen(), (QStringList{"P1/P1.1:start", "P2/P2.2:stop"}));
    ClickScene(p1, 2);
    ClickStart(p1, 0);
    EXPECT_EQ(Chosen(), (QStringList{"P1/P1.1:stop", "P2/P2.2:stop", "P1/P1.3:start"}));
    // The summary follows the show's order, not the order of choosing.
    EXPECT_EQ(wnd->pScenesSummary->text(), "- P1 / P1.1 : Stop\n- P1 / P1.3 : Play\n- P2 / P2.2 : Stop");

    wnd->OnOk();
    EXPECT_EQ(button->scenes, (QList<CScene*>{p1->scenes.at(0), p2->scenes.at(1), p1->scenes.at(2)}));
    EXPECT_EQ(button->pages, (QList<CPage*>{p1, p2, p1}));
    EXPECT_EQ(button->startFlags, (QList<bool>{false, false, true}));

    // A new editor shows the button's choice.
    Open();
    EXPECT_TRUE(SceneBox(p1, 0)->isChecked());
    EXPECT_FALSE(StartBox(p1, 0)->m_bStart);
    EXPECT_FALSE(SceneBox(p1, 1)->isChecked());
    EXPECT_TRUE(StartBox(p1, 1)->m_bStart);
    EXPECT_EQ(wnd->pScenesSummary->text(), "- P1 / P1.1 : Stop\n- P1 / P1.3 : Play\n- P2 / P2.2 : Stop");
}

TEST_F(EditTriggerWndTest, TheScheduleInShortRows)
{
    struct SCase {
        const char* name;
        CTimeTrigger schedule;
        QStringList rows;
    };
    const QList<SCase> cases = {
        {"inactive", CTimeTrigger(), {"-", "-", "-", "-", "-"}},
        {"once", Single(false), {"-", "02.01.2027 - 10 h 30", "-", "-", "-"}},
        {"once with an end", Single(true), {"-", "02.01.2027 - 10 h 30", "02.03.2027 - 23 h 05", "-", "-"}},
        {"every day of every month",
         Yearly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6}, true),
         {"02.01.2027", "10 h 30", "23 h 05", "[1 => 31] Every month", "Every day"}},
        {"some months and days", Yearly({0, 2}, {0, 6}, false),
         {"02.01.2027", "10 h 30", "-", "[1 => 31] Jan. Mar.", "Mon. Sun."}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        button->timeTrigger = c.schedule;
        Open();
        EXPECT_EQ(TimeRows(), c.rows);
    }
    CTimeTrigger ranged = Yearly({4}, {2}, false);
    ranged.bStop = 1;
    ranged.ucDayStart = 4;
    ranged.ucDayStop = 9;
    button->timeTrigger = ranged;
    Open();
    EXPECT_EQ(TimeRows(), (QStringList{"02.01.2027 => 02.03.2027", "10 h 30", "-", "[5 => 10] May.", "Wed."}));

    // The trigger dialog writes the button's schedule: the rows and the binding follow.
    button->timeTrigger = CTimeTrigger();
    Open();
    host.schedule = Single(false);
    QTest::mouseClick(wnd->pTriggerBtn, Qt::LeftButton);
    EXPECT_EQ(host.opened, 1);
    EXPECT_EQ(wnd->pTriggerBtn->text(), button->trigger.GetStrTrigger());
    EXPECT_NE(wnd->pTriggerBtn->text(), "[...]");
    EXPECT_EQ(TimeRows().at(1), "02.01.2027 - 10 h 30");
}

TEST_F(EditTriggerWndTest, GoAndMarkerExcludeEachOther)
{
    button->goTime = 5000;
    button->marker = markers.at(1).get();
    Open();
    EXPECT_TRUE(wnd->pMarkerCheck->isChecked());
    EXPECT_EQ(wnd->pMarkerCombo->count(), 4);
    EXPECT_EQ(wnd->pMarkerCombo->currentText(), markers.at(1)->GetDescription());
    EXPECT_TRUE(wnd->pMarkerCombo->isEnabled());
    EXPECT_FALSE(wnd->pGoCheck->isChecked());
    EXPECT_EQ(wnd->pGoTimeEdit->time(), 0);
    EXPECT_FALSE(wnd->pGoTimeEdit->isEnabled());

    QTest::mouseClick(wnd->pGoCheck, Qt::LeftButton);
    EXPECT_FALSE(wnd->pMarkerCheck->isChecked());
    EXPECT_EQ(wnd->pMarkerCombo->currentIndex(), 0);
    EXPECT_FALSE(wnd->pMarkerCombo->isEnabled());
    EXPECT_EQ(wnd->pGoTimeEdit->time(), 5000);
    EXPECT_TRUE(wnd->pGoTimeEdit->isEnabled());
    QTest::mouseClick(wnd->pMarkerCheck, Qt::LeftButton);
    EXPECT_FALSE(wnd->pGoCheck->isChecked());
    EXPECT_EQ(wnd->pGoTimeEdit->time(), 0);
    EXPECT_EQ(wnd->pMarkerCombo->currentIndex(), 2);

    // What OK leaves of the marker: the item's marker of the time line's tab, or none.
    struct SCase {
        const char* name;
        std::function<void()> edit;
        CTimeMarker* marker;
        int tab;
        int index;
    };
    const QList<SCase> cases = {
        {"go", [this] { wnd->pGoCheck->setChecked(true); wnd->pGoTimeEdit->setTime(7000); }, nullptr, -1, -1},
        {"empty item", [this] { wnd->pMarkerCheck->setChecked(true); wnd->pMarkerCombo->setCurrentIndex(0); },
         nullptr, -1, -1},
        {"item 2", [this] { wnd->pMarkerCheck->setChecked(true); wnd->pMarkerCombo->setCurrentIndex(2); },
         markers.at(1).get(), 2, 1},
        {"item 3, gone from the time line",
         [this] {
             wnd->pMarkerCheck->setChecked(true);
             wnd->pMarkerCombo->setCurrentIndex(3);
             links.timeLineWnd.markers.removeLast();
         },
         nullptr, -1, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        button->go = false;
        button->goTime = 5000;
        button->marker = markers.at(0).get();
        button->timeTab = 1;
        button->markerIndex = 0;
        links.timeLineWnd.markers.clear();
        for (const auto& marker : markers)
            links.timeLineWnd.markers << marker.get();
        Open();
        c.edit();
        wnd->OnOk();
        EXPECT_EQ(button->marker, c.marker);
        EXPECT_EQ(button->timeTab, c.tab);
        EXPECT_EQ(button->markerIndex, c.index);
        EXPECT_EQ(button->go, c.marker == nullptr && QLatin1String(c.name) == QLatin1String("go"));
        EXPECT_EQ(button->goTime, button->go ? 7000 : 5000);
    }
}

TEST_F(EditTriggerWndTest, OkWritesTheFieldsAndCancelAsksOnlyAboutSome)
{
    Open();
    QSignalSpy closed(wnd.get(), &CEditTriggerWndBase::closeWnd);
    show().mainWndFlags.modified = false;
    wnd->pNameEdit->setText(QStringLiteral("Intro"));
    wnd->pColorLabel->SetColor(QColor(10, 20, 30));
    wnd->pCurrentTabCheck->setChecked(true);
    wnd->pModeCombo->setCurrentIndex(2);
    wnd->pReleaseAllCheck->setChecked(true);
    wnd->pDisplayInfoCheck->setChecked(false);
    QTest::keyClick(wnd->pNameEdit, Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(button->name, "Intro");
    EXPECT_EQ(button->displayColor, QColor(10, 20, 30));
    EXPECT_FALSE(button->playInCurPage);
    EXPECT_EQ(button->mode, 2);
    EXPECT_TRUE(button->releaseAll);
    EXPECT_FALSE(button->displayInfos);
    EXPECT_TRUE(show().mainWndFlags.modified);

    // Only the mode changed: no question, the old mode stays.
    Open();
    QSignalSpy closed2(wnd.get(), &CEditTriggerWndBase::closeWnd);
    wnd->pModeCombo->setCurrentIndex(1);
    QTest::keyClick(wnd.get(), Qt::Key_Escape);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(button->mode, 2);
    EXPECT_EQ(closed2.count(), 1);

    // A new name: the question; No leaves the button as it was, but for the binding the
    // trigger dialog wrote, and puts its schedule back.
    const CTimeTrigger before = button->timeTrigger;
    Open();
    host.schedule = Single(true);
    wnd->OnTriggers();
    ASSERT_TRUE(button->timeTrigger.bStart);
    wnd->pNameEdit->setText(QStringLiteral("Other"));
    wnd->pModeCombo->setCurrentIndex(0);
    answer = QMessageBox::No;
    QTest::keyClick(wnd.get(), Qt::Key_Escape);
    EXPECT_EQ(boxes, QStringList{_OEM_APP_NAME_ + "|Do you want to save your changes?"});
    EXPECT_EQ(button->name, "Intro");
    EXPECT_EQ(button->mode, 2);
    EXPECT_EQ(button->timeTrigger.bStart, before.bStart);
    EXPECT_EQ(button->trigger.strShortCut, "F5");

    // Yes saves everything, as OK does, and keeps the dialog's schedule.
    Open();
    wnd->OnTriggers();
    wnd->pNameEdit->setText(QStringLiteral("Other"));
    wnd->pModeCombo->setCurrentIndex(0);
    answer = QMessageBox::Yes;
    wnd->OnCancel();
    EXPECT_EQ(button->name, "Other");
    EXPECT_EQ(button->mode, 0);
    EXPECT_TRUE(button->timeTrigger.bStart);

    // Each of the compared fields asks; the keypad's Enter does nothing.
    const QList<std::pair<const char*, std::function<void()>>> changes = {
        {"colour", [this] { wnd->pColorLabel->SetColor(Qt::red); }},
        {"current tab", [this] { wnd->pCurrentTabCheck->toggle(); }},
        {"scenes", [this] { ClickScene(p2, 0); }},
        {"go", [this] { wnd->pGoCheck->toggle(); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.first);
        Open();
        QSignalSpy spy(wnd.get(), &CEditTriggerWndBase::closeWnd);
        change.second();
        QTest::keyClick(wnd.get(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(spy.count(), 0);
        boxes.clear();
        answer = QMessageBox::No;
        wnd->OnCancel();
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(EditTriggerWndTest, ColoursAndHelp)
{
    Open();
    // The colour a new button takes.
    const QColor fresh = CTriggerButton(QStringLiteral("New")).displayColor;
    wnd->OnDefaultColor();
    EXPECT_EQ(wnd->pColorLabel->m_clr, fresh);
    // The colour dialog through the box hook: a rejected one changes nothing.
    boxes.clear();
    answer = QDialog::Rejected;
    wnd->OnColor();
    EXPECT_EQ(boxes, QStringList{"|"});
    EXPECT_EQ(wnd->pColorLabel->m_clr, fresh);

    boxes.clear();
    answer = 0;
    QTest::mouseClick(wnd->pHelpBtn, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    const QStringList lines = boxes.first().section('|', 1).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(boxes.first().startsWith("Help|- Start / Stop : Default mode"));
    EXPECT_TRUE(lines.at(3).startsWith("- Release All : "));
}

TEST_F(EditTriggerWndTest, PictureFolderIsKeptForTheRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath("button.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(picture));
    const QString cwd = QDir::currentPath();
    QStringList starts;
    SetOBFileDialogHook([&](eOBFileDialogKind kind, QWidget*, const QString& title, const QString& start,
                            const QString& filter) {
        EXPECT_EQ(kind, OB_FILE_OPEN);
        EXPECT_EQ(title, "Images");
        EXPECT_EQ(filter, "Images (*.jpg *.bmp *.png)");
        starts << start;
        return picture;
    });

    Open();
    EXPECT_TRUE(wnd->pDefaultPicCheck->isChecked());
    EXPECT_FALSE(wnd->pBrowseBtn->isEnabled());
    EXPECT_FALSE(wnd->pPicturePath->isEnabled());
    QTest::mouseClick(wnd->pDefaultPicCheck, Qt::LeftButton);
    EXPECT_TRUE(wnd->pBrowseBtn->isEnabled());
    EXPECT_TRUE(wnd->pPicturePath->isEnabled());
    QTest::mouseClick(wnd->pBrowseBtn, Qt::LeftButton);
    EXPECT_EQ(wnd->pPicturePath->text(), picture);
    EXPECT_EQ(QDir::currentPath(), cwd);
    wnd->OnOk();
    EXPECT_EQ(button->butPicFile, picture);
    EXPECT_FALSE(button->defaultButPic);
    EXPECT_FALSE(button->noCustomPic);
    EXPECT_FALSE(button->butPixmap.isNull());

    // The next editor opens the browser in the folder of that picture.
    Open();
    EXPECT_TRUE(wnd->pBrowseBtn->isEnabled());
    wnd->OnBrowseButtonPic();
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts.at(1), QFileInfo(picture).absolutePath());
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(EditTriggerWndTest, WordsFollowTheLanguage)
{
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    Open();
    COBTranslate::SetLanguage(1);
    wnd->UpdateLanguage();
    for (const QString& text : QStringList{wnd->pNameLabel->text(), wnd->pSizeLabel->text(), wnd->pTriggerLabel->text(), wnd->pModeLabel->text(),
          wnd->pCurrentTabCheck->text(), wnd->pDisplayInfoCheck->text(), wnd->pGoCheck->text(),
          wnd->pMarkerCheck->text(), wnd->pScenesGroup->title(), wnd->pTimeGroup->title(),
          wnd->m_tables.first()->horizontalHeaderItem(1)->text(), wnd->m_tables.last()->horizontalHeaderItem(2)->text()})
        EXPECT_TRUE(text.startsWith("fr ")) << text.toStdString();
    // The mode items keep the language the editor was made in.
    EXPECT_EQ(wnd->pModeCombo->itemText(2), "Auto release");
}

// The editor of a button with scenes on two pages, a yearly schedule and a marker, in every
// skin: no placeholder picture, no cut text. OB_PICTURES_DIR keeps the grabs.
TEST_F(EditTriggerWndTest, Look)
{
    button->pages = {p1, p2};
    button->scenes = {p1->scenes.at(1), p2->scenes.at(0)};
    button->startFlags = {true, false};
    button->timeTrigger = Yearly({0, 2, 5}, {0, 1, 2, 3, 4}, true);
    button->marker = markers.at(2).get();
    CPlaceholderScan scan;
    for (int skin : {1, 2, 3, 4}) {
        UseTestSkin(skin);
        Open();
        wnd->pSceneTabs->setCurrentIndex(PageTab(p1));
        QCoreApplication::processEvents();
        scan.Widget(wnd.get(), QStringLiteral("trigger button editor"));
        // The picture's "..." button is the pages' browse button, narrower than a push
        // button's usual width and still showing its dots.
        const QStringList cut = CutTexts(wnd.get()).filter(QRegularExpression("^(?!QPushButton '\\.\\.\\.')"));
        EXPECT_EQ(cut.join('\n').toStdString(), "") << skin;
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();

    // Every language's words fit (Japanese and Korean need their fonts, as in the program).
    UseTestSkin(1);
    for (int language = 1; language < 15; ++language) {
        COBTranslate::SetLanguage(language);
        Open();
        wnd->pSceneTabs->setCurrentIndex(PageTab(p1));
        QCoreApplication::processEvents();
        const QStringList cut = CutTexts(wnd.get()).filter(QRegularExpression("^(?!QPushButton '\\.\\.\\.')"));
        EXPECT_EQ(cut.join('\n').toStdString(), "") << language;
        // The table headers are no widgets of their own: each line of a title fits its column.
        QTableWidget* table = wnd->m_tables.at(PageTab(p1));
        const QFontMetrics metrics = table->horizontalHeader()->fontMetrics();
        for (int column = 1; column < 3; ++column)
            for (const QString& line : table->horizontalHeaderItem(column)->text().split('\n'))
                EXPECT_LE(metrics.horizontalAdvance(line) + 8, table->horizontalHeader()->sectionSize(column))
                    << language << " " << line.toStdString();
        if (!qEnvironmentVariable("OB_PICTURES_DIR").isEmpty())
            wnd->grab().save(QStringLiteral("%1/language%2-trigger button editor.png")
                                 .arg(qEnvironmentVariable("OB_PICTURES_DIR"))
                                 .arg(language));
    }
    COBTranslate::SetLanguage(0);
}

// New while the editor is open: the pages window closes it first, writing nothing into the
// button the show is about to free, and saves nothing on the way.
class EditTriggerInDravikTest : public DravikWindowTest
{
};

TEST_F(EditTriggerInDravikTest, ANewProjectClosesTheEditor)
{
    Dravik& w = Started();
    CShow& show = w.show;
    CPage* page = show.pages.first();
    page->AddScene(QStringLiteral("S1"), false);
    page->AddTriggerButton(QStringLiteral("T1"));
    CPagesWnd* pages = w.pPagesWnd;
    pages->SetCurTab(1);
    emit pages->pPageWnd->editTrigger(0);
    QPointer<CEditTriggerWnd> editor = qobject_cast<CEditTriggerWnd*>(pages->pEditTriggerWnd);
    ASSERT_TRUE(editor);
    EXPECT_EQ(pages->GetMode(), CPagesWnd::EDIT_TRIGGER);
    // The editor does not take the DMX edit mode: New stays open to the user.
    EXPECT_TRUE(w.actNew->isEnabled());
    // In the main window's theme, where it takes the grid's place.
    QCoreApplication::processEvents();
    CPlaceholderScan scan;
    scan.Widget(editor, QStringLiteral("trigger button editor in Dravik"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    if (!qEnvironmentVariable("OB_PICTURES_DIR").isEmpty())
        w.grab().save(qEnvironmentVariable("OB_PICTURES_DIR") + "/dravik-main window.png");

    editor->pNameEdit->setText(QStringLiteral("Changed"));
    show.mainWndFlags.modified = false;

    w.New();
    EXPECT_EQ(pages->pEditTriggerWnd, nullptr);
    EXPECT_EQ(pages->GetMode(), CPagesWnd::EDIT_GRID);
    EXPECT_EQ(pages->pScrollArea->widget(), pages->pPageWnd);
    EXPECT_FALSE(pages->pPageTabsWnd->isHidden());
    EXPECT_FALSE(show.mainWndFlags.modified);
    Flush();
    EXPECT_TRUE(editor.isNull());
}
