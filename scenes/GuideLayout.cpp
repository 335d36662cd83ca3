#include "scenes/GuideLayout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/Slot.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "lifecycle/InterstitialGate.h"
#include "lifecycle/PlayTime.h"
#include "scenes/MainScene.h"
#include "scenes/PageKit.h"
#include "shell/GuideHints.h"
#include "shell/HelpManager.h"
#include "ui/LocalizationAssistant.h"

namespace scenes {

namespace {

using namespace kit;
using chipmerge::PhraseKey;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::layout::Child;

// A hint's step: a ring over its target and a bubble at `bubbleTop`, where it hides nothing the
// hint is about (the box's over the scenery: a box may lie in any row); it takes no touches, so the
// tap that uses the thing also moves the hint on.
engine::Template HintStep(std::string name, const char* phrase, Vec2 ring, float bubbleTop) {
  return {std::move(name), [phrase, ring, bubbleTop](GameObject& root) {
    RectTransform::Of(root).Stretch();
    GameObject& focus = Child(root, "Focus");
    RectTransform::Of(focus).Place({0.5f, 0.5f}, ring);
    Picture(focus, "ui/focus_ring", Color(1, 0.85f, 0.4f, 1));
    // The ring breathes, to catch the eye without hiding what it rings.
    engine::Tweens::Scale(focus.transform(), 1.08f, 0.6f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    root.AddComponent<chipmerge::HelpItem>().focusTrans = &focus.transform();
    HelpBubble(root, 40, bubbleTop, 640, 120, phrase, 30);
  }};
}

// The middle of an interface element, where a hint's ring goes.
engine::Transform* Middle(GameObject& of) {
  GameObject& point = Child(of, "HintPoint");
  RectTransform::Of(point).Place({0.5f, 0.5f}, {0, 0});
  return &point.transform();
}

void AddStep(chipmerge::HelpManager& help, const char* key, const engine::Template& step) {
  chipmerge::HelpManager::Help hint;
  hint.key = key;
  hint.helpGos.push_back({false, 0, nullptr, false, &step});
  help.lHelps.push_back(std::move(hint));
}

// Hints are for a new player: after the guided first merge and the turbo's tutorial, within the
// profile's first half hour of play (a player who has played longer has found these things).
constexpr double kGuideSeconds = 30 * 60;
bool ForANewPlayer() {
  return chipmerge::ChipManager::main && chipmerge::ChipManager::main->lastLevel >= 2 &&
         chipmerge::PlayedSeconds() < kGuideSeconds;
}

// A box on the board that is not opening yet.
chipmerge::Chip* ClosedBox() {
  for (chipmerge::Slot* slot : chipmerge::Slot::all) {
    chipmerge::Chip* chip = slot->chip;
    if (chip && slot->isReady && chip->isPacking() && !chip->cUnPacking.Running() &&
        slot->gameObject().activeInHierarchy())
      return chip;
  }
  return nullptr;
}

bool Active(const engine::Transform* t) { return t && t->gameObject().activeInHierarchy(); }

}  // namespace

void BuildGuide(engine::Engine& engine, GameObject& canvas) {
  chipmerge::InterstitialGate::Install();
  chipmerge::HelpManager* help = chipmerge::HelpManager::main;
  const std::string bar = std::string("FieldPanel/") + kBottomBarName;
  engine::Transform* quickBuy = canvas.transform().Find(bar + "/QuickBuy");
  engine::Transform* boosts = canvas.transform().Find(bar + "/PowerOffersButton");
  if (!help || !quickBuy || !boosts) {
    engine::Log::Error("the first session's hints find no help manager, quick buy or boosts button");
    return;
  }
  static const engine::Template quickBuyStep = HintStep("HelpQuickBuy", PhraseKey("Help/QuickBuy"), {270, 124}, 930);
  static const engine::Template boxStep = HintStep("HelpOpenBox", PhraseKey("Help/OpenBox"), {136, 136}, 112);
  static const engine::Template boostsStep = HintStep("HelpBoosts", PhraseKey("Help/Boosts"), {172, 114}, 930);
  AddStep(*help, "QuickBuy", quickBuyStep);
  AddStep(*help, "OpenBox", boxStep);
  AddStep(*help, "Boosts", boostsStep);

  auto& hints = engine.CreateObject("GuideHints").AddComponent<chipmerge::GuideHints>();
  auto* buy = quickBuy->gameObject().GetComponent<engine::Button>();
  engine::Transform* buyPoint = Middle(quickBuy->gameObject());
  hints.hints.push_back({"QuickBuy",
                         [buy, quickBuy] { return ForANewPlayer() && Active(quickBuy) && buy && buy->IsInteractable(); },
                         [buyPoint] { return buyPoint; }, false, {}});

  // The box the hint points at: once it opens (tapped or by itself) the hint goes.
  static engine::Ref<chipmerge::Chip> box;
  box = nullptr;
  hints.hints.push_back({"OpenBox", [] { return ForANewPlayer() && ClosedBox(); },
                         [] {
                           box = ClosedBox();
                           return box ? &box->transform() : nullptr;
                         },
                         true, [] { return !box || !box->isPacking() || box->cUnPacking.Running(); }});

  // The boosts button's badges say a booster can be started or a booster or building bought.
  std::vector<engine::Transform*> badges;
  for (const char* name : {"Notice", "FreeAd", "BuildingNotice"})
    if (engine::Transform* badge = boosts->Find(name)) badges.push_back(badge);
  engine::Transform* boostsPoint = Middle(boosts->gameObject());
  hints.hints.push_back({"Boosts",
                         [boosts, badges] {
                           return ForANewPlayer() && Active(boosts) && std::any_of(badges.begin(), badges.end(), Active);
                         },
                         [boostsPoint] { return boostsPoint; }, false, {}});
}

}  // namespace scenes
