/*
 * Keeps a curve effect as parallel lists in which one index stands for one channel: its curve
 * parameters, active flag, channel type, channel number and samples. Entries come from a fixture
 * profile through Update or from a file through ReadEffect, and both add them with AppendEntry so
 * that the lists stay in step. `effectFixtures` goes by the same index but is not filled by
 * AppendEntry; its records belong to the effect, which deletes them. The number of steps and the
 * step time follow from the precision and the length through UpdateNbSteps.
 */
#include "effects/CurveEffect.h"

#include "effects/EffectFixture.h"
#include "effects/EffectRecord.h"
#include "fixtures/EffectsFile.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"

CCurveEffect::CCurveEffect() : CEffect(EFFECT_CURVE) {}

namespace {

// The whole-number keys of one curve, in their file order, for reading and writing alike:
// `visit(key, field)` is CEffectsFile::GetParam or CEffectsFile::AddParam.
template <typename Param, typename Visit>
void CurveKeys(Param& p, Visit&& visit)
{
    // A key added here is both read and written. With a const parameter set the fields are const,
    // which suits Writer but not Reader.
    visit(QStringLiteral("OBEType"), p.curveType);
    visit(QStringLiteral("OBEPhi"), p.phi);
    visit(QStringLiteral("OBEOffset2"), p.offset2);
    visit(QStringLiteral("OBEDirection"), p.direction);
    visit(QStringLiteral("OBEAmpli"), p.amplitude);
    visit(QStringLiteral("OBEPHase"), p.phase);
    visit(QStringLiteral("OBEOffset"), p.offset);
    visit(QStringLiteral("OBEFade"), p.fade);
}

auto Reader(CEffectsFile& file)
{
    // The field is taken by reference so that GetParam can fill it in. The returned function
    // refers to the file and must not outlive it.
    return [&file](const QString& key, int& value) { file.GetParam(key, value); };
}

auto Writer(CEffectsFile& file)
{
    return [&file](const QString& key, int value) { file.AddParam(key, value); };
}

} // namespace

// Puts channels that play the same part in different colour systems into one group, so red, cyan
// and hue all give 0. Other types give -1, which a caller has to rule out before using the result
// as an index.
int CCurveEffect::GroupOfType(int channelType)
{
    switch (channelType) {
    case CHANNEL_PAN: return 4;
    case CHANNEL_TILT: return 5;
    case CHANNEL_RED:
    case CHANNEL_CYAN:
    case CHANNEL_HUE: return 0;
    case CHANNEL_GREEN:
    case CHANNEL_MAGENTA:
    case CHANNEL_SATURATION: return 1;
    case CHANNEL_BLUE:
    case CHANNEL_YELLOW:
    case CHANNEL_VALUE: return 2;
    case CHANNEL_WHITE: return 3;
    default: return -1;
    }
}

CCurveEffect::CCurveEffect(int effectLength) : CEffect(EFFECT_CURVE), nbSteps(SAMPLE_COUNT), precision(4)
{
    length = effectLength;
    // Matches precision 4, which UpdateNbSteps also turns into SAMPLE_COUNT steps.
    stepTime = float(length) / float(SAMPLE_COUNT);
}

CCurveEffect::CCurveEffect(int count, bool fine, int effectLength) : CCurveEffect(effectLength)
{
    targetCount = count;
    finePanTilt = fine;
}

CCurveEffect::CCurveEffect(const CCurveEffect* source)
    : CEffect(source),
      precision(source->precision),
      intensity(source->intensity),
      matrixMode(source->matrixMode),
      selectedEntries(source->selectedEntries)
{
    std::copy(std::begin(source->groupChecked), std::end(source->groupChecked), std::begin(groupChecked));
    std::copy(std::begin(source->groupExpanded), std::end(source->groupExpanded), std::begin(groupExpanded));
    // The step count and step time are worked out again from the precision rather than copied.
    UpdateNbSteps();

    // Entries whose lists do not run parallel are not copied.
    const int n = source->params.size();
    if (source->activeChannels.size() != n || source->samples.size() != n || source->channelTypes.size() != n
        || source->channelNumbers.size() != n)
        return;
    params = source->params;
    samples = source->samples;
    activeChannels = source->activeChannels;
    channelTypes = source->channelTypes;
    channelNumbers = source->channelNumbers;
    // When the fixture lists do not match the entries, the copy keeps its entries but has no
    // fixtures.
    if (source->effectFixtures.size() != n)
        return;
    // Each effect deletes its own records, so the copy needs new ones; shared pointers would be
    // deleted twice. The fixtures that the records point to stay shared.
    for (const QList<CEffectFixture*>& records : source->effectFixtures) {
        QList<CEffectFixture*> copies;
        for (const CEffectFixture* record : records)
            copies.append(new CEffectFixture(*record));
        effectFixtures.append(copies);
    }
}

CCurveEffect::~CCurveEffect() { ReleaseData(); }

QString CCurveEffect::GetDefaultName() const { return QStringLiteral("Curve"); }

bool CCurveEffect::SetSelected(std::initializer_list<SCurveParamValue> values, int count)
{
    bool phiRaised = false;
    for (int c : selectedEntries) {
        // The selection can name entries that no longer exist, for example entry 0 after
        // ReleaseData, so indexes outside the list or from `count` on are passed over.
        if (c < 0 || c >= count || c >= params.size())
            continue;
        curveEffectParam& p = params[c];
        for (const SCurveParamValue& v : values) {
            switch (v.param) {
            case CURVE_PARAM_TYPE: p.curveType = v.value; break;
            case CURVE_PARAM_AMPLITUDE: p.amplitude = v.value; break;
            case CURVE_PARAM_PHASE: p.phase = v.value; break;
            case CURVE_PARAM_RATIO: p.ratio = float(v.value); break;
            case CURVE_PARAM_OFFSET: p.offset = v.value; break;
            case CURVE_PARAM_PHI: p.phi = v.value; break;
            case CURVE_PARAM_LAG: p.offset2 = v.value; break;
            case CURVE_PARAM_DIRECTION:
                p.direction = v.value;
                // Any direction but the centre needs a phi of at least 20: a phi of 10 becomes 20
                // and the result tells the caller so, while 30 stays. The values apply in list
                // order, so a phi set earlier in the same call is the one tested.
                if (v.value != FDIR_CENTER && p.phi < 20) {
                    p.phi = 20;
                    phiRaised = true;
                }
                break;
            }
        }
    }
    return phiRaised;
}

void CCurveEffect::ForEachDrivenChannel(int entry, const ChannelVisitor& visit) const
{
    // An entry out of range gives default values and an empty record list, so nothing is visited.
    const obChannelType type = obChannelType(channelTypes.value(entry));
    const unsigned char number = channelNumbers.value(entry);
    // A const copy: walking a temporary would detach it.
    const QList<CEffectFixture*> records = effectFixtures.value(entry);
    for (const CEffectFixture* record : records) {
        const CFixture* fixture = record ? record->fixture : nullptr;
        const COBChannel* channel = fixture && fixture->profile ? fixture->profile->HasChannel(type, number) : nullptr;
        if (!channel)
            continue;
        visit(fixture, channel);
        // The fine channel follows its coarse one as a visit of its own, so a 16-bit channel calls
        // `visit` twice for one fixture.
        if (const COBChannel* fine = channel->GetFineChannel())
            visit(fixture, fine);
    }
}

void CCurveEffect::SetPrecision(int value)
{
    precision = value;
    UpdateNbSteps();
}

void CCurveEffect::UpdateNbSteps()
{
    // A precision outside 1 to 3 gives the full table. With a length of 2000 and precision 2, 50
    // steps of 40 result. The step time depends on the length as well, so a change of length calls
    // for another run.
    switch (precision) {
    case 1: nbSteps = 25; break;
    case 2: nbSteps = 50; break;
    case 3: nbSteps = 100; break;
    default: nbSteps = SAMPLE_COUNT; break;
    }
    stepTime = float(length) / float(nbSteps);
}

void CCurveEffect::ReleaseEffectFixtures()
{
    // The lists hold plain pointers; clearing them alone would leak the records.
    for (QList<CEffectFixture*>& records : effectFixtures)
        qDeleteAll(records);
    effectFixtures.clear();
}

void CCurveEffect::ReleaseData()
{
    // The selection goes back to the first entry, even though the list is empty until new entries
    // come.
    selectedEntries = {0};
    params.clear();
    activeChannels.clear();
    channelTypes.clear();
    channelNumbers.clear();
    samples.clear();
    ReleaseEffectFixtures();
}

// Adds to five lists at once; an entry put into only some of them would shift the meaning of the
// index. The samples start at 0 and have full length whatever the precision.
void CCurveEffect::AppendEntry(const curveEffectParam& param, bool active, int channelType, unsigned char number)
{
    params.append(param);
    activeChannels.append(active);
    channelTypes.append(channelType);
    channelNumbers.append(number);
    samples.append(QVector<unsigned int>(SAMPLE_COUNT, 0));
}

void CCurveEffect::AddChannel(COBChannel* channel, unsigned char& number)
{
    const int count = qMin(channelTypes.size(), channelNumbers.size());
    for (int i = 0; i < count; ++i) {
        // A channel already listed is not added twice, but its number is still used up. With
        // numbers 0 and 1 of a type present, a walk over three such channels adds just number 2.
        if (channelTypes.at(i) == channel->type && channelNumbers.at(i) == number) {
            ++number;
            return;
        }
    }
    curveEffectParam param;
    // A channel that is the coarse half of a 16-bit pair starts with fine output, and a new entry
    // starts inactive.
    param.fine = channel->msb;
    AppendEntry(param, false, channel->type, number);
    ++number;
}

void CCurveEffect::RemoveChannel(int index)
{
    if (index < 0 || index >= params.size())
        return;
    params.removeAt(index);
    // The other lists follow params; one a caller left shorter loses nothing it lacks.
    if (index < activeChannels.size())
        activeChannels.removeAt(index);
    if (index < channelTypes.size())
        channelTypes.removeAt(index);
    if (index < channelNumbers.size())
        channelNumbers.removeAt(index);
    if (index < samples.size())
        samples.removeAt(index);
    // Takes the list out and deletes its records, since nothing else here would free them
    // afterwards.
    if (index < effectFixtures.size())
        qDeleteAll(effectFixtures.takeAt(index));
}

void CCurveEffect::Update(CFixtureProfile* profile)
{
    if (!profile)
        return;
    // Drops the old entries with their curves, selection and fixture records; after the walk the
    // new entries have no fixtures yet. A null profile leaves everything as it was.
    ReleaseData();
    // One running number per channel type over the whole walk, so that every entry names
    // its channel as the profile's HasChannel finds it.
    unsigned char numbers[OB_CHANNEL_TYPE_SLOTS] = {};
    profile->VisitNumberedChannels([&](COBChannel* channel) {
        const int type = channel->type;
        // A type without a slot in `numbers` gets no entry, which keeps the index inside the
        // array.
        if (type >= 0 && type < OB_CHANNEL_TYPE_SLOTS)
            AddChannel(channel, numbers[type]);
        return false;
    });
}

void CCurveEffect::ReadEffect(CEffectsFile& file)
{
    CEffect::ReadEffect(file);
    file.GetParam(QStringLiteral("OBEPrecision"), precision);
    file.GetParam(QStringLiteral("OBEIntensity"), intensity);
    file.GetParam(QStringLiteral("OBEMatrix"), matrixMode);
    // Has to follow the reading of the precision, or the steps would still be those of the old
    // one.
    UpdateNbSteps();
    // The ratio, the active flag and the channel carry over from item to item; the curve
    // values start from their defaults in every item.
    int ratio = 0;
    bool active = false;
    int channelType = 0;
    int number = 0;
    ReadEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBECurveParam"), [&] {
        curveEffectParam param;
        CurveKeys(param, Reader(file));
        // Stored in hundredths: 250 becomes 2.5. If no item has given a ratio so far, the 0 is
        // raised to 1 below.
        file.GetParam(QStringLiteral("OBERatio"), ratio);
        file.GetParam(QStringLiteral("OBEFine"), param.fine);
        file.GetParam(QStringLiteral("OBEActivChan"), active);
        file.GetParam(QStringLiteral("OBEChanType"), channelType);
        file.GetParam(QStringLiteral("OBEChanNum"), number);
        // The waveforms divide by the ratio and phase the fixtures by phi percent of the
        // table: keep both in the ranges the curve editor gives.
        param.ratio = qMax(float(ratio) / 100.0f, 1.0f);
        param.phi = qBound(0, param.phi, 100);
        // Only the low byte of the number is kept, so 256 would become 0.
        AppendEntry(param, active, channelType, static_cast<unsigned char>(number & 0xFF));
    });
}

void CCurveEffect::WriteEffect(CEffectsFile& file)
{
    CEffect::WriteEffect(file);
    file.AddParam(QStringLiteral("OBEPrecision"), precision);
    file.AddParam(QStringLiteral("OBEIntensity"), intensity);
    file.AddParam(QStringLiteral("OBEMatrix"), matrixMode);
    // The shortest of the four lists sets the count, so each `at` below stays in range. Samples
    // and fixtures are not written; an entry read back has zeroed samples and no fixture records.
    const int count = qMin(params.size(),
                           qMin(activeChannels.size(), qMin(channelTypes.size(), channelNumbers.size())));
    WriteEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBECurveParam"), count, [&](int i) {
        const curveEffectParam& p = params.at(i);
        CurveKeys(p, Writer(file));
        file.AddParam(QStringLiteral("OBERatio"), ToHundredths(p.ratio));
        file.AddParam(QStringLiteral("OBEFine"), p.fine);
        file.AddParam(QStringLiteral("OBEActivChan"), activeChannels.at(i));
        file.AddParam(QStringLiteral("OBEChanType"), channelTypes.at(i));
        file.AddParam(QStringLiteral("OBEChanNum"), int(channelNumbers.at(i)));
    });
}

bool CCurveEffect::IsEffectChannel(int channelType, unsigned char number, bool withDimmers) const
{
    // For pan, tilt and colours the first entry of the type answers for all channels of that type,
    // whatever their number. Other types need the exact number.
    const bool anyNumber = channelType == CHANNEL_PAN || channelType == CHANNEL_TILT
                           || IsColorChannelType(channelType);
    const int count = qMin(channelTypes.size(), qMin(channelNumbers.size(), activeChannels.size()));
    for (int i = 0; i < count; ++i) {
        if (channelTypes.at(i) != channelType)
            continue;
        // The first match decides: if it is inactive the answer is false, and later entries are
        // not looked at.
        if (anyNumber || channelNumbers.at(i) == number)
            return activeChannels.at(i);
    }
    return false;
}
