#pragma once
// The game's features as the autoplay's record counts their use: one name per feature, each counted
// when the bot's tap, drag or key does the thing itself (the buy, the collect, the merge), not when
// it only opens the page on the way there. The list shows every feature, used or not, so a report
// tells at once what a run never did.
#include <array>

namespace chipmerge::feature {

inline constexpr const char* kMerge = "merge";
inline constexpr const char* kQuickBuy = "quick buy";
inline constexpr const char* kChipStoreBuy = "chip store purchase";
inline constexpr const char* kChipStoreFree = "chip store free chip";
inline constexpr const char* kOpenBox = "box opened";
inline constexpr const char* kTrash = "trash";
inline constexpr const char* kLock = "lock bought";
inline constexpr const char* kTurbo = "turbo burst";
inline constexpr const char* kBonusCell = "bonus cell";
inline constexpr const char* kBonusCarrier = "bonus carrier";
inline constexpr const char* kPermanentBooster = "permanent booster level";
inline constexpr const char* kAdsBooster = "advertisement booster";
inline constexpr const char* kTimedMoneyBooster = "timed money booster";  // granted by prizes and packs
inline constexpr const char* kBuilding = "building bought";
inline constexpr const char* kTimeWarp = "time warp";
inline constexpr const char* kDiamondPower = "diamonds for power";
inline constexpr const char* kOfflineEarnings = "offline earnings";
inline constexpr const char* kOfflineDoubled = "offline earnings doubled";
inline constexpr const char* kRewardMultiplied = "reward multiplied";
inline constexpr const char* kTwoForOne = "two-for-one offer";
inline constexpr const char* kDailyReward = "daily reward";
inline constexpr const char* kWheel = "wheel spin";
inline constexpr const char* kLevelUpReward = "level-up reward";
inline constexpr const char* kMission = "mission collected";
inline constexpr const char* kAchievement = "achievement collected";
inline constexpr const char* kMinigame = "minigame game";
inline constexpr const char* kMinigameThrow = "minigame throw";
inline constexpr const char* kShopPurchase = "shop purchase";
inline constexpr const char* kHint = "tutorial hint";
inline constexpr const char* kRating = "rating question";
inline constexpr const char* kOtherGames = "other games popup";
inline constexpr const char* kRewardedAd = "rewarded advertisement";
inline constexpr const char* kInterstitial = "interstitial closed";

inline constexpr std::array kAll = {
    kMerge, kQuickBuy, kChipStoreBuy, kChipStoreFree, kOpenBox, kTrash, kLock, kTurbo, kBonusCell,
    kBonusCarrier, kPermanentBooster, kAdsBooster, kTimedMoneyBooster, kBuilding, kTimeWarp, kDiamondPower,
    kOfflineEarnings, kOfflineDoubled, kRewardMultiplied, kTwoForOne, kDailyReward, kWheel, kLevelUpReward,
    kMission, kAchievement, kMinigame, kMinigameThrow, kShopPurchase, kHint, kRating, kOtherGames,
    kRewardedAd, kInterstitial};

}  // namespace chipmerge::feature
