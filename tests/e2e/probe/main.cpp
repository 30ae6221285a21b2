// The real program around the test scene.

#include "app/program.h"
#include "tests/support/test_classes.h"

int main(int argc, char** argv) {
    const auto package = std::filesystem::read_symlink("/proc/self/exe").replace_extension(".obb");
    return Meridel::Main(argc, argv, {.package = package, .classes = Testing::TestClasses()});
}
