/*
 * Builds the class registry for test content by adding the test classes to the game's own. Each
 * string is the name by which content refers to the class; the packer refuses content that names a
 * class its registry lacks.
 */
#include "tests/support/test_classes.h"

#include "app/classes.h"
#include "tests/support/asset_holder.h"
#include "tests/support/fb_rank_probe.h"
#include "tests/support/probe_panel.h"
#include "tests/support/scene_probe.h"
#include "tests/support/widget_gallery.h"

namespace Testing {

Platform::ClassRegistry TestClasses() {
    Platform::ClassRegistry classes = Meridel::AllClasses();
    classes.Add<AssetHolder>("AssetHolder");
    classes.Add<SampleData>("SampleData");
    classes.Add<SceneProbe>("SceneProbe");
    classes.Add<ProbePage>("ProbePage");
    classes.Add<ProbePanel>("ProbePanel");
    classes.Add<ProbeDialog>("ProbeDialog");
    classes.Add<WidgetGallery>("WidgetGallery");
    classes.Add<FBRankProbe>("FBRankProbe");
    return classes;
}

}  // namespace Testing
