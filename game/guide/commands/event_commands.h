#pragma once

#include <string>

#include "framework/guide/script/abstract_guide_command.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Asks the game to suggest a booster, points a hand at it, and ends the step when it is used or the level is over.
/// Parameters: whether the hand goes with the step, and its offset, "x|y|z".
class GuideBoosterCommand final : public AbstractGuideCommand {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;
    void OnSuggestedBooster(int key, const Args& args);
    void OnLevelEnd();
    void OnClearSuccess(int key, const Args& args);

    bool m_NeedClose = true;
    Vector3 m_Offset{0};
};

/// Keeps the MyGuideUpgradeButtonPanel open, with its own parameters, while the step runs.
class UpgradeWeaponCommand final : public AbstractGuideCommand {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override { m_Params = param; }

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    Args m_Params;
};

/// Has the game show the line for a word, and ends the step when that word is added. Parameter: the word.
class ShowGuideLineCommand final : public AbstractGuideCommand {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override { m_Params = GuideParam::AsText(param[0]); }

private:
    void OnStart() override;
    void OnAddWord(int key, const Args& args);

    std::string m_Params;
};

}  // namespace Meridel::Game
