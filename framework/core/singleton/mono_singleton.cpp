#include "framework/core/singleton/mono_singleton.h"

#include "framework/core/scene/game_object_helper.h"

namespace Torvik {
namespace {

struct QuitFlag {
    std::atomic<bool> isSet = false;
};

}  // namespace

bool MonoSingleton::isApplicationQuit() {
    return RunLocal<QuitFlag>().isSet;
}

void MonoSingleton::setIsApplicationQuit(bool quitting) {
    RunLocal<QuitFlag>().isSet = quitting;
}

Node& MonoSingleton::MakeHome(std::string_view path, std::string_view className, bool dontDestroy) {
    if (const Ref<Node> home = GameObjectHelper::FindGameObject(nullptr, path, true, dontDestroy)) return *home;

    Node& home = Node::Create("Singleton of " + std::string(className));
    if (dontDestroy) home.KeepAcrossScenes();
    return home;
}

}  // namespace Torvik
