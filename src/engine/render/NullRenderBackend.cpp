/*
 * Answers frame requests by counting them and refuses every screenshot.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::DrawFrame(Engine&) { ++framesDrawn_; }

bool NullRenderBackend::SaveScreenshot(const std::string&) { return false; }

}  // namespace engine
