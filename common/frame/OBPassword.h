#ifndef OBPASSWORD_H
#define OBPASSWORD_H

#include <QString>

// Lock passwords are never kept as typed: the settings store a salted, slow hash of them
// (PBKDF2-HMAC-SHA256) in the text form
//     "PBKDF2-SHA256:<iterations>:<salt, 32 hex digits>:<key, 64 hex digits>".
// The form holds no "|", ";", "#" or "=", so it fits any settings field as it is, and it
// carries its iteration count, so hashes made with another count still check.

// Iterations of a new hash: about 0.2 s on a desktop, paid once per typed password.
constexpr int OB_PASSWORD_ITERATIONS = 100000;

// The stored form of `password` with a fresh random salt; empty for an empty password
// (no lock).
QString OBHashPassword(const QString& password, int iterations = OB_PASSWORD_ITERATIONS);
// True when `stored` is a well-formed hash (and not, say, a plain password of an older
// settings file).
bool OBIsPasswordHash(const QString& stored);
// True when `answer` is the password that `stored` was made from. False for a `stored`
// text that is not a well-formed hash, the empty one included.
bool OBCheckPassword(const QString& answer, const QString& stored);
// A password field read from a settings file: a hash as it is, else a plain password that
// an older version wrote as typed, hashed at once so that it stays neither in memory nor in
// the next file (empty stays empty: no password).
QString OBStoredPasswordHash(const QString& stored, int iterations = OB_PASSWORD_ITERATIONS);
// How many slow key derivations (a hash made or checked) this process ran: each costs the
// hash's iterations, so a reader that must stay fast is held to a count of them.
int OBPasswordDerivations();

#endif
