#pragma once

#include <vector>

#include "framework/ui/page/abstract_anim_panel.h"
#include "game/panels/start/panel_timer.h"
#include "platform/engine/canvas/image.h"
#include "platform/engine/canvas/text/label.h"

namespace Meridel::Game {

/// Covers a change of scenes with hopping letters and a bar, and leaves by itself on OnSceneLoaded.
class LoadingPanel final : public AbstractAnimPanel {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;
    void OnPanelHideComplete() override;
    void OnClose() override;

private:
    void DOTextJump(int count = 0);
    void OnSceneLoaded();
    void CleanTimer() { m_TimerId.Cancel(); }

    Ref<Node> m_TrsRootTexts;
    Ref<Image> m_ImgFill;
    std::vector<Ref<Label>> m_LoadingTexts;
    /// Seconds from one wave of the letters to the next.
    float m_TotalDelay = 0;
    PanelTimer m_TimerId;
};

}  // namespace Meridel::Game
