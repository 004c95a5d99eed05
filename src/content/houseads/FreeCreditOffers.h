#pragma once
// The offers of the free-credit page: subscribe to the channel, sign in, watch a video of the
// channel, share with a friend or with a group. Each row names what it pays.
#include "engine/core/GameObject.h"

namespace game {

class JFreeCredit;

// Fills the page's content area and puts the page's controller on `page`.
JFreeCredit* BuildFreeCreditOffers(engine::GameObject* page, engine::GameObject* content);

}  // namespace game
