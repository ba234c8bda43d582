#ifndef PROGRAMSIDENAME_H
#define PROGRAMSIDENAME_H

#include <string>

// Names a typed test's runs over the two programs after the side's `name` ("Dravik",
// "Orbena") rather than its index.
struct ProgramSideName
{
    template <class Side>
    static std::string GetName(int)
    {
        return Side::name;
    }
};

#endif
