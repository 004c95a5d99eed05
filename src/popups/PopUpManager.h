#pragma once
// The game's one modal message box. A caller names a button layout and a message kind; the
// pop-up fills its four lines with that kind's wording, wires its action button and grows
// onto the screen (scale 0 is hidden, 1 shown). It shrinks away when a button closes it.
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PopUpManager : public engine::Component {
 public:
  enum class TypeOfButton { ok, yesNo, retry };
  enum class TypeOfMessage {
    levelisUnlock_Succ,
    playerIsUnlock_Succ,
    GetCoins_Succ,
    GetGems_Succ,
    pleaseWait,
    facebookloginSucc,
    googleloginsucc,
    youtubsubsSucc,
    notEnoughCoins,  // a purchase or a continue the coins do not cover
  };

  static inline PopUpManager* instance = nullptr;

  engine::GameObject* okGroup = nullptr;
  engine::GameObject* yesNoGroup = nullptr;
  engine::Text* titleTxt = nullptr;
  engine::Text* destTTxt = nullptr;
  engine::Text* destMTxt = nullptr;
  engine::Text* destBTxt = nullptr;
  engine::Button* okBtn = nullptr;
  engine::Button* noBtn = nullptr;
  engine::Button* yesBtn = nullptr;
  engine::Button* retryBtn = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override;

  void SetMessage(TypeOfButton tB, TypeOfMessage tm);
  void OnClosePopUP();
  void OnWatchToGetCoins();
  void OnWatchToGetGmes();
  void ShowRewardVideo();
  void OnShare() {}

  ENGINE_NAMED_METHODS(PopUpManager, ENGINE_NAMED(PopUpManager, OnClosePopUP),
                       ENGINE_NAMED(PopUpManager, OnWatchToGetCoins),
                       ENGINE_NAMED(PopUpManager, OnWatchToGetGmes),
                       ENGINE_NAMED(PopUpManager, ShowRewardVideo))

 private:
  void ShowButtons(TypeOfButton tB);
  // False (and nothing written) for a kind outside the table.
  bool SetWording(TypeOfMessage tm);
  void AddAction(TypeOfMessage tm);
};

}  // namespace game
