#pragma once
// Shared scene references and utilities of the main scene: the two cameras and the conversion
// between them, sprites by key and by item kind, the flying reward icon, whether popups may open,
// random easing and the fonts of the current language.
//
//   MyGameAssistant::SpawnCollectionItem(ItemID::Diamond, from, MyGameAssistant::main->diamondLbl->position(),
//                                        nullptr, 0.8f, "+10", [] { ItemCounter::RefreshAll(); });
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ComponentAssistant.h"
#include "core/ItemID.h"
#include "effects/RandomEase.h"
#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "ui/LanguageAssetAssistant.h"

namespace engine {
class Camera;
class Font;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class Chip;
class MyCollectionEffect;

struct MySpriteInfo {
  std::string key;
  const engine::Sprite* sprite = nullptr;
};

struct ItemSpriteInfo {
  ItemID key = ItemID::coin;
  const engine::Sprite* sprite = nullptr;
};

class MyGameAssistant : public ComponentAssistant<MyGameAssistant> {
 public:
  // Tags of the transforms looked up at start.
  static constexpr const char* kDiamondLblTag = "DiamondCountLbl";
  static constexpr const char* kPowerLblTag = "PowerLbl";
  static constexpr const char* kBottomDeepTag = "BottomDeep";
  static constexpr const char* kCenterTag = "center";

  // --- scene ---
  engine::Transform* chipSpawnHeight = nullptr;       // height new chips drop from
  const engine::Template* chipPrefab = nullptr;       // GetChip instantiates it
  engine::Transform* effectPoolTrans = nullptr;       // parent of pooled interface text effects
  engine::Camera* uiCamera = nullptr;                 // the interface camera
  engine::Camera* mainCamera = nullptr;               // the board camera
  engine::Transform* turboEffectImageRoot = nullptr;  // parent of turbo tap effects
  engine::Transform* UIRoot = nullptr;                // root of the interface
  std::vector<LanguageAsset> lLanguageAsset;          // fonts per language; English must be there
  std::vector<MySpriteInfo> lSpriteInfo;
  std::vector<ItemSpriteInfo> lItemSprites;
  const engine::Template* collectionEffect = nullptr;  // default flying reward icon
  const engine::Template* collectionArriveEffect = nullptr;  // pooled burst where a flying reward lands

  // --- found at start by tag ---
  engine::Transform* diamondLbl = nullptr;
  engine::Transform* powerLbl = nullptr;
  engine::Transform* bottomDeep = nullptr;
  engine::Transform* center = nullptr;

  // --- built at creation ---
  std::map<std::string, const engine::Sprite*, std::less<>> dSprites;
  std::map<ItemID, const engine::Sprite*> dItemSprites;

  // True while the page shown last carries the tag "POPUP" and no advertisement covers the screen.
  static inline bool CanPopup = false;
  std::string curPageName;  // the page shown last

  // The curves flying icons pick from.
  static inline const std::vector<engine::Ease>& CustomerMoveType = RandomEase::kFlightCurves;

  // Board-camera world position -> interface-camera world position, through the screen; z passes
  // through. Without a camera its side counts as the screen itself.
  engine::Vec3 ConvertPosFieldToUI(engine::Vec3 position) const;
  engine::Vec3 ConvertPosUIToField(engine::Vec3 position) const;

  // None when the key is not in the table.
  const engine::Sprite* GetSprite(std::string_view key) const;
  const engine::Sprite* GetItemSprite(ItemID item) const;

  // A new chip: the instantiated chipPrefab's chip component (C is the board's Chip). Null, with a
  // scene error logged, when the scene gives no template or the template makes no chip.
  template <class C = Chip>
  C* GetChip() {
    engine::GameObject* object = InstantiateChip();
    if (!object) return nullptr;
    C* chip = object->GetComponent<C>();
    if (!chip) engine::Log::Error("MyGameAssistant: the chip template '" + chipPrefab->name + "' makes no chip");
    return chip;
  }

  // The flying reward icon: an instance of the template (collectionEffect when null) from the pool
  // under UI2, placed at the world position `start`, flying to `end` in tweenTime seconds along a
  // curve drawn from CustomerMoveType; onReach is called once on arrival. When no icon can fly (no
  // assistant, template, pool or effect), the error is logged and onReach is called at once, so
  // the counters still show the reward. Returns the effect, or null then.
  static MyCollectionEffect* SpawnCollectionItem(ItemID item, engine::Vec3 start, engine::Vec3 end,
                                                 const engine::Template* prefab, float tweenTime,
                                                 const std::string& msg, std::function<void()> onReach);
  static MyCollectionEffect* SpawnCollectionItem(const engine::Sprite* icon, engine::Vec3 start, engine::Vec3 end,
                                                 const engine::Template* prefab, float tweenTime,
                                                 const std::string& msg, std::function<void()> onReach);

  // The random curves of RandomEase: any of 36 draws, and draw r's curve.
  static engine::Ease GetRandomEase() { return RandomEase::Draw(); }
  static engine::Ease EaseOfDraw(int r) { return RandomEase::OfDraw(r); }

  // The rich-text / plain font of the current language, else of English.
  const engine::Font* GetTMPFontAsset() const;
  const engine::Font* GetFontAsset() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::GameObject* InstantiateChip();
  void OnShowPage(const std::string& name, bool popup);

  engine::Subscription onShowPage_;
  engine::Subscription onCoverScreen_;
  bool pagePopup_ = false;  // the page shown last carries "POPUP"
  bool covered_ = false;    // an advertisement covers the screen
  bool fontsPublished_ = false;
};

}  // namespace chipmerge
