#include "app/classes.h"

namespace Meridel {

Platform::ClassRegistry AllClasses() {
    Platform::ClassRegistry classes;
    Platform::RegisterEngineClasses(classes);
    return classes;
}

}  // namespace Meridel
