/*
 * Checks the stored form of a password: what OBHashPassword writes, which passwords
 * OBCheckPassword accepts against it, and which texts are refused as no hash. The text carries its
 * own iteration count and salt, so a check needs only the password and that text.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "frame/OBPassword.h"

TEST(Password, HashIsSaltedSelfDescribingAndChecks)
{
    const QString password = "pa|ss;wo#rd=é";
    const QString a = OBHashPassword(password, 1000);
    const QString b = OBHashPassword(password, 1000);
    // 32 hex digits hold a salt of 16 bytes, and 64 hold a key of 32 bytes, the length of a
    // SHA-256 result.
    EXPECT_TRUE(QRegularExpression("^PBKDF2-SHA256:1000:[0-9a-f]{32}:[0-9a-f]{64}$").match(a).hasMatch())
        << a.toStdString();
    EXPECT_NE(a, b);    // a fresh salt each time
    EXPECT_TRUE(OBIsPasswordHash(a));
    EXPECT_TRUE(OBCheckPassword(password, a));
    EXPECT_TRUE(OBCheckPassword(password, b));
    EXPECT_FALSE(OBCheckPassword("pa|ss;wo#rd=e", a));
    EXPECT_FALSE(OBCheckPassword("", a));

    // The default count is the one a new hash carries.
    const QString slow = OBHashPassword("x");
    EXPECT_TRUE(slow.startsWith(QString("PBKDF2-SHA256:%1:").arg(OB_PASSWORD_ITERATIONS)));
    EXPECT_TRUE(OBCheckPassword("x", slow));

    // No password, no hash: nothing checks against it.
    EXPECT_TRUE(OBHashPassword("").isEmpty());
    EXPECT_FALSE(OBCheckPassword("", ""));
}

TEST(Password, MalformedStoredTextsAreNoHashAndCheckNothing)
{
    const QString good = OBHashPassword("x", 1000);
    QString badKey = good;
    // Swaps the last hex digit for another valid one, so the text keeps its form and only the key
    // comparison can fail.
    badKey[badKey.size() - 1] = badKey.endsWith('0') ? '1' : '0';
    EXPECT_FALSE(OBCheckPassword("x", badKey));

    const QString salt = good.section(':', 2, 2), key = good.section(':', 3, 3);
    // Cutting or adding one character leaves a key of 63 or 65 digits; the counts 0, -1 and
    // 99999999 are refused although salt and key are well formed.
    for (const QString& stored :
         {QString("x"), QString("PBKDF2-SHA256"), good.left(good.size() - 1), good + "0", good.toUpper(),
          QString("PBKDF2-SHA256:0:%1:%2").arg(salt, key), QString("PBKDF2-SHA256:99999999:%1:%2").arg(salt, key),
          QString("PBKDF2-SHA256:-1:%1:%2").arg(salt, key), QString("PBKDF2-SHA1:1000:%1:%2").arg(salt, key),
          QString(" ") + good}) {
        EXPECT_FALSE(OBIsPasswordHash(stored)) << stored.toStdString();
        EXPECT_FALSE(OBCheckPassword("x", stored)) << stored.toStdString();
        // A stored text that is no hash must not match itself, or a plain text entry would serve
        // as its own password.
        EXPECT_FALSE(OBCheckPassword(stored, stored)) << stored.toStdString();
    }
}
