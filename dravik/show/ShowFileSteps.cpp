#include "show/Show.h"

#include <QSet>

#include <algorithm>

#include "fixtures/DravikFile.h"
#include "fixtures/Fixture.h"
#include "playback/FixtureLevels.h"
#include "playback/Step.h"
#include "show/Group.h"
#include "show/ShowFileText.h"

using namespace ShowFile;

namespace {

const int kMaxStepTime = 24 * 3600 * 1000;

// A raw DMX channel stands in the id list as this id, its universe and its address.
enum { RAW_CHANNEL_ID = -1 };

// Hands out the level buffer from the front; a buffer shorter than the id list announces
// leaves the last records short, never reading past its end.
class CLevelCursor
{
public:
    explicit CLevelCursor(const QByteArray& levels) : m_levels(levels) {}
    QByteArray Take(int count)
    {
        const int n = std::clamp(count, 0, static_cast<int>(m_levels.size()) - m_pos);
        const QByteArray bytes = m_levels.mid(m_pos, n);
        m_pos += n;
        return bytes;
    }

private:
    const QByteArray& m_levels;
    int m_pos = 0;
};
}

void CShow::WriteStep(CDravikFile& file, CStep* step, bool& first, SStepIdLists& lists)
{
    if (first) {
        lists.written.clear();
        first = false;
    }
    file.InsertStep(step->fadeTime, step->waitTime);

    QByteArray levels;
    QList<int> ids;
    for (const CRecordRef record : step->fixtLevels) {
        const CFixture* fixture = record->fixture;
        if (!fixture)
            continue;
        if (fixture->id == RAW_CHANNEL_ID) {
            // Exactly one byte, whatever the record holds: the reader takes one.
            levels.append(record->levels.isEmpty() ? '\0' : record->levels.at(0));
            ids << RAW_CHANNEL_ID << fixture->universe << fixture->address;
        } else {
            levels.append(record->levels);
            ids << fixture->id << record->levels.size();
        }
    }
    if (ids == lists.written) {
        file.InsertStepData(levels);
    } else {
        lists.written = ids;
        file.InsertStepData(ids, levels);
    }
}

void CShow::ReadStep(COBFile& file, CScene* scene, CStep* step, bool& first, bool import, SStepIdLists& lists)
{
    if (first) {
        lists.fixtures.clear();
        lists.counts.clear();
        first = false;
    }
    file.GetParam(QStringLiteral("OBFade"), step->fadeTime);
    file.GetParam(QStringLiteral("OBWait"), step->waitTime);
    // A day at most each: a scene's timing adds them up, with its loops and the time of
    // day, in ints.
    step->fadeTime = qBound(0, step->fadeTime, kMaxStepTime);
    step->waitTime = qBound(0, step->waitTime, kMaxStepTime);

    const QDomElement element = file.GetCurrent();
    const QDomElement data = element.firstChildElement(QStringLiteral("SData"));
    if (data.isNull())
        return;
    file.SetCurrent(data);
    QString text;
    if (!file.GetParam(QStringLiteral("SLvl"), text)) {
        file.SetCurrent(element);
        return;
    }
    QByteArray levels;
    const bool decoded = file.ReadCompressedDmxBuffer(levels, text);

    const bool newList = file.GetParam(QStringLiteral("SIds"), text);
    if (newList) {
        lists.fixtures.clear();
        lists.counts.clear();
        if (!lists.indexed && globalGroup) {
            lists.fixtureIndex.reserve(globalGroup->fixtures.size());
            // The first fixture of an id wins, as the group's own look-up answers.
            for (CFixture* fixture : qAsConst(globalGroup->fixtures))
                if (!lists.fixtureIndex.contains(fixture->id))
                    lists.fixtureIndex.insert(fixture->id, fixture);
            lists.indexed = true;
        }
        QSet<CFixture*> listed;
        const QList<int> ids = text.isEmpty() ? QList<int>() : ReadList(text);
        for (int i = 0; i < ids.size();) {
            CFixture* fixture = nullptr;
            int count = 1;
            if (ids.at(i) == RAW_CHANNEL_ID) {
                if (ids.size() - i < 3)
                    break;
                // Null outside the show's universes or past address 511.
                fixture = GetVirtualFixture(ids.at(i + 1), ids.at(i + 2));
                i += 3;
            } else {
                const int id = ids.at(i) + (import ? IMPORT_ID_OFFSET : 0);
                count = ids.value(i + 1, 0);
                i += 2;
                if (count < 0)
                    count = 0;
                else
                    fixture = lists.fixtureIndex.value(id, nullptr);
            }
            // A fixture listed twice gives its record from the first entry only.
            if (fixture && listed.contains(fixture))
                fixture = nullptr;
            else if (fixture)
                listed.insert(fixture);
            lists.fixtures.append(fixture);
            lists.counts.append(count);
        }
    }

    // Levels that do not decode give no records; a new list is still remembered, so that
    // the following steps keep their own bytes.
    if (decoded) {
        // The list holds each fixture once; only a step that had records before needs
        // the search.
        const bool hadRecords = !step->fixtLevels.isEmpty();
        step->ReserveRecords(lists.fixtures.size(), levels.size());
        CLevelCursor cursor(levels);
        for (int i = 0; i < lists.fixtures.size(); ++i) {
            const QByteArray bytes = cursor.Take(lists.counts.at(i));
            CFixture* fixture = lists.fixtures.at(i);
            if (!fixture || (hadRecords && step->GetFixtLevels(fixture))) {
                lists.fixtures[i] = nullptr;
                continue;
            }
            step->AddRecord(fixture, bytes);
        }
    }
    file.SetCurrent(element);
}
