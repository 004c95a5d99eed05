/*
 * Flies a batch of coin pictures along curved paths while a counter runs up with them. Fly makes
 * the coins and sets elapsed_ to 0, Update places them by the time elapsed, and Land removes them
 * and sets elapsed_ back to -1, which stands for no flight.
 */
#include "content/menu/CoinsArriving.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/menu/MenuTextures.h"
#include "content/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::menu {

namespace {
float EaseInOut(float t) { return t * t * (3 - 2 * t); }
}  // namespace

void CoinsArriving::Fly(engine::Vec2 from, engine::Vec2 to, int before, int after) {
  Land();  // a claim while coins still fly: those arrive at once
  from_ = from;
  to_ = to;
  before_ = before;
  after_ = after;
  elapsed_ = 0;
  for (int i = 0; i < kCoins; ++i) {
    engine::Image* coin = ui::Box(gameObject(), "Coin" + std::to_string(i), ui::kBottomLeft, from,
                                  {44, 44}, ui::Color::white, CoinPicture());
    coin->raycastTarget = false;
    coins_.push_back(coin->gameObject());
  }
  if (counter) counter->SetText(std::to_string(before));
}

// Real time: the flight is the same whatever the game clock does.
void CoinsArriving::Update() {
  if (elapsed_ < 0) return;
  elapsed_ += static_cast<float>(engine::Time::unscaledDeltaTime);
  for (size_t i = 0; i < coins_.size(); ++i) {
    const float t = std::clamp((elapsed_ - kStagger * i) / kFlight, 0.0f, 1.0f);
    const float e = EaseInOut(t);
    engine::Vec2 at = from_ + (to_ - from_) * e;
    at.x += std::sin(t * 3.14159f) * (40.0f - 16.0f * i);  // each on its own arc
    engine::RectTransform::Ensure(*coins_[i]).SetAnchoredPosition(at);
    coins_[i]->SetActive(t < 1);
  }
  // The last coin starts 5 * 0.07 = 0.35 s late and lands at 1.05 s, so the count is spread over
  // that span: half way through, 100 -> 600 reads 350.
  const float arrived = std::clamp(elapsed_ / (kFlight + kStagger * (kCoins - 1)), 0.0f, 1.0f);
  if (counter)
    counter->SetText(
        std::to_string(before_ + static_cast<int>(std::lround((after_ - before_) * arrived))));
  if (arrived >= 1) Land();
}

void CoinsArriving::Land() {
  for (engine::GameObject* c : coins_) engine::Destroy(c);
  coins_.clear();
  // Without the elapsed_ check, the Land call that opens the first Fly would write after_'s
  // initial 0 to the counter.
  if (elapsed_ >= 0 && counter) counter->SetText(std::to_string(after_));
  elapsed_ = -1;
}

}  // namespace game::menu
