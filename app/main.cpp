/*
 * Hands the program its class registry and returns its exit status.
 */
#include "app/classes.h"
#include "app/program.h"

int main(int argc, char** argv) {
    return Meridel::Main(argc, argv, {.classes = Meridel::AllClasses()});
}
