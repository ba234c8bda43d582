// Orbena's build of the wizard's device page: Orbena sends no MIDI, so the page offers the
// MIDI input ports alone. OB_PICTURES_DIR=folder keeps the grabs of every language.

#include "support/ProfileKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/WizardKit.h"

#include "frame/MainWndHost.h"
#include "links/MidiInManager.h"
#include "links/MidiOutManager.h"
#include "support/FakeMidi.h"
#include "widgets/OBBoxHook.h"
#include "wizard/WizardDevicesWnd.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace
{
// The main window's MIDI ports on a fake MIDI system. A MIDI output manager exists here so
// that the page shows it ignores it: Orbena's window has none.
class CMidiMainWnd : public IMainWndHost
{
public:
    // Takes the place of the current main window host for as long as the object lives. The port
    // names go into the fake system before InitMidi, which opens the ports from those lists, and
    // m_old has saved the former host before pMainWndHost is overwritten.
    CMidiMainWnd(const QStringList& inputs, const QStringList& outputs) : m_old(pMainWndHost)
    {
        system.inputs = inputs;
        system.outputs = outputs;
        midiIn.InitMidi();
        midiOut.InitMidi();
        pMainWndHost = this;
    }
    ~CMidiMainWnd() override { pMainWndHost = m_old; }
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CMidiOutManager* GetMidiOut() override { return &midiOut; }

    // Declared ahead of the two managers because their initialisers take its address: members are
    // built in this order and destroyed in reverse, so the fake system outlives both.
    CFakeMidiSystem system;
    CMidiInManager midiIn{nullptr, &system};
    CMidiOutManager midiOut{nullptr, &system};

private:
    IMainWndHost* m_old;
};

class OrbenaWizardDevices : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // Plays the user: each box is noted as "title|text" and accepted at once, since a modal
        // box left open would stop the test.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            box->accept();
        });
        ini.m_bWizardStart = false;
        AddFtdi("XK19000001");
    }
    void TearDown() override
    {
        // The hook captures this, so it has to be gone before the fixture is.
        SetOBBoxHook(nullptr);
        WizardTest::TearDown();
    }

    // Orbena's start-up: the wizard shown on its device page, the interfaces opened.
    CWizardDevicesWnd& Open()
    {
        wizard = std::make_unique<CWizardDlg>(SOFT_ORBENA, nullptr);
        // The spy is connected before Show, so an ok sent while the wizard opens would be counted
        // too.
        okSpy = std::make_unique<QSignalSpy>(wizard.get(), &CWizardDlg::ok);
        wizard->Show();
        wizard->OpenInterfaces();
        return *wizard->DevicesPage();
    }
    // A null pointer counts as not shown, so a check holds whether the page never built the group
    // or only hid it.
    static bool Shown(const QWidget* widget) { return widget && widget->isVisible(); }

    ScopedSoftwareType kind{SOFT_ORBENA};
    QStringList boxes;
};

} // namespace

TEST_F(OrbenaWizardDevices, WithoutMidiInputNoMidiGroupEvenWithAnOutputPort)
{
    CMidiMainWnd midi({}, {"Lights"});
    CWizardDevicesWnd& page = Open();
    EXPECT_TRUE(page.DeviceTable()->isVisible());
    EXPECT_FALSE(Shown(page.MidiInGroup()));
    EXPECT_FALSE(Shown(page.MidiOutGroup()));
    EXPECT_TRUE(page.MidiOutBoxes().isEmpty());
    // With no boxes to read, applying the selection must neither warn nor touch the output port
    // that InitMidi opened.
    page.ApplyMidiSelection();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(midi.midiOut.GetPortState(0)) << "the output port is left as it was";
}

TEST_F(OrbenaWizardDevices, InputPortsAloneAndOneWarningForThoseThatFail)
{
    CMidiMainWnd midi({"Keys", "Pads", "Drums"}, {"Lights"});
    // The refusal comes after the constructor has already opened Pads. The port is then closed by
    // hand on the next line, so ticking its box later forces a new opening, and that one fails.
    midi.system.refuse = {"Pads"};
    midi.midiIn.SetPortState(1, false);
    CWizardDevicesWnd& page = Open();

    ASSERT_EQ(page.MidiInBoxes().size(), 3);
    EXPECT_TRUE(page.MidiOutBoxes().isEmpty());
    EXPECT_TRUE(page.MidiInGroup()->isVisible());
    EXPECT_FALSE(Shown(page.MidiOutGroup()));
    EXPECT_EQ(page.MidiInGroup()->title(), GetOBWord(316));
    ASSERT_NE(page.MidiInHelp(), nullptr);
    EXPECT_TRUE(page.MidiInHelp()->isVisible());
    EXPECT_EQ(page.MidiInHelp()->size(), QSize(24, 24));
    EXPECT_EQ(page.MidiOutHelp(), nullptr);
    QStringList texts;
    for (QLabel* label : page.findChildren<QLabel*>())
        texts << label->text();
    // This is the text the output group shows when there is no output port; without that group it
    // must not turn up anywhere on the page.
    EXPECT_FALSE(texts.contains("!! NO MIDI OUTPUT !!"));

    // Pads checked but refused, Drums unchecked: closed without a word.
    page.MidiInBoxes()[1]->setChecked(true);
    page.MidiInBoxes()[2]->setChecked(false);
    QTest::keyClick(wizard.get(), Qt::Key_Return);
    // Comparing the whole list proves there was one box and that it names Pads alone: Drums was
    // closed on request, which is no failure.
    EXPECT_EQ(boxes, QStringList{GetOBWord(70) + "|Cannot open midi device(s) :\n- Pads"});
    EXPECT_TRUE(midi.midiIn.GetPortState(0));
    EXPECT_FALSE(midi.midiIn.GetPortState(1));
    EXPECT_FALSE(midi.midiIn.GetPortState(2));
    EXPECT_TRUE(midi.midiOut.GetPortState(0));
    EXPECT_EQ(okSpy->count(), 1) << "the wizard goes on";
}

TEST_F(OrbenaWizardDevices, EveryLanguageShowsWholeTextsWithGlyphs)
{
    CMidiMainWnd midi({"Keys", "Pads"}, {});
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    // Faults are gathered over the whole loop instead of stopping at the first, so one run reports
    // them for every language.
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        // The language is set before Open so that the page is built with its texts.
        COBTranslate::SetLanguage(language);
        Open();
        QCoreApplication::processEvents();
        if (!dir.isEmpty() && QDir().mkpath(dir))
            wizard->grab().save(QStringLiteral("%1/orbena-wizard-devices-%2.png").arg(dir).arg(language));
        for (const QString& cut : CutTexts(wizard.get()))
            faults << QStringLiteral("%1: cut %2").arg(language).arg(cut);
        for (const QString& box : MissingGlyphs(wizard.get()))
            faults << QStringLiteral("%1: no glyph %2").arg(language).arg(box);
        // The wizard goes first and the devices are closed after it, so the next pass opens the
        // interface afresh.
        wizard.reset();
        manager.CloseAllDevices();
    }
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(OrbenaWizardDevices, NoPlaceholderPictureInEitherSkin)
{
    CMidiMainWnd midi({"Keys"}, {});
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        // The skin is switched before the page is built, and each pass builds a new one.
        UseTestSkin(skin);
        Open();
        QCoreApplication::processEvents();
        // The page itself: the wizard's frame around it is the start-up's.
        scan.Widget(wizard->DevicesPage(), QStringLiteral("orbena-wizard-devices"));
        wizard.reset();
        manager.CloseAllDevices();
    }
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
