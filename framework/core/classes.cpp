/*
 * Adds the core classes to a registry, each under its class name as text.
 */
#include "framework/core/classes.h"

#include "framework/core/config/app_config.h"
#include "framework/core/config/project_path_config.h"
#include "framework/core/config/save_config.h"
#include "framework/core/maths/vector_engine_tester.h"
#include "framework/core/pool/object_pool_observer.h"

namespace Torvik {

void RegisterCoreClasses(ClassRegistry& classes) {
    // The text is separate from the C++ type, so renaming a class does not rename its entry.
    classes.Add<AppConfig>("AppConfig");
    classes.Add<ObjectPoolObserver>("ObjectPoolObserver");
    classes.Add<ProjectPathConfig>("ProjectPathConfig");
    classes.Add<SaveConfig>("SaveConfig");
    classes.Add<VectorEngineTester>("VectorEngineTester");
}

}  // namespace Torvik
