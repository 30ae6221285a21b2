/*
 * Gathers the class registrations of the engine, the framework and the game into one registry. The
 * registry is built afresh at each call and returned by value, so the caller owns its copy and no
 * state is shared here.
 */
#include "app/classes.h"

#include "framework/core/classes.h"
#include "framework/guide/classes.h"
#include "framework/i18n/classes.h"
#include "framework/res/classes.h"
#include "framework/sdk/classes.h"
#include "framework/ui/classes.h"
#include "game/classes.h"

namespace Meridel {

Platform::ClassRegistry AllClasses() {
    Platform::ClassRegistry classes;
    Platform::RegisterEngineClasses(classes);
    Torvik::RegisterCoreClasses(classes);
    Torvik::RegisterI18nClasses(classes);
    Torvik::RegisterResClasses(classes);
    Torvik::RegisterUIClasses(classes);
    Torvik::RegisterGuideClasses(classes);
    Torvik::RegisterSDKClasses(classes);
    Game::RegisterGameClasses(classes);
    return classes;
}

}  // namespace Meridel
