// The scene editor's masks view: adding and removing masks under the lock, choosing the
// current mask and the masks a scene uses, and the show's mask edits redrawn.

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QTableWidget>
#include <QTest>

#include "editors/MasksWnd.h"
#include "show/Mask.h"
#include "support/windows/EditSceneKit.h"
#include "widgets/TableCheckBox.h"

namespace {

// The pages host with a lock that can refuse.
class CLockingHost : public CFakePagesHost
{
public:
    bool EnableAction(eEnableAction eAction) override
    {
        log << QStringLiteral("Lock %1").arg(int(eAction));
        return allow;
    }
    bool allow = true;
};

class MasksWndTest : public EditSceneTest
{
protected:
    CMasksWnd& OpenMasks(CScene* scene)
    {
        // The mask layer is cleared in the universes the patch uses.
        show().universeUsed[0] = 1;
        Open(scene);
        editor->SetPagesHost([this]() { return &locking; });
        editor->SetDisplayMode(false);
        return *editor->pMasksPane;
    }
    QCheckBox* UseBox(CMasksWnd& m, int row)
    {
        auto* cell = qobject_cast<CTableCheckBox*>(m.pTable->cellWidget(row, 0));
        return cell ? cell->m_pCheckBox : nullptr;
    }
    // The name prompt answers `name` (empty: cancelled).
    void AnswerName(const QString& name)
    {
        SetOBBoxHook([this, name](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            auto* prompt = qobject_cast<QInputDialog*>(box);
            ASSERT_TRUE(prompt);
            proposed = prompt->textValue();
            prompt->setTextValue(name);
            if (name.isEmpty())
                prompt->reject();
            else
                prompt->accept();
        });
    }
    CLockingHost locking;
    QString proposed;
};

}

// Add proposes the next number, appends the mask and makes it current; an empty answer adds
// nothing; the lock refusing adds and removes nothing.
TEST_F(MasksWndTest, AddAndRemoveUnderTheLock)
{
    for (const char* name : {"M1", "M2", "M3"})
        show().AddMask(QString::fromLatin1(name));
    CMasksWnd& m = OpenMasks(AddScene("S", {{0, 1000}}));
    ASSERT_EQ(m.pTable->rowCount(), 3);
    EXPECT_EQ(show().curMask, show().masks.first());

    AnswerName(QStringLiteral("Front"));
    m.pAddAct->trigger();
    EXPECT_EQ(proposed, "Mask 4");
    ASSERT_EQ(show().masks.size(), 4);
    EXPECT_EQ(m.pTable->item(3, 1)->text(), "Front");
    EXPECT_EQ(m.pTable->currentRow(), 3);
    EXPECT_EQ(show().curMask, show().masks.last());
    EXPECT_TRUE(show().mainWndFlags.modified);

    AnswerName(QString());
    m.pAddAct->trigger();
    EXPECT_EQ(show().masks.size(), 4);

    locking.allow = false;
    AnswerName(QStringLiteral("Never"));
    m.pAddAct->trigger();
    m.pRemoveAct->trigger();
    EXPECT_EQ(show().masks.size(), 4);
    // Two allowed adds before, then the refused add and remove: every one asked the lock.
    EXPECT_EQ(locking.log.count("Lock 3"), 4);

    locking.allow = true;
    m.pRemoveAct->trigger();
    EXPECT_EQ(show().masks.size(), 3);
    EXPECT_EQ(m.pTable->rowCount(), 3);
}

// The only mask removed: no rows, no current mask, the mask layer empty, Remove disabled.
// A mask used by scenes of two pages leaves both.
TEST_F(MasksWndTest, RemovingTheLastMaskClearsTheLayer)
{
    CMask* mask = show().AddMask(QStringLiteral("Only"));
    mask->levels.append({0, 5, 77});
    CScene* here = AddScene("S", {{0, 1000}});
    CPage* other = show().AddPage(QStringLiteral("P2"));
    CScene* there = other->AddScene(QStringLiteral("T"), false);
    here->AddMask(mask);
    there->AddMask(mask);
    CMasksWnd& m = OpenMasks(here);
    EXPECT_EQ(show().maskLevels[0][5], 77);
    EXPECT_TRUE(show().maskFlags[0][5]);
    m.pRemoveAct->trigger();
    EXPECT_EQ(m.pTable->rowCount(), 0);
    EXPECT_EQ(show().curMask, nullptr);
    EXPECT_FALSE(show().maskFlags[0][5]);
    EXPECT_FALSE(m.pRemoveAct->isEnabled());
    EXPECT_TRUE(here->masks.isEmpty());
    EXPECT_TRUE(there->masks.isEmpty());
}

// Selecting a mask shows its levels alone in the mask layer and refreshes the output, also
// for a mask without levels; the box of a row puts the mask in the scene or takes it out.
TEST_F(MasksWndTest, SelectingAndUsingMasks)
{
    CMask* full = show().AddMask(QStringLiteral("Full"));
    full->levels.append({0, 1, 10});
    CMask* empty = show().AddMask(QStringLiteral("Empty"));
    CScene* scene = AddScene("S", {{0, 1000}});
    scene->AddMask(empty);
    CMasksWnd& m = OpenMasks(scene);
    EXPECT_FALSE(UseBox(m, 0)->isChecked());
    EXPECT_TRUE(UseBox(m, 1)->isChecked());

    links.log.Clear();
    m.pTable->selectRow(1);
    EXPECT_EQ(show().curMask, empty);
    EXPECT_FALSE(show().maskFlags[0][1]);
    EXPECT_EQ(links.log.Names().count("MainWnd.UpdateDmxLevels"), 1);

    UseBox(m, 0)->click();
    EXPECT_TRUE(scene->masks.contains(full));
    UseBox(m, 1)->click();
    EXPECT_FALSE(scene->masks.contains(empty));
}

// A level edit of the current mask reaches the view through the show's link: the row is
// drawn again and the levels are marked changed.
TEST_F(MasksWndTest, MaskEditsRedrawTheCurrentRow)
{
    show().AddMask(QStringLiteral("M"));
    CMasksWnd& m = OpenMasks(AddScene("S", {{0, 1000}}));
    EXPECT_EQ(show().links.masksWnd, static_cast<IMasksWnd*>(&m));
    QTableWidgetItem* before = m.pTable->item(0, 2);
    show().mainWndFlags.levelsChanged = false;
    show().links.masksWnd->UpdateCurMaskChannels();
    EXPECT_NE(m.pTable->item(0, 2), before);
    EXPECT_TRUE(show().mainWndFlags.levelsChanged);
}
