// The real program around the test scene, or around the scene of tests/content that PROBE_SCENE names. As when
// memory runs out, PROBE_FAILING_ALLOCATION=SIZE fails the first allocation of at least SIZE bytes on the main thread.

#include <cstdlib>
#include <optional>

#include "app/program.h"
#include "tests/support/allocation_fault.h"
#include "tests/support/fixtures/test_classes.h"

void* operator new(std::size_t size) {
    return Testing::AllocationFault::New(size);
}

int main(int argc, char** argv) {
    const char* scene = std::getenv("PROBE_SCENE");
    auto package = std::filesystem::read_symlink("/proc/self/exe").replace_extension(".obb");
    if (scene) package.replace_filename("tests.obb");
    std::optional<Testing::AllocationFault> fault;
    if (const char* size = std::getenv("PROBE_FAILING_ALLOCATION")) fault.emplace(std::strtoull(size, nullptr, 10), 1);
    return Meridel::Main(argc, argv, {.package = package, .classes = Testing::TestClasses()}, scene ? scene : "Boots");
}
