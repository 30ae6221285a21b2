#pragma once

#include "framework/core/actor/abstract_start_process.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// The steps between the logo and play: environment, tables, modules, login.
class StartProcessModule final : public AbstractStartProcess {
public:
    [[nodiscard]] std::string_view moduleName() const override { return "StartProcessModule"; }

protected:
    void InitExechuteContainer() override;
};

}  // namespace Meridel::Game
