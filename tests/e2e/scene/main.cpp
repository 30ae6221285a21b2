// The real program around the test scene.

#include "app/program.h"
#include "tests/e2e/support/windowed_program.h"
#include "tests/support/test_classes.h"

int main(int argc, char** argv) {
    return Meridel::Main(argc, argv, {.package = Testing::BuiltProgram("probe.obb"), .classes = Testing::TestClasses()});
}
