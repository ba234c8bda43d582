/*
 * Decides whether this tick's scenes would render the same bytes as the last stored render, and if
 * so copies those bytes out. Take gathers the inputs through Read into the m_next members and
 * compares them with the kept ones. Done runs after the scenes have played and, when they
 * rendered, moves the m_next members over the kept ones along with the new bytes. The two work as
 * a pair, Take first, since Done relies on what Take left in m_holding and m_keeping.
 */
#include "playback/SceneLayerKeep.h"

#include <algorithm>
#include <cstring>

#include "fixtures/PatchValue.h"
#include "playback/LevelBytes.h"
#include "playback/PlayScene.h"
#include "playback/Scene.h"
#include "show/Mask.h"
#include "show/Page.h"
#include "show/Show.h"

namespace {
const int kChannels = CUniverseTable<unsigned char>::CHANNELS;

// Takes in a whole 64-bit word at once; the multiply after the xor makes the result depend on the
// order of the values.
inline std::uint64_t Mix(std::uint64_t hash, std::uint64_t value)
{
    return (hash ^ value) * 1099511628211ull;
}

inline std::uint64_t PointerValue(const void* pointer)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}
}

bool CSceneLayerKeep::SScene::operator==(const SScene& other) const
{
    return play == other.play && scene == other.scene && page == other.page && step == other.step &&
           priority == other.priority && dimmer == other.dimmer && phasing == other.phasing &&
           options == other.options && color == other.color && active == other.active && snap == other.snap && steps == other.steps &&
           masks == other.masks;
}

void CSceneLayerKeep::Allocate(int universes)
{
    m_layer.Allocate(universes, 0);
    m_used.reserve(static_cast<size_t>(std::max(universes, 0)));
    m_nextUsed.reserve(static_cast<size_t>(std::max(universes, 0)));
    // A show of many playing scenes grows these once.
    m_keptScenes.reserve(64);
    m_nextScenes.reserve(64);
    // The resized rows match no rendered tick, so the next Take has to refuse them.
    m_valid = false;
}

bool CSceneLayerKeep::Read(const CShow& show, int elapsed)
{
    m_nextScenes.clear();
    for (const CPlayScene* play : show.playingScenes) {
        // An entry that plays nothing still takes its place in the list, so count and order stay
        // comparable.
        if (!play || !play->page) {
            // Plays nothing.
            m_nextScenes.push_back({play, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            continue;
        }
        // Leaving here keeps a partial m_nextScenes and an old m_nextShared; the false result
        // reaches m_holding, which stops Done from storing them.
        if (!play->page->Holds(play, elapsed))
            return false;
        const CScene& scene = *play->scene;
        SScene inputs{play, &scene, play->page, scene.curStep, scene.priority, scene.dimmer, scene.phasing, 0, 0,
                      scene.activChannels.Generation(), scene.snapChannels.Generation(), 0, 0};
        inputs.options = (scene.blackout ? 1u : 0u) | (scene.beamOn ? 2u : 0u) | (scene.liveColor ? 4u : 0u);
        inputs.color = std::uint32_t(scene.color.r) | std::uint32_t(scene.color.g) << 8 |
                       std::uint32_t(scene.color.b) << 16 | std::uint32_t(scene.color.w) << 24;
        // Seeded with the count, then fed each step's address in order, so inserted, removed or
        // swapped steps show. Levels edited inside a step are covered by StepLevelsGeneration
        // instead.
        std::uint64_t steps = Mix(14695981039346656037ull, std::uint64_t(scene.steps.size()));
        for (const CStep* step : scene.steps)
            steps = Mix(steps, PointerValue(step));
        inputs.steps = steps;
        std::uint64_t masks = 14695981039346656037ull;
        for (const CMask* mask : scene.masks) {
            masks = Mix(masks, PointerValue(mask));
            if (!mask)
                continue;
            masks = Mix(masks, std::uint64_t(mask->levels.size()));
            // Universe, address and level share one word: universe 1, address 5, level 255 give
            // 4294967296 + 1280 + 255 = 4294968831.
            for (const channelLevel& channel : mask->levels)
                masks = Mix(masks, std::uint64_t(std::uint32_t(channel.universe)) << 32 ^
                                       std::uint64_t(std::uint32_t(channel.address)) << 8 ^ channel.level);
        }
        inputs.masks = masks;
        m_nextScenes.push_back(inputs);
    }
    m_nextUsed.assign(show.universeUsed.begin(), show.universeUsed.end());
    m_nextShared = {PatchGeneration(), StepLevelsGeneration(), show.editScene, show.recordedScene};
    return true;
}

bool CSceneLayerKeep::Take(const CShow& show, int elapsed, CUniverseTable<unsigned char>& layer)
{
    m_keeping = false;
    m_took = false;
    m_holding = Read(show, elapsed);
    if (!m_holding || !m_valid || !(m_nextShared == m_shared) || m_nextScenes.size() != m_keptScenes.size() ||
        m_nextUsed != m_used ||
        layer.Count() != m_layer.Count() || !std::equal(m_nextScenes.begin(), m_nextScenes.end(), m_keptScenes.begin()))
        return false;
    // A universe the tick does not reset keeps what was written into it since, and the
    // scenes would write over that: kept only where it is what they left.
    for (int u = 0; u < layer.Count(); ++u) {
        const bool used = u < int(m_used.size()) && m_used[size_t(u)];
        if (!used && std::memcmp(layer[u], m_layer[u], kChannels) != 0)
            return false;
    }
    for (int u = 0; u < layer.Count(); ++u)
        std::copy_n(m_layer[u], kChannels, layer[u]);
    m_keeping = true;
    m_took = true;
    return true;
}

void CSceneLayerKeep::Done(const CUniverseTable<unsigned char>& layer)
{
    // After a taken layer the stored bytes and inputs are already the current ones.
    const bool rendered = !m_keeping;
    m_keeping = false;
    if (!rendered)
        return;
    // A render made while some scene moved is no use to the next tick, even if that one holds.
    if (!m_holding || layer.Count() != m_layer.Count()) {
        m_valid = false;
        return;
    }
    for (int u = 0; u < layer.Count(); ++u)
        std::copy_n(layer[u], kChannels, m_layer[u]);
    // Swapping keeps both buffers' capacity; Read refills the old one.
    m_keptScenes.swap(m_nextScenes);
    m_used.swap(m_nextUsed);
    m_shared = m_nextShared;
    m_valid = true;
}
