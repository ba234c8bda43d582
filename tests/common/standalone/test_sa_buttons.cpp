#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "devices/SaModel.h"
#include "frame/IniFile.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "standalone/SaButtons.h"
#include "standalone/SaColorDlg.h"
#include "standalone/SaColorPicker.h"
#include "standalone/SaModes.h"
#include "standalone/SaPictures.h"
#include "standalone/SaTableWnd.h"
#include "standalone/StandAloneWnd.h"
#include "support/windows/DropKit.h"
#include "support/windows/FakeSaPicker.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/RecordingPaintDevice.h"
#include "support/windows/SaWndKit.h"

namespace {

// The stand-alone window on a fake show with the settings of its own; an interface that
// takes a configuration write tells by "Update SA Config" when a change enabled it.
class SaButtonsTest : public SaWndTest
{
protected:
    void SetUp() override
    {
        SaWndTest::SetUp();
        pIniFile = &ini;
    }
    void TearDown() override
    {
        SaWndTest::TearDown();
        pIniFile = nullptr;
        g_pCurScene = nullptr;
        SetSaColorPickerFactory(nullptr);
        SetSoftwareType(SOFT_DRAVIK);
    }

    // An interface of kind 12 with areas, on a show of two areas at least.
    CStandAloneWnd& OpenWithInterface()
    {
        Add(12)->bAreas = true;
        while (show.areas.size() < 2)
            show.Add(show.areas.size(), QStringLiteral("Filler"));
        CStandAloneWnd& wnd = Open();
        wnd.EnableSaConfig(false);
        return wnd;
    }
    void SetModes(std::initializer_list<int> bytes)
    {
        int i = 0;
        for (int b : bytes)
            ini.m_ucSaModes[i++] = static_cast<unsigned char>(b);
    }
    std::vector<int> ModeBytes() const { return std::vector<int>(ini.m_ucSaModes, ini.m_ucSaModes + 6); }
    // The places by their mode names, "-" for an empty place.
    static QStringList Names(const CSaModes* modes)
    {
        QStringList names;
        for (int code : modes->Places()) {
            const int mode = CSaModes::CodeMode(code);
            static const int words[] = {27, 662, 113, 111, 144, 663};
            names << (mode <= 5 ? GetOBWord(words[mode]) : QStringLiteral("-"));
        }
        return names;
    }
    static QPoint PlaceCentre(int place) { return QPoint(48 * place + 24, 24); }
    static QStringList MenuTexts(const QMenu* menu)
    {
        QStringList texts;
        if (menu)
            for (const QAction* action : menu->actions())
                texts << action->text();
        return texts;
    }
    static QAction* MenuAction(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // A scene dragged from the window's table onto button `index` of the page shown.
    static bool DropScene(CStandAloneWnd& wnd, int index, int dragMode = CStandAloneWnd::DRAG_SCENES)
    {
        wnd.SetDragMode(dragMode);
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        const bool taken = SendDragAndDrop(wnd.ButtonPages(), wnd.ButtonPages()->ButtonRect(index).center(), &mime);
        wnd.SetDragMode(CStandAloneWnd::DRAG_NONE);
        return taken;
    }
    static void Select(CSaTableWnd* table, const QString& name)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0) && table->item(row, 0)->text() == name) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  table->visualItemRect(table->item(row, 0)).center());
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    // What one painting of the pages writes and draws.
    static QList<SPaintCall> Paint(QWidget* w)
    {
        CRecordingPaintDevice device;
        w->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return device.Take();
    }
    static const SPaintCall* Text(const QList<SPaintCall>& calls, const QString& text)
    {
        for (const SPaintCall& call : calls)
            if (call.text && call.string == text)
                return &call;
        return nullptr;
    }
    static qint64 Picture(int role) { return SaPixmap(eSaSkinRole(role)).cacheKey(); }
    // Sets area `area`'s scene on `button` (memory, one step).
    CFakeSaScene* Bound(int area, const QString& name, int button)
    {
        CFakeSaScene* scene = show.Add(area, name);
        scene->trigger.nButton = button;
        return scene;
    }

    CIniFile ini{QStringLiteral("sa-buttons-test.ini")};
};

} // namespace

// --- mode order ------------------------------------------------------------------------------

// Repeated bytes, bytes above 5 and, without areas, "Zones" take no place; the settings are
// written back cleaned.
TEST_F(SaButtonsTest, ModeOrderLoadsCleanAndWritesBack)
{
    CStandAloneWnd& wnd = Open();
    CSaModes* modes = wnd.ButtonPages()->Modes();
    const struct {
        bool areas;
        QStringList names;
        std::vector<int> written;
    } cases[] = {
        {true, {"Scenes", "Speed", "Zones", "-", "-", "-"}, {0, 3, 5, 255, 255, 255}},
        {false, {"Scenes", "Speed", "-", "-", "-", "-"}, {0, 3, 255, 255, 255, 255}},
    };
    for (const auto& c : cases) {
        SetModes({0, 0, 3, 255, 7, 5});
        modes->EnableAreas(c.areas);
        EXPECT_EQ(Names(modes), c.names) << c.areas;
        EXPECT_EQ(ModeBytes(), c.written) << c.areas;
    }
    // The tip over a place names the settings byte there.
    EXPECT_EQ(modes->TipFor(1), "Speed");
    EXPECT_EQ(modes->TipFor(2), QString());
}

// Dragging place 1 onto empty place 4: the mode moves there and closes up behind the others.
TEST_F(SaButtonsTest, DraggingAModeOntoAnEmptyPlaceSortsItBehindTheOthers)
{
    SetModes({0, 3, 5, 255, 255, 255});
    CStandAloneWnd& wnd = OpenWithInterface();
    CSaModes* modes = wnd.ButtonPages()->Modes();
    ASSERT_TRUE(modes->isVisible());
    ASSERT_EQ(Names(modes), QStringList({"Scenes", "Speed", "Zones", "-", "-", "-"}));
    bool taken = false;
    modes->dragRunner = [&](QDrag* drag) {
        taken = SendDragAndDrop(modes, PlaceCentre(3), drag->mimeData());
        return taken ? Qt::MoveAction : Qt::IgnoreAction;
    };
    QTest::mousePress(modes, Qt::LeftButton, Qt::NoModifier, PlaceCentre(0));
    EXPECT_TRUE(taken);
    EXPECT_EQ(Names(modes), QStringList({"Speed", "Zones", "Scenes", "-", "-", "-"}));
    EXPECT_EQ(ModeBytes(), (std::vector<int>{3, 5, 0, 255, 255, 255}));
    EXPECT_TRUE(wnd.ConfigButton()->isEnabled());
}

// Only a place of the strip moves: another format, or the format from outside the strip,
// is refused and changes nothing.
TEST_F(SaButtonsTest, ForeignDragsAreRefused)
{
    SetModes({0, 3, 255, 255, 255, 255});
    CStandAloneWnd& wnd = OpenWithInterface();
    CSaModes* modes = wnd.ButtonPages()->Modes();
    QMimeData text;
    text.setText(QStringLiteral("Scenes"));
    QDragEnterEvent enter(PlaceCentre(1), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(modes, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_FALSE(SendDragAndDrop(modes, PlaceCentre(1), &text));
    QMimeData outside;
    outside.setData(QStringLiteral("ob-samode"), QByteArray());
    EXPECT_FALSE(SendDragAndDrop(modes, PlaceCentre(1), &outside));
    EXPECT_EQ(ModeBytes(), (std::vector<int>{0, 3, 255, 255, 255, 255}));
    EXPECT_FALSE(wnd.ConfigButton()->isEnabled());
}

// The add menu offers only modes not placed, "Zones" only with areas; a mode is removed
// from its own menu, except the last one.
TEST_F(SaButtonsTest, AddAndRemoveMenus)
{
    SetModes({0, 3, 255, 255, 255, 255});
    CStandAloneWnd& wnd = OpenWithInterface();
    CSaModes* modes = wnd.ButtonPages()->Modes();
    QTest::mousePress(modes, Qt::RightButton, Qt::NoModifier, PlaceCentre(4));
    EXPECT_EQ(MenuTexts(modes->Menu()), QStringList({"Zones", "Pages", "Colors", "Dimmer"}));
    modes->EnableAreas(false);
    QTest::mousePress(modes, Qt::LeftButton, Qt::NoModifier, PlaceCentre(4));
    ASSERT_EQ(MenuTexts(modes->Menu()), QStringList({"Pages", "Colors", "Dimmer"}));
    MenuAction(modes->Menu(), "Colors")->trigger();
    EXPECT_EQ(ModeBytes(), (std::vector<int>{0, 3, 2, 255, 255, 255}));
    EXPECT_TRUE(wnd.ConfigButton()->isEnabled());

    wnd.EnableSaConfig(false);
    QTest::mousePress(modes, Qt::RightButton, Qt::NoModifier, PlaceCentre(0));
    ASSERT_EQ(MenuTexts(modes->Menu()), QStringList({"Remove"}));
    modes->Menu()->actions().first()->trigger();
    EXPECT_EQ(ModeBytes(), (std::vector<int>{3, 2, 255, 255, 255, 255}));
    EXPECT_TRUE(wnd.ConfigButton()->isEnabled());
    SetModes({3, 255, 255, 255, 255, 255});
    modes->Init();
    QTest::mousePress(modes, Qt::RightButton, Qt::NoModifier, PlaceCentre(0));
    EXPECT_EQ(modes->Menu(), nullptr) << "the last mode stays";
    EXPECT_EQ(ModeBytes(), (std::vector<int>{3, 255, 255, 255, 255, 255}));
}

// --- binding ---------------------------------------------------------------------------------

// Dropping a scene on the fifth button of page 1 (labelled 13) binds it to button 12 and
// takes it, and every other scene, off the other buttons of that number in the area.
TEST_F(SaButtonsTest, ADropBindsTheSceneToTheButtonOfThePage)
{
    CFakeSaScene* a = Bound(0, "A", 3);
    CFakeSaScene* b = Bound(0, "B", 12);
    CFakeSaScene* other = Bound(1, "C", 12);
    CStandAloneWnd& wnd = Open();
    CSaButtons* pages = wnd.ButtonPages();
    ASSERT_TRUE(pages->IsPaged());
    ASSERT_EQ(pages->SceneAt(0, 3), a);
    Select(wnd.MemoryTable(), "A");
    ASSERT_EQ(g_pCurScene, a);
    {
        CVirtualClock clock;
        CScopedOBClock scope(&clock);
        QTest::mousePress(pages, Qt::LeftButton, Qt::NoModifier, pages->NextRect().center());
        clock.AdvanceMs(500);
        pages->SlidePageUp();
    }
    ASSERT_EQ(pages->Page(), 1);
    ASSERT_FALSE(pages->IsSlidingUp());
    const int modified = host.modified;

    EXPECT_TRUE(DropScene(wnd, 4));
    EXPECT_EQ(a->trigger.nButton, 12);
    EXPECT_EQ(b->trigger.nButton, -1);
    EXPECT_EQ(other->trigger.nButton, 12) << "another area keeps its button";
    EXPECT_EQ(pages->SceneAt(0, 12), a);
    EXPECT_EQ(pages->SceneAt(0, 3), nullptr);
    EXPECT_GT(host.modified, modified);
    const QList<SPaintCall> calls = Paint(pages);
    ASSERT_NE(Text(calls, "13"), nullptr);
    ASSERT_NE(Text(calls, "A"), nullptr);
    EXPECT_TRUE(pages->ButtonRect(4).contains(Text(calls, "A")->rect.center().toPoint()));
    // The pages follow the current scene's area.
    Select(wnd.MemoryTable(), "C");
    EXPECT_EQ(pages->Area(), 1);
}

// Nothing dragged from the tables (drag mode 0) binds nothing; a scene without steps or
// out of memory sits on no button; of two on one number the later one is shown.
TEST_F(SaButtonsTest, WhatTheButtonsShow)
{
    Bound(0, "First", 5);
    CFakeSaScene* later = Bound(0, "Later", 5);
    Bound(0, "NoSteps", 6)->steps = 0;
    Bound(0, "Out", 7)->memory = false;
    Bound(0, "Beyond", 80);
    CStandAloneWnd& wnd = Open();
    CSaButtons* pages = wnd.ButtonPages();
    EXPECT_EQ(pages->SceneAt(0, 5), later);
    for (int button : {6, 7})
        EXPECT_EQ(pages->SceneAt(0, button), nullptr) << button;

    Select(wnd.MemoryTable(), "First");
    EXPECT_FALSE(DropScene(wnd, 0, CStandAloneWnd::DRAG_NONE));
    EXPECT_EQ(pages->SceneAt(0, 0), nullptr);
    EXPECT_EQ(show.areas[0][0]->GetSaTrigger().nButton, 5);
}

// "Remove" only on a bound button; removing marks the show modified. The list display
// shows each button's five area lines.
TEST_F(SaButtonsTest, ButtonMenuRemovesAndSwitchesToTheList)
{
    CFakeSaScene* a = Bound(0, "Alpha", 0);
    Bound(2, "Gamma", 0);
    Bound(1, "Beta", 1);
    CStandAloneWnd& wnd = Open();
    CSaButtons* pages = wnd.ButtonPages();

    QTest::mousePress(pages, Qt::RightButton, Qt::NoModifier, pages->ButtonRect(2).center());
    EXPECT_EQ(MenuTexts(pages->Menu()), QStringList({"Display scenes list"}));
    MenuAction(pages->Menu(), "Display scenes list")->trigger();
    ASSERT_TRUE(pages->IsListDisplay());
    const QList<SPaintCall> calls = Paint(pages);
    for (int i = 0; i < 8; ++i)
        for (int area = 1; area <= 5; ++area) {
            const QPoint at(pages->ButtonRect(i).left() + 9, pages->ButtonRect(i).top() + 13 * (area - 1) + 6);
            const bool found = std::any_of(calls.begin(), calls.end(), [&](const SPaintCall& c) {
                return c.text && c.string == QStringLiteral("Z%1").arg(area) && c.rect.adjusted(-2, -2, 2, 2).contains(at);
            });
            EXPECT_TRUE(found) << "button " << i << " Z" << area;
        }
    const struct { const char* name; int button, area; } lines[] = {{"Alpha", 0, 1}, {"Gamma", 0, 3}, {"Beta", 1, 2}};
    for (const auto& l : lines) {
        const SPaintCall* call = Text(calls, l.name);
        ASSERT_NE(call, nullptr) << l.name;
        const QRect button = pages->ButtonRect(l.button);
        EXPECT_GE(call->rect.left(), button.left() + 19) << l.name;
        EXPECT_NEAR(call->rect.center().y(), button.top() + 13 * (l.area - 1) + 6, 4) << l.name;
    }

    QTest::mousePress(pages, Qt::RightButton, Qt::NoModifier, pages->ButtonRect(0).center());
    ASSERT_EQ(MenuTexts(pages->Menu()), QStringList({"Remove", "Display buttons"}));
    const int modified = host.modified;
    MenuAction(pages->Menu(), "Remove")->trigger();
    EXPECT_EQ(a->trigger.nButton, -1);
    EXPECT_EQ(pages->SceneAt(0, 0), nullptr);
    EXPECT_EQ(host.modified, modified + 1);
}

// Clearing the memory empties every button.
TEST_F(SaButtonsTest, ClearingTheMemoryEmptiesTheButtons)
{
    Bound(0, "A", 0);
    Bound(1, "B", 4);
    CStandAloneWnd& wnd = Open();
    ASSERT_NE(wnd.ButtonPages()->SceneAt(1, 4), nullptr);
    wnd.OnClearMemory();
    EXPECT_EQ(wnd.ButtonPages()->SceneAt(0, 0), nullptr);
    EXPECT_EQ(wnd.ButtonPages()->SceneAt(1, 4), nullptr);
}

// --- paging ----------------------------------------------------------------------------------

// "-" on page 0 goes to page 9 entering from the left, "+" on page 9 to page 0 entering from
// the right; a slide takes 50 steps of 10 ms of the program's clock.
TEST_F(SaButtonsTest, PagesWrapAndSlideIn)
{
    CVirtualClock clock;
    CScopedOBClock scope(&clock);
    CStandAloneWnd& wnd = Open();
    CSaButtons* pages = wnd.ButtonPages();
    auto stepTo = [&](int steps, bool up) {
        for (int i = 0; i < steps; ++i) {
            clock.AdvanceMs(10);
            up ? pages->SlidePageUp() : pages->SlidePageDown();
        }
    };
    const struct { QPoint press; bool up; int page; const char* newFirst; const char* oldFirst; } cases[] = {
        {pages->PreviousRect().center(), false, 9, "73", "1"},
        {pages->NextRect().center(), true, 0, "1", "73"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        QTest::mousePress(pages, Qt::LeftButton, Qt::NoModifier, c.press);
        EXPECT_EQ(pages->Page(), c.page);
        EXPECT_EQ(c.up ? pages->IsSlidingUp() : pages->IsSlidingDown(), true);
        stepTo(10, c.up);
        const QList<SPaintCall> calls = Paint(pages);
        ASSERT_NE(Text(calls, c.newFirst), nullptr);
        ASSERT_NE(Text(calls, c.oldFirst), nullptr);
        const qreal newX = Text(calls, c.newFirst)->rect.center().x(), oldX = Text(calls, c.oldFirst)->rect.center().x();
        // From the right: the new page follows the old one; from the left it comes before.
        EXPECT_EQ(newX > oldX, c.up) << newX << " " << oldX;
        EXPECT_NEAR(std::abs(newX - oldX), 720, 1);
        stepTo(39, c.up);
        EXPECT_EQ(c.up ? pages->IsSlidingUp() : pages->IsSlidingDown(), true) << "49 steps";
        stepTo(1, c.up);
        EXPECT_FALSE(pages->IsSlidingUp() || pages->IsSlidingDown()) << "50 steps";
        EXPECT_FLOAT_EQ(pages->SlidePosition(), c.up ? 1.0f : 0.0f);
    }
    // A late timer catches up with the clock.
    QTest::mousePress(pages, Qt::LeftButton, Qt::NoModifier, pages->NextRect().center());
    clock.AdvanceMs(250);
    pages->SlidePageUp();
    EXPECT_FLOAT_EQ(pages->SlidePosition(), 0.5f);
}

// The fixed view: ten buttons numbered 1 to 10, the empty ones on "ButtonDisable"; left
// presses do nothing.
TEST_F(SaButtonsTest, FixedViewNumbersTenButtons)
{
    Bound(0, "Bound", 2);
    CStandAloneWnd& wnd = Open();
    CSaButtons* pages = wnd.ButtonPages();
    pages->SetDisplayMode(false, false, -1);
    ASSERT_FALSE(pages->Modes()->isVisible());
    const QList<SPaintCall> calls = Paint(pages);
    for (int i = 0; i < 10; ++i) {
        const SPaintCall* number = Text(calls, QString::number(i + 1));
        ASSERT_NE(number, nullptr) << i;
        EXPECT_TRUE(pages->ButtonRect(i).contains(number->rect.center().toPoint())) << i;
        const QPoint picture = pages->ButtonRect(i).topLeft() + QPoint(52, 5);
        const auto drawn = std::find_if(calls.begin(), calls.end(), [&](const SPaintCall& c) {
            return !c.text && c.rect.topLeft().toPoint() == picture;
        });
        ASSERT_NE(drawn, calls.end()) << i;
        EXPECT_EQ(drawn->pixmap, Picture(i == 2 ? SA_PIC_BUTTON : SA_PIC_BUTTON_DISABLE)) << i;
    }
    for (int i : {0, 4, 9})
        QTest::mousePress(pages, Qt::LeftButton, Qt::NoModifier, pages->ButtonRect(i).center());
    EXPECT_EQ(pages->Page(), 0);
    EXPECT_FALSE(pages->IsSlidingUp() || pages->IsSlidingDown());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// --- colours ---------------------------------------------------------------------------------

TEST_F(SaButtonsTest, ColoursAreShownBoosted)
{
    const struct { int r, g, b, w; QColor shown; } cases[] = {
        {255, 0, 0, 0, QColor(255, 0, 0)},
        {0, 0, 0, 255, QColor(255, 255, 255)},
        {100, 50, 0, 0, QColor(112, 56, 0)},
        {0, 0, 0, 0, QColor(0, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSaButtons::ShownColor(c.r, c.g, c.b, c.w), c.shown) << c.r << " " << c.g << " " << c.b << " " << c.w;
    ini.m_saColors[3] = COBColor(255, 0, 0, 0);
    CStandAloneWnd& wnd = Open();
    CSaButtons* pages = wnd.ButtonPages();
    const QImage grab = pages->grab().toImage();
    EXPECT_EQ(QColor(grab.pixel(pages->ColorRect(3).center())), QColor(255, 0, 0));
}

// OK writes the picker's colour with its white and enables "Update SA Config"; the show's
// colour mode is switched off again after OK and after Cancel.
TEST_F(SaButtonsTest, EditingAColour)
{
    SetSaColorPickerFactory([](QWidget* parent) { return new CFakeSaPicker(parent); });
    CStandAloneWnd& wnd = OpenWithInterface();
    CSaButtons* pages = wnd.ButtonPages();
    const COBColor before = ini.m_saColors[2];
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        show.calls.clear();
        QTimer::singleShot(0, [ok] {
            auto* dlg = qobject_cast<CSaColorDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            static_cast<CFakeSaPicker*>(dlg->Picker())->color = COBColor(10, 20, 30, 40);
            ok ? dlg->accept() : dlg->reject();
        });
        QTest::mousePress(pages, Qt::LeftButton, Qt::NoModifier, pages->ColorRect(2).center());
        ASSERT_FALSE(show.calls.isEmpty());
        EXPECT_EQ(show.calls.first(), "SetSaColorMode 1");
        EXPECT_EQ(show.calls.last(), "SetSaColorMode 0");
        EXPECT_EQ(ini.m_saColors[2], ok ? COBColor(10, 20, 30, 40) : before);
        EXPECT_EQ(wnd.ConfigButton()->isEnabled(), ok);
    }
}

// --- looking at it ---------------------------------------------------------------------------

// The strip and the pages in the fixed view, the paged view with areas and the list display,
// in both programs' builds (Orbena's with Dravik's skin standing in), kept in OB_PICTURES_DIR.
TEST_F(SaButtonsTest, LookAtThePages)
{
    ini.m_saColors[0] = COBColor(255, 0, 0, 0);
    ini.m_saColors[5] = COBColor(0, 0, 255, 120);
    SetModes({0, 5, 1, 2, 3, 255});
    Bound(0, "Warm wash", 0);
    Bound(0, "Blue night", 3);
    Bound(1, "Stage left", 0);
    Bound(4, "Finale", 1);
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA}) {
        SetSoftwareType(kind);
        const QString program = kind == SOFT_DRAVIK ? "dravik" : "orbena";
        CStandAloneWnd& wnd = Open();
        CSaButtons* pages = wnd.ButtonPages();
        CPlaceholderScan scan;
        scan.Widget(pages, "sa-buttons-paged-" + program);
        pages->SwitchAreaMode();
        scan.Widget(pages, "sa-buttons-list-" + program);
        pages->SwitchAreaMode();
        pages->SetDisplayMode(false, false, -1);
        scan.Widget(pages, "sa-buttons-fixed-" + program);
        if (kind == SOFT_DRAVIK) {
            EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
        }
        dlg.reset();
        const QPixmap digits(GetResourcePrefix() + "Images/Common/Digits.png");
        EXPECT_EQ(digits.size(), QSize(800, 60)) << program.toStdString();
    }
}
