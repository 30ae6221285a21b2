/*
 * Wraps OpenSSL's AES-128-CBC, HMAC-SHA1, MD5, random bytes and Base64 in functions that take and
 * return strings of bytes, and adds hex. Both AES directions share one routine. Small helpers turn
 * strings into the pointers and int lengths that OpenSSL expects, and a failed check throws Error.
 */
#include "platform/base/crypto.h"

#include <memory>
#include <utility>

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/base/text/text.h"

namespace Platform::Crypto {
namespace {

constexpr std::size_t kAesBlock = 16;

void Require(bool condition, const char* problem) {
    if (condition) return;
    // What OpenSSL has queued would be taken for the failure of this thread's next call.
    ERR_clear_error();
    throw Error(problem);
}

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, which some OpenSSL calls read as "not given", so it
    // is replaced by a valid one.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    // Twice the size must fit an int because output can be longer than input: Base64 makes 4
    // characters of 3 bytes.
    Require(std::in_range<int>(2 * bytes.size()), "The data is too large");
    return static_cast<int>(bytes.size());
}

std::string Aes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so the lengths have to be checked
    // here.
    Require(key.size() == kAesBlock && iv.size() == kAesBlock, "An AES key and its vector must be 16 bytes each");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One spare
    // block is therefore enough.
    std::string output(input.size() + kAesBlock, '\0');
    int body = 0;
    int tail = 0;
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), encrypt) == 1 &&
                EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
            encrypt ? "Encryption failed" : "The data is damaged, or was encrypted with another key");
    // Final writes after the body bytes from Update. When decrypting, the padding is dropped, so
    // the result is shorter than the input.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(plain, key, iv, true);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(cipher, key, iv, false);
}

std::string HmacSha1(std::string_view data, std::string_view key) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(HMAC(EVP_sha1(), In(key), SizeOf(key), In(data), data.size(), Out(digest), &size) != nullptr,
            "HMAC-SHA1 is not available");
    // The buffer fits the largest digest; SHA-1 fills 20 bytes of it.
    return digest.substr(0, size);
}

std::string Md5(std::string_view data) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(EVP_Digest(In(data), data.size(), Out(digest), &size, EVP_md5(), nullptr) == 1, "MD5 is not available");
    return digest.substr(0, size);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "The system gives no random numbers");
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, so 4 bytes take 8. The extra one holds the
    // terminating zero that EVP_EncodeBlock writes, and the resize cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes))));
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // White space is taken out first, so text broken into lines decodes too.
    const std::string packed = Text::Join(Text::SplitAny(text, Text::kWhiteSpace), "");
    const std::string_view digits = Text::TrimEnd(packed, "=");
    const std::size_t padding = packed.size() - digits.size();
    std::string bytes(packed.size() / 4 * 3, '\0');
    Require(packed.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of(kAlphabet) == std::string_view::npos &&
                EVP_DecodeBlock(Out(bytes), In(packed), SizeOf(packed)) >= 0,
            "The text is not valid Base64");
    // EVP_DecodeBlock counts each "=" as zero bits and always yields whole groups of 3 bytes:
    // "QQ==" gives 3, of which 2 are cut.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Without the cast, a byte from 0x80 up could be formatted as a negative number.
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

}  // namespace Platform::Crypto
