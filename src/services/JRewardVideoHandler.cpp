/*
 * Passes a rewarded-video request on to JAllCalls, or drops it while JAllCalls has no instance.
 */
#include "services/JRewardVideoHandler.h"

#include "services/JAllCalls.h"

namespace game {

void JRewardVideoHandler::ShowRewardedVideo() {
  if (JAllCalls* f = JAllCalls::instance) f->ShowRewardedAdGoolge();
}

}  // namespace game
