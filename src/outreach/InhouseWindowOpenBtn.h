#pragma once
// Opens the "Inhouse" page; each time it shows, its icon is one of the studio's games at random.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class InhouseWindowOpenBtn : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  std::vector<const engine::Sprite*> iconSprites;
  engine::Ref<engine::Button> openBtn;
  std::string inhousePage = "Inhouse";

 protected:
  void OnEnable() override;
};

}  // namespace chipmerge
