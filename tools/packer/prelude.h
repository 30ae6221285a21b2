#pragma once

namespace Platform {}

namespace Packer {
using namespace Platform;
}  // namespace Packer
