// The real game, which starts its guide as soon as it can.

#include "app/classes.h"
#include "app/program.h"
#include "platform/base/core/main_thread.h"
#include "tests/support/fixtures/tutorial.h"

namespace {

void StartGuideOrRetry() {
    if (!Testing::TryStartGuide()) Platform::MainThread::Post(&StartGuideOrRetry);
}

}  // namespace

int main(int argc, char** argv) {
    Platform::MainThread::Post(&StartGuideOrRetry);
    return Meridel::Main(argc, argv, {.classes = Meridel::AllClasses()});
}
