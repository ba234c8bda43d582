#ifndef TASMO_INIFILE_H
#define TASMO_INIFILE_H

#include <QColor>
#include <QList>
#include <QString>

#include "frame/OBPassword.h"

namespace tasmo {

// A user's own name, picture and text colour of one scene or program button; an empty
// text or an invalid colour means "the server's".
struct SceneParam {
    int nId = 0;
    QString sName;
    QString sIcon;
    QColor color;
};

// Tasmo's settings, "Tasmo.ini" beside the executable: read once when the window is made,
// written once when it goes. The fields are public; the window and the parameters page
// set them directly.
class CIniFile
{
public:
    CIniFile();
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    void Read();
    // Replaces the file only once the new text is on the disk: a failed write keeps the
    // old file, and, as at every exit, says nothing.
    void Write();

    // The caller passes the button's defaults; each becomes the stored customisation where
    // the display switches let it show.
    void SetSceneParams(int nId, QString& sName, QString& sIcon, QColor& color) const;
    void SetProgramParams(int nId, QString& sName, QString& sIcon, QColor& color) const;
    // One change of a button: the values not changed are passed empty or invalid.
    void SaveSceneParams(int nId, const QString& sName, const QString& sIcon, const QColor& color);
    void SaveProgramParams(int nId, const QString& sName, const QString& sIcon, const QColor& color);

    // Whether `answer` opens the lock: against the stored form, or against a plain password
    // that an older file kept (stored hashed from the next write on).
    bool CheckPassword(const QString& answer) const { return CheckStoredPassword(answer, PwdValue); }
    static bool CheckStoredPassword(const QString& answer, const QString& stored);

    QString FileName;
    bool PwdState = false;
    // The stored form of the lock password (OBHashPassword), empty for none; a plain text
    // here comes from an older file.
    QString PwdValue;
    bool MenuVisible[4] = {true, true, true, true};   // scenes, programs, colour, channels
    bool SceneParams[3] = {true, true, true};         // names, pictures, colours
    QList<SceneParam> Scenes;
    QList<SceneParam> Programs;
    // Cost of the hash that Write() gives a plain password of an older file (tests lower it).
    int PwdIterations = OB_PASSWORD_ITERATIONS;
};

} // namespace tasmo

#endif
