#pragma once
// The two-for-one offer (the page "SuggestionChipBigSale"), opened by the store in place of a power
// purchase: watch an advertisement and get `Multiplay` chips for the price of one, or close the
// offer and get the one chip asked for. Either way the price is paid once, the chips are queued for
// free slots, the purchase level rises once, and the board's page comes back.
//
//   SuggestionChipBigSale::SetInfo(ci, 2);   // opens the page for that catalogue entry
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace chipmerge {

class ChipInfo;
class RewardedAdBtn;

class SuggestionChipBigSale : public engine::Component {
 public:
  static constexpr const char* kPage = "SuggestionChipBigSale";
  static constexpr const char* kShowClip = "show";
  static constexpr const char* kHideClip = "hide";

  static inline int ChipIndex = 0;    // the catalogue index on offer
  static inline int ChipCount = 0;    // kept with the offer; nothing reads it
  static inline int Multiplay = 2;    // chips granted for the advertisement
  static inline ::chipmerge::ChipInfo* ChipInfo = nullptr;  // the entry on offer; none while hidden

  RewardedAdBtn* showAdsBtn = nullptr;  // its own button (`btn`) plays the advertisement
  engine::Image* chipImage = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Label* multiplyLbl = nullptr;
  engine::Label* messageLbl = nullptr;
  engine::Label* diamondCostLbl = nullptr;
  int diamondCost = 0;  // what the extra chips would cost in diamonds (shown only)

  // Prepares the offer and shows its page.
  static void SetInfo(::chipmerge::ChipInfo& chipInfo, int multiply);

  // The advertisement button: on a completed viewing, Multiplay chips.
  void AdsBtn();
  // The close button: the one chip the player asked for.
  void CloseBtn();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Pays one price, queues k chips of the offered level, raises its purchase level once, saves and
  // goes back to the board.
  void Grant(int k);

  bool granted_ = false;  // this showing has paid out (a second press must not pay again)
};

}  // namespace chipmerge
