/*
 * Makes the guide's panel classes known to the registry it is handed.
 */
#include "framework/guide/classes.h"

#include "framework/guide/panels/guide_hand_panel.h"
#include "framework/guide/panels/guide_highlight_mask.h"
#include "framework/guide/panels/highlight_mask_panel.h"

namespace Torvik {

void RegisterGuideClasses(ClassRegistry& classes) {
    // The names are plain strings, so renaming a class does not change them.
    classes.Add<GuideHandPanel>("GuideHandPanel");
    classes.Add<GuideHighlightMask>("GuideHighlightMask");
    classes.Add<HighlightMaskPanel>("HighlightMaskPanel");
}

}  // namespace Torvik
