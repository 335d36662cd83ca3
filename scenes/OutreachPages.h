#pragma once
// The rating question ("Review") and the studio's other games ("Inhouse"), two popups over the
// board, and the managers that open them (ServiceAssistant, InhouseAdManager).
//
//   scenes::BuildOutreachPages(engine, canvasObject, *ui, *fieldPanel);
//
// Named objects: ReviewPanel/Card/{Yes,Later}, InhousePanel/Card/Game0.., InhousePanel/Card/Game0/Get,
// InhousePanel/Card/AllGames, InhousePanel/Card/Close.
#include "engine/core/Engine.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class CPanel;
}

namespace scenes {

void BuildOutreachPages(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui,
                        chipmerge::CPanel& field);

}  // namespace scenes
