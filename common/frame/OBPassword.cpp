/*
 * Turns a password into a salted PBKDF2 text and checks answers against such a text. Making one
 * draws a salt, derives a key and joins prefix, count, salt and key; checking splits the text,
 * derives a key from the answer with the stored salt and count, and compares the two keys. The
 * only state kept between calls is a running count of derivations.
 */
#include "frame/OBPassword.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <atomic>

#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>

namespace {

const char* const kPrefix = "PBKDF2-SHA256";
const int kSaltSize = 16;
const int kKeySize = 32;
// A stored count above this would make every check hang: such a text is not ours.
const int kMaxIterations = 10000000;

// Atomic, so that derivations on several threads are all counted.
std::atomic<int> g_derivations{0};

bool DeriveKey(const QString& password, const QByteArray& salt, int iterations, QByteArray& key)
{
    // Counted before the work, so a derivation that fails counts too.
    ++g_derivations;
    const QByteArray secret = password.toUtf8();
    key.resize(kKeySize);
    mbedtls_md_context_t ctx;
    mbedtls_md_init(&ctx);
    // The final 1 asks for HMAC, which PBKDF2 needs. If the setup fails the derivation is skipped,
    // and the context is still freed below.
    bool ok = mbedtls_md_setup(&ctx, mbedtls_md_info_from_type(MBEDTLS_MD_SHA256), 1) == 0
              && mbedtls_pkcs5_pbkdf2_hmac(&ctx, reinterpret_cast<const unsigned char*>(secret.constData()),
                                           static_cast<size_t>(secret.size()),
                                           reinterpret_cast<const unsigned char*>(salt.constData()),
                                           static_cast<size_t>(salt.size()),
                                           static_cast<unsigned int>(iterations), kKeySize,
                                           reinterpret_cast<unsigned char*>(key.data()))
                     == 0;
    mbedtls_md_free(&ctx);
    return ok;
}

// Splits a stored form; false unless every part is well formed.
bool ParseHash(const QString& stored, int& iterations, QByteArray& salt, QByteArray& key)
{
    // Each byte is two hex digits, so 16 salt bytes take 32 and 32 key bytes take 64. At most
    // eight digits keep the count (99999999) within an int before the range check.
    static const QRegularExpression form(
        QStringLiteral("^%1:([0-9]{1,8}):([0-9a-f]{%2}):([0-9a-f]{%3})$")
            .arg(QLatin1String(kPrefix)).arg(kSaltSize * 2).arg(kKeySize * 2));
    const QRegularExpressionMatch m = form.match(stored);
    if (!m.hasMatch())
        return false;
    iterations = m.captured(1).toInt();
    if (iterations < 1 || iterations > kMaxIterations)
        return false;
    salt = QByteArray::fromHex(m.captured(2).toLatin1());
    key = QByteArray::fromHex(m.captured(3).toLatin1());
    return true;
}

// Compares in a time that does not depend on where the keys first differ.
bool SameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differing bits are gathered over the whole length, with no early exit.
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString OBHashPassword(const QString& password, int iterations)
{
    if (password.isEmpty())
        return QString();
    // Clamped to the range ParseHash accepts, so that a hash made here can be checked later; 0
    // becomes 1.
    iterations = qBound(1, iterations, kMaxIterations);
    // Four 32-bit words make the 16 salt bytes.
    quint32 words[kSaltSize / 4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char*>(words), kSaltSize);
    QByteArray key;
    if (!DeriveKey(password, salt, iterations, key))
        return QString();
    return QStringLiteral("%1:%2:%3:%4")
        .arg(QLatin1String(kPrefix))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(key.toHex()));
}

bool OBIsPasswordHash(const QString& stored)
{
    int iterations = 0;
    QByteArray salt, key;
    return ParseHash(stored, iterations, salt, key);
}

bool OBCheckPassword(const QString& answer, const QString& stored)
{
    int iterations = 0;
    QByteArray salt, key;
    // A malformed text is refused here, before the slow derivation.
    if (!ParseHash(stored, iterations, salt, key))
        return false;
    QByteArray derived;
    return DeriveKey(answer, salt, iterations, derived) && SameBytes(derived, key);
}

// Its own result comes back unchanged, so a field passed through repeatedly is not hashed twice.
QString OBStoredPasswordHash(const QString& stored, int iterations)
{
    return OBIsPasswordHash(stored) ? stored : OBHashPassword(stored, iterations);
}

int OBPasswordDerivations()
{
    return g_derivations.load();
}
