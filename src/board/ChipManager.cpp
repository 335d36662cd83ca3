/*
 * Runs the merge board from start-up to payout: restores the player's progress, drops chips on a
 * timer, raises the reached level after a merge and turns the chips in the slots into power. Start
 * loads the record into sData and assigns lastLevel, which resolves the entries of the current
 * level. Initalize has to follow Start, because the drop routine it launches reads isFirst and the
 * stored drop time. That routine polls about once a second and serves the purchase queue before
 * overdue timed drops. The queue, the next drop time and the reached level live in sData, which
 * SaveRecord writes to the profile.
 */
#include "board/ChipManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "board/BoosterRates.h"
#include "board/DropPace.h"
#include "board/Chip.h"
#include "board/CurPowerDisplayer.h"
#include "board/ITurbo.h"
#include "board/ItemCounter.h"
#include "board/LastChipChange.h"
#include "board/LevelManager.h"
#include "board/Slot.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/DebugPanel.h"
#include "core/MySpawnPool.h"
#include "core/Reference.h"
#include "core/ScheduledTask.h"
#include "core/TrueTime.h"
#include "effects/PowerTextEffect.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "services/TamselAnalytics.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Log;

// Hands the value to the owner, because the record, the catalogue entries and the notification
// that must change with it belong there; value_ is written there too.
ChipManager::LastLevel& ChipManager::LastLevel::operator=(int value) {
  owner_.AssignLastLevel(value);
  return *this;
}

ChipManager::ChipManager() = default;
ChipManager::~ChipManager() = default;

// ------------------------------------------------------------------ catalogue

void ChipManager::InitalChipInfo() {
  // Each entry is priced from the default cost of the one before it, so the loop must run in
  // ascending level order. Only the first entry starts from the constant.
  BigInteger before = kFirstChipBasePrice;
  for (size_t i = 0; i < lChipInfos.size(); ++i) {
    lChipInfos[i].Inital(static_cast<int>(i), before);
    before = lChipInfos[i].defaultCost;
  }
}

void ChipManager::SetInfos() {
  // Returning here leaves the earlier pointers and level info untouched; on a first call the chip
  // pointers are still null, so users must check them.
  if (lLevelInfo.empty() || lChipInfos.empty()) {
    Log::Warning("ChipManager: the scene gives no chip catalogue or no level steps; level " +
                 std::to_string(lastLevel.get()) + " resolves to nothing");
    return;
  }
  const int m = static_cast<int>(lLevelInfo.size());
  const int n = static_cast<int>(lChipInfos.size());
  if (lastLevel < 1 || lastLevel > m)
    Log::Warning("ChipManager: the highest level " + std::to_string(lastLevel.get()) + " is outside the level steps 1.." +
                 std::to_string(m) + "; the nearest step is used");
  // Levels count from 1 and the vectors from 0. With 30 steps and 40 chips, level 35 uses step 30
  // (index 29) but still takes chip 35 (index 34), since the two lists are clamped separately.
  const int step = std::clamp(lastLevel.get(), 1, m);
  curLevelInfo = lLevelInfo[static_cast<size_t>(step - 1)];
  spawnChipLevel = curLevelInfo.spawnChipLevel;
  const auto spawnIndex = static_cast<size_t>(std::clamp(spawnChipLevel, 1, n) - 1);
  const auto lastIndex = static_cast<size_t>(std::clamp(lastLevel.get(), 1, n) - 1);
  // These point into lChipInfos, so adding or removing entries there can leave them dangling until
  // SetInfos runs again.
  spawnChipInfo = &lChipInfos[spawnIndex];
  lastChipInfo = &lChipInfos[lastIndex];
  // The picture list may be shorter than the catalogue; a level without a picture gives null
  // instead of reading past the end.
  spawnChipUISprite = spawnIndex < chipUISprite.size() ? chipUISprite[spawnIndex] : nullptr;
  lastChipUISprite = lastIndex < chipUISprite.size() ? chipUISprite[lastIndex] : nullptr;
}

void ChipManager::IncreaseItemLevel(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(chipitemLevel.size())) {
    Log::Error("ChipManager: no purchase level for catalogue index " + std::to_string(itemIndex));
    return;
  }
  // The level rises in memory even without a profile; it is then not saved, but listeners are
  // still told.
  ++chipitemLevel[static_cast<size_t>(itemIndex)];
  if (CurrentUser::main) CurrentUser::SaveDataObject(chipLevelSKey, chipitemLevel);
  OnIncreaseChipLevel.Invoke();
}

void ChipManager::LoadPurchaseLevels() {
  if (!CurrentUser::main) return;
  // An unreadable value leaves this empty, so it takes the same path as a missing one: every entry
  // starts at 1 and is saved.
  std::optional<std::vector<int>> stored;
  try {
    stored = CurrentUser::GetDataObject<std::vector<int>>(chipLevelSKey);
  } catch (const std::exception& e) {
    Log::Error(std::string("ChipManager: the purchase levels are unreadable and start again: ") + e.what());
  }
  const size_t n = lChipInfos.size();
  if (!stored) {
    chipitemLevel.assign(n, 1);
    CurrentUser::SaveDataObject(chipLevelSKey, chipitemLevel);
    return;
  }
  chipitemLevel = std::move(*stored);
  if (std::any_of(chipitemLevel.begin(), chipitemLevel.end(), [](int level) { return level < 1; })) {
    // Levels are raised to 1 before the damaged record is set aside, so the text passed along
    // already holds the repaired list: 0, 3, -2 becomes 1, 3, 1.
    for (int& level : chipitemLevel) level = std::max(level, 1);
    CurrentUser::main->SetAsideDamaged("ChipManager", chipLevelSKey, "holds purchase levels below 1",
                                       ToDataJson(chipitemLevel));
  }
  // A catalogue that has grown gets level 1 for its new entries and keeps the old ones. A stored
  // list longer than the catalogue is not cut.
  if (chipitemLevel.size() < n) {
    chipitemLevel.resize(n, 1);
    CurrentUser::SaveDataObject(chipLevelSKey, chipitemLevel);
  }
}

// ------------------------------------------------------------------ start-up

void ChipManager::Awake() {
  try {
    InitalChipInfo();
  } catch (const std::exception& e) {
    Log::Error(std::string("ChipManager: the chip catalogue is broken: ") + e.what());
  }
  totalPower = 0;
  // The hook looks up the manager at each call instead of capturing this, so it gives 0 once no
  // manager exists.
  Reference::Hooks::curLevel = [] { return ChipManager::main ? ChipManager::main->lastLevel : 0; };
  DebugPanel::AddDelegate("MaxLevel", [] {
    if (ChipManager* manager = main) manager->TestMaxLevel();
  });
}

void ChipManager::Start() {
  std::optional<SaveData> stored;
  if (CurrentUser::main) {
    try {
      stored = CurrentUser::GetDataObject<SaveData>(saveKey);
    } catch (const std::exception& e) {
      // The damaged text has to be kept now, because the fresh record saved further down goes
      // under the same key.
      const std::string kept = CurrentUser::main->KeepDamagedText(saveKey, CurrentUser::main->GetText(saveKey));
      Log::Error(std::string("ChipManager: the board record is unreadable (") + e.what() + "); it is kept under \"" +
                 kept + "\" and the board goes on from its chips");
    }
  } else {
    Log::Error("ChipManager: no profile is loaded; the board starts empty and keeps nothing");
  }
  if (!stored) {
    // Without a record the chips the slots hold tell how far the player came; a board that holds
    // chips is no first start, so the guided step (which locks the input to two slots) stays off.
    const int highestChip = Slot::HighestStoredChipLevel();
    isFirst = highestChip == 0;
    sData = SaveData{};
    // The first wait is drawn from now, so a rebuilt record does not start with an overdue drop.
    sData.spawnTime = DateTime(ClockNow().AddSeconds(RandomInterval()).ticks, DateTimeKind::Utc).ToBinary();
    // A board whose best chip is level 7 resumes at 7, and an empty board (0) starts at 1. The
    // inner max keeps the range valid when there are no level steps.
    sData.lastChipLevel = std::clamp(highestChip, 1, std::max(1, static_cast<int>(lLevelInfo.size())));
    SaveRecord();
  } else {
    sData = std::move(*stored);
    CheckRecord();
  }
  // This runs AssignLastLevel, so it also saves the record, including any repairs, and resolves
  // the level's entries before the drop routine needs them.
  lastLevel = sData.lastChipLevel;
  LoadPurchaseLevels();
  Listen(ItemCounter::refresh, [this] { OnRefresh(); });  // only once the record is loaded
  OnRefresh();
  isStarted = true;
}

void ChipManager::CheckRecord() {
  const int steps = static_cast<int>(lLevelInfo.size());
  const int levels = static_cast<int>(lChipInfos.size());
  std::string fault;
  // With no level steps there is no range to test against, so the stored level stays as it is.
  if (steps > 0 && (sData.lastChipLevel < 1 || sData.lastChipLevel > steps)) {
    fault = "holds the highest level " + std::to_string(sData.lastChipLevel) + ", outside 1.." + std::to_string(steps);
    sData.lastChipLevel = std::clamp(Slot::HighestStoredChipLevel(), 1, steps);
  }
  // Only the bad queue entries go and the rest keep their order: with 40 chips, 3, 0, 41, 5
  // becomes 3, 5. An empty catalogue removes nothing.
  const auto outside = std::erase_if(sData.purchasedItem, [levels](int level) {
    return levels > 0 && (level < 1 || level > levels);
  });
  if (outside > 0)
    fault += (fault.empty() ? "holds " : " and ") + std::to_string(outside) + " queued chip levels outside 1.." +
             std::to_string(levels);
  if (!fault.empty() && CurrentUser::main)
    CurrentUser::main->SetAsideDamaged("ChipManager", saveKey, fault, ToDataJson(sData));
}

void ChipManager::AssignLastLevel(int value) {
  // Writes the field directly, since assigning lastLevel would call this method again. Listeners
  // are told last, so they find the record saved and the catalogue entries already matching the
  // new level.
  lastLevel.value_ = value;
  sData.lastChipLevel = value;
  SaveRecord();
  SetInfos();
  OnChangeLastChipLevel.Invoke(value);
}

void ChipManager::SaveRecord() {
  if (CurrentUser::main) CurrentUser::SaveDataObject(saveKey, sData);
}

DateTime ChipManager::ClockNow() const {
  try {
    return TrueTime::Now();
  } catch (const std::exception&) {
    // The board expects the game clock by now; the device's UTC clock is the nearest thing.
    Log::Warning("ChipManager: the game clock is not known yet; the device clock stands in");
    return DateTime(engine::DeviceClock::UtcNow().ticks, DateTimeKind::Utc);
  }
}

// Taking the larger of the two settings keeps the range ordered even when the minimum is set above
// the maximum.
float ChipManager::LongestDropInterval() const { return std::max(addChipIntervalSecMin, addChipIntervalSecMax); }

// A faster pace (the speed booster) shortens every wait alike.
float ChipManager::RandomInterval() const {
  // Pace divides the wait: at pace 2, the default 10 to 20 seconds become 5 to 10.
  return engine::Random::Range(addChipIntervalSecMin, LongestDropInterval()) / DropPace::Current();
}

void ChipManager::Initalize() {
  RefreshTotalPower();
  // Repeated calls only refresh the power; a second drop routine would work on the same queue and
  // drop time.
  if (dropping_) return;
  dropping_ = true;
  StartRoutine(DropRoutine());
}

void ChipManager::TestMaxLevel() {
  if (lLevelInfo.empty()) return;
  lastLevel = static_cast<int>(lLevelInfo.size());
  ItemCounter::RefreshAll();
}

// ------------------------------------------------------------------ merging

void ChipManager::CombineChip(int level, bool addMission) {
  // Missions are told before the level test, so merges that bring no new level count as well. The
  // index is zero-based: two level 3 chips report 2.
  if (addMission) OnCountMerge.Invoke(level - 1);
  // With lastLevel 6, merging two level 5 chips stops here, while two level 6 chips go on to
  // unlock level 7. A merge at the last step has nothing left to unlock.
  if (level >= static_cast<int>(lLevelInfo.size()) || level < lastLevel) return;
  if (isFirst) {
    isTurboHelp = false;
    // Clearing this flag releases the drop routine, which waits in its guided branch until then.
    isFirst = false;
    turboHelpSlotIndexs.clear();
    if (HelpManager* help = HelpManager::main) help->MakeHelp("ChipSwap", 1);
  }
  // lastLevel rises only after the window closes, so another merge of the same level can get this
  // far meanwhile; the running routine is then left alone.
  if (!cCombineChip.Running()) cCombineChip = StartHeldRoutine(NewLevelRoutine(level));
  TamselAnalytics::LevelUp(level, ITurbo::Current() ? ITurbo::Current()->Taps() : 0);
}

engine::Routine ChipManager::NewLevelRoutine(int level) {
  // The record runs one level ahead of lastLevel while the window is pending. Other saves made
  // during the wait therefore store the new level too.
  sData.lastChipLevel = level + 1;
  SaveRecord();  // a restart from here on already counts the new level

  // A page change is dropped while a panel clip runs; the window waits for it rather than be lost.
  auto panelBusy = [] { return CPanel::uiAnimation > 0; };
  co_await engine::WaitWhile(panelBusy);
  // The flag is shared with the callback, so it stays valid for whichever of the routine and the
  // window lasts longer.
  auto closed = std::make_shared<bool>(false);
  LastChipChange::OpenWindow([closed] { *closed = true; });
  auto windowClosed = [closed] { return *closed; };
  co_await engine::WaitUntil(windowClosed);

  if (UIAssistant* ui = UIAssistant::main) ui->ShowPage(UIAssistant::kFieldPage);
  // The assignment resolves the new level's entries and notifies listeners before the counters
  // refresh, so they read the new level.
  lastLevel = std::min(level + 1, static_cast<int>(lLevelInfo.size()));
  ItemCounter::RefreshAll();
  // The turbo's tutorial claims the board at once, before any popup waiting for the window to
  // close can take it; its first step shows once the window's clip is over.
  if (lastLevel == 2)
    if (HelpManager* help = HelpManager::main) help->MakeHelp("Turbo", 0);
}

// ------------------------------------------------------------------ drops and purchases

std::vector<Slot*> ChipManager::FreeSlots() const {
  // The list is built afresh on each call and goes stale once a chip is placed, so callers that
  // place several chips ask again each time.
  std::vector<Slot*> free;
  for (Slot* slot : Slot::all)
    if (slot->isReady && !slot->chip && slot->gameObject().activeInHierarchy()) free.push_back(slot);
  return free;
}

namespace {
Slot* AnyOf(const std::vector<Slot*>& slots) {
  // Null means there is no slot to use, and callers check for it before spawning.
  if (slots.empty()) return nullptr;
  return slots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(slots.size())))];
}
}  // namespace

void ChipManager::GuidedFirstStep() {
  for (Slot* slot : Slot::all) {
    // Slots are matched by their slotIndex, not by their position in the list. CombineChip empties
    // this list once the guided merge is done.
    if (std::find(turboHelpSlotIndexs.begin(), turboHelpSlotIndexs.end(), slot->slotIndex) == turboHelpSlotIndexs.end())
      continue;
    if (slot->chip) continue;  // never overwrite a chip the profile already holds
    slot->SpawnChip(1, true, false, false);
  }
  if (HelpManager* help = HelpManager::main) help->MakeHelp("ChipSwap", 0);
  isTurboHelp = true;
}

engine::Routine ChipManager::DropRoutine() {
  if (!isFirst) {
    try {
      // The wait limit passed here is the interval before the pace is applied, so a booster does
      // not shorten it.
      spawnT = ScheduledTask::WithinLongestWait(DateTime::FromBinary(sData.spawnTime), ClockNow(),
                                                engine::TimeSpan::FromSeconds(LongestDropInterval()),
                                                "ChipManager: the next timed drop");
    } catch (const std::exception&) {
      // An unreadable time makes a drop due at once, so the timer never stalls on bad data.
      Log::Warning("ChipManager: the stored drop time is unreadable; the next drop is due now");
      spawnT = ClockNow();
    }
    co_await engine::WaitForSeconds(1);
  } else {
    GuidedFirstStep();
    auto guiding = [this] { return isFirst; };
    co_await engine::WaitWhile(guiding);
    // Once the guided merge is done the first timed drop is due immediately, and it falls after
    // the one second wait below.
    spawnT = ClockNow();
    sData.spawnTime = DateTime(spawnT.ticks, DateTimeKind::Utc).ToBinary();
    co_await engine::WaitForSeconds(1);
  }
  while (true) {
    // Queued chips come first, so a timed drop waits for a later pass. On a full board a passed
    // drop time simply stays due until a slot frees up.
    emptySlot = static_cast<int>(FreeSlots().size());
    if (emptySlot > 0 && !sData.purchasedItem.empty())
      co_await PlaceQueued();
    else if (emptySlot > 0 && spawnT <= ClockNow())
      DropDue();
    co_await engine::WaitForSeconds(1);
  }
}

engine::Routine ChipManager::PlaceQueued() {
  while (true) {
    Slot* slot = AnyOf(FreeSlots());
    if (!slot || sData.purchasedItem.empty()) co_return;
    // The queue is served from its end: 3, 5 places the 5 first. The shortened queue is saved
    // before the chip appears, so a restart in between cannot place it twice.
    const int level = sData.purchasedItem.back();
    sData.purchasedItem.pop_back();
    SaveRecord();
    slot->SpawnChip(std::clamp(level, 1, std::max(1, static_cast<int>(lChipInfos.size()))), true, true, true);
    RefreshTotalPower();
    co_await engine::WaitForSeconds(0.1);
    // The board can change during the pause, so the free slots are counted again before going on.
    emptySlot = static_cast<int>(FreeSlots().size());
    if (emptySlot == 0 || sData.purchasedItem.empty()) co_return;
  }
}

void ChipManager::DropDue() {
  const int n = std::max(1, static_cast<int>(lChipInfos.size()));
  // Due means due at or before now, as the routine's check: a drop due at the very tick is not skipped.
  while (spawnT <= ClockNow() && emptySlot > 0) {
    // Each pass moves the due time on from its old value, so missed drops are caught up. If a drop
    // was due 40 seconds ago and the intervals come to 15, drops fall for 40, 25 and 10 seconds
    // ago, then the loop ends. A full board ends it sooner.
    Slot* slot = AnyOf(FreeSlots());
    if (!slot) break;
    int level = curLevelInfo.spawnChipLevel;
    const int higherChance = HigherDropChance(curLevelInfo.spawnChipLevel, curLevelInfo.adsPurchaseLevel);
    // The chance is in percent, so 9 succeeds for random values below 0.09. The clamp below keeps
    // the raised level inside the catalogue.
    if (engine::Random::Value() < static_cast<float>(higherChance) * 0.01f) ++level;
    slot->SpawnChip(std::clamp(level, 1, n), false, true, true);
    spawnT = spawnT.AddSeconds(RandomInterval());
    emptySlot = static_cast<int>(FreeSlots().size());
    RefreshTotalPower();
  }
  // The next wait starts from now, which discards any backlog the full board left.
  spawnT = ClockNow().AddSeconds(RandomInterval());
  sData.spawnTime = DateTime(spawnT.ticks, DateTimeKind::Utc).ToBinary();
  SaveRecord();
}

int ChipManager::HigherDropChance(int spawnChipLevel, int adsPurchaseLevel) {
  // Drop level 4 with advertisement level 12 gives 12 - 4 + 1 = 9 percent; with level 6 the gap
  // gives 3, so the floor of 5 applies.
  return std::max(5, adsPurchaseLevel - spawnChipLevel + 1);
}

void ChipManager::PurchaseItem(const std::vector<int>& level) {
  // Nothing is placed here; the drop routine picks the chips up on a later pass. New chips go to
  // the end and so are placed before older ones.
  sData.purchasedItem.insert(sData.purchasedItem.end(), level.begin(), level.end());
  SaveRecord();
}

bool ChipManager::PurchaseItemNow(int level) {
  // The check also shows the no-free-slot effect, so a caller getting false need not show it. The
  // level is passed on unclamped and must lie within the catalogue.
  if (!CheckEmptySlot(1)) return false;
  Slot* slot = AnyOf(FreeSlots());
  if (!slot) return false;
  slot->SpawnChip(level, true, false, false);
  RefreshTotalPower();
  return true;
}

bool ChipManager::CheckEmptySlot(int count) {
  if (static_cast<int>(FreeSlots().size()) >= count) return true;
  // The effect is optional; without a template or pool the answer is still false.
  if (noEmptySlotLblEffect && MySpawnPool::main) {
    engine::Transform& effect = MySpawnPool::main->GetItem(MySpawnPool::ItemType::UI2, *noEmptySlotLblEffect);
    if (MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->center)
      effect.SetPosition(assistant->center->position());
    if (auto* animation = effect.gameObject().GetComponent<engine::Animation>()) animation->Play();
  }
  return false;
}

void ChipManager::TestPurchaseCurChip() {
  PurchaseItem({spawnChipLevel});
  if (spawnChipInfo) spawnChipInfo->IncreseLevel();
  ItemCounter::RefreshAll();
}

// ------------------------------------------------------------------ power

BigInteger ChipManager::Boosted(const BigInteger& power, float rate) {
  // Working in whole thousandths keeps large amounts out of floating point: a rate of 0.5 becomes
  // 1500, so 2000 power gives 3000.
  return power.MulThousandths(BigInteger::ThousandthsOf(rate + 1.0f));
}

void ChipManager::RefreshTotalPower() {
  // The sum is rebuilt from the slots each time, so it cannot drift, but it must be called after
  // every change to the board. A chip level outside the catalogue adds nothing.
  totalPower = 0;
  for (Slot* slot : Slot::all) {
    if (!slot->chip) continue;
    const int level = slot->chip->level();
    if (level >= 1 && level <= static_cast<int>(lChipInfos.size()))
      totalPower = totalPower + lChipInfos[static_cast<size_t>(level - 1)].power;
  }
  if (powerRefreshAni) powerRefreshAni->Play();
  // The boosted figure is updated before listeners are told, so they never read it against an
  // older total.
  timeWarpPowerPerSec = Boosted(totalPower, totalPowerRate);
  OnChangeTotalPower.Invoke();
}

void ChipManager::OnRefresh() {
  totalPowerRate = BoosterRates::Sum();
  // Only the rate changed, so the known total is reused and the slots are not walked.
  timeWarpPowerPerSec = Boosted(totalPower, totalPowerRate);
}

void ChipManager::AddPower(float multiply, engine::Transform* effectPos, bool isBgPos) {
  // The booster factor is applied a second time here, on top of timeWarpPowerPerSec.
  const auto f = static_cast<long long>(std::trunc(multiply * 1000.0f * (totalPowerRate + 1.0f)));
  // Multiplying before dividing keeps the fraction. With total power 1000, rate 1 and multiply 3,
  // the boosted figure is 2000, f is 6000 and the gain is 12000.
  const BigInteger gain = timeWarpPowerPerSec * f / 1000;
  if (!CurrentUser::main) return;
  const Ledger::Account account("income");
  CurrentUser::main->power(CurrentUser::main->power() + gain);

  if (effectPos && powerEffect && MySpawnPool::main) {
    // The cast is unchecked, so the powerEffect template must produce a PowerTextEffect. Without a
    // position the payout is made silently.
    auto& text = static_cast<PowerTextEffect&>(MySpawnPool::main->GetSpawnPoolItem(MySpawnPool::ItemType::UI, *powerEffect));
    text.SetData(PayoutPoint(*effectPos, isBgPos), BInterger::FormattedValue(gain, 3));
  }
  if (CurPowerDisplayer::main) CurPowerDisplayer::main->SetText(true, CurrentUser::main->power());
}

// Where a payout's floating amount shows, in interface space: seen through the scenery's camera
// for a point of the scenery, through the board camera for a point of the board. A point that is
// already on the interface stays where it is.
engine::Vec3 ChipManager::PayoutPoint(engine::Transform& effectPos, bool isBgPos) const {
  const engine::Vec3 world = effectPos.position();
  MyGameAssistant* assistant = MyGameAssistant::main;
  // Without an interface camera there is nothing to convert with, so the point is returned
  // unchanged.
  if (!assistant || !assistant->uiCamera || effectPos.gameObject().GetComponent<engine::RectTransform>()) return world;
  if (isBgPos && LevelManager::main && LevelManager::main->bgCamera)
    return assistant->uiCamera->ScreenToWorldPoint(LevelManager::main->bgCamera->WorldToScreenPoint(world));
  return assistant->ConvertPosFieldToUI(world);
}

void ChipManager::TestAddPower(const std::string& addP) {
  const std::optional<BigInteger> amount = BigInteger::TryParse(addP);
  // Unparsable text is reported and leaves the balance alone. A valid amount is added as typed,
  // without boosters.
  if (!amount) {
    Log::Error("ChipManager: \"" + addP + "\" is not an amount of power");
    return;
  }
  if (!CurrentUser::main) return;
  const Ledger::Account account("developer");
  CurrentUser::main->power(CurrentUser::main->power() + *amount);
  ItemCounter::RefreshAll();
}

}  // namespace chipmerge
