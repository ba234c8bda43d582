/*
 * Wraps two mbedTLS contexts, one per direction, behind a flag that SetKey sets and both block
 * calls test first, so no block is processed until both schedules exist.
 */
#include "devices/Aes128.h"

CAes128::CAes128()
{
    mbedtls_aes_init(&m_enc);
    mbedtls_aes_init(&m_dec);
}

CAes128::~CAes128()
{
    // The library zeroes the schedules, so no key material is left behind.
    mbedtls_aes_free(&m_enc);
    mbedtls_aes_free(&m_dec);
}

bool CAes128::SetKey(const unsigned char key[KeySize])
{
    // A key the library refuses also clears the flag an earlier key had set.
    m_hasKey = mbedtls_aes_setkey_enc(&m_enc, key, KeySize * 8) == 0
        && mbedtls_aes_setkey_dec(&m_dec, key, KeySize * 8) == 0;
    return m_hasKey;
}

bool CAes128::EncryptBlock(const unsigned char in[BlockSize], unsigned char out[BlockSize])
{
    return m_hasKey && mbedtls_aes_crypt_ecb(&m_enc, MBEDTLS_AES_ENCRYPT, in, out) == 0;
}

bool CAes128::DecryptBlock(const unsigned char in[BlockSize], unsigned char out[BlockSize])
{
    return m_hasKey && mbedtls_aes_crypt_ecb(&m_dec, MBEDTLS_AES_DECRYPT, in, out) == 0;
}
