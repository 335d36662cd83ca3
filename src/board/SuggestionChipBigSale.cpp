/*
 * Carries an offer through static fields from SetInfo to the page, which reads them when it is
 * enabled. Both buttons end in Grant, with Multiplay chips after a completed viewing or one chip
 * after closing. ChipInfo and granted_ together limit each showing to a single payout: hiding the
 * page clears the first, and paying sets the second.
 */
#include "board/SuggestionChipBigSale.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/ChipInfo.h"
#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"
#include "core/Ledger.h"

namespace chipmerge {

void SuggestionChipBigSale::SetInfo(::chipmerge::ChipInfo& chipInfo, int multiply) {
  // The fields must be set before ShowPage, because OnEnable draws the page from them.
  ChipInfo = &chipInfo;
  ChipIndex = chipInfo.index;
  Multiplay = multiply;
  UIAssistant* ui = UIAssistant::main;
  if (!ui || !ui->FindPage(kPage)) {
    engine::Log::Warning("SuggestionChipBigSale: the scene has no page \"SuggestionChipBigSale\"");
    return;
  }
  ui->ShowPage(kPage);
}

void SuggestionChipBigSale::Awake() {
  // Done in Awake so that the button is known when OnEnable attaches its listener.
  if (showAdsBtn && !showAdsBtn->btn) showAdsBtn->btn = showAdsBtn->gameObject().GetComponent<engine::Button>();
}

void SuggestionChipBigSale::OnEnable() {
  if (engine::Button* ads = showAdsBtn ? showAdsBtn->btn.get() : nullptr) Listen(ads->onClick, [this] { AdsBtn(); });
  if (closeBtn) Listen(closeBtn->onClick, [this] { CloseBtn(); });
  // The component is reused for later offers, so each showing has to start unpaid.
  granted_ = false;
  const ChipManager* manager = ChipManager::main;
  const bool known = manager && ChipIndex >= 0 && ChipIndex < static_cast<int>(manager->lChipInfos.size());
  if (chipImage) chipImage->sprite = known ? manager->lChipInfos[static_cast<size_t>(ChipIndex)].icon : nullptr;
  const int price = ChipInfo ? ChipInfo->diamondCost : 0;
  // Integer division rounds down: a cost of 10 with a draw of 3 shows 3. The floor of 1 keeps a
  // cheap or missing entry from showing 0.
  diamondCost = std::max(1, price / engine::Random::Range(1, 4));
  if (diamondCostLbl) diamondCostLbl->text = std::to_string(diamondCost);
  if (multiplyLbl) multiplyLbl->text = Phrase("Text/Count", Multiplay);
  // The message counts only the extra chips, so a Multiplay of 2 is worded with 1.
  if (messageLbl) messageLbl->text = Phrase("SuggestionChipBigSale/Msg", Multiplay - 1);
}

void SuggestionChipBigSale::OnDisable() { ChipInfo = nullptr; }

void SuggestionChipBigSale::AdsBtn() {
  if (CPanel::uiAnimation > 0 || granted_) return;
  MyAdvertising* ads = MyAdvertising::main;
  if (!ads || ads->CountOfReadyAds(AdType::Rewarded) <= 0) return;
  // The advertisement finishes later, when the page may be gone; the Ref lets the callback find
  // that out instead of using a dangling this.
  engine::Ref<SuggestionChipBigSale> self = this;
  ads->ShowRewardedAds([self](bool watched) {
    if (SuggestionChipBigSale* page = self.get(); page && watched) page->Grant(Multiplay);
  });
}

void SuggestionChipBigSale::CloseBtn() {
  if (CPanel::uiAnimation > 0) return;
  Grant(1);
}

void SuggestionChipBigSale::Grant(int k) {
  ChipManager* manager = ChipManager::main;
  CurrentUser* user = CurrentUser::main.get();
  // Also covers a reward that arrives after the page was hidden: ChipInfo is then null and nothing
  // is granted.
  if (granted_ || !ChipInfo || !manager || !user) return;
  granted_ = true;
  // Catalogue indices start at 0 and levels at 1, so index 4 with k = 2 queues the levels 5 and 5.
  const std::vector<int> levels(static_cast<size_t>(std::max(0, k)), ChipIndex + 1);
  // Read before IncreseLevel below, so the price is the one for the purchase level at which the
  // offer was made.
  const BigInteger price = ChipInfo->GetCurLevelCost();
  const Ledger::Account account("two-for-one offer");
  if (user->power() >= price) user->power(user->power() - price);  // one price, however many chips
  manager->PurchaseItem(levels);
  ChipInfo->IncreseLevel();
  user->Save();
  ItemCounter::RefreshAll();
  AudioAssistant::Shot("Buy");
  if (UIAssistant* ui = UIAssistant::main) ui->ShowPage(UIAssistant::kFieldPage);
}

}  // namespace chipmerge
