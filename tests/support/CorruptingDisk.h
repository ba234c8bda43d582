#ifndef CORRUPTINGDISK_H
#define CORRUPTINGDISK_H

// A disk that gives back other bytes than it took: while one lives, every write into a
// safe save's copy (".<name>.obsave~XXXXXX") reaches the file with one byte changed. The
// test binary's `write` stands in for the C library's to do it (CorruptingDisk.cpp).
class CCorruptingDisk
{
public:
    CCorruptingDisk();
    ~CCorruptingDisk();
    CCorruptingDisk(const CCorruptingDisk&) = delete;
    CCorruptingDisk& operator=(const CCorruptingDisk&) = delete;
    // The writes corrupted since it was made.
    int Corrupted() const;
};

#endif
