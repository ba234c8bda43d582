#ifndef FILEDIALOGKIT_H
#define FILEDIALOGKIT_H

// The file dialogs' stand-in for the user's documents for the life of the object, so a test
// knows the folder a user's dialog would start in (the test program's own stand-in after).

#include <QString>

#include "patch/OBFileDialogs.h"

class CScopedDocuments
{
public:
    explicit CScopedDocuments(const QString& folder) : m_old(SetOBFileDialogDocuments(folder)) {}
    ~CScopedDocuments() { SetOBFileDialogDocuments(m_old); }
    CScopedDocuments(const CScopedDocuments&) = delete;
    CScopedDocuments& operator=(const CScopedDocuments&) = delete;

private:
    QString m_old;
};

#endif
