// The Boosts place: an entry added with one call is a row that shows its booster's live state and
// opens its page.
#include <gtest/gtest.h>

#include <string>

#include "board/ItemCounter.h"
#include "board/board_scene.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "scenes/BoostPages.h"
#include "scenes/PageKit.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

using testing::BoardScene;

TEST(BoostsPlace, AnEntryIsARowWithItsLiveStateThatOpensItsPage) {
  bool running = false;
  bool ready = false;
  BoardScene scene;
  scene.StoredBoard(3);
  scene.extend = [&](engine::Engine& e, engine::GameObject& canvas) {
    e.CreateObject("LocalizationAssistant").AddComponent<LocalizationAssistant>();
    scenes::BoostsPlace place = scenes::BuildBoostsPlace(canvas, *scene.ui);
    engine::GameObject& panel = e.CreateObject("TurboPanel", &canvas.transform());
    panel.SetActive(false);
    scenes::kit::AddPageOverField(*scene.ui, canvas, "TurboShop", CPanel::AddTo(panel));
    place.Add({"Turbo", "boosts/speed", "Boosts/Speed/title", "TurboShop",
               {"Boosts/Ad/idle", {{"level", "Speed Booster Level"}, {"time", "LastChipLevel"}}, "Boosts/Ad/running",
                [&] { return running; }},
               [&] { return ready; }});
    place.Add({"Note", "boosts/timed", "Boosts/Timed/title", "", {"Boosts/Offers/status", {}}, {}});
  };
  scene.Start();
  scene.ui->ShowPage(scenes::kBoostsPage);
  scene.Seconds(1);

  // The active object at that path below the list, or none.
  auto find = [&](const std::string& path) { return scene.engine().Find("UI/BoostsPanel/Card/List/Content/" + path); };
  auto status = [&](const std::string& entry) { return find(entry + "/Status")->GetComponent<engine::Label>()->text; };
  engine::GameObject* row = find("Turbo");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(find("Note"), nullptr);
  EXPECT_EQ(status("Turbo"), "Free with an ad · Lv.1");
  EXPECT_EQ(status("Note"), "Time warp and power packs");
  EXPECT_EQ(find("Turbo/Badge"), nullptr);  // hidden
  EXPECT_EQ(find("Note/Badge"), nullptr);   // it has none
  EXPECT_EQ(find("Note")->GetComponent<engine::Button>(), nullptr);

  running = true;
  ready = true;
  ItemCounter::RefreshAll();  // a counter refresh redraws at once
  EXPECT_NE(find("Turbo/Badge"), nullptr);
  scene.Seconds(0.1);  // the phrase follows the state within a frame
  EXPECT_EQ(status("Turbo"), "Running · Lv.3 left");
  EXPECT_NE(find("Turbo/Badge"), nullptr);
  // The badge sits clear of the row's chevron and of its texts.
  auto overlap = [&](const std::string& a, const std::string& b) {
    const engine::Rect p = engine::RectTransform::Of(*find(a)).WorldRect();
    const engine::Rect q = engine::RectTransform::Of(*find(b)).WorldRect();
    return p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
  };
  for (const char* part : {"Turbo/Chevron", "Turbo/Title", "Turbo/Status"})
    EXPECT_FALSE(overlap("Turbo/Badge", part)) << part;

  ASSERT_TRUE(row->GetComponent<engine::Button>()->Click());
  scene.Seconds(1);
  EXPECT_EQ(scene.ui->GetCurrentPage()->name, "TurboShop");
}

}  // namespace
}  // namespace chipmerge
