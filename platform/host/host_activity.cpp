#include "platform/host/host_activity.h"

#include <zlib.h>

#include "platform/base/crypto.h"
#include "platform/host/host.h"
#include "platform/host/stand_in.h"

namespace Platform::HostActivity {
namespace {

constexpr std::size_t kIvBytes = 16;
/// What a server's answer may unpack to.
constexpr uLong kMaxPayloadBytes = 64 << 20;

std::string PayloadKey() {
    const auto secret = kHostService.Setting<std::string>("httpKey");
    if (secret.empty()) throw Crypto::Error("The host has no httpKey.");
    return Crypto::Md5(secret);
}

// The unpacked size is not known beforehand, so the room grows fourfold from 4096 bytes up to
// exactly 64 MiB. A text of 10000 bytes fails at 4096, fits at 16384 and is cut to its length. Any
// status but a lack of room ends the tries.
std::string Uncompress(std::string_view packed) {
    for (uLong room = 4096; room <= kMaxPayloadBytes; room *= 4) {
        std::string plain(room, '\0');
        uLong size = room;
        const int status = uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                                      reinterpret_cast<const Bytef*>(packed.data()), packed.size());
        if (status == Z_OK) return plain.substr(0, size);
        if (status != Z_BUF_ERROR) break;
    }
    throw Crypto::Error("The payload is damaged or too large.");
}

}  // namespace

bool AfInitSuccess() {
    kHostService.Record("AfInitSuccess");
    return true;
}

bool ApplovinMaxAdsLog() {
    kHostService.Record("ApplovinMaxAdsLog");
    return kHostService.Setting("maxAdsLog", false);
}

std::string GetOpenUdid() {
    return Host::deviceId();
}

int GetAndroidVersion() {
    kHostService.Record("GetAndroidVersion");
    return kHostService.Setting("androidVersion", 30);
}

std::string HttpCompress(std::string_view json) {
    kHostService.Record("HttpCompress", {{"bytes", json.size()}});
    // This is the worst case, so running out of room cannot be why compress fails.
    uLong size = compressBound(json.size());
    std::string packed(size, '\0');
    const int status = compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                                reinterpret_cast<const Bytef*>(json.data()), json.size());
    if (status != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

std::string HttpEncrypt(std::string_view data) {
    kHostService.Record("HttpEncrypt", {{"bytes", data.size()}});
    // Drawn anew for each message and sent in front of it, where HttpDecrypt finds it.
    const std::string iv = Crypto::RandomBytes(kIvBytes);
    return iv + Crypto::AesEncrypt(data, PayloadKey(), iv);
}

std::string HttpDecrypt(std::string_view data) {
    kHostService.Record("HttpDecrypt", {{"bytes", data.size()}});
    if (data.size() < kIvBytes) throw Crypto::Error("The payload is too short.");
    return Uncompress(Crypto::AesDecrypt(data.substr(kIvBytes), PayloadKey(), data.substr(0, kIvBytes)));
}

}  // namespace Platform::HostActivity
