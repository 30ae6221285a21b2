#include "tests/support/test_classes.h"

#include "app/classes.h"
#include "tests/support/asset_holder.h"
#include "tests/support/scene_probe.h"

namespace Testing {

Platform::ClassRegistry TestClasses() {
    Platform::ClassRegistry classes = Meridel::AllClasses();
    classes.Add<AssetHolder>("AssetHolder");
    classes.Add<SampleData>("SampleData");
    classes.Add<SceneProbe>("SceneProbe");
    return classes;
}

}  // namespace Testing
