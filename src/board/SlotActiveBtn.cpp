/*
 * Turns one profile entry into the open or locked state of a hidden slot. Awake builds the key,
 * and Start reads the entry and replays a past purchase through SetPurchased, the same route a new
 * purchase takes. A tap only records the lock in curBtn and opens the page; the page's buy button
 * then calls Purchase on that lock.
 */
#include "board/SlotActiveBtn.h"

#include <algorithm>
#include <cctype>

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

namespace {

// Blank text leaves first at the end and last at the beginning, so the comparison fails and an
// empty string is returned instead of a reversed range.
std::string Trimmed(const std::string& text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(text.begin(), text.end(), blank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

bool SameLetters(const std::string& a, const char* b) {
  const std::string want(b);
  // The sizes are compared first because std::equal walks want for as long as a lasts.
  return a.size() == want.size() && std::equal(a.begin(), a.end(), want.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void SlotActiveBtn::Awake() { saveKey = kSaveKeyPrefix + std::to_string(identifier); }

void SlotActiveBtn::Start() {
  if (!CurrentUser::main) return;
  const std::string stored = Trimmed(CurrentUser::main->GetText(saveKey));
  // No entry means the lock was never bought, which is normal and not logged.
  if (stored.empty()) return;
  if (SameLetters(stored, "True")) {
    SetPurchased(true);
  } else if (!SameLetters(stored, "False")) {
    // A damaged entry must not give the slot away; the lock stays and can still be bought.
    engine::Log::Error("SlotActiveBtn: the profile entry \"" + saveKey + "\" is \"" + stored +
                       "\", not True or False; the slot stays locked");
  }
}

void SlotActiveBtn::SetPurchased(bool value) {
  _isPurchased = value;
  if (!value) return;
  if (CurrentUser::main) CurrentUser::main->SetText(saveKey, "True");
  if (targetSlot) targetSlot->SetActive(true);
  gameObject().SetActive(false);
}

void SlotActiveBtn::Click(engine::Vec2 /*point*/) {
  curBtn = this;
  if (UIAssistant::main) UIAssistant::main->ShowPage(kPage);
}

bool SlotActiveBtn::Purchase() {
  if (!CurrentUser::main) return false;
  const Ledger::Account account("diamond slots");
  auto diamonds = (*CurrentUser::main)[ItemID::Diamond];
  // The price may use up the whole balance: with a price of 50, 50 diamonds are enough and 49 are
  // not.
  if (diamonds < diamondCount) return false;
  diamonds -= diamondCount;
  SetPurchased(true);
  if (effectGo) {
    // SetPurchased has just switched the lock's object off, so the effect is a separate object
    // that takes only the lock's position.
    engine::GameObject& effect = gameObject().engine().Instantiate(*effectGo);
    effect.transform().SetPosition(transform().position());
  }
  // Diamonds were paid: keep the purchase even if the game dies now, and show the new count.
  CurrentUser::main->Save();
  ItemCounter::RefreshAll();
  return true;
}

}  // namespace chipmerge
