#pragma once
// The object pool: reusable instances of effect, icon and text templates, grouped by item type
// (each type keeps its idle instances under its own parent). Instances are handed out active and
// taken back inactive; the pool never destroys one.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class SpawnPoolItem;

class MySpawnPool : public engine::Component {
 public:
  enum class ItemType { UI = 0, Other = 1, UI2 = 2, StatonFront = 3 };

  // One template of one item type.
  struct MyItemInfo {
    MyItemInfo() = default;
    // A scene entry: the template and how many instances to make in advance.
    MyItemInfo(const engine::Template* tmpl, int count) : preMakeNum(count), prefab(tmpl) {}

    int preMakeNum = 1;  // instances made at start; 1 for entries made on demand
    const engine::Template* prefab = nullptr;
    ItemType itemType = ItemType::Other;
    // Every instance made, in order of making.
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<SpawnPoolItem>>> spawnedItem;
    engine::Transform* parent = nullptr;  // where idle instances live
    bool ready = false;  // type, parent and pre-made instances set up
  };
  using ItemInfoMap = std::map<const engine::Template*, std::unique_ptr<MyItemInfo>>;

  // Set at the pool's Awake; cleared when that pool is destroyed.
  static MySpawnPool* main;

  // Pre-configured entries from the scene, per type.
  std::vector<MyItemInfo> itemPrefab;              // Other
  std::vector<MyItemInfo> myUIItemPrefab;          // UI
  std::vector<MyItemInfo> myUI2ItemPrefab;         // UI2
  std::vector<MyItemInfo> stationFrontItemPrefab;  // StatonFront
  // Parents of the idle instances (Other uses the pool's own object).
  engine::Transform* uiItemParent = nullptr;
  engine::Transform* ui2ItemParent = nullptr;
  engine::Transform* stationFrontParent = nullptr;

  // Entries by template, per type (built at Awake, grown on demand).
  ItemInfoMap dItemInfo;
  ItemInfoMap dUIItemInfo;
  ItemInfoMap dUI2ItemInfo;
  ItemInfoMap dStationFrontItemInfo;

  // An active instance of the template: the first idle one in order of making, else a new one.
  // The caller places and starts it.
  engine::Transform& GetItem(ItemType type, const engine::Template& prefab);
  SpawnPoolItem& GetSpawnPoolItem(ItemType type, const engine::Template& prefab);
  // Takes a handed-out instance back: idle, under its entry's parent, local transform reset, inactive.
  void RecalMyItem(ItemType type, SpawnPoolItem& item);
  // Takes every instance of the type(s) back (forgetting destroyed ones); local transforms are kept.
  void DespawnAll(ItemType type);
  void DespawnAll();

  // Instances of every type that exist (idle or handed out), and those handed out: a pool that
  // keeps effects bounded keeps the first from growing once play has warmed it up.
  int InstanceCount() const { return CountInstances(false); }
  int SpawnedCount() const { return CountInstances(true); }

  ItemInfoMap& Infos(ItemType type);
  engine::Transform* ParentOf(ItemType type);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetUp(MyItemInfo& info, ItemType type);  // type, parent and the pre-made instances
  SpawnPoolItem& MakeInstance(MyItemInfo& info);
  MyItemInfo& Entry(ItemType type, const engine::Template& prefab);
  int CountInstances(bool handedOutOnly) const;
};

const char* ItemTypeName(MySpawnPool::ItemType type);

// On every pooled template's root object: knows its template and type and returns itself.
class SpawnPoolItem : public engine::Component {
 public:
  bool isSpawned = false;  // handed out
  const engine::Template* poolKey = nullptr;
  engine::GameObject* myGameObject = nullptr;  // cached at Awake
  engine::Transform* myTransform = nullptr;
  MySpawnPool::ItemType itemtype = MySpawnPool::ItemType::Other;

  // Back to the pool if handed out; otherwise nothing.
  virtual void DespawnItem();

 protected:
  // Classes deriving from this call it from their own Awake.
  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override {}
};

// Base of the pooled effects: Kill() ends the effect's routines and returns it.
class MySpawnPoolEffect : public SpawnPoolItem {
 public:
  ~MySpawnPoolEffect() override = 0;
  virtual void Kill();
};

}  // namespace chipmerge
