#pragma once
// The board's manager: the chip catalogue and the level steps with the purchase prices, the highest
// chip level reached (`lastLevel`), the board's record in the profile, the new-level sequence with
// the new-chip window, the guided first merge of a new profile, the timed drops and queued chips,
// and the board's total power.
//
//   if (ChipManager::main->lastLevel >= 10) ...
//   ChipManager::main->PurchaseItem({3, 3});   // two level-3 chips wait for free slots
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "board/ChipInfo.h"
#include "board/LevelInfo.h"
#include "core/BigInteger.h"
#include "core/ComponentAssistant.h"
#include "core/DataField.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Animation;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class Slot;

class ChipManager : public ComponentAssistant<ChipManager> {
 public:
  static constexpr const char* kSaveKey = "ChipManagerSaveKey";
  static constexpr const char* kChipLevelSKey = "ChipStoreItemLevel";
  static constexpr int kFirstChipBasePrice = 160;  // level 1 costs five times this

  // The board's record in the profile.
  struct SaveData {
    std::vector<int> purchasedItem;  // chip levels waiting for a free slot; taken from the end
    int64_t spawnTime = 0;           // next timed drop: UTC date-time in binary form (ticks | 1 << 62)
    int lastChipLevel = 1;           // lastLevel

    static constexpr auto Fields() {
      return std::make_tuple(DataField("purchasedItem", &SaveData::purchasedItem),
                             DataField("spawnTime", &SaveData::spawnTime),
                             DataField("lastChipLevel", &SaveData::lastChipLevel));
    }
  };

  // The highest chip level reached, 1..lLevelInfo.size(). Reads like an int; assigning it stores the
  // record, resolves the current catalogue entries and raises OnChangeLastChipLevel.
  class LastLevel {
   public:
    operator int() const { return value_; }  // NOLINT: reads like the level
    int get() const { return value_; }
    LastLevel& operator=(int value);

   private:
    friend class ChipManager;
    explicit LastLevel(ChipManager& owner) : owner_(owner) {}
    LastLevel(const LastLevel&) = delete;
    ChipManager& owner_;
    int value_ = 1;
  };

  // --- catalogue ---
  std::vector<ChipInfo> lChipInfos;              // level 1 first; its size N is the highest chip level
  std::vector<LevelInfo> lLevelInfo;             // its size M is the highest lastLevel
  std::vector<const engine::Sprite*> chipUISprite;  // interface picture per level, level 1 first
  std::vector<int> chipitemLevel;                // purchase level per catalogue entry (1 = none bought)
  std::string chipLevelSKey = kChipLevelSKey;
  static inline engine::Notification<> OnIncreaseChipLevel;  // a purchase level rose
  LevelInfo curLevelInfo;                        // resolved by SetInfos
  int spawnChipLevel = 1;
  ChipInfo* spawnChipInfo = nullptr;
  ChipInfo* lastChipInfo = nullptr;
  const engine::Sprite* spawnChipUISprite = nullptr;
  const engine::Sprite* lastChipUISprite = nullptr;

  // --- board ---
  static inline engine::Notification<> OnChangeTotalPower;        // totalPower was recomputed
  static inline engine::Notification<int> OnChangeLastChipLevel;  // the new lastLevel
  // A merge that counts for the missions, with the chip index (level - 1) of the chips merged.
  static inline engine::Notification<int> OnCountMerge;
  LastLevel lastLevel{*this};
  std::string saveKey = kSaveKey;
  SaveData sData;
  bool isFirst = false;    // the profile had no board record at this start
  bool isStarted = false;  // the start-up has finished
  std::vector<int> turboHelpSlotIndexs{5, 6};  // slots of the guided first merge
  bool isTurboHelp = false;                    // input is limited to turboHelpSlotIndexs
  engine::RoutineHandle cCombineChip;           // the new-level routine; at most one runs

  // --- drops and purchases ---
  const engine::Sprite* spawnPackingSprite = nullptr;      // box of a dropped chip
  const engine::Sprite* purchasedPackingSprite = nullptr;  // box of a bought or won chip
  const engine::Template* noEmptySlotLblEffect = nullptr;  // shown when no slot is free
  float addChipIntervalSecMin = 10;
  float addChipIntervalSecMax = 20;
  int emptySlot = 0;       // free slots at the last tick
  engine::DateTime spawnT;  // next timed drop, game clock (UTC)

  // --- power ---
  BigInteger totalPower;           // sum of the power of every chip on the board
  float totalPowerRate = 0;        // sum of the boosters' money rates
  BigInteger timeWarpPowerPerSec;  // totalPower x trunc((1 + totalPowerRate) x 1000) / 1000
  engine::Animation* powerRefreshAni = nullptr;  // played whenever totalPower is recomputed
  const engine::Template* powerEffect = nullptr; // the floating amount of a payout (PowerTextEffect, pool UI)

  ChipManager();
  ~ChipManager() override;

  // Builds the price chain from lChipInfos (run at creation).
  void InitalChipInfo();
  // Resolves curLevelInfo, spawnChipLevel, spawnChipInfo, lastChipInfo and the two pictures for lastLevel.
  void SetInfos();
  // One more purchase of that catalogue entry: saved, then OnIncreaseChipLevel.
  void IncreaseItemLevel(int itemIndex);

  // A slot merged two chips of `level`.
  void CombineChip(int level, bool addMission);
  // Called once by the shell's start routine after the board is restored: the board's power, then
  // the drop routine.
  void Initalize();
  // Console "MaxLevel": lastLevel to the last step, counters refreshed.
  void TestMaxLevel();

  // Queues chips for free slots (in array order) and saves the record.
  void PurchaseItem(const std::vector<int>& level);
  // Places one bought chip at once, growing in place; false when no slot is free.
  bool PurchaseItemNow(int level);
  // True when at least `count` slots are free; otherwise shows the no-free-slot effect.
  bool CheckEmptySlot(int count);
  // Console: queues one chip of the drop level and raises its purchase level.
  void TestPurchaseCurChip();
  // Free slots: ready and holding no chip.
  std::vector<Slot*> FreeSlots() const;
  // Percent chance that a timed drop comes one level above the drop level: the gap to the
  // advertisement level plus one, at least 5.
  static int HigherDropChance(int spawnChipLevel, int adsPurchaseLevel);

  void RefreshTotalPower();
  void OnRefresh();
  // Pays `multiply` seconds of boosted income into the profile's power.
  void AddPower(float multiply, engine::Transform* effectPos, bool isBgPos);
  void TestAddPower(const std::string& addP);

  // totalPower x trunc((1 + rate) x 1000) / 1000, as every income figure is computed.
  static BigInteger Boosted(const BigInteger& power, float rate);

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend class LastLevel;
  void AssignLastLevel(int value);
  void SaveRecord();
  // Levels of a loaded record outside the catalogue: the record is set aside and goes on without them.
  void CheckRecord();
  void LoadPurchaseLevels();
  engine::DateTime ClockNow() const;
  engine::Vec3 PayoutPoint(engine::Transform& effectPos, bool isBgPos) const;
  float RandomInterval() const;
  float LongestDropInterval() const;
  engine::Routine NewLevelRoutine(int level);
  engine::Routine DropRoutine();
  engine::Routine PlaceQueued();
  void GuidedFirstStep();
  void DropDue();
  bool dropping_ = false;          // the drop routine runs
};

}  // namespace chipmerge
