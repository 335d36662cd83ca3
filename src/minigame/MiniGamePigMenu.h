#pragma once
// The minigame page's controller. It is set up each time the page shows (the chosen level is made
// in place of the scenery) and torn down when the page goes (the scenery comes back). A game starts
// for one energy after a watched advertisement, or for diamonds; the fire button throws the balls;
// when the last thrown ball is gone the result page opens.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

class MiniGamePigLevel;
class RewardedAdBtn;

class MiniGamePigMenu : public engine::Component {
 public:
  static constexpr const char* kPausePage = "MiniPigPause";
  static inline MiniGamePigMenu* main = nullptr;

  engine::GameObject* startBtnGroup = nullptr;
  engine::Button* backBtn = nullptr;
  RewardedAdBtn* startAdsButton = nullptr;
  engine::Button* startDiamondBtn = nullptr;
  engine::Button* fireBtn = nullptr;
  int initalLifeCount = 0;
  engine::Label* lifeCountLbl = nullptr;
  engine::Label* rescueLbl = nullptr;
  engine::Label* diffLbl = nullptr;
  engine::Label* levelNameLbl = nullptr;  // the level's title; may be absent
  engine::Transform* rescueLblTrans = nullptr;
  bool isPlayGame = false;
  engine::Ref<MiniGamePigLevel> mpLevel;
  const engine::Template* collectEffect = nullptr;

  int rescueCount() const { return rescueCount_; }
  void SetRescueCount(int value);
  int curLifeCount() const { return curLifeCount_; }
  void SetCurLifeCount(int value);

  void Goal(engine::Vec2 startPos);
  void GameOver();

  // The buttons' actions, as their clicks run them.
  void StartWithAds();
  void StartWithDiamonds();
  void Back();
  void Fire();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartGame();
  void RefreshDiamondButton();
  int rescueCount_ = 0;
  int curLifeCount_ = 0;
  engine::Vec3 rescueLblPos_{};
};

}  // namespace chipmerge
