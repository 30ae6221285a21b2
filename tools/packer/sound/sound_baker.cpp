/*
 * Turns a recipe into the bytes of a FLAC file by synthesising it, encoding it through libsndfile
 * into a temporary file and reading that back. Only the encoding is under the lock, so several
 * threads can synthesise at once.
 */
#include "tools/packer/sound/sound_baker.h"

#include <filesystem>
#include <mutex>

#include <sndfile.h>

#include "platform/base/files/files.h"
#include "tools/packer/scratch_folder.h"
#include "tools/packer/sound/synthesizer.h"

namespace Packer {

std::string BakeSound(std::string_view recipeJson) {
    const Recipe recipe = Recipe::Parse(recipeJson);
    const std::vector<float> samples = Synthesize(recipe);

    // Opening a file writes to the library's global error state.
    static std::mutex encoding;
    const std::lock_guard lock(encoding);
    const ScratchFolder folder(std::filesystem::temp_directory_path());
    const std::filesystem::path path = folder.path() / "sound.flac";
    SF_INFO format{.samplerate = recipe.sampleRate, .channels = 1, .format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
    if (!file) throw FileError(sf_strerror(nullptr));
    // A short write is only noted here, so that the file is closed before anything is thrown.
    const bool written = sf_write_float(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
    if (sf_close(file) != 0 || !written) throw FileError("cannot write the encoded sound");
    // Read after closing, which is when the encoder finishes the file.
    return ReadFile(path).value();
}

}  // namespace Packer
