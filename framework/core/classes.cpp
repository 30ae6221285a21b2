#include "framework/core/classes.h"

#include "framework/core/config/app_config.h"
#include "framework/core/config/project_path_config.h"
#include "framework/core/config/save_config.h"
#include "framework/core/pool/object_pool_observer.h"

namespace Torvik {

void RegisterCoreClasses(ClassRegistry& classes) {
    classes.Add<AppConfig>("AppConfig");
    classes.Add<ObjectPoolObserver>("ObjectPoolObserver");
    classes.Add<ProjectPathConfig>("ProjectPathConfig");
    classes.Add<SaveConfig>("SaveConfig");
}

}  // namespace Torvik
