/*
 * Checks how MySpawnPool makes, hands out, takes back and forgets instances. The fixture builds an
 * engine, three parent objects and two templates, then adds a pool with its settings in place and
 * runs one frame to start it. Tests call GetItem and return instances singly or with DespawnAll,
 * reading the outcome from child names: Names marks an active child with + and an inactive one
 * with -.
 */
#include "core/MySpawnPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chipmerge {
namespace {

using engine::GameObject;
using engine::Template;
using engine::Transform;
using engine::Vec3;
using Type = MySpawnPool::ItemType;

struct Spark : MySpawnPoolEffect {};

class Pool : public ::testing::Test {
 protected:
  // The body runs after the member initializers, so the pool already exists when this frame starts
  // it and the two idle Spark instances get made.
  Pool() { engine.RunFrame(); }  // Start: the pre-made instances
  MySpawnPool& MakePool() {
    engine.BeginBuild();  // the scene's settings are in place before the pool wakes
    auto& made = poolObject.AddComponent<MySpawnPool>();
    made.myUIItemPrefab = {{&spark, 2}};
    made.itemPrefab = {{nullptr, 1}};  // an empty scene entry is dropped
    made.uiItemParent = &uiRoot.transform();
    made.ui2ItemParent = &ui2Root.transform();
    engine.EndBuild();
    return made;
  }
  std::vector<std::string> Names(const Transform& parent) {
    std::vector<std::string> names;
    for (Transform* child : parent.children())
      names.push_back(child->gameObject().name() + (child->gameObject().activeSelf() ? "+" : "-"));
    return names;
  }

  engine::Engine engine;
  GameObject& uiRoot = engine.CreateObject("UIRoot");
  GameObject& ui2Root = engine.CreateObject("UI2Root");
  GameObject& poolObject = engine.CreateObject("Pool");
  Template spark{"Spark", [](GameObject& root) { root.AddComponent<Spark>(); }};
  Template fly{"Fly", [](GameObject& root) { root.AddComponent<Spark>(); }};
  // Declared last because MakePool uses the engine, the three objects and the spark template, and
  // members are initialized in declaration order.
  MySpawnPool& pool = MakePool();
};

TEST_F(Pool, HandsOutInOrderOfMakingAndReusesReturnedInstancesFirst) {
  EXPECT_EQ(MySpawnPool::main, &pool);
  EXPECT_EQ(Names(uiRoot.transform()), (std::vector<std::string>{"Spark(0)-", "Spark(1)-"}));
  EXPECT_TRUE(pool.dItemInfo.empty());

  Transform& first = pool.GetItem(Type::UI, spark);
  Transform& second = pool.GetItem(Type::UI, spark);
  Transform& third = pool.GetItem(Type::UI, spark);  // none idle: a new one, the third ends in (2)
  EXPECT_EQ(first.gameObject().name(), "Spark(0)");
  EXPECT_EQ(second.gameObject().name(), "Spark(1)");
  EXPECT_EQ(Names(uiRoot.transform()), (std::vector<std::string>{"Spark(0)+", "Spark(1)+", "Spark(2)+"}));
  EXPECT_TRUE(third.gameObject().GetComponent<SpawnPoolItem>()->isSpawned);

  // Moved, placed and scaled first so that Kill has something to undo: parent, position and scale
  // must return to their starting values.
  second.SetParent(&ui2Root.transform());
  second.SetLocalPosition({4, 5, 0});
  second.SetLocalScale({2, 2, 2});
  auto* effect = second.gameObject().GetComponent<Spark>();
  effect->Kill();
  EXPECT_FALSE(effect->isSpawned);
  EXPECT_EQ(second.parent(), &uiRoot.transform());
  EXPECT_EQ(second.localPosition(), Vec3());
  EXPECT_EQ(second.localScale(), Vec3(1, 1, 1));
  EXPECT_FALSE(second.gameObject().activeSelf());
  effect->DespawnItem();  // not handed out: nothing happens

  // Spark(1) is the one idle instance, so it is handed out again and the entry still holds three.
  EXPECT_EQ(&pool.GetItem(Type::UI, spark), &second);
  EXPECT_EQ(pool.dUIItemInfo.at(&spark)->spawnedItem.size(), 3u);
}

TEST_F(Pool, TemplatesNotInTheSceneGetAnEntryPerTypeOnFirstRequest) {
  Transform& a = pool.GetItem(Type::UI2, fly);
  // Entries are kept per type as well as per template, so the same template starts again at
  // Fly(0), now under the pool's own object.
  Transform& b = pool.GetItem(Type::Other, fly);
  Transform& c = pool.GetItem(Type::UI2, fly);  // the first is still out
  EXPECT_EQ(Names(ui2Root.transform()), (std::vector<std::string>{"Fly(0)+", "Fly(1)+"}));
  EXPECT_EQ(Names(poolObject.transform()), (std::vector<std::string>{"Fly(0)+"}));
  EXPECT_NE(&a, &b);
  EXPECT_EQ(c.gameObject().GetComponent<SpawnPoolItem>()->itemtype, Type::UI2);
  EXPECT_EQ(b.gameObject().GetComponent<SpawnPoolItem>()->itemtype, Type::Other);
  EXPECT_EQ(pool.dUI2ItemInfo.at(&fly)->preMakeNum, 1);
  EXPECT_EQ(pool.dItemInfo.at(&fly)->spawnedItem.size(), 1u);
}

TEST_F(Pool, DespawnAllTakesEverythingBackAndForgetsDestroyedInstances) {
  Transform& moved = pool.GetItem(Type::UI, spark);
  Transform& doomed = pool.GetItem(Type::UI, spark);
  pool.GetItem(Type::UI, spark);
  pool.GetItem(Type::UI2, fly);
  moved.SetParent(&ui2Root.transform());
  moved.SetPosition({7, 8, 0});
  engine.Destroy(doomed.gameObject());
  engine.RunFrame();

  pool.DespawnAll();
  EXPECT_EQ(Names(uiRoot.transform()), (std::vector<std::string>{"Spark(2)-", "Spark(0)-"}));  // (0) came back last
  EXPECT_EQ(Names(ui2Root.transform()), (std::vector<std::string>{"Fly(0)-"}));
  EXPECT_EQ(moved.position(), Vec3(7, 8, 0));  // its transform is not reset
  EXPECT_EQ(pool.dUIItemInfo.at(&spark)->spawnedItem.size(), 2u);
  for (auto& [object, item] : pool.dUIItemInfo.at(&spark)->spawnedItem) EXPECT_FALSE(item->isSpawned);

  // Hand-out order is not child order: Spark(0) sits last under the root yet comes first.
  EXPECT_EQ(pool.GetItem(Type::UI, spark).gameObject().name(), "Spark(0)");
  EXPECT_EQ(pool.GetItem(Type::UI, spark).gameObject().name(), "Spark(2)");
  Transform& fresh = pool.GetItem(Type::UI, spark);  // named by the count the entry holds
  // Two instances remain after one was destroyed, so the new one takes number 2 although a
  // Spark(2) already exists; a name does not identify an instance.
  EXPECT_EQ(fresh.gameObject().name(), "Spark(2)");
  EXPECT_EQ(pool.dUIItemInfo.at(&spark)->spawnedItem.size(), 3u);
}

}  // namespace
}  // namespace chipmerge
