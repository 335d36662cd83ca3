#pragma once
// A world button that opens a page or goes back one page, like ShowPageBtn but without a sound of
// its own (the touch button plays one).
#include <string>

#include "ui/Button2D.h"

namespace chipmerge {

class ShowPage2DBtn : public Button2D {
 public:
  bool isShowPreviousPage = false;
  std::string page;

  void OnClick() override;
};

}  // namespace chipmerge
