/*
 * Converts between pictures and the bytes of PNG or JPEG files by way of SDL surfaces. Decoding
 * picks the loader from the bytes, brings the surface to RGBA and copies it row by row, turning it
 * upside down; encoding does the reverse into a string. Decode keeps the file's bytes in the
 * texture, and RestorePixels later takes them through the same steps.
 */
#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/engine/render/texture/texture.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

/// Files have their top row first.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // In a surface 4 rows high, y = 0 gives row 3 in memory. The step is the pitch, which may
    // exceed the width in bytes, so rows are copied one at a time.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Surface ToSurface(const Texture& texture) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, texture.width(), texture.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(SDL_GetError());
    const auto width = static_cast<std::size_t>(texture.width());
    for (int y = 0; y < texture.height(); ++y) {
        std::memcpy(RowFromBottom(*surface, y), &texture.pixels()[y * width], width * sizeof(Color32));
    }
    return surface;
}

/// A stream that can only append to `bytes`.
Stream WritingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    if (!stream) throw std::bad_alloc();
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written; less than count would mean failure.
        return count;
    };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

template <class Save>
std::string Encode(const Texture& texture, Save save) {
    // A render texture has no pixels in memory, so a copy fetched from the device is encoded
    // instead.
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) return Encode(*drawn->ReadPixels(), save);
    std::string bytes;
    if (save(ToSurface(texture).get(), WritingTo(bytes).get()) != 0) throw std::runtime_error(IMG_GetError());
    return bytes;
}

Surface Load(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), SaturatingCast(static_cast<double>(bytes.size()))));
    if (!stream) return nullptr;
    // IMG_isPNG puts the stream back where it was, so the next check or loader starts at the first
    // byte.
    if (IMG_isPNG(stream.get())) return Surface(IMG_LoadPNG_RW(stream.get()));
    return Surface(IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get()) : nullptr);
}

/// Null for what is no picture, or one too large.
Surface LoadRgba(std::string_view bytes) {
    Surface surface = Load(bytes);
    // Checked before converting, so an oversized picture costs no second surface.
    if (!surface || std::max(surface->w, surface->h) > Texture::kLargestSide) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // Rows are copied straight into Color32, so the byte order has to match. The new surface
        // is made before reset frees the old one; if that fails, the result is null.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

void CopyRows(const SDL_Surface& surface, std::vector<Color32>& pixels) {
    const auto width = static_cast<std::size_t>(surface.w);
    pixels.resize(width * static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) {
        std::memcpy(&pixels[y * width], RowFromBottom(surface, y), width * sizeof(Color32));
    }
}

}  // namespace

AssetPtr<Texture> Texture::Decode(std::string_view bytes) {
    const Surface surface = LoadRgba(bytes);
    if (!surface) return nullptr;
    // Not made_shared: the constructor that leaves the pixels out is for the class itself.
    AssetPtr<Texture> texture(new Texture(surface->w, surface->h, WithoutPixels{}));
    CopyRows(*surface, texture->m_Pixels);
    texture->m_File = bytes;
    return texture;
}

void Texture::RestorePixels() const {
    // Without a file there is nothing to decode, as for a render texture.
    if (!m_Pixels.empty() || m_File.empty()) return;
    // The same bytes decoded once already.
    const Surface surface = LoadRgba(m_File);
    if (!surface) throw std::runtime_error(IMG_GetError());
    CopyRows(*surface, m_Pixels);
}

std::string Texture::EncodeToPNG() const {
    // The 0 leaves closing the stream to the Stream that owns it.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Texture::EncodeToJPG(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

}  // namespace Platform
