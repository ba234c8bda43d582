// A scene's steps when the patch changes: fixtures that leave become raw channels, new
// fixtures take over the raw channels under them, and levels move between address ranges.

#include "engine/Scene.h"

#include "engine/FixtureLevels.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"

namespace orbena {

// Replaces each record of a leaving fixture by records of one-channel virtual fixtures, so the
// step keeps its levels at the same addresses.
void CScene::RemoveFixtures(const QList<CFixture*>& fixtures)
{
    if (!pShow)
        return;
    for (CStep* step : steps) {
        for (CFixture* f : fixtures) {
            // Walking backwards keeps the indexes still to visit valid while one record is
            // replaced by several.
            for (int i = step->fixtLevels.size() - 1; i >= 0; --i) {
                CFixtureLevels* record = step->fixtLevels.at(i);
                if (record->fixture != f)
                    continue;
                // One raw-channel record per channel, in the removed record's place.
                QList<CFixtureLevels*> raw;
                // Without a profile, the record's own channel count is used.
                const int n = record->profile ? record->profile->GetNbChannels() : record->nbChannels;
                for (int c = 0; c < n; ++c) {
                    CFixture* virtualFixture = pShow->GetVirtualFixture(f->universe, f->address + c);
                    // A channel that gets no virtual fixture is left out, and its level goes with
                    // the old record.
                    if (!virtualFixture)
                        continue;
                    auto* levels = new CFixtureLevels(virtualFixture, this, false, false);
                    levels->levels[0] = record->GetLevel(c);
                    raw.append(levels);
                }
                step->fixtLevels.removeAt(i);
                // Inserting at i + k keeps channel order: a three-channel record at index 4
                // becomes records at 4, 5 and 6.
                for (int k = 0; k < raw.size(); ++k)
                    step->fixtLevels.insert(i + k, raw.at(k));
                delete record;
            }
        }
    }
}

void CScene::PatchFixturesOnFreeSpaces(const QList<CFixture*>& fixtures)
{
    for (CStep* step : steps) {
        for (CFixture* f : fixtures) {
            // A fixture without a profile takes one channel.
            const int n = f->profile ? f->profile->GetNbChannels() : 1;
            for (int i = step->fixtLevels.size() - 1; i >= 0; --i) {
                CFixtureLevels* record = step->fixtLevels.at(i);
                const CFixture* v = record->fixture;
                // Only raw-channel records qualify: id -1, no profile, and an address within the
                // new fixture's channels. A fixture at 100 with 8 channels takes over 100 to 107.
                if (v->id != -1 || v->profile || v->universe != f->universe || v->address < f->address ||
                    v->address >= f->address + n)
                    continue;
                CFixtureLevels* own = step->GetFixtLevels(f);
                // The fixture's record is made at the first raw channel found under it and shared
                // by the others, so a step with nothing there gets no record from here.
                if (!own) {
                    own = new CFixtureLevels(f, this, false, false);
                    step->fixtLevels.append(own);
                }
                // A raw channel at 103 under a fixture at 100 goes to level 3, and the list is
                // filled with zeros up to that place if it is too short.
                const int offset = v->address - f->address;
                if (offset >= int(own->levels.size()))
                    own->levels.resize(size_t(offset) + 1, 0);
                own->levels[size_t(offset)] = record->GetLevel(0);
                // A record appended above sits behind the walk, so taking this one out does not
                // disturb the indexes still to come.
                step->fixtLevels.removeOne(record);
                delete record;
            }
        }
    }
}

// Each source channel is moved by one common offset, and what lands outside the destination range
// is left out. Missing fixture records are created in the step on the way.
void CScene::CopyStepsContents(int su1, int sa1, int su2, int sa2, int du1, int da1, int du2, int da2)
{
    if (!pShow)
        return;
    int off = 0;
    if (du1 == su2)
        off = da1 - sa1;
    else if (du1 > su2)
        off = da1 - sa1 + 512 * (du1 - su2);
    else {
        off = da1 - sa1 - 512;
        if (su1 - du2 > 1)
            off += 512 * (du2 - su1 + 1);
    }
    const int r = off % 512;
    for (CStep* step : steps) {
        // The list grows as targets get records: walk the records it had.
        const QList<CFixtureLevels*> records = step->fixtLevels;
        for (const CFixtureLevels* record : records) {
            const int u = record->fixture->universe;
            const int a = record->fixture->address;
            for (int c = 0; c < int(record->levels.size()); ++c) {
                if (!InRange(u, a + c, su1, sa1, su2, sa2))
                    continue;
                int tu = (512 * u + off) / 512;
                int ta = a + c + r;
                // An address past 511 carries into the next universe. Copying from (0, 100) to (1,
                // 50) gives an offset of 50 - 100 + 512 = 462, so channel 100 becomes 562, which
                // is address 50 of universe 1.
                if (ta > 511) {
                    ta -= 512;
                    ++tu;
                }
                // The offsets can reach channels outside the show: skip them.
                if (!InRange(tu, ta, du1, da1, du2, da2) || !pShow->HasSlot(tu, ta) || !HasChannel(tu, ta))
                    continue;
                // A patched fixture at the address is preferred; a virtual one is asked for only
                // where there is none.
                CFixture* target = pShow->GetFixtureFromAddr(tu, ta);
                if (!target)
                    target = pShow->GetVirtualFixture(tu, ta);
                if (!target)
                    continue;
                CFixtureLevels* targetLevels = step->GetFixtLevels(target);
                if (!targetLevels) {
                    targetLevels = new CFixtureLevels(target, this, false, false);
                    step->fixtLevels.append(targetLevels);
                }
                // The level's place counts from the target's own address, since the channel may
                // lie in the middle of a fixture.
                const int index = ta - target->address;
                if (index >= int(targetLevels->levels.size()))
                    targetLevels->levels.resize(size_t(index) + 1, 0);
                targetLevels->levels[size_t(index)] = record->levels[size_t(c)];
                // A program outputs only its marked channels, so the copied channel is marked even
                // when its level is 0.
                if (program)
                    activChannels[tu][ta] = 1;
            }
        }
    }
}

} // namespace orbena
