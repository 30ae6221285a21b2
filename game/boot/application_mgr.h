#pragma once

#include <string_view>

#include "framework/i18n/abstract_application_mgr.h"
#include "game/prelude.h"

namespace Meridel::Game {

/// Sets up the loop and the libraries, and creates the GameMgr.
class ApplicationMgr final : public AbstractApplicationMgr<ApplicationMgr> {
public:
    static constexpr std::string_view kSingletonName = "ApplicationMgr";
    static constexpr std::string_view kSingletonPath = "[App]/ApplicationMgr";

protected:
    void InitThirdLibConfig() override;
    void InitAppEnvironment() override;
    void StartGame() override;
};

/// Where the game begins: stands in the boot scene, creates the ApplicationMgr and goes away.
class AppLoader final : public Behaviour {
public:
    void Awake() override;
    void Start() override { node().Destroy(); }
};

}  // namespace Meridel::Game
