#ifndef AES128_H
#define AES128_H

#include <mbedtls/aes.h>

// One AES-128 key with its encryption and decryption schedules, single-block ECB.
// Not copyable: the library's context points into itself.
class CAes128
{
public:
    static constexpr int BlockSize = 16;
    static constexpr int KeySize = 16;

    CAes128();
    ~CAes128();
    CAes128(const CAes128&) = delete;
    CAes128& operator=(const CAes128&) = delete;

    // Builds both schedules; false when the library refuses the key.
    bool SetKey(const unsigned char key[KeySize]);
    bool HasKey() const { return m_hasKey; }
    // One block, `in` and `out` may be the same; false without a key.
    bool EncryptBlock(const unsigned char in[BlockSize], unsigned char out[BlockSize]);
    bool DecryptBlock(const unsigned char in[BlockSize], unsigned char out[BlockSize]);

private:
    mbedtls_aes_context m_enc;
    mbedtls_aes_context m_dec;
    bool m_hasKey = false;
};

#endif
