// The real program around the test scene, or around the scene of tests/content that PROBE_SCENE names.

#include <cstdlib>

#include "app/program.h"
#include "tests/support/fixtures/test_classes.h"

int main(int argc, char** argv) {
    const char* scene = std::getenv("PROBE_SCENE");
    auto package = std::filesystem::read_symlink("/proc/self/exe").replace_extension(".obb");
    if (scene) package.replace_filename("tests.obb");
    return Meridel::Main(argc, argv, {.package = package, .classes = Testing::TestClasses()}, scene ? scene : "Boots");
}
