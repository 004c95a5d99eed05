/*
 * Reads two credit flags that are saved as strings; only the exact text "true" counts as set.
 */
#include "frontend/FrontEndServices.h"

#include "engine/prefs/Prefs.h"

namespace game {

bool FrontEndServices::IsSignInGoogleCreditGet() {
  return engine::Prefs::GetString("IsSignInGoogleCreditGet") == "true";
}

bool FrontEndServices::IsSubscribeChannel() {
  return engine::Prefs::GetString("IsSubscribeChannel") == "true";
}

}  // namespace game
