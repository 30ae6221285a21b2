/*
 * Makes one chosen allocation fail on the current thread: the constructor arms a least size and an
 * ordinal, New counts the requests that match, and the destructor disarms.
 */
#include "tests/support/allocation_fault.h"

#include <cstdint>
#include <new>
#include <stdexcept>

#include <dlfcn.h>

namespace Testing {
namespace {

struct Armed {
    std::size_t size = SIZE_MAX;
    int nth = AllocationFault::kNone;
    int count = 0;
};

constinit thread_local Armed t_Armed;

using Allocate = void* (*)(std::size_t);

/// operator new(std::size_t) as the sanitizer or the standard library defines it, so that their deletes still match.
Allocate Hidden() {
    static const auto hidden = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "_Znwm"));
    return hidden;
}

}  // namespace

AllocationFault::AllocationFault(std::size_t size, int nth) : m_Nth(nth) {
    if (!Hidden()) throw std::logic_error("operator new cannot be found behind its replacement");
    if (t_Armed.size != SIZE_MAX) throw std::logic_error("An allocation fault is already armed on this thread");
    t_Armed = {size, nth, 0};
}

AllocationFault::~AllocationFault() {
    t_Armed = {};
}

int AllocationFault::count() {
    return t_Armed.count;
}

void* AllocationFault::New(std::size_t size) {
    // Armed with size 64 and nth 2, requests of 64, 32 and 100 bytes pass, go uncounted and throw,
    // in that order; later ones pass again.
    if (size >= t_Armed.size && ++t_Armed.count == t_Armed.nth) throw std::bad_alloc();
    return Hidden()(size);
}

}  // namespace Testing
