#ifndef DMXLEVELSFACE_H
#define DMXLEVELSFACE_H

// The DMX levels monitor as the main window and its tick reach it.
class IDmxLevelsWnd
{
public:
    virtual ~IDmxLevelsWnd() = default;
    virtual void Update(bool changed) = 0;
    virtual void UpdateMergeInOutLevels(int universe) = 0;
    // Forgets the merged input universe it was showing.
    virtual void ResetMergeInOut() = 0;
    virtual void Close() = 0;
    // Sets its texts again in the current language.
    virtual void UpdateLanguage() {}
};

#endif
