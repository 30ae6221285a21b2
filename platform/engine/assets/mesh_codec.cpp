/*
 * Turns a mesh into bytes and back as three lists, each a 32-bit count followed by the raw items.
 * Both directions must keep the same order: vertices, indices, texture coordinates.
 */
#include "platform/engine/assets/mesh_codec.h"

#include "platform/base/files/byte_stream.h"

namespace Platform {
namespace {

template <class T>
void AppendList(std::string& bytes, const std::vector<T>& list) {
    AppendBytes(bytes, static_cast<std::uint32_t>(list.size()));
    for (const T& item : list) AppendBytes(bytes, item);
}

template <class T>
std::vector<T> TakeList(ByteReader& reader) {
    // The count becomes a length in bytes: 3 indices of 4 bytes take the next 12.
    const std::string_view bytes = reader.Take(reader.Take<std::uint32_t>() * sizeof(T));
    std::vector<T> list(bytes.size() / sizeof(T));
    bytes.copy(reinterpret_cast<char*>(list.data()), bytes.size());
    return list;
}

}  // namespace

std::string EncodeMesh(const Mesh& mesh) {
    std::string bytes;
    AppendList(bytes, mesh.vertices());
    AppendList(bytes, mesh.indices());
    AppendList(bytes, mesh.uvs());
    return bytes;
}

AssetPtr<Mesh> DecodeMesh(std::string_view bytes) {
    ByteReader reader(bytes);
    // The first two lists are read into locals because function arguments may be evaluated in any
    // order, and the reader must advance in the written one.
    auto vertices = TakeList<MeshVertex>(reader);
    auto indices = TakeList<std::uint32_t>(reader);
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), TakeList<Vector2>(reader));
}

}  // namespace Platform
