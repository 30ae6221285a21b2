#include "framework/core/classes.h"

#include "framework/core/config/project_path_config.h"

namespace Torvik {

void RegisterCoreClasses(ClassRegistry& classes) {
    classes.Add<ProjectPathConfig>("ProjectPathConfig");
}

}  // namespace Torvik
