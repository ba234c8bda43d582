// The start wizard seam: the factory type takes either program's main window, and the
// adapter builds the wizard of the running program kind.

#include "support/windows/WizardKit.h"

#include <QGroupBox>
#include <QMainWindow>

#include <memory>

#include "support/ProfileKit.h"
#include "wizard/StartWizard.h"
#include "wizard/WizardAdapter.h"
#include "wizard/WizardDevicesWnd.h"

namespace
{

class StartWizardSeam : public WizardTest
{
};

TEST_F(StartWizardSeam, AdapterBuildsTheRunningProgramsWizard)
{
    const struct {
        eSoftwareType kind;
        bool outputGroup;
    } kinds[] = {{SOFT_DRAVIK, true}, {SOFT_ORBENA, false}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        ScopedSoftwareType kind(k.kind);
        QMainWindow mainWnd;
        const StartWizardFactory factory = &CWizardAdapter::Make;
        IStartWizard* adapter = factory(&mainWnd);
        ASSERT_NE(adapter, nullptr);
        auto* dialog = qobject_cast<CWizardDlg*>(adapter->Widget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &mainWnd);
        ASSERT_NE(dialog->DevicesPage(), nullptr);
        EXPECT_NE(dialog->DevicesPage()->MidiInGroup(), nullptr);
        EXPECT_EQ(dialog->DevicesPage()->MidiOutGroup() != nullptr, k.outputGroup);
        EXPECT_FALSE(adapter->DevicesOpened());
        // The adapter is the dialog's child: deleting the widget takes both.
        delete adapter->Widget();
    }
}

TEST_F(StartWizardSeam, FactoryTakesAnyWidgetParent)
{
    QWidget plain;
    QWidget* given = nullptr;
    const StartWizardFactory factory = [&](QWidget* mainWnd) -> IStartWizard* {
        given = mainWnd;
        return nullptr;
    };
    factory(&plain);
    EXPECT_EQ(given, &plain);
}

} // namespace
