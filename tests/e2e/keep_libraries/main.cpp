// Preloaded into the programs under test. The leak checker can only tell the graphics driver's leaks from ours while
// the driver is still loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
