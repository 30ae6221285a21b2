/*
 * Holds the defaults for kinds of value that a walker need not support: each throws, so a subclass
 * overrides the ones it can handle.
 */
#include "platform/base/values/fields.h"

#include <stdexcept>

namespace Platform {
namespace {

// Being noreturn, it lets BeginList end without a value.
[[noreturn]] void Refuse(const std::string& kind) {
    throw std::logic_error("This kind of data cannot hold " + kind);
}

}  // namespace

void Fields::VisitValue(Color&) {
    Refuse("a colour");
}

void Fields::VisitFloats(std::span<float>) {
    Refuse("a vector");
}

void Fields::VisitReference(Object*&, Accepts) {
    Refuse("a reference");
}

void Fields::VisitAsset(std::shared_ptr<Object>&, Accepts) {
    Refuse("an asset");
}

std::size_t Fields::BeginList(std::size_t) {
    Refuse("a list");
}

}  // namespace Platform
