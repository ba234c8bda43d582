/*
 * Edits a preset effect through two lists, which pick the channel types and presets it drives, and
 * two pairs of combos, which set its range in percent or in DMX values. The lists are filled from
 * the profiles of the current show, and a change of selection rebuilds the effect's parallel
 * arrays from the selected items. `busy` stops the selection slots from re-entering while one of
 * them unselects items itself. The range slots act only while their own unit is in use, so
 * blanking the other pair leaves its stored range alone.
 */
#include "effecteditors/PresetEffectWnd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "effecteditors/ChannelEffectList.h"
#include "effecteditors/EffectWndPattern.h"
#include "effecteditors/PresetEffectList.h"
#include "effects/EffectGenerator.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "frame/OBTranslate.h"
#include "pages/PageEditors.h"
#include "pages/PagesHost.h"
#include "show/Show.h"
#include "show/ShowHost.h"

namespace {

// Channel types a preset effect drives as a whole: Roller X to Smoke, and Color Dimmer.
bool IsEffectChannelType(int type)
{
    // Both ends of the range count: 3 and 24 pass, while 2 passes only if it equals
    // CHANNEL_COLOR_DIMMER.
    return (type >= 3 && type <= 24) || type == CHANNEL_COLOR_DIMMER;
}

// Items run from 0 to `last` inclusive, so an item's index is also its value: with `last` at 100
// there are 101 items and index 40 reads 40. ShowRange and the range slots rely on this when they
// use indexes as values.
QComboBox* NumberCombo(int last, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setFixedWidth(100);
    for (int i = 0; i <= last; ++i)
        combo->addItem(QString::number(i));
    return combo;
}

// Runs `visit` on every channel of the patch's profiles, in patch order.
template <typename F>
void ForEachPatchChannel(F visit)
{
    // Without a show nothing is visited, so the lists stay empty and no preset conflict is found.
    if (!pShow)
        return;
    for (CFixtureProfile* profile : pShow->profiles)
        for (int i = 0; i < profile->GetNbChannels(); ++i)
            visit(profile->GetChannel(i));
}

} // namespace

CPresetEffectWnd::CPresetEffectWnd(CPresetEffect* given, CEffectGenerator* gen, QWidget* parent)
    : CEffectWnd(gen, parent)
{
    // With a parent of another class the hook stays empty, and UpdatePresetsChanMode then skips
    // the pages.
    if (auto* host = qobject_cast<CEffectsWndBase*>(parent))
        pagesHost = [host]() { return host->PagesHost(); };
    // The settings keep no default preset effect.
    effect = given ? new CPresetEffect(given) : new CPresetEffect();
    generator->SetEffect(effect);

    channelLabel = new QLabel(GetOBWord(411), this);
    presetLabel = new QLabel(GetOBWord(393), this);
    for (QLabel* label : {channelLabel, presetLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFixedHeight(30);
    }
    channelList = new CChannelEffectList(this);
    presetList = new CPresetEffectList(this);
    // Done before the selection signals are connected, so the items selected here to mirror the
    // effect do not come back through the slots and rewrite it.
    UpdateEffectLists();
    connect(channelList, &QListWidget::itemSelectionChanged, this, &CPresetEffectWnd::OnSelChannelChanged);
    connect(presetList, &QListWidget::itemSelectionChanged, this, &CPresetEffectWnd::OnSelPresetChanged);

    percentRadio = new QRadioButton(GetOBWord(392), this);
    dmxRadio = new QRadioButton(QStringLiteral("DMX"), this);
    // BuildLayout puts the two radios into separate group boxes, where Qt no longer excludes them
    // as siblings; the button group keeps them exclusive.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(percentRadio);
    group->addButton(dmxRadio);
    percentMaxCombo = NumberCombo(100, this);
    percentMinCombo = NumberCombo(100, this);
    dmxMaxCombo = NumberCombo(255, this);
    dmxMinCombo = NumberCombo(255, this);
    cursorCheck = new QCheckBox(GetOBWord(417), this);
    cursorCheck->setChecked(effect->cursor);

    (effect->percent ? percentRadio : dmxRadio)->setChecked(true);
    // Precedes the combo connections: the indexes set here would otherwise reach the range slots
    // and mark an effect as modified that the user has not touched.
    ShowRange(effect->percent);

    // A radio's clicked signal is not emitted by setChecked, so the initial check above does not
    // count as a change of unit.
    connect(percentRadio, &QRadioButton::clicked, this, &CPresetEffectWnd::OnClickedPercent);
    connect(dmxRadio, &QRadioButton::clicked, this, &CPresetEffectWnd::OnClickedDmx);
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(percentMinCombo, changed, this, &CPresetEffectWnd::OnPercentMinChanged);
    connect(percentMaxCombo, changed, this, &CPresetEffectWnd::OnPercentMaxChanged);
    connect(dmxMinCombo, changed, this, &CPresetEffectWnd::OnDmxMinChanged);
    connect(dmxMaxCombo, changed, this, &CPresetEffectWnd::OnDmxMaxChanged);
    connect(cursorCheck, &QCheckBox::stateChanged, this, &CPresetEffectWnd::OnCheckCursor);

    BuildLayout();
    EndEffectConstruction(effect);
}

void CPresetEffectWnd::BuildLayout()
{
    auto* lists = new QVBoxLayout;
    lists->setSpacing(6);
    lists->addWidget(channelLabel);
    lists->addWidget(channelList);
    lists->addWidget(presetLabel);
    lists->addWidget(presetList);

    // The radio and the combos were created as children of the window; adding them to the box's
    // layouts makes them children of the box.
    auto rangeBox = [this](QRadioButton* radio, const QString& unit, QComboBox* max, QComboBox* min) {
        auto* box = new QGroupBox(this);
        auto* column = new QVBoxLayout(box);
        column->addWidget(radio);
        auto* line = new QFrame(box);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        column->addWidget(line);
        auto* grid = new QGridLayout;
        grid->setContentsMargins(6, 6, 6, 6);
        auto label = [box](const QString& text) {
            auto* l = new QLabel(text, box);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return l;
        };
        grid->addWidget(label(unit + QStringLiteral(" Max : ")), 0, 0);
        grid->addWidget(max, 0, 1);
        grid->addWidget(label(unit + QStringLiteral(" Min : ")), 1, 0);
        grid->addWidget(min, 1, 1);
        column->addLayout(grid);
        return box;
    };
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(rangeBox(percentRadio, QStringLiteral("%"), percentMaxCombo, percentMinCombo));
    right->addStretch();
    right->addWidget(rangeBox(dmxRadio, QStringLiteral("DMX"), dmxMaxCombo, dmxMinCombo));
    right->addStretch();
    right->addWidget(cursorCheck);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(10);
    layout->addLayout(lists, 1);
    layout->addLayout(right);
}

void CPresetEffectWnd::UpdateEffectLists()
{
    ForEachPatchChannel([this](COBChannel* channel) {
        if (IsEffectChannelType(channel->type))
            channelList->AddChannel(channel, effect->Contains(channel));
        // Presets are offered from channels of every type, including those IsEffectChannelType
        // keeps out of the channel list.
        for (COBPreset* preset : channel->presets)
            if (preset->type != PRESET_UNDEF)
                presetList->AddPreset(channel, preset, effect->Contains(preset, channel->occurrence));
    });
    channelList->AddChannels();
    presetList->AddPresets();
    UpdatePresetsChanMode();
}

// The pages restore their effect mode first, then the main window updates its levels, and the
// channels of the effect's types are updated last. A missing pages host or main window skips only
// its own step, while a missing show ends the method after the pages. A type held twice in
// `channelTypes` is updated twice.
void CPresetEffectWnd::UpdatePresetsChanMode()
{
    if (IPagesHost* host = pagesHost ? pagesHost() : nullptr)
        host->RestoreEffectMode();
    if (!pShow)
        return;
    if (IShowHost* main = pShow->links.mainWnd)
        main->UpdateDmxLevels();
    for (int type : effect->channelTypes)
        pShow->UpdateFxChannels(ChannelTypeOf(type));
}

// ---- Lists ----

void CPresetEffectWnd::OnSelChannelChanged()
{
    if (busy)
        return;
    busy = true;
    // The two arrays are parallel: entry i of each describes the same list item, so they are
    // cleared and appended to together.
    effect->channelTypes.clear();
    effect->channelIndexes.clear();
    for (int i = 0; i < channelList->count(); ++i) {
        QListWidgetItem* item = channelList->item(i);
        if (!item->isSelected())
            continue;
        effect->channelTypes.append(item->data(CEffectIconList::TypeRole).toInt());
        effect->channelIndexes.append(item->data(CEffectIconList::ValueRole).toInt());
    }
    // Must follow the loop, because it walks the `channelTypes` just rebuilt.
    UpdatePresetsChanMode();
    effect->modified = true;
    busy = false;
}

void CPresetEffectWnd::OnSelPresetChanged()
{
    if (busy)
        return;
    // CheckSelectedPresets unselects items, which emits itemSelectionChanged again; the flag makes
    // the nested call return before it can rebuild the arrays halfway.
    busy = true;
    QList<QListWidgetItem*> items = presetList->selectedItems();
    // Must run before the arrays are cleared: it recognises the new preset by its absence from
    // what the effect still holds. The arrays are then built from the reduced `items`.
    CheckSelectedPresets(items);
    effect->presetTypes.clear();
    effect->presetEffectTypes.clear();
    effect->presetIndexes.clear();
    for (QListWidgetItem* item : items) {
        effect->presetTypes.append(item->data(CEffectIconList::TypeRole).toInt());
        effect->presetEffectTypes.append(item->data(CEffectIconList::ValueRole).toInt());
        effect->presetIndexes.append(item->data(CEffectIconList::IndexRole).toInt());
    }
    effect->modified = true;
    busy = false;
}

void CPresetEffectWnd::CheckSelectedPresets(QList<QListWidgetItem*>& items)
{
    // A single selected item has no other item to conflict with.
    if (items.size() < 2)
        return;
    auto key = [](const QListWidgetItem* item, int role) { return item->data(role).toInt(); };
    // The new item is the last one in `items` that the effect does not hold yet. After a mere
    // unselection every remaining item is held, so none is found and the selection stands. If
    // several are new, conflicts are settled for this one only.
    const QListWidgetItem* fresh = nullptr;
    for (int i = items.size() - 1; i >= 0 && !fresh; --i)
        if (!effect->Contains(key(items.at(i), CEffectIconList::TypeRole), key(items.at(i), CEffectIconList::ValueRole),
                              key(items.at(i), CEffectIconList::IndexRole)))
            fresh = items.at(i);
    if (!fresh)
        return;
    const int type = key(fresh, CEffectIconList::TypeRole);
    const int value = key(fresh, CEffectIconList::ValueRole);
    const int index = key(fresh, CEffectIconList::IndexRole);
    // Only the channels of the new preset's rank: a preset of the same kind on a channel of
    // another rank is another channel's choice and stays.
    ForEachPatchChannel([&](COBChannel* channel) {
        if (channel->occurrence != index)
            return;
        // Example: a channel of the right rank has presets A and B, and the effect holds A.
        // Selecting B makes B the new one; the channel carries B, so A's item is unselected and
        // leaves `items`, and only B goes into the effect. Channels without B are left alone.
        bool carries = false;
        for (const COBPreset* p : channel->presets)
            carries = carries || (p->type == type && p->effectType == value);
        if (!carries)
            return;
        for (const COBPreset* p : channel->presets) {
            const bool isFresh = p->type == type && p->effectType == value;
            if (isFresh || !effect->Contains(p, channel->occurrence))
                continue;
            // Runs backwards so that removeAt does not shift an item still to be looked at. It
            // removes only the pointer; the item itself stays in the list widget.
            for (int i = items.size() - 1; i >= 0; --i) {
                QListWidgetItem* item = items.at(i);
                if (key(item, CEffectIconList::TypeRole) == p->type && key(item, CEffectIconList::ValueRole) == p->effectType
                    && key(item, CEffectIconList::IndexRole) == channel->occurrence) {
                    item->setSelected(false);
                    items.removeAt(i);
                }
            }
        }
    });
}

// ---- Ranges and Cursor ----

void CPresetEffectWnd::ShowRange(bool percent)
{
    // Index -1 leaves a combo blank. Once the combos are connected, these calls also reach the
    // range slots, which drop the blanked pair's -1 because that unit is not in use.
    percentMinCombo->setCurrentIndex(percent ? effect->percentMin : -1);
    percentMaxCombo->setCurrentIndex(percent ? effect->percentMax : -1);
    dmxMinCombo->setCurrentIndex(percent ? -1 : effect->dmxMin);
    dmxMaxCombo->setCurrentIndex(percent ? -1 : effect->dmxMax);
    for (QComboBox* combo : {percentMinCombo, percentMaxCombo})
        combo->setEnabled(percent);
    for (QComboBox* combo : {dmxMinCombo, dmxMaxCombo})
        combo->setEnabled(!percent);
}

void CPresetEffectWnd::OnClickedPercent(bool)
{
    // Set before ShowRange, so the slots called from it already see the new unit. The DMX range
    // stays stored and shows again when the user goes back to DMX.
    effect->percent = true;
    ShowRange(true);
    effect->modified = true;
}

void CPresetEffectWnd::OnClickedDmx(bool)
{
    effect->percent = false;
    ShowRange(false);
    effect->modified = true;
}

void CPresetEffectWnd::SetRangeEnd(int& end, int& other, bool isMin, int value, QComboBox* otherCombo)
{
    // A blanked combo reports -1, which is not a value of the range.
    if (value < 0)
        return;
    // Example: with min 20 and max 60, choosing min 75 stores 75 and, as 75 > 60, moves max to 75
    // too. Setting the max combo calls the max slot, which stores 75 again, finds that 75 < 75 is
    // false and so ends the chain.
    end = value;
    if (isMin ? value > other : value < other) {
        other = value;
        otherCombo->setCurrentIndex(value);
    }
    effect->modified = true;
}

void CPresetEffectWnd::OnPercentMinChanged(int nIndex)
{
    if (effect->percent)
        SetRangeEnd(effect->percentMin, effect->percentMax, true, nIndex, percentMaxCombo);
}

void CPresetEffectWnd::OnPercentMaxChanged(int nIndex)
{
    if (effect->percent)
        SetRangeEnd(effect->percentMax, effect->percentMin, false, nIndex, percentMinCombo);
}

void CPresetEffectWnd::OnDmxMinChanged(int nIndex)
{
    if (!effect->percent)
        SetRangeEnd(effect->dmxMin, effect->dmxMax, true, nIndex, dmxMaxCombo);
}

// A max chosen below the min pulls the min down: with 120 to 200, choosing max 80 gives 80 to 80.
void CPresetEffectWnd::OnDmxMaxChanged(int nIndex)
{
    if (!effect->percent)
        SetRangeEnd(effect->dmxMax, effect->dmxMin, false, nIndex, dmxMinCombo);
}

void CPresetEffectWnd::OnCheckCursor(int state)
{
    // Turning the cursor off also puts `value` back to 50, whatever it was; turning it on leaves
    // `value` as it is.
    effect->cursor = state == Qt::Checked;
    if (!effect->cursor)
        effect->value = 50;
    effect->modified = true;
}

// The DMX radio and the Max and Min labels are built from literal text, so they have no word to
// fetch again.
void CPresetEffectWnd::UpdateLanguage()
{
    channelLabel->setText(GetOBWord(411));
    presetLabel->setText(GetOBWord(393));
    percentRadio->setText(GetOBWord(392));
    cursorCheck->setText(GetOBWord(417));
}
