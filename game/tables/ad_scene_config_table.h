/*
 * Describes one row that maps a text id to a scene id, both kept as strings and reached through
 * read-only getters.
 */
#pragma once

#include <string>

#include "framework/table/table.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// The ad network's scene id for a place in the game.
class TDAdSceneConfig {
public:
    static constexpr TableTraits kTable{.rowName = "TDAdSceneConfig", .fileName = "ad_scene_config"};

    void Describe(Fields& fields) { fields("Id", m_Id)("SceneId", m_SceneId); }
    // The key is text here, not a number, and is returned by reference to avoid a copy.
    [[nodiscard]] const std::string& tableKey() const { return m_Id; }

    [[nodiscard]] const std::string& id() const { return m_Id; }
    [[nodiscard]] const std::string& sceneId() const { return m_SceneId; }

private:
    std::string m_Id;
    std::string m_SceneId;
};

using TDAdSceneConfigTable = Table<TDAdSceneConfig>;

}  // namespace Meridel::Game
