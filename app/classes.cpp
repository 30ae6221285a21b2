#include "app/classes.h"

#include "game/classes.h"

namespace Meridel {

Platform::ClassRegistry AllClasses() {
    Platform::ClassRegistry classes;
    Platform::RegisterEngineClasses(classes);
    Game::RegisterGameClasses(classes);
    return classes;
}

}  // namespace Meridel
