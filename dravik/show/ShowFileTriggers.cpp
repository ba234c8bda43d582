#include "show/Show.h"

#include "fixtures/ChannelTriggersSection.h"
#include "fixtures/TriggersFile.h"
#include "frame/ChannelTrigger.h"
#include "frame/ChannelTriggerEvents.h"
#include "show/ShowFileText.h"

namespace {
const QString kPresetTrigger = QStringLiteral("PrTrig");
// A preset-trigger list holds one entry per preset control of a channel type, and a fixture
// has at most one universe of channels: a larger index in a file is damage, and honouring it
// would allocate without bound.
const int kPresetTriggerSlots = 512;
}

bool CShow::SaveTriggers(const QString& path, QString& message)
{
    return ChannelTriggersSection::SaveFile(path, message, [this](CTriggersFile& file) {
        WritePresetsTriggers(file);
        WriteChannelsTriggers(file);
    });
}

bool CShow::OpenTriggers(const QString& path, QString& message)
{
    return ChannelTriggersSection::OpenFile(path, message, [this](CTriggersFile& file) {
        ReadPresetsTriggers(file);
        // A triggers file holds the channel triggers in full: without its section there are none.
        if (!ReadChannelsTriggers(file))
            ReleaseChannelsTriggers();
    });
}

bool CShow::WritePresetsTriggers(CTriggersFile& file)
{
    file.InsertPresetsTriggers();
    // List 0 has no channel type and is never matched.
    for (int type = 1; type < OB_CHANNEL_TYPE_SLOTS; ++type) {
        for (int bank = 0; bank < NB_PRESET_TRIGGER_BANKS; ++bank) {
            const QList<COBTrigger>& list = presetTriggers[bank][type];
            for (int index = 0; index < list.size(); ++index) {
                if (!list.at(index).HasTrigger())
                    continue;
                file.InsertPresetTrigger(bank, type, index);
                list.at(index).WriteTrigger(file);
            }
        }
    }
    return true;
}

bool CShow::WriteChannelsTriggers(CTriggersFile& file)
{
    return ChannelTriggersSection::Write(file, channelTriggers);
}

bool CShow::ReadPresetsTriggers(CTriggersFile& file)
{
    if (!file.SeekPresetsTriggers())
        return false;
    ShowFile::ForEachChild(file, file.GetCurrent(), kPresetTrigger, [&](const QDomElement&) {
        int bank = 0;
        int type = 0;
        int index = 0;      // older files have one trigger per list and no index
        if (!file.GetParam(QStringLiteral("PrType"), bank) || !file.GetParam(QStringLiteral("PrChan"), type))
            return;
        file.GetParam(QStringLiteral("PrInd"), index);
        if (!ShowFile::IsIndex(type, OB_CHANNEL_TYPE_SLOTS) || !ShowFile::IsIndex(index, kPresetTriggerSlots))
            return;
        const bool second = bank != 0;
        AllocatePresetTrigger(type, index, second);
        presetTriggers[second ? 1 : 0][type][index].ReadTrigger(file);
    });
    UpdatePresetTriggers();
    if (ISelPresetsWnd* panel = links.SelPresetsWnd())
        panel->UpdateTriggers();
    return true;
}

bool CShow::ReadChannelsTriggers(CTriggersFile& file)
{
    if (!file.SeekChannelsTriggers())
        return false;
    ReleaseChannelsTriggers();
    ChannelTriggersSection::Read(file, [this](int address, int universe) { return AddChannelTrigger(address, universe); });
    UpdateChannelTriggers();
    ChannelTriggerEvents::RebuildFaders(links.dmxChannelsWnd, busy);
    return true;
}
