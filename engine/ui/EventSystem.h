#pragma once
// Delivers the pointer to the interface: presses, releases, clicks, enter and exit, drags and the
// scroll wheel go to the top-most graphic under the pointer that is a raycast target.
//
// Top-most: canvases by sortingOrder (the last drawn first), inside a canvas the reverse of the draw
// order. An event goes to the first object on the way up from the hit graphic that has an active,
// enabled component handling it, so a button inside a scroll view takes the press and the scroll
// view the drag. A click is a release over the element that took the press; once a drag begins
// elsewhere (the scroll view), the pressed element gets its release and no click.
//
// Each finger is a pointer; the mouse is one pointer that also hovers (enter and exit without a
// press). The system runs once per frame after the components' Update, on the frame's input.
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;

struct PointerEventData {
  int pointerId = 0;         // the finger id; kMousePointer for the mouse
  Vec2 position;             // screen points
  Vec2 delta;                // moved since the previous frame
  Vec2 pressPosition;        // where the press began
  Vec2 scrollDelta;          // the wheel, for scroll events
  GameObject* pointerEnter = nullptr;  // the object of the graphic under the pointer
  GameObject* pointerPress = nullptr;  // the object that took the press (null once a drag took over)
  GameObject* pointerDrag = nullptr;   // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  // A drag handler may clear it when the press begins (InitializePotentialDrag): its drag then
  // begins at once instead of after the threshold (a slider's handle follows the finger at once).
  bool useDragThreshold = true;
  bool used = false;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };

class EventSystem : public EngineSystem {
 public:
  static constexpr int kMousePointer = -1;

  // Screen points a pressed pointer must move before a drag begins.
  float dragThreshold = 10;

  // The event system of the running engine, or null.
  static EventSystem* current();
  // The engine's event system, added when it has none.
  static EventSystem& Install(Engine& engine);
  // An event system exists and the pointer (the first finger, else the mouse) is over the interface.
  static bool IsOverUI();

  // The pointer (first finger, else the mouse) is over a raycast target now.
  bool IsPointerOverUI() const;
  // The top-most raycast target at a screen point, or null.
  static Graphic* Raycast(Vec2 screenPoint);
  // Every raycast target at the point, top-most first.
  static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);

  // The first object from `from` upwards with an active, enabled component of type H, or null.
  template <class H> static GameObject* FindHandler(GameObject* from);
  // Calls fn on every active, enabled H of the object; true when there was one.
  template <class H, class F> static bool Execute(GameObject* object, F&& fn);

  // One pass over the frame's input (the frame loop calls it from Update).
  void Process();
  void Update() override { Process(); }
  void OnObjectDestroyed(GameObject& object) override;

  // What a pointer is doing now (tests, debugging); null when the pointer is unknown.
  const PointerEventData* pointer(int pointerId) const;

 private:
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> press, rawPress, drag;
    std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its ancestors
    bool held = false;
    bool seen = false;  // the position is known, so a delta can be taken
    // The last raycast's answer, kept while the pointer rests, no button changes and the interface
    // stays as it was.
    Ref<GameObject> hit;
    bool hitKnown = false;
  };
  // The canvases in draw order with the stamps of their subtrees: the interface as raycasts see it.
  struct CanvasStamp {
    const Canvas* canvas;
    uint64_t tree, activation;
    bool operator==(const CanvasStamp&) const = default;
  };
  struct PointerInput {
    int id;
    Vec2 position;
    bool pressed, released, held, hovers;
  };

  void ProcessPointer(const PointerInput& in);
  GameObject* HitUnder(PointerState& state, const PointerInput& in, bool moved);
  void LookAtInterface();
  void Press(PointerState& state, GameObject* hit);
  void Release(PointerState& state, GameObject* hit);
  void Move(PointerState& state);
  void UpdateHover(PointerState& state, GameObject* target);
  void Scroll(Vec2 position, Vec2 delta);
  static void Fill(PointerState& state);

  std::map<int, PointerState> pointers_;
  std::vector<CanvasStamp> interface_;
  bool interfaceChanged_ = true;  // since the previous pass
};

template <class H> GameObject* EventSystem::FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    GameObject& object = t->gameObject();
    if (object.IsDestroyed() || !object.activeInHierarchy()) continue;
    for (auto& component : object.components())
      if (dynamic_cast<H*>(component.get()) && component->isActiveAndEnabled()) return &object;
  }
  return nullptr;
}

template <class H, class F> bool EventSystem::Execute(GameObject* object, F&& fn) {
  if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
  std::vector<H*> handlers;
  for (auto& component : object->components())
    if (auto* h = dynamic_cast<H*>(component.get()); h && component->isActiveAndEnabled()) handlers.push_back(h);
  // Each handler is game code: one that fails is logged, and the others still hear the event.
  for (H* h : handlers)
    Guard([&] { return std::string("a pointer handler ") + typeid(*h).name() + " on '" + object->name() + "'"; },
          [&] { fn(*h); });
  return !handlers.empty();
}

}  // namespace engine
