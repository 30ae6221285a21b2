/*
 * Changes the screen's orientation and the canvas scaler's reference resolution together, so that
 * the layout is scaled for the shape of the screen.
 */
#include "framework/ui/layout/game_orientation.h"

#include "framework/ui/manager/ui_mgr.h"
#include "framework/ui/manager/ui_root.h"
#include "platform/engine/screen.h"

namespace Torvik::CustomExtensions {

void SetGameOrientatio(bool isPortrait) {
    CanvasScaler& scaler = *UIMgr::S().uiRoot()->rootCanvas()->node().Get<CanvasScaler>();
    if (isPortrait) {
        Screen::rotation().orientation = Screen::Orientation::Portrait;
        scaler.setReferenceResolution({750, 1334});
    } else {
        // Replaces the whole setting, so members not named here take their defaults; the portrait
        // branch changes the orientation alone.
        Screen::rotation() = {
            .orientation = Screen::Orientation::AutoRotation, .toPortrait = false, .toPortraitUpsideDown = false};
        scaler.setReferenceResolution({1334, 750});
    }
}

}  // namespace Torvik::CustomExtensions
