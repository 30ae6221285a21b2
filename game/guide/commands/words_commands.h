#pragma once

#include <optional>
#include <string>

#include "framework/guide/script/abstract_guide_command.h"
#include "framework/ui/manager/panel_types.h"
#include "game/ui_id.h"

namespace Meridel::Game {

/// Shows a panel of words while the step runs, and never ends the step. The first parameter says whether the panel
/// goes with the step; the panel gets them all.
class WordsCommand : public AbstractGuideCommand {
public:
    void SetParam(const Args& param) override;

protected:
    explicit WordsCommand(UIID panel) : m_Panel(panel) {}

    /// None opens nothing.
    std::optional<PanelType> m_Layer = PanelType::Top;

private:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

    UIID m_Panel;
    bool m_NeedClose = true;
    Args m_Params;
};

class CharaWordsCommand final : public WordsCommand {
public:
    CharaWordsCommand() : WordsCommand(UIID::GuideWordsPanel) {}

    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
};

/// A fifth parameter is the layer, "Top" or "Bottom".
class MyGuideWordsCommand final : public WordsCommand {
public:
    MyGuideWordsCommand() : WordsCommand(UIID::MyGuideWordsPanel) {}

    [[nodiscard]] std::size_t requiredParamCount() const override { return 2; }
    void SetParam(const Args& param) override;
};

/// Shows a toast and ends the step at once. Parameter: the key of its text.
class FloatWordsCommand final : public AbstractGuideCommand {
public:
    [[nodiscard]] std::size_t requiredParamCount() const override { return 1; }
    void SetParam(const Args& param) override { m_Word = GuideParam::AsText(param[0]); }

private:
    void OnStart() override;

    std::string m_Word;
};

}  // namespace Meridel::Game
