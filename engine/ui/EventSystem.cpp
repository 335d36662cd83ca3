/*
 * Turns touches, the mouse and the scroll wheel into interface events. Process gathers the frame's
 * pointer inputs, and ProcessPointer finds the object under each and runs press, move, release and
 * hover on that pointer's kept state. The state holds objects as Refs, and Fill copies them into
 * the raw pointers of the event data before handlers are called. LookAtInterface has to come first
 * in a frame, since its verdict decides whether a remembered hit may be reused.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace engine {

EventSystem* EventSystem::current() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<EventSystem>() : nullptr;
}

EventSystem& EventSystem::Install(Engine& engine) {
  if (auto* existing = engine.GetSystem<EventSystem>()) return *existing;
  return engine.AddSystem<EventSystem>();
}

bool EventSystem::IsOverUI() {
  const EventSystem* system = current();
  return system && system->IsPointerOverUI();
}

bool EventSystem::IsPointerOverUI() const {
  if (Input::touchCount() > 0) return Raycast(Input::GetTouch(0).position) != nullptr;
  if (Input::mousePresent()) return Raycast(Input::mousePosition()) != nullptr;
  return false;
}

namespace {
// The cheap tests first: most targets are not under the point.
bool Hits(const Graphic& g, Vec2 p) {
  return g.raycastTarget && g.isActiveAndEnabled() && g.HitTest(p) && CanvasGroup::BlocksRaycastsOf(g.gameObject());
}
}  // namespace

// Walks canvases and their graphics against the draw order, so the first hit is the one drawn on
// top.
Graphic* EventSystem::Raycast(Vec2 p) {
  const std::vector<Canvas*> canvases = Canvas::All();  // draw order
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const std::vector<Graphic*>& graphics = (*c)->GraphicsInDrawOrder();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if (Hits(**g, p)) return *g;
  }
  return nullptr;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 p) {
  std::vector<Graphic*> hits;
  const std::vector<Canvas*> canvases = Canvas::All();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const std::vector<Graphic*>& graphics = (*c)->GraphicsInDrawOrder();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if (Hits(**g, p)) hits.push_back(*g);
  }
  return hits;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::OnObjectDestroyed(GameObject& object) {
  // Refs notice the object is gone; the raw pointers in the event data must not outlive it.
  for (auto& [id, state] : pointers_) {
    PointerEventData& d = state.data;
    if (d.pointerEnter == &object) d.pointerEnter = nullptr;
    if (d.pointerPress == &object) d.pointerPress = nullptr;
    if (d.pointerDrag == &object) d.pointerDrag = nullptr;
  }
}

void EventSystem::Process() {
  LookAtInterface();
  std::vector<PointerInput> inputs;
  bool mouseFinger = false;
  for (const Touch& t : Input::touches()) {
    const bool pressed = t.phase == TouchPhase::Began;
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (t.fromMouse) {
      mouseFinger = true;
      // A touch made by the mouse is filed under the mouse's id, so pressing and hovering share
      // one state.
      inputs.push_back({kMousePointer, Input::mousePosition(), pressed, released, !released, true});
    } else {
      inputs.push_back({t.fingerId, t.position, pressed, released, !released, false});
    }
  }
  if (!mouseFinger && Input::mousePresent())
    inputs.push_back({kMousePointer, Input::mousePosition(), false, false, false, true});
  // A pointer that vanished without lifting (the input was reset) lets go where it was.
  for (auto& [id, state] : pointers_) {
    const bool present = std::any_of(inputs.begin(), inputs.end(), [id = id](auto& in) { return in.id == id; });
    if (!present && state.held) inputs.push_back({id, state.data.position, false, true, false, false});
  }
  for (const PointerInput& in : inputs) ProcessPointer(in);
  // State goes once the pointer is not held, hovers over nothing and has no hovering input this
  // frame, so a finger id that comes back starts afresh.
  std::erase_if(pointers_, [&](const auto& entry) {
    const PointerState& s = entry.second;
    return !s.held && s.hovered.empty() &&
           std::none_of(inputs.begin(), inputs.end(), [&](auto& in) { return in.id == entry.first && in.hovers; });
  });
  if (Input::mousePresent() && !(Input::mouseScrollDelta() == Vec2{}))
    Scroll(Input::mousePosition(), Input::mouseScrollDelta());
}

// Reads the Refs again, so an object destroyed by an earlier handler becomes null in the event
// data. It also clears used, which gives the next handlers a fresh flag.
void EventSystem::Fill(PointerState& s) {
  s.data.pointerPress = s.press.get();
  s.data.pointerDrag = s.drag.get();
  s.data.used = false;
}

GameObject* EventSystem::HitUnder(PointerState& s, const PointerInput& in, bool moved) {
  // The raycast is skipped while the pointer rests and the interface is unchanged. Presses and
  // releases look again regardless, since they act on the hit.
  if (s.hitKnown && !moved && !in.pressed && !in.released && !interfaceChanged_) return s.hit.get();
  Graphic* graphic = Raycast(in.position);
  s.hit = graphic ? &graphic->gameObject() : nullptr;
  s.hitKnown = true;
  return s.hit.get();
}

// Compares this frame's canvases and their stamps with the last frame's, in order; a canvas added,
// removed or reordered counts as a change, as does a new stamp.
void EventSystem::LookAtInterface() {
  std::vector<CanvasStamp> now;
  for (const Canvas* c : Canvas::All())
    now.push_back({c, c->gameObject().treeStamp(), c->gameObject().activationStamp()});
  interfaceChanged_ = now != interface_;
  interface_ = std::move(now);
}

void EventSystem::ProcessPointer(const PointerInput& in) {
  PointerState& s = pointers_[in.id];
  const bool moved = !s.seen || !(in.position == s.data.position);
  s.data.pointerId = in.id;
  // Must be taken before the position is overwritten. Going from (10, 10) to (14, 10) gives (4,
  // 0); a first sight or a new press gives zero, so a finger landing elsewhere causes no jump.
  s.data.delta = (!s.seen || in.pressed) ? Vec2{} : in.position - s.data.position;
  s.data.position = in.position;
  s.seen = true;
  s.data.scrollDelta = {};
  GameObject* hit = HitUnder(s, in, moved);
  s.data.pointerEnter = hit;

  if (in.pressed) {
    UpdateHover(s, hit);  // a finger enters what it touches before it presses it
    Press(s, hit);
  }
  // The press frame itself does not drag. A press and release in one frame still completes,
  // because Press has set held by now.
  if (s.held && !in.pressed) Move(s);
  if (in.released && s.held) Release(s, hit);
  UpdateHover(s, (in.hovers || s.held) ? hit : nullptr);
}

// Starts a gesture: remembers what gets the press and what may get a drag, and tells both. The
// flags are set before the handlers run, so a handler's change to useDragThreshold holds for the
// gesture.
void EventSystem::Press(PointerState& s, GameObject* hit) {
  PointerEventData& d = s.data;
  s.held = true;
  d.pressPosition = d.position;
  d.delta = {};
  d.dragging = false;
  d.eligibleForClick = true;
  d.useDragThreshold = true;
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  s.drag = FindHandler<IDragHandler>(hit);
  s.rawPress = hit;
  Fill(s);
  if (press) {
    d.pointerPress = press;
    Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  } else {
    press = FindHandler<IPointerClickHandler>(hit);  // a click without a press handler still needs its press
  }
  s.press = press;
  Fill(s);
  if (GameObject* drag = s.drag.get())
    Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
      h.OnInitializePotentialDrag(d);
    });
}

void EventSystem::Move(PointerState& s) {
  PointerEventData& d = s.data;
  Fill(s);
  GameObject* drag = s.drag.get();
  if (!drag) return;
  bool began = false;
  if (!d.dragging) {
    // Measured from the press point, not from the last frame, so slow movement adds up to a drag
    // as well.
    const bool far = !d.useDragThreshold || Vec2::Distance(d.position, d.pressPosition) >= dragThreshold;
    if (!far) return;
    d.dragging = true;
    began = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    if (GameObject* press = s.press.get(); press && press != drag) {
      // The drag took the gesture over: the pressed element lets go without a click.
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      s.press = nullptr;
      s.rawPress = nullptr;
      Fill(s);
    }
    // OnBeginDrag or OnPointerUp may have destroyed the dragged object, so it is read again.
    d.pointerDrag = s.drag.get();
    if (!d.pointerDrag) return;
  }
  if (began || !(d.delta == Vec2{}))
    Execute<IDragHandler>(d.pointerDrag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends up, then click, then end of drag. The click needs its handler under the release point to
// be the pressed object, so sliding off a button cancels it.
void EventSystem::Release(PointerState& s, GameObject* hit) {
  PointerEventData& d = s.data;
  Fill(s);
  if (GameObject* press = s.press.get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (d.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == press)
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (GameObject* drag = s.drag.get(); drag && d.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  s.held = false;
  s.press = nullptr;
  s.rawPress = nullptr;
  s.drag = nullptr;
  d.dragging = false;
  d.eligibleForClick = false;
  Fill(s);
}

// Builds the chain from the target up to its root and reports the difference from the old chain.
// Moving from X to Y under a common parent P, X exits and Y enters, while P hears nothing. A null
// target makes everything exit.
void EventSystem::UpdateHover(PointerState& s, GameObject* target) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) chain.emplace_back(&t->gameObject());
  if (chain == s.hovered) return;
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.get() == o; });
  };
  PointerEventData& d = s.data;
  Fill(s);
  // Swapped before any handler runs, so s.hovered already holds the new chain while they do.
  const std::vector<Ref<GameObject>> old = std::exchange(s.hovered, chain);
  for (const auto& ref : old)  // innermost first
    if (GameObject* o = ref.get(); o && !contains(chain, o))
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)  // outermost first
    if (GameObject* o = it->get(); o && !contains(old, o))
      Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
  Graphic* graphic = Raycast(position);
  GameObject* target = FindHandler<IScrollHandler>(graphic ? &graphic->gameObject() : nullptr);
  if (!target) return;
  // A fresh event is used, so scrolling leaves the mouse pointer's own state alone.
  PointerEventData d;
  d.pointerId = kMousePointer;
  d.position = position;
  d.scrollDelta = delta;
  d.pointerEnter = &graphic->gameObject();
  Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace engine
