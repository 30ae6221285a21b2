/*
 * Looks up, adds and sorts the clips of a data asset. The list is what gets stored, while lookups
 * by name go through the index of AssetList, which is built on demand.
 */
#include "framework/res/audio/audio_clip_data.h"

#include <algorithm>

#include "framework/core/util/random_helper.h"
#include "platform/base/text/text.h"

namespace Torvik {
namespace {

// "step_12" gives 12; a name without "_" gives nothing.
std::optional<int> NumberOf(std::string_view name) {
    const std::size_t mark = name.rfind('_');
    return mark == std::string_view::npos ? std::nullopt : Text::ParseInt(name.substr(mark + 1));
}

}  // namespace

AssetPtr<AudioClip> AudioClipData::GetAudioClip(int index) const {
    if (index < 0 || index >= std::ssize(audioClipList())) return nullptr;
    return audioClipList()[static_cast<std::size_t>(index)];
}

AssetPtr<AudioClip> AudioClipData::GetRandomClip() const {
    return isEmpty() ? nullptr : GetAudioClip(RandomHelper::Range(0, static_cast<int>(audioClipList().size())));
}

void AudioClipData::AddAudioClip(const AssetPtr<AudioClip>& clip) {
    // Find also builds the index if there is none. Without that, Add would clear the clips that
    // the asset already lists.
    if (clip && !Find(clip->name())) m_AudioClips.Add(clip);
}

void AudioClipData::SortAsFileName() {
    const auto isNumbered = [](const AssetPtr<AudioClip>& clip) { return clip && NumberOf(clip->name()); };
    std::vector<AssetPtr<AudioClip>> numbered;
    std::ranges::copy_if(audioClipList(), std::back_inserter(numbered), isNumbered);
    // Clips of one name have one number, and a stable sort keeps their order, so the last of them
    // still wins in a rebuilt index.
    std::ranges::stable_sort(numbered, {}, [](const auto& clip) { return GetNumFromFileName(clip->name()); });

    // Sorted clips go only to places that held a numbered one: a_3, x, a_1 becomes a_1, x, a_3.
    auto next = numbered.begin();
    for (AssetPtr<AudioClip>& place : m_AudioClips.list()) {
        if (isNumbered(place)) place = *next++;
    }
}

int AudioClipData::GetNumFromFileName(std::string_view fileName) {
    return NumberOf(fileName).value_or(-1);
}

}  // namespace Torvik
