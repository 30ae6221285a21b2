/*
 * Runs the packer with the classes from Meridel::AllClasses and returns its exit code.
 */
#include "app/classes.h"
#include "tools/packer/packer.h"

int main(int argc, char** argv) {
    return Packer::Main(argc, argv, Meridel::AllClasses());
}
