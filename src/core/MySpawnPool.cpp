/*
 * Reuses instances of templates instead of creating one for every request. Awake turns the scene
 * lists into one map per item type, keyed by template address, and Start makes the idle instances
 * in advance; a request that comes earlier, or for an unlisted template, sets its entry up on the
 * spot. An instance goes out through GetSpawnPoolItem and comes back through RecalMyItem or
 * DespawnAll, with isSpawned telling the two states apart. MakeInstance records template and type
 * on the instance, which lets DespawnItem find the right entry through MySpawnPool::main.
 */
#include "core/MySpawnPool.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace chipmerge {

using engine::GameObject;
using engine::Log;
using engine::Template;
using engine::Transform;

MySpawnPool* MySpawnPool::main = nullptr;

const char* ItemTypeName(MySpawnPool::ItemType type) {
  switch (type) {
    case MySpawnPool::ItemType::UI: return "UI";
    case MySpawnPool::ItemType::Other: return "Other";
    case MySpawnPool::ItemType::UI2: return "UI2";
    case MySpawnPool::ItemType::StatonFront: return "StatonFront";
  }
  return "?";
}

namespace {

// DespawnAll() walks the types in this order, the same as the lists in Awake and Start; it is not
// the order of the enum values (UI is 0 but comes second).
constexpr MySpawnPool::ItemType kSetUpOrder[] = {MySpawnPool::ItemType::Other, MySpawnPool::ItemType::UI,
                                                 MySpawnPool::ItemType::UI2, MySpawnPool::ItemType::StatonFront};

void ResetLocal(Transform& t) {
  t.SetLocalPosition({});
  t.SetLocalRotation(0);
  t.SetLocalScale(engine::Vec3(1, 1, 1));
}

}  // namespace

MySpawnPool::ItemInfoMap& MySpawnPool::Infos(ItemType type) {
  switch (type) {
    case ItemType::UI: return dUIItemInfo;
    case ItemType::UI2: return dUI2ItemInfo;
    case ItemType::StatonFront: return dStationFrontItemInfo;
    case ItemType::Other: break;
  }
  return dItemInfo;
}

Transform* MySpawnPool::ParentOf(ItemType type) {
  switch (type) {
    case ItemType::UI: return uiItemParent;
    case ItemType::UI2: return ui2ItemParent;
    case ItemType::StatonFront: return stationFrontParent;
    case ItemType::Other: break;
  }
  return &transform();
}

// Builds map entries without making an instance; type, parent and instances wait for SetUp, and
// ready stays false until then.
void MySpawnPool::Awake() {
  main = this;
  auto noTemplate = [](const MyItemInfo& info) { return info.prefab == nullptr; };
  // Empty slots of these two lists are dropped silently, while those of the UI2 and StatonFront
  // lists reach the loop below and are logged.
  std::erase_if(itemPrefab, noTemplate);
  std::erase_if(myUIItemPrefab, noTemplate);
  const std::pair<ItemType, std::vector<MyItemInfo>*> lists[] = {{ItemType::Other, &itemPrefab},
                                                                 {ItemType::UI, &myUIItemPrefab},
                                                                 {ItemType::UI2, &myUI2ItemPrefab},
                                                                 {ItemType::StatonFront, &stationFrontItemPrefab}};
  for (auto [type, list] : lists) {
    ItemInfoMap& infos = Infos(type);
    for (const MyItemInfo& entry : *list) {
      if (!entry.prefab) {
        Log::Error(std::string("MySpawnPool: an entry of ") + ItemTypeName(type) + " has no template");
        continue;
      }
      // The first entry's count wins: a template listed with 3 and then with 5 gets 3 instances.
      if (infos.count(entry.prefab)) {
        Log::Error("MySpawnPool: the template '" + entry.prefab->name + "' is listed twice for " + ItemTypeName(type) +
                   "; the second entry is ignored");
        continue;
      }
      auto info = std::make_unique<MyItemInfo>();
      info->preMakeNum = entry.preMakeNum;
      info->prefab = entry.prefab;
      infos.emplace(entry.prefab, std::move(info));
    }
  }
}

void MySpawnPool::Start() {
  const std::pair<ItemType, std::vector<MyItemInfo>*> lists[] = {{ItemType::Other, &itemPrefab},
                                                                 {ItemType::UI, &myUIItemPrefab},
                                                                 {ItemType::UI2, &myUI2ItemPrefab},
                                                                 {ItemType::StatonFront, &stationFrontItemPrefab}};
  for (auto [type, list] : lists) {
    ItemInfoMap& infos = Infos(type);
    for (const MyItemInfo& entry : *list) {
      auto it = infos.find(entry.prefab);
      // A repeated entry finds its info already ready, and an entry without a template is not in
      // the map, so both are passed over.
      if (it != infos.end() && !it->second->ready) SetUp(*it->second, type);
    }
  }
}

void MySpawnPool::OnDestroy() {
  // If another pool has become main since, it stays in place.
  if (main == this) main = nullptr;
}

void MySpawnPool::SetUp(MyItemInfo& info, ItemType type) {
  info.itemType = type;
  info.parent = ParentOf(type);
  info.ready = true;
  // A count of zero or less makes none. The switching off is done here and not in MakeInstance,
  // because GetSpawnPoolItem hands a newly made instance straight out.
  for (int i = 0; i < info.preMakeNum; ++i) MakeInstance(info).gameObject().SetActive(false);
}

SpawnPoolItem& MySpawnPool::MakeInstance(MyItemInfo& info) {
  GameObject& object = gameObject().engine().Instantiate(*info.prefab, info.parent);
  ResetLocal(object.transform());
  SpawnPoolItem* item = object.GetComponent<SpawnPoolItem>();
  if (!item) {
    Log::Warning("MySpawnPool: the template '" + info.prefab->name + "' has no SpawnPoolItem; one was added");
    item = &object.AddComponent<SpawnPoolItem>();
  }
  item->poolKey = info.prefab;
  item->itemtype = info.itemType;
  item->isSpawned = false;
  // The suffix is the list size before this instance is added: the first gets "(0)", the fourth
  // "(3)". A number can recur once DespawnAll has dropped destroyed entries.
  object.SetName(object.name() + "(" + std::to_string(info.spawnedItem.size()) + ")");
  info.spawnedItem.emplace_back(&object, item);
  return *item;
}

// An unlisted template gets a count of 1, so SetUp makes one idle instance, which GetSpawnPoolItem
// then finds and hands out without making a second.
MySpawnPool::MyItemInfo& MySpawnPool::Entry(ItemType type, const Template& prefab) {
  ItemInfoMap& infos = Infos(type);
  auto it = infos.find(&prefab);
  if (it == infos.end()) {
    auto info = std::make_unique<MyItemInfo>();
    info->preMakeNum = 1;
    info->prefab = &prefab;
    it = infos.emplace(&prefab, std::move(info)).first;
  }
  // Asked for before the pool's Start: set up now, so the instance gets its parent.
  if (!it->second->ready) SetUp(*it->second, type);
  return *it->second;
}

SpawnPoolItem& MySpawnPool::GetSpawnPoolItem(ItemType type, const Template& prefab) {
  MyItemInfo& info = Entry(type, prefab);
  for (auto& [object, item] : info.spawnedItem) {
    // A reference to a destroyed object tests false, so dead entries are skipped here and stay
    // listed until DespawnAll drops them.
    if (!object || !item || item->isSpawned) continue;
    object->SetActive(true);
    item->isSpawned = true;
    return *item;
  }
  SpawnPoolItem& item = MakeInstance(info);
  item.isSpawned = true;
  return item;
}

Transform& MySpawnPool::GetItem(ItemType type, const Template& prefab) {
  return GetSpawnPoolItem(type, prefab).transform();
}

// The type must be the one the instance was made for, since its template is looked up in that
// type's map only. If the lookup fails, the instance stays marked as handed out. A second return
// of the same instance stops at the first check.
void MySpawnPool::RecalMyItem(ItemType type, SpawnPoolItem& item) {
  if (!item.isSpawned) return;
  ItemInfoMap& infos = Infos(type);
  auto it = infos.find(item.poolKey);
  if (it == infos.end()) {
    Log::Warning("MySpawnPool: '" + item.gameObject().name() + "' is not an instance of the " + ItemTypeName(type) +
                 " pool");
    return;
  }
  item.isSpawned = false;
  Transform& t = item.transform();
  // The new parent comes before the reset, so the reset values are relative to the idle parent.
  t.SetParent(it->second->parent, false);
  ResetLocal(t);
  item.gameObject().SetActive(false);
}

void MySpawnPool::DespawnAll(ItemType type) {
  for (auto& [prefab, info] : Infos(type)) {
    // Dead entries go first, because the loop below uses both references without testing them.
    std::erase_if(info->spawnedItem, [](const auto& entry) { return !entry.first || !entry.second; });
    for (auto& [object, item] : info->spawnedItem) {
      // Cleared before the object is moved and switched off, so a DespawnItem call made during
      // those steps returns at once.
      item->isSpawned = false;
      object->transform().SetParent(info->parent, true);
      object->SetActive(false);
    }
  }
}

void MySpawnPool::DespawnAll() {
  for (ItemType type : kSetUpOrder) DespawnAll(type);
}

void SpawnPoolItem::Awake() {
  myGameObject = &gameObject();
  myTransform = &transform();
}

void SpawnPoolItem::DespawnItem() {
  if (!isSpawned) return;
  if (!MySpawnPool::main) {
    Log::Warning("SpawnPoolItem: '" + gameObject().name() + "' cannot go back: there is no pool");
    return;
  }
  MySpawnPool::main->RecalMyItem(itemtype, *this);
}

// The destructor is pure virtual, yet it needs this body because the destructors of derived
// classes call it.
MySpawnPoolEffect::~MySpawnPoolEffect() = default;

// Routines stop before the instance goes back, so none of them keeps running on an idle object.
void MySpawnPoolEffect::Kill() {
  StopAllRoutines();
  DespawnItem();
}

// Reads the four maps directly because Infos is not const. Destroyed objects count as 0 in both
// modes.
int MySpawnPool::CountInstances(bool handedOutOnly) const {
  int count = 0;
  for (const ItemInfoMap* infos : {&dItemInfo, &dUIItemInfo, &dUI2ItemInfo, &dStationFrontItemInfo})
    for (const auto& [prefab, info] : *infos)
      for (const auto& [object, item] : info->spawnedItem)
        count += object && (!handedOutOnly || (item && item->isSpawned)) ? 1 : 0;
  return count;
}

}  // namespace chipmerge
