/*
 * Loads the default font through Resources and holds it in run-local storage, from which
 * Font::Default hands out a reference.
 */
#include "platform/base/core/run_local.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/canvas/text/font.h"

namespace Platform {
namespace {

struct DefaultFont {
    AssetPtr<Font> font = Resources::Load<Font>("Fonts/Default");
};

}  // namespace

const AssetPtr<Font>& Font::Default() {
    return RunLocal<DefaultFont>().font;
}

}  // namespace Platform
