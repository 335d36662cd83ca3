/*
 * Gives the rest of the game its shared scene data and the bridge between board and interface.
 * Awake builds the sprite tables and subscribes to page and advertisement changes, which together
 * decide CanPopup; Start looks up the tagged objects. Sprite lookups therefore find nothing before
 * Awake. The subscriptions and the published font table refer to this object, so OnDestroy has to
 * release them.
 */
#include "shell/MyGameAssistant.h"

#include "core/MySpawnPool.h"
#include "effects/MyCollectionEffect.h"
#include "effects/PlayEffectAt.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "services/MyAdvertising.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

using engine::Ease;
using engine::Log;
using engine::Vec3;

namespace {

std::string ItemName(ItemID item) { return std::to_string(static_cast<int>(item)); }

}  // namespace

void MyGameAssistant::Awake() {
  dSprites.clear();
  for (const MySpriteInfo& info : lSpriteInfo) {
    // emplace leaves an existing entry alone and reports false, which is how the first entry wins
    // and the repeat is noticed.
    if (!dSprites.emplace(info.key, info.sprite).second)
      Log::Error("MyGameAssistant: the sprite key \"" + info.key + "\" is listed twice; the first entry is used");
  }
  dItemSprites.clear();
  for (const ItemSpriteInfo& info : lItemSprites) {
    if (!dItemSprites.emplace(info.key, info.sprite).second)
      Log::Error("MyGameAssistant: the item sprite of item " + ItemName(info.key) +
                 " is listed twice; the first entry is used");
  }

  // A new scene starts without a page shown.
  CanPopup = false;
  curPageName.clear();
  onShowPage_ = engine::Subscription(UIAssistant::onShowPage, [this](const UIAssistant::Page& page) {
    OnShowPage(page.name, page.HasTag("POPUP"));
  });
  // Nothing opens by itself under an advertisement.
  covered_ = false;
  // The page's wish and the cover are kept apart, so the end of an advertisement restores what the
  // current page allows, even if the page changed underneath. On a page tagged "POPUP", CanPopup
  // goes from true to false and back to true.
  onCoverScreen_ = engine::Subscription(MyAdvertising::onCoverScreen, [this](bool covered) {
    covered_ = covered;
    CanPopup = pagePopup_ && !covered_;
  });

  // Labels everywhere take their fonts from this table while the scene has one.
  if (!lLanguageAsset.empty()) {
    // The function returns a reference to this object's own list, so it must not stay published
    // after the object is gone.
    GlobalFonts::table = [this]() -> const std::vector<LanguageAsset>& { return lLanguageAsset; };
    fontsPublished_ = true;
  }
}

void MyGameAssistant::OnShowPage(const std::string& name, bool popup) {
  pagePopup_ = popup;
  CanPopup = popup && !covered_;
  curPageName = name;
}

void MyGameAssistant::Start() {
  // The interface's world positions are screen points only once its root sits at the screen's
  // middle; a canvas waking up leaves it at the origin until the first drawn frame, and headless
  // runs draw only for screenshots.
  if (UIRoot)
    if (auto* root = UIRoot->gameObject().GetComponent<engine::RectTransform>()) root->Refresh();

  engine::Engine& engine = gameObject().engine();
  // A missing tag is logged and leaves a null pointer, so code using these four transforms must
  // allow for null.
  const auto find = [&engine](const char* tag) -> engine::Transform* {
    engine::GameObject* object = engine.FindWithTag(tag);
    if (!object) Log::Error(std::string("MyGameAssistant: the scene has no object tagged \"") + tag + "\"");
    return object ? &object->transform() : nullptr;
  };
  diamondLbl = find(kDiamondLblTag);
  powerLbl = find(kPowerLblTag);
  bottomDeep = find(kBottomDeepTag);
  center = find(kCenterTag);
}

void MyGameAssistant::OnDestroy() {
  onShowPage_.Reset();
  onCoverScreen_.Reset();
  // Only the object that published the table withdraws it; one without fonts leaves the table as
  // it is.
  if (fontsPublished_) GlobalFonts::table = nullptr;
  fontsPublished_ = false;
}

// Goes by way of the screen: the board camera turns the point into a screen point, and the
// interface camera turns that into its own world. A missing camera leaves the value of its stage
// unchanged.
Vec3 MyGameAssistant::ConvertPosFieldToUI(Vec3 position) const {
  const Vec3 screen = mainCamera ? mainCamera->WorldToScreenPoint(position) : position;
  Vec3 ui = uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
  // The camera conversions may change z, so the caller's depth is put back.
  ui.z = position.z;
  return ui;
}

// The same path in reverse, again keeping the caller's z.
Vec3 MyGameAssistant::ConvertPosUIToField(Vec3 position) const {
  const Vec3 screen = uiCamera ? uiCamera->WorldToScreenPoint(position) : position;
  Vec3 field = mainCamera ? mainCamera->ScreenToWorldPoint(screen) : screen;
  field.z = position.z;
  return field;
}

// An unknown key gives null without a log line, so the caller decides whether that is an error.
const engine::Sprite* MyGameAssistant::GetSprite(std::string_view key) const {
  auto it = dSprites.find(key);
  return it == dSprites.end() ? nullptr : it->second;
}

const engine::Sprite* MyGameAssistant::GetItemSprite(ItemID item) const {
  auto it = dItemSprites.find(item);
  return it == dItemSprites.end() ? nullptr : it->second;
}

engine::GameObject* MyGameAssistant::InstantiateChip() {
  if (!chipPrefab) {
    Log::Error("MyGameAssistant: the scene gives no chip template");
    return nullptr;
  }
  return &gameObject().engine().Instantiate(*chipPrefab);
}

// Finds the icon by item and leaves the rest to the overload below. An item without a sprite still
// flies, with a null icon.
MyCollectionEffect* MyGameAssistant::SpawnCollectionItem(ItemID item, Vec3 start, Vec3 end,
                                                         const engine::Template* prefab, float tweenTime,
                                                         const std::string& msg, std::function<void()> onReach) {
  const engine::Sprite* icon = main ? main->GetItemSprite(item) : nullptr;
  return SpawnCollectionItem(icon, start, end, prefab, tweenTime, msg, std::move(onReach));
}

// On failure `onReach` runs inside this call, before null is returned; on success it is kept for
// the arrival. Callers must therefore have everything it uses ready before they call.
MyCollectionEffect* MyGameAssistant::SpawnCollectionItem(const engine::Sprite* icon, Vec3 start, Vec3 end,
                                                         const engine::Template* prefab, float tweenTime,
                                                         const std::string& msg, std::function<void()> onReach) {
  // The reward is in the profile already: whatever stops the icon, the arrival still happens.
  const auto cannotFly = [&onReach](const std::string& why) -> MyCollectionEffect* {
    Log::Error("MyGameAssistant: no reward icon can fly: " + why);
    if (onReach) onReach();
    return nullptr;
  };
  // The caller's template goes first; the scene's collectionEffect is the fallback.
  if (!prefab) prefab = main ? main->collectionEffect : nullptr;
  if (!prefab) return cannotFly(main ? "the scene gives no collectionEffect template" : "there is no MyGameAssistant");
  if (!MySpawnPool::main) return cannotFly("there is no MySpawnPool");

  engine::Transform& instance = MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, *prefab);
  auto* effect = instance.gameObject().GetComponent<MyCollectionEffect>();
  if (!effect) {
    // The instance is already out of the pool, so it goes back before the call gives up.
    if (auto* item = instance.gameObject().GetComponent<SpawnPoolItem>()) item->DespawnItem();
    return cannotFly("the template '" + prefab->name + "' has no MyCollectionEffect");
  }
  // A pooled instance can still carry the placement of its last flight. The world position comes
  // last, since resetting the local position after it would undo the start point.
  instance.SetLocalPosition({});
  instance.SetLocalRotation(0);
  instance.SetLocalScale(Vec3::One());
  instance.SetPosition(start);
  effect->SetInfo(icon, msg);
  effect->SetTarget(start, end, tweenTime, Ease::Unset);
  // The arrival template and end point are copied now, so the arrival does not need `main`.
  // `onReach` is moved away here, so cannotFly, which refers to it, must not be used from this
  // point on.
  effect->onReach = [arrive = main ? main->collectionArriveEffect : nullptr, end, onReach = std::move(onReach)] {
    PlayEffectAt(MySpawnPool::ItemType::UI2, arrive, end);
    if (onReach) onReach();
  };
  // Started last, so that the icon, path and arrival callback are in place however short the
  // flight is.
  effect->Play();
  return effect;
}

// The language is read at each call, so a font kept from an earlier call does not follow a
// language change; ask again after one.
const engine::Font* MyGameAssistant::GetTMPFontAsset() const {
  return TMPFontAssetOf(lLanguageAsset, CurrentLanguage());
}

const engine::Font* MyGameAssistant::GetFontAsset() const { return FontAssetOf(lLanguageAsset, CurrentLanguage()); }

}  // namespace chipmerge
