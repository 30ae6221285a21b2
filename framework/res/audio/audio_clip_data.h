#pragma once

#include "framework/res/asset_list.h"
#include "platform/engine/audio/audio_clip.h"

namespace Torvik {

/// A data asset that lists clips.
class AudioClipData final : public Asset {
public:
    void Describe(Fields& fields) override { fields("m_AudioClips", m_AudioClips.list()); }

    [[nodiscard]] const std::vector<AssetPtr<AudioClip>>& audioClipList() const { return m_AudioClips.list(); }
    [[nodiscard]] bool isEmpty() const { return audioClipList().empty(); }
    /// Null for an index outside the list.
    [[nodiscard]] AssetPtr<AudioClip> GetAudioClip(int index) const;
    [[nodiscard]] AssetPtr<AudioClip> GetRandomClip() const;
    AssetPtr<AudioClip> Find(std::string_view clipName) { return m_AudioClips.Find(clipName); }

    /// Ignores null and a name that is taken.
    void AddAudioClip(const AssetPtr<AudioClip>& clip);
    void ClearAllData() { m_AudioClips.Clear(); }
    /// Orders the clips whose names end in a number by that number; the others keep their places.
    void SortAsFileName();
    /// The integer after the last "_"; -1 if there is none.
    static int GetNumFromFileName(std::string_view fileName);

private:
    AssetList<AudioClip, Namesake::LastWins> m_AudioClips;
};

}  // namespace Torvik
