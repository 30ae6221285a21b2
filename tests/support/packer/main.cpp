#include "tests/support/fixtures/test_classes.h"
#include "tools/packer/packer.h"

int main(int argc, char** argv) {
    return Packer::Main(argc, argv, Testing::TestClasses());
}
