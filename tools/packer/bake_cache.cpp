/*
 * Keeps each result in a file named after the hash of its input, and bakes only when that file
 * can't be read.
 */
#include "tools/packer/bake_cache.h"

#include "platform/base/crypto.h"
#include "platform/base/files/files.h"
#include "tools/packer/prelude.h"

namespace Packer {

std::string BakeCache::Get(std::string_view input, const std::function<std::string()>& bake) const {
    // A new revision changes every name, so older results are no longer found.
    const auto file = m_Folder / Crypto::ToHex(Crypto::Md5(std::string(ORELOOP_BAKER_REVISION).append(input)));
    if (std::optional<std::string> cached = ReadFile(file)) return *std::move(cached);
    std::string baked = bake();
    ReplaceFile(file, baked);
    return baked;
}

}  // namespace Packer
