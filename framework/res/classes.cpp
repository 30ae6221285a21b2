/*
 * Enters behaviours and data assets of the resource framework in a ClassRegistry, each under a
 * name given as text.
 */
#include "framework/res/classes.h"

#include "framework/res/audio/audio_clip_data.h"
#include "framework/res/audio/sound_button.h"
#include "framework/res/graphics/async_sprite_renderer.h"
#include "framework/res/graphics/mesh_updater.h"
#include "framework/res/graphics/net_image_view.h"
#include "framework/res/graphics/sprites_data.h"
#include "framework/res/memory_mgr.h"
#include "framework/res/pool/game_object_pool.h"
#include "framework/res/scene/world_mgr.h"

namespace Torvik {

// The text is separate from the C++ type, so renaming a class in code does not change its
// registered name. A class added here needs its full header above; MeshHolder gets its own through
// mesh_updater.h, and others share a header in the same way.
void RegisterResClasses(ClassRegistry& classes) {
    classes.Add<AsyncSpriteRenderer>("AsyncSpriteRenderer");
    classes.Add<AudioClipData>("AudioClipData");
    classes.Add<ButtonSoundCompo>("ButtonSoundCompo");
    classes.Add<MemoryMgr>("MemoryMgr");
    classes.Add<MeshHolder>("MeshHolder");
    classes.Add<MeshUpdater>("MeshUpdater");
    classes.Add<NetImageView>("NetImageView");
    classes.Add<PoolObjectComponent>("PoolObjectComponent");
    classes.Add<SoundButton>("SoundButton");
    classes.Add<SpritesData>("SpritesData");
    classes.Add<WorldMgr>("WorldMgr");
    classes.Add<WorldRoot>("WorldRoot");
}

}  // namespace Torvik
