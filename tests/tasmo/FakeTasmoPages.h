/*
 * Stands in for the pages a tasmo client drives. Pages() hands the client pointers to the member
 * pages, and the client's calls on them append to one shared log in the order they happen, which
 * lets a test check order across pages. Lines() filters that log and Take() empties it. The
 * getters leave no line: they answer from plain fields that a test may set beforehand.
 */
#ifndef FAKETASMOPAGES_H
#define FAKETASMOPAGES_H

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "TasmoPages.h"

// Recording pages behind the client's page interfaces: every call lands in `log` as a
// line of text, so a test compares what the pages were told.
class CFakeTasmoPages
{
public:
    // The scenes page is this object; the others are members.
    struct SceneList : tasmo::ISceneListPage {
        SceneList(QStringList& log, const char* name) : log(log), name(name) {}
        void Update(const tasmo::Scene& s, bool refresh) override
        {
            // The scene's name goes in last, so a percent sign in it is never taken for a place
            // marker. Scene 2 in area 0, on, not refreshed and unnamed gives "scene 2 a0 l0 on "
            // with the trailing space.
            log << QStringLiteral("%1 %2 a%3 l%4 %5%6 %7").arg(name).arg(s.id).arg(s.area).arg(s.l)
                       .arg(s.state ? "on" : "off").arg(refresh ? " refresh" : "").arg(QString::fromUtf8(s.name));
        }
        void ResetState() override { log << QString(name) + " reset"; }
        void Repaint() override { log << QString(name) + " repaint"; }
        QStringList& log;
        const char* name;
    };
    struct ColorPage : tasmo::IColorPage {
        explicit ColorPage(QStringList& log) : log(log) {}
        void Update(const tasmo::Color& c, const tasmo::Command& m) override
        {
            log << QStringLiteral("color %1 %2 %3 %4 rgbw%5 %6 | bo%7 next%8 prev%9 white%10 hold%11 dim%12 speed%13")
                       .arg(c.r).arg(c.g).arg(c.b).arg(c.w).arg(int(c.rgbw)).arg(c.state ? "on" : "off")
                       .arg(int(m.blackout)).arg(int(m.next)).arg(int(m.prev)).arg(int(m.white)).arg(int(m.hold))
                       .arg(m.dimmer).arg(m.speed);
        }
        void ReleaseCommands() override
        {
            // Logged before the callback runs, so whatever the callback makes the client do shows
            // up after "release".
            log << QStringLiteral("release");
            // Empty unless a test sets it, and calling an empty std::function would throw.
            if (onRelease)
                onRelease();
        }
        QStringList& log;
        std::function<void()> onRelease;
    };
    struct ChannelsPage : tasmo::IChannelsPage {
        explicit ChannelsPage(QStringList& log) : log(log) {}
        void Update(const tasmo::DmxChan& d) override
        {
            log << QStringLiteral("chan u%1 c%2 l%3 %4").arg(d.universe).arg(d.channel).arg(d.level).arg(d.state ? "on" : "off");
        }
        void Update(int universe) override { log << QStringLiteral("universe %1").arg(universe); }
        void SetLevel(int u, int c, unsigned char level) override { log << QStringLiteral("level u%1 c%2 %3").arg(u).arg(c).arg(level); }
        void SetState(int u, int c, bool on) override { log << QStringLiteral("state u%1 c%2 %3").arg(u).arg(c).arg(on ? "on" : "off"); }
        void ClearStates(int u) override { log << QStringLiteral("clear u%1").arg(u); }
        int Universe() const override { return universe; }
        int FaderChannel() const override { return faderChannel; }
        QStringList& log;
        int universe = 0;
        int faderChannel = 1;
    };
    struct ParamsPage : tasmo::IParamsPage {
        explicit ParamsPage(QStringList& log) : log(log) {}
        bool IsServerListEmpty() const override { return servers.isEmpty(); }
        void SetIp(const QString& ip) override { log << "setip " + ip; shown = ip; }
        void UpdateIp() override {}
        // The first server found wins over the address given to SetIp, which counts only while the
        // list is empty.
        QString GetIp() const override { return servers.isEmpty() ? shown : servers.first(); }
        void AddSerial(const QString& serial, const QString& ip) override
        {
            log << "serial " + serial + " " + ip;
            // A repeated answer is logged again, but its address is listed once, in order of first
            // arrival.
            if (!servers.contains(ip))
                servers << ip;
        }
        QStringList& log;
        QStringList servers;
        QString shown;
    };

    CFakeTasmoPages() : scenes(log, "scene"), programs(log, "program"), color(log), channels(log), params(log) {}

    // The returned pointers and the lambda refer to this object, so it must outlive the client and
    // stay where it is.
    tasmo::CTasmoPages Pages()
    {
        tasmo::CTasmoPages pages;
        pages.scenes = &scenes;
        pages.programs = &programs;
        pages.color = &color;
        pages.channels = &channels;
        pages.params = &params;
        pages.update = [this] { log << QStringLiteral("update"); };
        return pages;
    }
    // The lines that start with `prefix`.
    QStringList Lines(const QString& prefix) const
    {
        QStringList out;
        for (const QString& line : log)
            if (line.startsWith(prefix))
                out << line;
        return out;
    }
    QStringList Take()
    {
        QStringList out = log;
        log.clear();
        return out;
    }

    // The pages hold references to this list, so a copied object's pages would still write to the
    // original's log.
    QStringList log;
    SceneList scenes;
    SceneList programs;
    ColorPage color;
    ChannelsPage channels;
    ParamsPage params;
};

#endif
