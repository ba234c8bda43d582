// The client's messages: what Tasmo sends for each user action, and what each message of
// the server changes on the pages.
#include "Tasmo.h"

#include "frame/OBClock.h"

#include <QHostAddress>
#include <QUdpSocket>
#include <QtGlobal>

#include <climits>

namespace tasmo {

namespace {

SpJson Message(int type)
{
    SpJson message = SpJson::object();
    message["typ"] = type;
    return message;
}

SpJson Message(int type, SpJson content)
{
    SpJson message = Message(type);
    message["content"] = std::move(content);
    return message;
}

QByteArray Text(const SpJson& message) { return QByteArray::fromStdString(SpJsonDump(message)); }

// A member of another JSON kind than expected leaves the starting value; a number is
// brought into lo..hi where it is read, so no page computes with a server's 2147483647.
void ReadInt(const SpJson& value, int& out, int lo, int hi)
{
    // A boolean counts as a number here. A string, null, array or object leaves `out` at the value
    // the caller put there, so callers set their default first.
    if (value.is_number() || value.is_boolean())
        out = qBound(lo, SpJsonInt(value), hi);
}

// The ranges of the protocol's numbers: levels, percentages, button ids, areas and loop
// counts. Channel and universe numbers are not clamped: one outside the tables names no
// channel, and the channels page leaves it out.
constexpr int LEVEL_MAX = 255;
// Bounds "dim" and "speed" in readCommand, the same scale OnDimmerValueChanged and
// OnSpeedValueChanged send.
constexpr int PERCENT_MAX = 100;
// 16,777,216. ReadButton bounds both "id" and "l" with it.
constexpr int ID_MAX = 1 << 24;
constexpr int AREA_MAX = 255;

void ReadBool(const SpJson& value, bool& out)
{
    if (value.is_number() || value.is_boolean())
        out = SpJsonBool(value);
}

// The members named `key` of an object, in order (none for any other kind).
template <typename F>
void ForEachMember(const SpJson& node, const char* key, F f)
{
    if (!node.is_object())
        return;
    for (auto it = node.begin(); it != node.end(); ++it)
        if (it.key() == key)
            f(it.value());
}

// `count` itself is outside: with a count of 4, the values 0 to 3 pass, while 4 and -1 do not.
bool InRange(int value, int count) { return value >= 0 && value < count; }

} // namespace

// --- senders -----------------------------------------------------------------------------

void Tasmo::SendAlive()
{
    // Sent past the queue, so a keep-alive never takes the place of a slider value or press
    // waiting for its tick.
    SendPacket(Text(Message(1)), false);
    // Restarts the 2000 ms keep-alive interval, and is also the mark Probe compares with
    // m_provenMs: only proof from this moment on spares the server a probe when the echo comes
    // back.
    m_aliveMs = OBClock().NowMs();
}

void Tasmo::SendSerial()
{
    // A half-joined message is dropped, so pieces of the next answer are not appended to an older
    // one.
    ClearPieces();
    SendPacket(Text(Message(14)), false);
    // OnTimer measures the wait for an answer from here: after 1000 ms on the normal ports, or
    // 2000 ms on the fallback ports, SearchAgain changes ports.
    m_requestMs = OBClock().NowMs();
}

void Tasmo::SendSearch()
{
    // Goes to the broadcast address without touching m_strTarget, so the chosen server stays the
    // one ReadData listens to while the connection is lost.
    m_searchMs = OBClock().NowMs();
    if (m_socket)
        m_socket->writeDatagram(Text(Message(14)), QHostAddress(m_strBroadcast), quint16(m_nServerPort));
}

void Tasmo::SendState()
{
    // The server's whole state may come in many pieces; joining must start from an empty buffer.
    ClearPieces();
    if (m_pages.params) {
        // UpdateIp has to come before GetIp, as the address read next becomes the target of
        // everything sent afterwards. From then on ReadData drops messages from other senders,
        // except answers to the search.
        m_pages.params->UpdateIp();
        m_strTarget = m_pages.params->GetIp();
        m_bTargetIsServer = true;
    }
    // A server that sent its state to this address and has heard nothing from it since
    // takes a registration alone for one a stranger wrote: the keep-alive says the client
    // is here (its state may have been lost on the way).
    SendAlive();
    SendPacket(Text(Message(6)), false);
    // For 1000 ms after this stamp RegisterAgain does not register a second time and Probe stays
    // quiet, since the state asked for here is itself the proof.
    m_registerMs = OBClock().NowMs();
}

void Tasmo::SendSceneState()
{
    // The last two flags take effect when the tick sends this: m_askedMs starts the 1000 ms wait
    // for an answer, and the presses sent so far are marked as asked about, so a type 18 answer
    // can strike them from m_unconfirmed.
    ClearPieces();
    Queue(Text(Message(17)), false, true, true);
}

void Tasmo::SendProbe()
{
    // The same request as SendCmdState, but sent at once and without ClearPieces: a probe may go
    // out while a long message is still being joined, and must not discard it.
    SendNow(Text(Message(19)));
    m_askedMs = OBClock().NowMs();
}

void Tasmo::SendCmdState()
{
    // Asks for an answer but confirms no presses: a command state does not tell which scenes or
    // programs the server took.
    ClearPieces();
    Queue(Text(Message(19)), false, true);
}

void Tasmo::SendDmxState()
{
    ClearPieces();
    // Not kept, so a newer message before the tick replaces it; OnTimer asks again after 5 seconds
    // while page 3 is selected.
    SendPacket(Text(Message(20)), true);
}

void Tasmo::SendLeave()
{
    // Sent directly, because a queued message needs a later tick, and OnTimer sends nothing once
    // m_bConnected is false.
    if (m_bConnected)
        SendPacket(Text(Message(3)), false);
}

void Tasmo::SendColor()
{
    // All of m_color goes out each time, so a message that replaces a waiting one in the queue
    // still carries the complete colour. `rgbw` is returned as readColor last set it; the user
    // handlers here do not change it.
    SpJson color = SpJson::object();
    color["r"] = m_color.r;
    color["g"] = m_color.g;
    color["b"] = m_color.b;
    color["w"] = m_color.w;
    SpJson content = SpJson::object();
    content["color"] = std::move(color);
    content["rgbw"] = m_color.rgbw;
    content["s"] = m_color.state;
    SendPacket(Text(Message(10, std::move(content))), true);
}

void Tasmo::SendCommand()
{
    SpJson content = SpJson::object();
    content["bo"] = m_command.blackout;
    content["next"] = m_command.next;
    content["prev"] = m_command.prev;
    content["white"] = m_command.white;
    content["hold"] = m_command.hold;
    content["dim"] = m_command.dimmer;
    content["speed"] = m_command.speed;
    SendPacket(Text(Message(11, std::move(content))), true);
}

// --- user actions ------------------------------------------------------------------------

void Tasmo::ReleaseCommands()
{
    if (m_pages.color)
        m_pages.color->ReleaseCommands();
}

void Tasmo::OnSceneStateChanged(int iArea, int nId, bool bState)
{
    // Done before the connection check, so the command buttons are released even while offline.
    if (bState)
        ReleaseCommands();
    if (!m_bConnected)
        return;
    // Puts off the periodic state request by another 5 seconds; the press brings its own request
    // through m_bConfirmPress.
    m_requestMs = OBClock().NowMs();
    // An answer to a request sent before this press would show the buttons as they were and undo
    // it on screen, so readSceneState skips one. OnTimer lifts the skip if no request is out when
    // it asks about the press.
    m_bSkipSceneState = true;
    SpJson content = SpJson::object();
    content["id"] = nId;
    content["a"] = iArea;
    content["s"] = bState;
    // Kept: later messages line up behind it instead of replacing it. Once sent it stays in
    // m_unconfirmed until a scene state confirms it, and is sent again after a new registration if
    // still recent enough.
    Queue(Text(Message(8, std::move(content))), true);
}

void Tasmo::OnProgramStateChanged(int iArea, int nId, bool bState)
{
    // A program message carries no area, unlike a scene message.
    Q_UNUSED(iArea);
    if (bState)
        ReleaseCommands();
    if (!m_bConnected)
        return;
    m_requestMs = OBClock().NowMs();
    // Shared with scenes, because one type 18 answer lists both scenes and programs.
    m_bSkipSceneState = true;
    SpJson content = SpJson::object();
    content["id"] = nId;
    content["s"] = bState;
    Queue(Text(Message(9, std::move(content))), true);
}

void Tasmo::OnColorChanged(unsigned char ucR, unsigned char ucG, unsigned char ucB, unsigned char ucW)
{
    if (!m_bConnected)
        return;
    m_color.r = ucR;
    m_color.g = ucG;
    m_color.b = ucB;
    m_color.w = ucW;
    m_color.state = true;
    SendColor();
}

void Tasmo::OnColorStateChanged(bool)
{
    if (!m_bConnected)
        return;
    // The four levels stay in m_color and go out with the state off; the next OnColorChanged turns
    // it on again.
    m_color.state = false;
    SendColor();
}

void Tasmo::ChangeCommand(const std::function<void()>& change)
{
    // Offline the change is not even made, so m_command keeps its last values.
    if (!m_bConnected)
        return;
    change();
    SendCommand();
}

void Tasmo::OnDimmerValueChanged(int value)
{
    // Scales 0..255 to a percentage with integer division, rounding down: 255 gives 100, 128 gives
    // 12800 / 255 = 50, and 1 gives 0.
    ChangeCommand([&] { m_command.dimmer = value * 100 / 255; });
}

void Tasmo::OnSpeedValueChanged(int value)
{
    ChangeCommand([&] { m_command.speed = value * 100 / 255; });
}

// White and blackout exclude each other.
void Tasmo::OnWhiteChanged(bool bWhite)
{
    // Switching white on clears blackout in the same message; switching it off leaves blackout as
    // it was.
    ChangeCommand([&] {
        m_command.white = bWhite;
        m_command.blackout = m_command.blackout && !bWhite;
    });
}

void Tasmo::OnBlackChanged(bool bBlack)
{
    ChangeCommand([&] {
        m_command.blackout = bBlack;
        m_command.white = m_command.white && !bBlack;
    });
}

void Tasmo::OnNextChanged(bool bNext)
{
    // The message text is built before ChangeCommand returns, so the reset below does not alter
    // it. Without that reset, the next dimmer move would send "next" again.
    ChangeCommand([&] { m_command.next = bNext; });
    // The step goes out once.
    m_command.next = false;
}

void Tasmo::OnPauseChanged(bool bPause)
{
    ChangeCommand([&] { m_command.hold = bPause; });
}

// The fader's channel counts from 1, the message's from 0.
void Tasmo::SendChannel(int level, bool on)
{
    if (!m_bConnected || !m_pages.channels)
        return;
    SpJson content = SpJson::object();
    // The first fader channel, 1, goes out as 0; the universe is sent as the page gives it.
    content["chan"] = m_pages.channels->FaderChannel() - 1;
    content["univ"] = m_pages.channels->Universe();
    content["level"] = level;
    content["s"] = on;
    SendPacket(Text(Message(12, std::move(content))), true);
}

// A fader pulled to 0 still sends the channel as on, unlike OnChannelOff, which sends level 0 with
// the state off.
void Tasmo::OnChannelValueChanged(int value) { SendChannel(value, true); }

void Tasmo::OnChannelOff() { SendChannel(0, false); }

// --- readers -----------------------------------------------------------------------------

void Tasmo::readState(const SpJson& content)
{
    // Content of the wrong kind changes nothing: the lists stay, and the client does not count as
    // identified.
    if (!content.is_object())
        return;
    // Records read with bUpdate false are appended, so both lists must be emptied first or each
    // full state would add to the last.
    m_scenes.clear();
    m_programs.clear();
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "scn")
            ForEachMember(it.value(), "content", [this](const SpJson& v) { readSceneArray(v, false, false); });
        else if (it.key() == "prg")
            ForEachMember(it.value(), "content", [this](const SpJson& v) { readProgArray(v, false, false); });
        else if (it.key() == "clr")
            ForEachMember(it.value(), "content", [this](const SpJson& v) { readColor(v); });
        else if (it.key() == "cmd")
            ForEachMember(it.value(), "content", [this](const SpJson& v) { readCommand(v); });
    }
    // Called only after the whole content is read, when both lists are complete.
    if (m_pages.update)
        m_pages.update();
    // Ends the search in OnTimer and lets its keep-alives and state requests begin.
    m_bIdentified = true;
    m_bFullShown = false;
    // Last, so presses held by RegisterAgain are queued only once the server has shown that it
    // knows the client.
    ResendPresses();
}

void Tasmo::readSceneArray(const SpJson& node, bool bUpdate, bool bStateList)
{
    if (!node.is_array())
        return;
    for (const SpJson& element : node)
        readScene(element, bUpdate, bStateList);
}

void Tasmo::readProgArray(const SpJson& node, bool bUpdate, bool bStateList)
{
    if (!node.is_array())
        return;
    for (const SpJson& element : node)
        readProg(element, bUpdate, bStateList);
}

namespace {

// One button as the server describes it; `withArea` for scenes.
Scene ReadButton(const SpJson& node, bool withArea)
{
    Scene record;
    // Id 0 is what a record without a usable "id" keeps.
    record.id = 0;
    if (!node.is_object())
        return record;
    for (auto it = node.begin(); it != node.end(); ++it) {
        const SpJson& value = it.value();
        if (it.key() == "n") {
            if (value.is_string())
                record.name = QByteArray::fromStdString(value.get<std::string>());
        } else if (it.key() == "id") {
            ReadInt(value, record.id, 0, ID_MAX);
        } else if (it.key() == "a") {
            // The lower bound is -1 rather than 0, so a negative area survives as -1; -7 also
            // becomes -1.
            if (withArea)
                ReadInt(value, record.area, -1, AREA_MAX);
        } else if (it.key() == "l") {
            ReadInt(value, record.l, 0, ID_MAX);
        } else if (it.key() == "s") {
            ReadBool(value, record.state);
        }
    }
    return record;
}

} // namespace

// One scene or program record: into the list of a full state, onto its button for a
// single message or a state list (where every listed button is on).
void Tasmo::readButton(const SpJson& node, bool bScene, bool bUpdate, bool bStateList)
{
    if (!node.is_object())
        return;
    // Refers to a member, so the last scene or program read stays in m_scene or m_program after
    // the call.
    Scene& record = bScene ? m_scene : m_program;
    record = ReadButton(node, bScene);
    if (!bUpdate) {
        (bScene ? m_scenes : m_programs) << record;
        return;
    }
    // The record's own "s" is overridden here, and command buttons are not released: a list
    // reports standing state, not a new press.
    if (bStateList)
        record.state = true;
    else if (record.state)
        ReleaseCommands();
    // The second argument is true for a single message and false within a list, after which
    // readSceneState calls Repaint once for the whole page.
    if (ISceneListPage* page = bScene ? m_pages.scenes : m_pages.programs)
        page->Update(record, !bStateList);
}

void Tasmo::readScene(const SpJson& node, bool bUpdate, bool bStateList) { readButton(node, true, bUpdate, bStateList); }

void Tasmo::readProg(const SpJson& node, bool bUpdate, bool bStateList) { readButton(node, false, bUpdate, bStateList); }

void Tasmo::readSceneState(const SpJson& content)
{
    // Skips one answer only. ReadData has already taken it as proof that the server knows the
    // client and struck off the presses it confirms, so only the display ignores it.
    if (m_bSkipSceneState) {
        m_bSkipSceneState = false;
        return;
    }
    if (!content.is_object())
        return;
    for (auto it = content.begin(); it != content.end(); ++it) {
        const bool scenes = it.key() == "scn";
        if (!scenes && it.key() != "prg")
            continue;
        ISceneListPage* page = scenes ? m_pages.scenes : m_pages.programs;
        ForEachMember(it.value(), "content", [this, page, scenes](const SpJson& list) {
            if (!list.is_array() || !page)
                return;
            // The list names just the buttons that are on, so the page is reset before they are
            // applied. An empty array still resets and repaints.
            page->ResetState();
            if (scenes)
                readSceneArray(list, true, true);
            else
                readProgArray(list, true, true);
            page->Repaint();
        });
    }
}

void Tasmo::readColor(const SpJson& content)
{
    if (!content.is_object())
        return;
    // Members absent from the message take these values, not those of the previous colour.
    m_color = Color{255, 255, 255, 255, false, false};
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "rgbw") {
            ReadBool(it.value(), m_color.rgbw);
        } else if (it.key() == "s") {
            ReadBool(it.value(), m_color.state);
        } else if (it.key() == "color" && it.value().is_object()) {
            for (auto c = it.value().begin(); c != it.value().end(); ++c) {
                if (c.key() == "r")
                    ReadInt(c.value(), m_color.r, 0, LEVEL_MAX);
                else if (c.key() == "g")
                    ReadInt(c.value(), m_color.g, 0, LEVEL_MAX);
                else if (c.key() == "b")
                    ReadInt(c.value(), m_color.b, 0, LEVEL_MAX);
                else if (c.key() == "w")
                    ReadInt(c.value(), m_color.w, 0, LEVEL_MAX);
            }
        }
    }
    // The page takes colour and commands together, so the last known m_command goes along;
    // readCommand does the same with m_color.
    if (m_pages.color)
        m_pages.color->Update(m_color, m_command);
}

void Tasmo::readCommand(const SpJson& content)
{
    if (!content.is_object())
        return;
    // Starts from the defaults, so a member left out does not keep its earlier value.
    m_command = Command();
    for (auto it = content.begin(); it != content.end(); ++it) {
        const SpJson& value = it.value();
        if (it.key() == "bo")
            ReadBool(value, m_command.blackout);
        else if (it.key() == "next")
            ReadBool(value, m_command.next);
        else if (it.key() == "prev")
            ReadBool(value, m_command.prev);
        else if (it.key() == "white")
            ReadBool(value, m_command.white);
        else if (it.key() == "hold")
            ReadBool(value, m_command.hold);
        else if (it.key() == "dim")
            ReadInt(value, m_command.dimmer, 0, PERCENT_MAX);
        else if (it.key() == "speed")
            ReadInt(value, m_command.speed, 0, PERCENT_MAX);
    }
    if (m_pages.color)
        m_pages.color->Update(m_color, m_command);
}

void Tasmo::readDmx(const SpJson& content)
{
    if (!content.is_object())
        return;
    // As with the colour, absent members do not carry over from the channel read before.
    m_chan = DmxChan{0, 0, 0, false};
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "chan")
            ReadInt(it.value(), m_chan.channel, INT_MIN, INT_MAX);
        else if (it.key() == "univ")
            ReadInt(it.value(), m_chan.universe, INT_MIN, INT_MAX);
        else if (it.key() == "level")
            ReadInt(it.value(), m_chan.level, 0, LEVEL_MAX);
        else if (it.key() == "s")
            ReadBool(it.value(), m_chan.state);
    }
    if (m_pages.channels)
        m_pages.channels->Update(m_chan);
}

void Tasmo::readUniverse(const SpJson& content)
{
    if (!content.is_object() || !m_pages.channels)
        return;
    // Members are read in order: "channels" arriving before a valid "universe" finds -1 here and
    // is left out.
    int universe = -1;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "universe")
            ReadInt(it.value(), universe, INT_MIN, INT_MAX);
        else if (it.key() == "channels" && InRange(universe, TASMO_UNIVERSES))
            readUnivChannels(universe, it.value());
    }
    // Runs for a missing or out-of-range universe too, passing -1 or the number as received.
    m_pages.channels->Update(universe);
}

void Tasmo::readUnivChannels(int universe, const SpJson& channels)
{
    if (!channels.is_array())
        return;
    // Relies on readUniverse having checked both the channels page and the universe's range.
    m_pages.channels->ClearStates(universe);
    for (const SpJson& channel : channels)
        readUnivChannel(universe, channel);
}

void Tasmo::readUnivChannel(int universe, const SpJson& channel)
{
    if (!channel.is_object())
        return;
    // "c" must come first in the entry: any "l" or "s" before it is ignored, because no channel is
    // known yet.
    int c = -1;
    for (auto it = channel.begin(); it != channel.end(); ++it) {
        if (it.key() == "c") {
            ReadInt(it.value(), c, INT_MIN, INT_MAX);
            // An out-of-range number drops the rest of the entry, so nothing is written outside
            // the tables.
            if (!InRange(c, TASMO_CHANNELS))
                return;
        } else if (it.key() == "l" && InRange(c, TASMO_CHANNELS)) {
            // A level of the wrong kind is stored as 0; the clamp to 0..255 means the cast below
            // loses nothing.
            int level = 0;
            ReadInt(it.value(), level, 0, LEVEL_MAX);
            m_pages.channels->SetLevel(universe, c, (unsigned char)level);
        } else if (it.key() == "s" && InRange(c, TASMO_CHANNELS)) {
            bool on = false;
            ReadBool(it.value(), on);
            m_pages.channels->SetState(universe, c, on);
        }
    }
}

void Tasmo::readSerial(const SpJson& content, const QString& sender)
{
    if (!content.is_object())
        return;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() != "serial")
            continue;
        // A serial that is not a string becomes an empty one, and the sender is still listed and
        // may still be registered with.
        const QString serial = it.value().is_string() ? QString::fromStdString(it.value().get<std::string>()) : QString();
        // Listed before SendState, which reads its target back from this page.
        if (m_pages.params)
            m_pages.params->AddSerial(serial, sender);
        // The first server to answer the search is registered with; once one is chosen, a
        // later answer (another server's, or a stranger's) only joins the list the
        // parameters page shows, and the client changes server only when the user picks.
        if (!m_bTargetIsServer || sender == m_strTarget)
            SendState();
        // One "serial" is enough: stopping here keeps one answer from registering twice.
        return;
    }
}

} // namespace tasmo
