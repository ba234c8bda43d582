#ifndef GENERALPAGEROWS_H
#define GENERALPAGEROWS_H

class QGroupBox;

// The rows a program puts into the general page's "Options" group (Dravik: the last
// project, the playing buttons, auto save; Orbena: the shutdown lock, the last project, the
// steps and percent displays), over its own settings. Nothing is written before Apply().
class IGeneralPageRows
{
public:
    virtual ~IGeneralPageRows() = default;
    // Builds the rows inside `group`, giving it its layout.
    virtual void AddRows(QGroupBox* group) = 0;
    virtual void Apply() = 0;
    virtual void UpdateLanguage() = 0;
};

#endif
