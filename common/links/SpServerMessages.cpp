// The server's message readers and writers.
#include "links/SpServer.h"
#include "links/SpJson.h"

#include <QtGlobal>

#include <nlohmann/json.hpp>


namespace {

// Sent as JSON text rather than a number, so its leading zeros reach the client.
const char SERIAL[] = "0000";

} // namespace

// --- conversions -------------------------------------------------------------------------

// The protocol's one reading and writing rule lives in SpJson, which the remote shares.
int CSpServer::JsonInt(const Json& value) { return SpJsonInt(value); }
// Flags go through this shared rule too, so a reader need not check a value's type before storing
// it.
bool CSpServer::JsonBool(const Json& value) { return SpJsonBool(value); }
// The writers below call SpJsonDump directly; this wrapper gives the same text to code that holds
// only the class.
std::string CSpServer::Dump(const Json& message) { return SpJsonDump(message); }

// Clamps through the reference into the message itself, so the corrected number is what gets
// relayed. With 0..255, a level of 300 is stored and written back as 255 and `changed` is set; a
// level of 100 leaves the message and the flag alone. `changed` is never cleared here, so one flag
// can gather the corrections of a whole message.
int CSpServer::JsonClamped(Json& value, int lo, int hi, bool& changed)
{
    const int v = SpJsonInt(value);
    const int kept = qBound(lo, v, hi);
    if (kept != v) {
        value = kept;
        changed = true;
    }
    return kept;
}

// --- readers -----------------------------------------------------------------------------

bool CSpServer::readScene(Json& content, bool& changed)
{
    // Id 0 is outside 1..count, so a message without "id" fails the check below. A missing "s"
    // reads as off.
    Scene scene{std::string(), 0, -1, 0, false};
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "id")
            scene.id = SpJsonInt(it.value());
        else if (it.key() == "s")
            scene.s = SpJsonBool(it.value());
    }
    // The host presses the button at that position: only ids of its page count.
    if (scene.id < 1 || scene.id > m_nSceneCount)
        return false;
    // Stored only once the id has passed, so a refused message leaves the last accepted scene in
    // place.
    m_rcvScene = scene;
    return true;
}

// Works as readScene does, but against the program count, and fills m_rcvProgram. "id" and "s" may
// come in either order because the check waits until the loop is done.
bool CSpServer::readProg(Json& content, bool& changed)
{
    Scene program{std::string(), 0, -1, 0, false};
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "id")
            program.id = SpJsonInt(it.value());
        else if (it.key() == "s")
            program.s = SpJsonBool(it.value());
    }
    // While the count is 0, as before the first SendState, no id passes.
    if (program.id < 1 || program.id > m_nProgramCount)
        return false;
    m_rcvProgram = program;
    return true;
}

// Stores only the components present; the callers set all four to 255 first, so {"r":10} ends as
// 10, 255, 255, 255. Shared by readColor and readUnivColor, which write the same colour members.
void CSpServer::readColorObject(Json& color, bool& changed)
{
    for (auto it = color.begin(); it != color.end(); ++it) {
        if (it.key() == "r")
            m_r = JsonClamped(it.value(), 0, 255, changed);
        else if (it.key() == "g")
            m_g = JsonClamped(it.value(), 0, 255, changed);
        else if (it.key() == "b")
            m_b = JsonClamped(it.value(), 0, 255, changed);
        else if (it.key() == "w")
            m_w = JsonClamped(it.value(), 0, 255, changed);
    }
}

bool CSpServer::readColor(Json& content, bool& changed)
{
    // Every message starts from full levels with both flags off, so nothing from the previous
    // colour shows through where a key is missing.
    m_r = m_g = m_b = m_w = 255;
    m_bRgbw = false;
    m_bColorOn = false;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "color") {
            if (it.value().is_object())
                readColorObject(it.value(), changed);
        } else if (it.key() == "rgbw") {
            m_bRgbw = SpJsonBool(it.value());
        } else if (it.key() == "s") {
            m_bColorOn = SpJsonBool(it.value());
        }
    }
    return true;
}

// Takes each message as a complete command: whatever it leaves out returns to its default.
// {"next":true} therefore clears blackout, white and hold and puts both percentages back to 50,
// the value that means unchanged.
bool CSpServer::readCommand(Json& content, bool& changed)
{
    m_bBlackout = m_bNext = m_bPrev = m_bWhite = m_bHold = false;
    m_iDimmer = m_iSpeed = 50;
    for (auto it = content.begin(); it != content.end(); ++it) {
        const std::string& key = it.key();
        if (key == "bo")
            m_bBlackout = SpJsonBool(it.value());
        else if (key == "next")
            m_bNext = SpJsonBool(it.value());
        else if (key == "prev")
            m_bPrev = SpJsonBool(it.value());
        else if (key == "white")
            m_bWhite = SpJsonBool(it.value());
        else if (key == "hold")
            m_bHold = SpJsonBool(it.value());
        else if (key == "dim")
            m_iDimmer = JsonClamped(it.value(), 0, 100, changed);
        else if (key == "speed")
            m_iSpeed = JsonClamped(it.value(), 0, 100, changed);
    }
    return true;
}

bool CSpServer::readDmx(Json& content, bool& changed)
{
    // A key the message leaves out reads as 0 or off, whatever the previous message held.
    m_iChannel = m_iChannelUniverse = m_iChannelLevel = 0;
    m_bChannelOn = false;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "univ")
            m_iChannelUniverse = SpJsonInt(it.value());
        else if (it.key() == "chan")
            m_iChannel = SpJsonInt(it.value());
        else if (it.key() == "level")
            m_iChannelLevel = JsonClamped(it.value(), 0, 255, changed);
        else if (it.key() == "s")
            m_bChannelOn = SpJsonBool(it.value());
    }
    return true;
}

// Keys are handled in the order the message holds them, so "universe" has to come before
// "channels": until it is read the target is -1 and a channel list is skipped. SendUniverse writes
// them in that order.
bool CSpServer::readUniverse(Json& content, bool& changed)
{
    m_iTargetUniverse = -1;
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (it.key() == "universe") {
            m_iTargetUniverse = SpJsonInt(it.value());
            // The range test comes first because the allocation grows the list up to the number it
            // is given. The record must exist before readUnivChannel indexes the list.
            if (m_iTargetUniverse >= 0 && m_iTargetUniverse < SPSERVER_UNIVERSES)
                AllocateUniverseData(m_iTargetUniverse);
        } else if (it.key() == "channels") {
            if (m_iTargetUniverse >= 0 && m_iTargetUniverse < SPSERVER_UNIVERSES && it.value().is_array())
                readUnivChannels(it.value(), changed);
        }
    }
    return true;
}

// Needs m_iTargetUniverse to name an allocated record, which readUniverse ensures. Entries that
// are not objects are skipped and the rest still count.
void CSpServer::readUnivChannels(Json& channels, bool& changed)
{
    for (Json& channel : channels) {
        if (channel.is_object())
            readUnivChannel(channel, changed);
    }
}

// "c" picks the slot, zero-based 0..511, and must precede "l" and "s", which are ignored while no
// channel is known. For {"c":5,"l":300,"s":true}, slot 5 gets level 255 and state 1, and the 300
// in the message becomes 255.
void CSpServer::readUnivChannel(Json& channel, bool& changed)
{
    DmxUniv& univ = m_universes[m_iTargetUniverse];
    int c = -1;
    for (auto it = channel.begin(); it != channel.end(); ++it) {
        if (it.key() == "c") {
            const int value = SpJsonInt(it.value());
            // Drops the rest of this entry only; the caller goes on with the next one.
            if (value < 0 || value >= 512)
                return;
            c = value;
            // Marked by the channel number alone, so an entry repeating the old level is also seen
            // by the host as changed.
            univ.changed[size_t(c)] = 1;
        } else if (it.key() == "l") {
            if (c >= 0)
                univ.levels[size_t(c)] = static_cast<unsigned char>(JsonClamped(it.value(), 0, 255, changed));
        } else if (it.key() == "s") {
            if (c >= 0)
                univ.states[size_t(c)] = SpJsonBool(it.value()) ? 1 : 0;
        }
    }
}

bool CSpServer::readUnivColor(Json& content, bool& changed)
{
    // The target is checked before anything is stored: a universe, channel or group count
    // outside the server's tables is no message of the protocol.
    int universe = -1;
    // Channel and count fall back to the last target kept, while the universe must be in every
    // message. After channel 20 and count 4, a message naming only universe 2 addresses channel
    // 20, count 4 there.
    int channel = m_iTargetChannel;
    int number = m_iTargetNumber;
    for (auto it = content.begin(); it != content.end(); ++it) {
        const std::string& key = it.key();
        if (key == "universe")
            universe = SpJsonInt(it.value());
        else if (key == "chan")
            channel = SpJsonInt(it.value());
        else if (key == "number")
            number = SpJsonInt(it.value());
    }
    // The channel is an index, so 511 is the highest; the number is a count, so 0 and 512 both
    // pass.
    if (universe < 0 || universe >= SPSERVER_UNIVERSES || channel < 0 || channel >= 512 || number < 0
        || number > 512)
        return false;
    m_iTargetUniverse = universe;
    m_iTargetChannel = channel;
    m_iTargetNumber = number;
    m_r = m_g = m_b = m_w = 255;
    m_bRgbw = false;
    m_bColorOn = false;
    // A second pass, because the colour may stand before the target keys in the message. Waiting
    // for the check means a refused message changes neither the stored colour nor its own text.
    for (auto it = content.begin(); it != content.end(); ++it) {
        const std::string& key = it.key();
        if (key == "color" && it.value().is_object())
            readColorObject(it.value(), changed);
        else if (key == "rgbw")
            m_bRgbw = SpJsonBool(it.value());
    }
    return true;
}

// --- writers -----------------------------------------------------------------------------

namespace {

nlohmann::ordered_json Message(int type)
{
    nlohmann::ordered_json message;
    message["typ"] = type;
    return message;
}

// Takes the content by value so that callers can move large lists in. The envelope is also used
// nested: SendState puts whole messages, each with its own "typ", inside another.
nlohmann::ordered_json Message(int type, nlohmann::ordered_json content)
{
    nlohmann::ordered_json message = Message(type);
    message["content"] = std::move(content);
    return message;
}

// The colour and command members are public and can be set by the host, so the writers clamp
// again: Level(300) gives 255, Percent(-5) gives 0.
int Level(int value) { return qBound(0, value, 255); }
int Percent(int value) { return qBound(0, value, 100); }

// Builds the same layout readColor takes apart: the four levels nested under "color", with the two
// flags beside it.
nlohmann::ordered_json ColorJson(int r, int g, int b, int w, bool rgbw, bool s)
{
    nlohmann::ordered_json color;
    color["r"] = Level(r);
    color["g"] = Level(g);
    color["b"] = Level(b);
    color["w"] = Level(w);
    nlohmann::ordered_json content;
    content["color"] = std::move(color);
    content["rgbw"] = rgbw;
    content["s"] = s;
    return content;
}

nlohmann::ordered_json CommandJson(bool bo, bool next, bool prev, bool white, bool hold, int dim, int speed)
{
    nlohmann::ordered_json content;
    content["bo"] = bo;
    content["next"] = next;
    content["prev"] = prev;
    content["white"] = white;
    content["hold"] = hold;
    content["dim"] = Percent(dim);
    content["speed"] = Percent(speed);
    return content;
}

} // namespace

CSpServer::Json CSpServer::ColorContent() const
{
    return ColorJson(m_r, m_g, m_b, m_w, m_bRgbw, m_bColorOn);
}

CSpServer::Json CSpServer::CommandContent() const
{
    return CommandJson(m_bBlackout, m_bNext, m_bPrev, m_bWhite, m_bHold, m_iDimmer, m_iSpeed);
}

// Goes to every client at once, unlike colour and command, which wait for the tick.
void CSpServer::SendScene(int a, int id, bool s)
{
    Json content;
    content["id"] = id;
    content["a"] = a;
    content["s"] = s;
    SendSpServerMessage(SpJsonDump(Message(8, std::move(content))));
}

void CSpServer::SendProgram(int id, bool s)
{
    Json content;
    content["id"] = id;
    content["s"] = s;
    SendSpServerMessage(SpJsonDump(Message(9, std::move(content))));
}

// Only the newest colour waits: two calls between ticks send just the second. The colour members
// are not touched, so ColorContent reports these values only if the host has stored them too.
void CSpServer::SendColor(unsigned char r, unsigned char g, unsigned char b, unsigned char w, bool rgbw, bool s)
{
    m_pendingColor = SpJsonDump(Message(10, ColorJson(r, g, b, w, rgbw, s)));
    m_bColorPending = true;
}

void CSpServer::SendCommand(bool bo, bool white, bool next, bool hold, int dim, int speed)
{
    // The parameter orders differ: here white comes before next, in CommandJson next and prev come
    // before white. "prev" is always sent as false.
    m_pendingCommand = SpJsonDump(Message(11, CommandJson(bo, next, false, white, hold, dim, speed)));
    m_bCommandPending = true;
}

void CSpServer::SendState(const QString& client)
{
    // Taken from the same lists that are about to be sent, so the ids accepted by readScene and
    // readProg match what the client sees: with 12 scenes, 1..12 pass.
    m_nSceneCount = m_scenes.size();
    m_nProgramCount = m_programs.size();
    // Created as an array explicitly, so that an empty page is sent as [] and not as null.
    Json scenes = Json::array();
    for (const Scene& scene : qAsConst(m_scenes)) {
        Json entry;
        entry["n"] = scene.name;
        entry["id"] = scene.id;
        entry["a"] = scene.a;
        entry["l"] = scene.l;
        entry["s"] = scene.s;
        scenes.push_back(std::move(entry));
    }
    Json programs = Json::array();
    for (const Scene& program : qAsConst(m_programs)) {
        Json entry;
        entry["n"] = program.name;
        entry["id"] = program.id;
        entry["l"] = program.l;
        entry["s"] = program.s;
        programs.push_back(std::move(entry));
    }
    Json content;
    content["scn"] = Message(8, std::move(scenes));
    content["prg"] = Message(9, std::move(programs));
    content["clr"] = Message(10, ColorContent());
    content["cmd"] = Message(11, CommandContent());
    ParseSpServerMessage(client, SpJsonDump(Message(7, std::move(content))));
}

// A shorter form of SendState with ids and areas but no names or flags. It leaves the accepted id
// ranges as they are.
void CSpServer::SendSceneState(const QString& client)
{
    Json scenes = Json::array();
    for (const Scene& scene : qAsConst(m_scenes)) {
        Json entry;
        entry["id"] = scene.id;
        entry["a"] = scene.a;
        scenes.push_back(std::move(entry));
    }
    Json programs = Json::array();
    for (const Scene& program : qAsConst(m_programs)) {
        Json entry;
        entry["id"] = program.id;
        programs.push_back(std::move(entry));
    }
    Json content;
    content["scn"] = Message(8, std::move(scenes));
    content["prg"] = Message(9, std::move(programs));
    // One datagram, as it has always gone, while it fits one; a page of thousands of
    // scenes would not, and goes in pieces as the full state does (clients join them).
    const std::string text = SpJsonDump(Message(18, std::move(content)));
    // Measured in bytes of the finished text; the limit stays below the 65507 bytes a UDP datagram
    // over IPv4 can carry.
    if (text.size() <= size_t(SPSERVER_MAX_WHOLE))
        SendSpServerMessage(client, text);
    else
        ParseSpServerMessage(client, text);
}

// Two separate messages, sent at once from the stored values without using the pending slots, so a
// colour or command waiting there is neither sent nor cleared.
void CSpServer::SendCmdState(const QString& client)
{
    SendSpServerMessage(client, SpJsonDump(Message(10, ColorContent())));
    SendSpServerMessage(client, SpJsonDump(Message(11, CommandContent())));
}

// Lists only the channels whose state is set; a channel left out is off, even if it has a stored
// level. A universe without a record gets no answer, one with every channel off gets an empty
// list.
void CSpServer::SendUniverse(int universe, const QString& client)
{
    if (universe < 0 || universe >= m_universes.size())
        return;
    const DmxUniv& univ = m_universes.at(universe);
    Json channels = Json::array();
    for (size_t c = 0; c < univ.states.size(); ++c) {
        if (!univ.states[c])
            continue;
        Json entry;
        entry["c"] = int(c);
        entry["l"] = int(univ.levels[c]);
        entry["s"] = true;
        channels.push_back(std::move(entry));
    }
    Json content;
    content["universe"] = universe;
    content["channels"] = std::move(channels);
    ParseSpServerMessage(client, SpJsonDump(Message(13, std::move(content))));
}

// Fills the gap below the requested number too, since the list is indexed by universe: with 2
// records, asking for 5 appends four. Existing records keep their contents, and a repeated call
// does nothing.
void CSpServer::AllocateUniverseData(int universe)
{
    while (universe >= 0 && m_universes.size() <= universe)
        m_universes.append(DmxUniv());
}

// Addressed by host address through SendTo, as are the two replies below, so the receiver need not
// be registered.
void CSpServer::SendIp(const QHostAddress& client)
{
    Json content;
    content["ip"] = m_strAddress.toStdString();
    SendTo(client, QByteArray::fromStdString(SpJsonDump(Message(5, std::move(content)))));
}

// The message is its type alone, with no "content" key.
void CSpServer::SendLimit(const QHostAddress& client)
{
    SendTo(client, QByteArray::fromStdString(SpJsonDump(Message(2))));
}

void CSpServer::SendSerial(const QHostAddress& client)
{
    Json content;
    content["serial"] = SERIAL;
    SendTo(client, QByteArray::fromStdString(SpJsonDump(Message(15, std::move(content)))));
}
