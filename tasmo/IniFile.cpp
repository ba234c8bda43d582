/*
 * Reads and writes the settings as "key=value" lines, and applies or records the user's changes to
 * scene and program buttons. Read() splits each line at its first "=" and hands lists to
 * ReadSwitches() or ReadRecords(); Write() builds the same forms, so both sides must change
 * together. Button changes stay in the Scenes and Programs lists until Write() is called. Scenes
 * and programs share the same helpers and the same three display switches.
 */
#include "IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "frame/IniEscape.h"
#include "frame/OBSafeSave.h"

namespace tasmo {

namespace {

// Text that is not a decimal number counts as 0.
qint64 ToNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}

// "1|0|1|1" into `count` switches; any other count of parts leaves them as they are.
void ReadSwitches(const QString& value, bool* switches, int count)
{
    // Empty parts count: "1|0|" has three parts and is refused where two or four are expected.
    const QStringList parts = value.split(QLatin1Char('|'));
    if (parts.size() != count)
        return;
    for (int i = 0; i < count; ++i)
        switches[i] = ToNumber(parts[i]) == 1;
}

QString WriteSwitches(const bool* switches, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << QString::fromLatin1(switches[i] ? "1" : "0");
    return parts.join(QLatin1Char('|'));
}

// Records "id;name;picture;colour" joined by "|"; parts without exactly four fields are
// skipped. The colour is r + 256 g + 65536 b; a negative number means none. Names and
// pictures are escaped as every program's settings escape their texts, so a ";" or "|"
// in them stays in them; a file written before the escapes reads as it always did.
void ReadRecords(const QString& value, QList<SceneParam>& list)
{
    for (const QString& part : value.split(QLatin1Char('|'))) {
        // The text is split while still escaped and unescaped field by field afterwards; the other
        // way round, a ";" inside a name would cut the record.
        const QStringList fields = part.split(QLatin1Char(';'));
        if (fields.size() != 4)
            continue;
        SceneParam param;
        param.nId = int(ToNumber(fields[0]));
        param.sName = IniUnescape(fields[1]);
        param.sIcon = IniUnescape(fields[2]);
        // 255 is pure red, 65280 (256 * 255) pure green and 16711680 (65536 * 255) pure blue. With
        // -1 the colour stays invalid, which means the server's. Text that is no number reads as 0
        // and so gives black.
        const qint64 c = ToNumber(fields[3]);
        if (c >= 0)
            param.color = QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255));
        list << param;
    }
}

QString WriteRecords(const QList<SceneParam>& list)
{
    QStringList parts;
    for (const SceneParam& param : list) {
        // The largest value is 16777215, for white, which fits an int.
        const QString colour = param.color.isValid()
            ? QString::number(param.color.red() + 256 * param.color.green() + 65536 * param.color.blue())
            : QStringLiteral("-1");
        // The three texts go in with one arg() call, which replaces them in a single pass: a "%3"
        // typed in a name stays as it is. Chained calls would fill it with the next text.
        parts << QStringLiteral("%1;%2;%3;%4").arg(param.nId).arg(IniEscape(param.sName), IniEscape(param.sIcon), colour);
    }
    return parts.join(QLatin1Char('|'));
}

// The first record with the id wins. The pointer goes into the list and holds only until the list
// is changed.
const SceneParam* FindParam(const QList<SceneParam>& list, int nId)
{
    for (const SceneParam& param : list)
        if (param.nId == nId)
            return &param;
    return nullptr;
}

void ApplyParam(const SceneParam* param, const bool* switches, QString& sName, QString& sIcon, QColor& color)
{
    if (!param)
        return;
    // Each value needs both its switch and a stored content; otherwise the caller's default stays
    // untouched.
    if (switches[0] && !param->sName.isEmpty())
        sName = param->sName;
    if (switches[1] && !param->sIcon.isEmpty())
        sIcon = param->sIcon;
    if (switches[2] && param->color.isValid())
        color = param->color;
}

void SaveParam(QList<SceneParam>& list, int nId, const QString& sName, const QString& sIcon, const QColor& color)
{
    for (SceneParam& param : list) {
        if (param.nId != nId)
            continue;
        // An empty or invalid value means "not changed", so it keeps what is stored instead of
        // clearing it.
        if (!sName.isEmpty())
            param.sName = sName;
        if (!sIcon.isEmpty())
            param.sIcon = sIcon;
        if (color.isValid())
            param.color = color;
        return;
    }
    // First change of this button: values not given stay empty or invalid, and ApplyParam() passes
    // over them.
    list << SceneParam{nId, sName, sIcon, color};
}

} // namespace

CIniFile::CIniFile()
    : FileName(QCoreApplication::applicationDirPath() + QStringLiteral("/Tasmo.ini"))
{
}

void CIniFile::Read()
{
    // ReadRecords() appends, so a second Read() would double the records without this. The other
    // settings keep their present values when the file or their line is missing.
    Scenes.clear();
    Programs.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The system locale's encoding, as the file has always been written.
    const QString text = QString::fromLocal8Bit(file.readAll());
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Accepts Windows line ends too; a "\r" left in place would become part of the value.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int equals = line.indexOf(QLatin1Char('='));
        // Skips lines without "=" and lines with nothing before it.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals);
        // Further "=" signs belong to the value.
        const QString value = line.mid(equals + 1);
        if (key == QLatin1String("PwdState"))
            PwdState = ToNumber(value) == 1;
        else if (key == QLatin1String("PwdValue"))
            PwdValue = value;
        else if (key == QLatin1String("MenuVisible"))
            ReadSwitches(value, MenuVisible, 4);
        else if (key == QLatin1String("SceneParams"))
            ReadSwitches(value, SceneParams, 3);
        else if (key == QLatin1String("Scenes"))
            ReadRecords(value, Scenes);
        else if (key == QLatin1String("Programs"))
            ReadRecords(value, Programs);
    }
}

void CIniFile::Write()
{
    // A plain password of an older file is never written back as it is.
    if (!PwdValue.isEmpty() && !OBIsPasswordHash(PwdValue))
        PwdValue = OBHashPassword(PwdValue, PwdIterations);
    QStringList lines;
    lines << QStringLiteral("PwdState=") + QLatin1String(PwdState ? "1" : "0");
    lines << QStringLiteral("PwdValue=") + PwdValue;
    lines << QStringLiteral("MenuVisible=") + WriteSwitches(MenuVisible, 4);
    lines << QStringLiteral("SceneParams=") + WriteSwitches(SceneParams, 3);
    // A missing line reads back as an empty list, because Read() clears both lists first.
    if (!Scenes.isEmpty())
        lines << QStringLiteral("Scenes=") + WriteRecords(Scenes);
    if (!Programs.isEmpty())
        lines << QStringLiteral("Programs=") + WriteRecords(Programs);
    QString text;
    for (const QString& line : qAsConst(lines))
        text += line + QLatin1Char('\n');
    // The file holds the lock: for its owner alone.
    OBSaveFileSafely(FileName, text.toLocal8Bit(), true);
}

void CIniFile::SetSceneParams(int nId, QString& sName, QString& sIcon, QColor& color) const
{
    ApplyParam(FindParam(Scenes, nId), SceneParams, sName, sIcon, color);
}

void CIniFile::SetProgramParams(int nId, QString& sName, QString& sIcon, QColor& color) const
{
    // The switches named for scenes apply to programs as well.
    ApplyParam(FindParam(Programs, nId), SceneParams, sName, sIcon, color);
}

void CIniFile::SaveSceneParams(int nId, const QString& sName, const QString& sIcon, const QColor& color)
{
    SaveParam(Scenes, nId, sName, sIcon, color);
}

void CIniFile::SaveProgramParams(int nId, const QString& sName, const QString& sIcon, const QColor& color)
{
    SaveParam(Programs, nId, sName, sIcon, color);
}

bool CIniFile::CheckStoredPassword(const QString& answer, const QString& stored)
{
    // With no password stored, only an empty answer is right.
    if (stored.isEmpty())
        return answer.isEmpty();
    // Tested before the plain comparison, so that the text of a hash is not accepted as its own
    // password.
    if (OBIsPasswordHash(stored))
        return OBCheckPassword(answer, stored);
    return answer == stored;
}

} // namespace tasmo
