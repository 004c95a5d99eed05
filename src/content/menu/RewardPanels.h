#pragma once
// The menu's timed rewards: the daily-reward panel (four day cards that pop up once a day) and
// the free coin gift in the bottom bar, with its "next reward in" countdown.

namespace engine {
class GameObject;
}

namespace game::menu {

// Coins of each day of the daily cycle, by day number (entry 0 unused).
inline constexpr int kDailyCoins[] = {0, 250, 500, 750, 1500};
inline constexpr int kGiftCoins = 100;
inline constexpr int kGiftMinutes = 30;

// The daily reward with its timer on "DailyReward", among the menu's dialogs on `canvas`: a
// dialog opened after it (the exit page) comes up over it.
void BuildDailyRewardPanel(engine::GameObject* canvas);
// The free gift on "FreeCoinsNextTime", in the free part of the bottom bar.
void BuildFreeGift(engine::GameObject* bottomPanel);

}  // namespace game::menu
