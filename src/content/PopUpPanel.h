#pragma once
// The message pop-up of a scene: a full-screen layer (it takes every click while shown)
// with the message box, hidden at scale 0 until the first message.

namespace engine {
class GameObject;
}

namespace game {

class PopUpManager;

// Builds it on its own canvas drawn over everything else of the scene.
PopUpManager* BuildPopUp();

}  // namespace game
