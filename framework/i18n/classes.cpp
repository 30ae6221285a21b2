#include "framework/i18n/classes.h"

#include "framework/i18n/auto_translation.h"

namespace Torvik {

void RegisterI18nClasses(ClassRegistry& classes) {
    classes.Add<AutoTranslation>("AutoTranslation");
}

}  // namespace Torvik
