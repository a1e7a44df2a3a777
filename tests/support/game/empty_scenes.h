#pragma once

namespace yumblet {

// Puts a bare meadow with a camera and the side menu in place of the three game scenes, for tests of what all scenes
// share. Call it between making the driver and booting.
void UseEmptyScenes();

}  // namespace yumblet
