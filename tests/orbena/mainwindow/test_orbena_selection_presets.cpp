// The presets tab of Orbena's main window follows the selection made where the user makes
// it: the fixtures window's Select All and clicks in its 2D view, through the show to the
// main window. Each change of a table lands on the controls the level panel gives that
// selection.

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <memory>

#include "fixtures/Fixture.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/FixturesWnd.h"
#include "liveboard/DmxPresetsWnd.h"
#include "liveboard/PresetsWnd.h"
#include "plan/FixtureItem.h"
#include "support/GenericProfilesKit.h"
#include "support/windows/OrbenaKit.h"

namespace {

// What the level panel shows, as the user reads it from left to right.
struct SControls {
    bool colour;
    bool panTilt;
    bool row;     // the channel panels of one shared profile
    bool dimmer;  // the common dimmer of mixed profiles
};

bool operator==(const SControls& a, const SControls& b)
{
    return a.colour == b.colour && a.panTilt == b.panTilt && a.row == b.row && a.dimmer == b.dimmer;
}

std::ostream& operator<<(std::ostream& os, const SControls& c)
{
    return os << "colour " << c.colour << " pan/tilt " << c.panTilt << " row " << c.row << " dimmer " << c.dimmer;
}

class OrbenaSelectionPresetsTest : public OrbenaWindowTest
{
protected:
    // A show as the user built it: RGB pars first, then two moving heads, then an
    // RGBW bar (another profile with colour mixing), side by side on the plan.
    orbena::Orbena& Build()
    {
        orbena::Orbena& w = Started();
        CFixtureProfile* par = Generic("RGB Par");
        CFixtureProfile* head = Generic("Moving Head 16-bit");
        CFixtureProfile* bar = Generic("RGBW Bar");
        QList<CFixtureProfile*> patch;
        for (int i = 0; i < 4; ++i)
            patch << par;
        patch << head << head << bar;
        int address = 0;
        for (CFixtureProfile* profile : patch) {
            const int id = w.show.fixtArray.size() + 1;
            CFixture* f = w.show.AddFixture(address, 0, id, -1, QStringLiteral("Fixture.%1").arg(id), profile,
                                            false, false, nullptr);
            f->position = QPoint(20 + 50 * (id - 1), 20);
            address += profile->GetNbChannels();
        }
        w.pFixturesWnd->UpdateShow();
        return w;
    }
    CFixtureProfile* Generic(const char* name)
    {
        for (const GenericProfiles::SGeneric& g : GenericProfiles::All()) {
            if (QLatin1String(g.name) != QLatin1String(name))
                continue;
            CFixtureProfile* profile = GenericProfiles::Build(g).release();
            profile->path = QStringLiteral("Generic/%1.vp1").arg(QLatin1String(name));
            window->show.profiles.append(profile);
            return profile;
        }
        ADD_FAILURE() << name;
        return nullptr;
    }
    // A click on the fixture with `id` in the 2D view, Ctrl adding it to the selection.
    void Click(int id, bool add = false)
    {
        CFixture* f = window->show.fixtArray.at(id - 1);
        auto* item = static_cast<CFixtureItem*>(f->item);
        ASSERT_NE(item, nullptr);
        orbena::CFixturesView* view = window->pFixturesWnd->m_pView;
        const QPoint pixel(int(item->m_Rect.center().x() * view->m_fZoom), int(item->m_Rect.center().y() * view->m_fZoom));
        QTest::mouseClick(view, Qt::LeftButton, add ? Qt::ControlModifier : Qt::NoModifier, pixel);
    }
    void SelectAll() { window->pFixturesWnd->m_pSelectAllAct->trigger(); }
    // From all, Ctrl+clicks take every fixture but `kept` out of the selection.
    void AllBut(int kept)
    {
        SelectAll();
        for (int id = 1; id <= window->show.fixtArray.size(); ++id)
            if (id != kept)
                Click(id, true);
    }
    void Clear() { window->pFixturesWnd->ResetSelection(); }
    SControls Shown() const
    {
        const orbena::CDmxPresetsWnd& p = *window->pPresetsWnd->GetDmxPresetsWnd();
        return {p.m_pColorPicker != nullptr, p.m_pPanTiltWnd != nullptr, p.CurrentRow() != nullptr,
                p.m_pDimmerWnd != nullptr};
    }
};

} // namespace

TEST_F(OrbenaSelectionPresetsTest, EveryChangeOfTheSelectionShowsItsControls)
{
    Build();
    enum { PAR = 1, PAR2 = 2, HEAD = 5, BAR = 7 };
    // An RGB par has colour channels only: the colour picker, no row of channel panels.
    const SControls none{false, false, false, false};
    const SControls colour{true, false, false, false};
    const SControls head{false, true, true, false};
    const struct {
        const char* change;
        std::function<void()> before;
        std::function<void()> change_;
        SControls shown;
    } cases[] = {
        // Pars, heads and a bar share no family: the panel has nothing for all of them.
        {"empty -> all", [this] { Clear(); }, [this] { SelectAll(); }, none},
        // Select All left nothing built for its first profile: the par alone, its first
        // fixture still, builds the par's (a press on a selected fixture keeps the selection
        // for dragging: the others go with Ctrl+clicks).
        {"all -> one par", [this] { Clear(); }, [this] { AllBut(PAR); }, colour},
        {"all -> one head", [this] { Clear(); }, [this] { AllBut(HEAD); }, head},
        // The first fixture keeps its profile: the controls built before stay.
        {"one par -> all", [this] { Clear(); Click(PAR); }, [this] { SelectAll(); }, colour},
        {"one head -> all", [this] { Clear(); Click(HEAD); }, [this] { SelectAll(); }, none},
        {"empty -> one par", [this] { Clear(); }, [this] { Click(PAR2); }, colour},
        // Mixed profiles with colour mixing in common: the colour picker alone.
        {"one bar -> bar and par", [this] { Clear(); Click(BAR); }, [this] { Click(PAR, true); }, colour},
        {"one head -> head and bar", [this] { Clear(); Click(HEAD); }, [this] { Click(BAR, true); }, head},
        {"all -> empty", [this] { Clear(); Click(PAR); SelectAll(); }, [this] { Clear(); }, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.before();
        c.change_();
        EXPECT_EQ(Shown(), c.shown);
    }
}
