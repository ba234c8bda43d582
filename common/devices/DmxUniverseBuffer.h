#ifndef DMXUNIVERSEBUFFER_H
#define DMXUNIVERSEBUFFER_H

#include <mutex>
#include <vector>

// The composed output universes on their way from the GUI thread to the DMX output thread.
//
// The writer (the composition, on every tick) fills its own frame with WriteUniverse and
// SetUniverseUsed and publishes it whole with CommitFrame; the reader (the output thread,
// once per cycle) takes the newest published frame with ReadFrame. Each side keeps a frame
// of its own and the lock is held only while a frame is copied (writer) or swapped (reader)
// across, so the reader never sees a frame half written and neither side waits for the
// other's work. The writer's frame persists: a universe not written again keeps its levels.
class CDmxUniverseBuffer
{
public:
    static constexpr int UniverseSize = 512;

    explicit CDmxUniverseBuffer(int nbUniverses = 0);
    CDmxUniverseBuffer(const CDmxUniverseBuffer&) = delete;
    CDmxUniverseBuffer& operator=(const CDmxUniverseBuffer&) = delete;

    // Zeroes every frame at the new size. Not while either side is using the buffer.
    void Resize(int nbUniverses);
    int GetNbUniverses() const { return m_nbUniverses; }

    // ---- Writer (one thread) ----
    // Copies 512 levels into the writer's frame; nothing for a universe out of range.
    void WriteUniverse(int universe, const unsigned char* levels);
    // The writer's levels of a universe, to fill in place; null out of range.
    unsigned char* GetWriteUniverse(int universe);
    // Marks a universe as holding patched, virtual or edited channels (all start unused);
    // Art-Net broadcast sends only used universes.
    void SetUniverseUsed(int universe, bool used);
    // Publishes the writer's frame.
    void CommitFrame();

    // ---- Reader (one thread) ----
    // Makes the newest published frame the reader's; false when none was published since.
    bool ReadFrame();
    // The reader's levels, its own until the next ReadFrame (the output thread merges DMX
    // input into them); null out of range.
    unsigned char* GetReadUniverse(int universe);
    bool IsUniverseUsed(int universe) const;

private:
    struct Frame
    {
        std::vector<unsigned char> levels; // universe u at u * 512
        std::vector<unsigned char> used;
    };

    bool IsValid(int universe) const { return universe >= 0 && universe < m_nbUniverses; }
    void ResizeFrame(Frame& frame) const;

    int m_nbUniverses = 0;
    Frame m_write;     // the writer's
    Frame m_published; // under m_lock
    Frame m_read;      // the reader's
    bool m_fresh = false; // under m_lock: published since the last ReadFrame
    std::mutex m_lock;
};

#endif
