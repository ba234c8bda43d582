// Both main windows' start, one table of the two programs: the wizard's flags, its ok and
// its cancel, and the universe warning of a project that needs more universes than are
// configured. What each program wires and publishes at its start: its own test.

#include <QCoreApplication>
#include <QTimer>

#include "devices/DmxThread.h"
#include "frame/OBTranslate.h"
#include "support/OrbenaShowKit.h"
#include "support/ShowKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ProgramSideName.h"

namespace {

struct DravikStart
{
    using Kit = DravikWindowTest;
    using Window = Dravik;
    static constexpr const char* name = "Dravik";
    static constexpr const char* untitled = "project1.xk3";
    static constexpr const char* extension = ".xk3";

    // Saves a project with one fixture on `universe`, from a show of `universes`.
    static void SaveProjectOn(const QString& path, int universe, int universes)
    {
        CTestShow kit(universes);
        AddTestFixture(kit.show, AddTestProfile(kit.show, 1, "Par.vp1"), universe, 0);
        QString message;
        EXPECT_TRUE(kit.show.Save(path, message)) << message.toStdString();
    }
    // What only Dravik's start makes: its windows, and the device errors reaching the
    // indicators, queued from the output thread, only with an opened interface.
    static void ExpectOwnStart(Dravik& w, bool opened)
    {
        EXPECT_TRUE(w.pPagesWnd && w.pFixturesWnd && w.pTimeLineWnd);
        emit w.deviceManager.error(0, true);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.errorIndicators.raised[0], opened);
    }
};

struct OrbenaStart
{
    using Kit = OrbenaWindowTest;
    using Window = orbena::Orbena;
    static constexpr const char* name = "Orbena";
    static constexpr const char* untitled = "project1.xk2";
    static constexpr const char* extension = ".xk2";

    static void SaveProjectOn(const QString& path, int universe, int universes)
    {
        orbena::COrbenaTestShow kit(universes);
        kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), universe, 0);
        QString message;
        EXPECT_TRUE(kit.show.Save(path, message)) << message.toStdString();
    }
    // Orbena's interface errors are the input test's (they reach the live board too).
    static void ExpectOwnStart(orbena::Orbena&, bool) {}
};

template <class Side>
class MainWndStartTest : public Side::Kit
{
protected:
    using Window = typename Side::Window;
    // A window past the wizard, its ok given with `opened`.
    Window& StartedWith(const QString& file, bool opened, const QStringList& settings)
    {
        this->WriteSettings(QStringList{"Wizard=0|0|1|1|1"} + settings);
        Window& w = this->Make(file);
        this->wizard->opened = opened;
        this->FinishWizard(true);
        return w;
    }
};

using Programs = ::testing::Types<DravikStart, OrbenaStart>;
TYPED_TEST_SUITE(MainWndStartTest, Programs, ProgramSideName);

} // namespace

// The two show-again flags of the wizard decide what the constructor does before the user
// (or the wizard) goes on: nothing of the start runs before its ok.
TYPED_TEST(MainWndStartTest, WizardFlagsDecideTheStart)
{
    const struct {
        const char* flags;
        int shown;
        int openInterfaces;
    } cases[] = {{"1|1", 1, 0}, {"0|1", 1, 1}, {"0|0", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        this->WriteSettings({QStringLiteral("Wizard=%1|1|1|1").arg(c.flags)});
        auto& w = this->Make();
        ASSERT_TRUE(this->wizard);
        EXPECT_EQ(this->wizard->shown, c.shown);
        EXPECT_EQ(this->wizard->openInterfaces, c.openInterfaces);
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.bInitDone);
        EXPECT_EQ(w.pDmxThread, nullptr);
        EXPECT_EQ(w.pTimer, nullptr);
        this->window.reset();
    }
}

// The wizard's ok starts with its opened flag and shows the window maximised, the splash
// gone and "stay on top" off; the wizard goes only once the handler that emitted ok() has
// returned.
TYPED_TEST(MainWndStartTest, WizardOkStartsAndShowsMaximised)
{
    for (bool opened : {false, true}) {
        SCOPED_TRACE(opened);
        auto& w = this->StartedWith(QString(), opened, {"StayOnTop=1"});
        EXPECT_TRUE(w.bInitDone);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isMaximized());
        EXPECT_EQ(w.splashHolder.Screen(), nullptr);
        EXPECT_FALSE(w.iniFile.m_bStayOnTop);
        ASSERT_TRUE(w.pDmxThread);
        EXPECT_TRUE(w.pDmxThread->isRunning());
        ASSERT_TRUE(w.pTimer);
        EXPECT_TRUE(w.pTimer->isActive());
        EXPECT_EQ(w.pTimer->interval(), 25);
        EXPECT_EQ(w.pTimer->timerType(), Qt::PreciseTimer);
        EXPECT_TRUE(w.tickClock.IsStarted());
        EXPECT_EQ(w.strCurFile, TypeParam::untitled);
        // Output is wanted only when the wizard opened an interface.
        EXPECT_EQ(w.pDmxThread->IsOutputWanted(), opened);
        TypeParam::ExpectOwnStart(w, opened);

        EXPECT_EQ(w.pWizard, nullptr);
        EXPECT_TRUE(this->wizardOutlivedHandler);
        this->Flush();
        EXPECT_TRUE(this->wizard.isNull());
        this->window.reset();
    }
}

// Cancelling the wizard closes only the interfaces: no setting is written and the event
// loop ends.
TYPED_TEST(MainWndStartTest, CancelClosesWithoutWritingAndEndsTheLoop)
{
    this->WriteSettings({"Wizard=1|1|1|1|1", "NbUniverses=6"});
    const QByteArray before = ReadTextFile(this->IniPath());
    auto& w = this->Make();
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    fallback.start(2000);
    QTimer::singleShot(0, this->wizard, [this] { this->wizard->Finish(false); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.bInitDone);
    EXPECT_EQ(w.pDmxThread, nullptr);
    EXPECT_TRUE(this->wizard.isNull());
    EXPECT_EQ(ReadTextFile(this->IniPath()), before);
}

// A project with a fixture on universe index 9 opened with 4 configured: the warning, the
// normal shutdown and 10 universes in the settings; one on universe 3 opens as it is.
TYPED_TEST(MainWndStartTest, UniverseWarningClosesAndKeepsTheRaisedCount)
{
    const QString big = this->Path(QStringLiteral("big%1").arg(TypeParam::extension));
    TypeParam::SaveProjectOn(big, 9, 10);
    this->boxes.clear();
    auto& w = this->StartedWith(big, false, {"NbUniverses=4"});
    ASSERT_EQ(this->boxes.size(), 1) << this->boxes.join('\n').toStdString();
    EXPECT_EQ(this->boxes[0], GetOBWord(71) + "|" + GetOBWord(351) + "\n" + GetOBWord(352));
    EXPECT_FALSE(w.show.mainWndFlags.universeWarning);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.pDmxThread->isRunning());
    EXPECT_EQ(this->SettingsValue("NbUniverses"), "10");
    this->window.reset();

    const QString fits = this->Path(QStringLiteral("fits%1").arg(TypeParam::extension));
    TypeParam::SaveProjectOn(fits, 3, 4);
    this->boxes.clear();
    auto& again = this->StartedWith(fits, false, {"NbUniverses=4"});
    EXPECT_TRUE(this->boxes.isEmpty()) << this->boxes.join('\n').toStdString();
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.iniFile.m_iNbUniverses, 4);
}
