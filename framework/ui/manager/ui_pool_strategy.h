#pragma once

#include "framework/core/singleton/singleton.h"
#include "framework/res/pool/game_object_pool.h"
#include "framework/ui/manager/panel_types.h"
#include "framework/ui/manager/ui_tools.h"

namespace Torvik {

/// For pools of UI items: a waiting item stays active, on the layer that no camera draws.
class UIPoolStrategy final : public TSingleton<UIPoolStrategy>, public IGameObjectPoolStrategy {
public:
    void ProcessContainer(Node& container) override { OnRecycle(container); }
    void OnAllocate(Node& item) override { UITools::SetGameObjectLayer(item, LayerDefine::LAYER_UI); }
    void OnRecycle(Node& item) override { UITools::SetGameObjectLayer(item, LayerDefine::LAYER_HIDE_UI); }
};

}  // namespace Torvik
