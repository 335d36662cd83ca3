/*
 * Keeps a registry of enabled canvases, and walks a canvas's object tree to lay it out, list its
 * graphics or draw it. Draw goes through the live hierarchy and hands alpha and clip down by
 * value. GraphicsInDrawOrder answers from two cached layers instead: the whole tree in preorder,
 * and the active graphics picked from it; stamps on the root object tell which layer must be made
 * again. CanvasGroup and RectMask2D work the other way, climbing from one object to the top of its
 * hierarchy.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
uint64_t g_canvasSerial = 0;

// Disjoint rectangles give a zero size, not a negative one: x spans 0..10 and 20..30 give x 20,
// width 0. The inputs are copies, so out may be the same variable as a or b, which callers here
// rely on.
bool Intersect(Rect a, Rect b, Rect& out) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  return x1 > x0 && y1 > y0;
}

// A canvas of its own below the root of a traversal: its subtree is drawn with it, not here.
bool IsOtherCanvas(const GameObject& object, const GameObject& root) {
  if (&object == &root) return false;
  const Canvas* c = object.GetComponent<Canvas>();
  return c && c->enabled();
}

struct DrawState {
  float alpha;
  bool clipped;
  Rect clip;
};

// The state is passed by value, so what an object's groups and masks change reaches its own
// subtree but not its siblings.
void DrawTree(const GameObject& object, const GameObject& root, DrawContext& context, DrawState state) {
  if (!object.activeSelf() || IsOtherCanvas(object, root)) return;
  // Groups and masks are gathered in a pass of their own before any drawing, so one that comes
  // after a graphic in the component list still applies to that graphic.
  for (auto& component : object.components()) {
    if (auto* group = dynamic_cast<CanvasGroup*>(component.get()); group && group->enabled())
      state.alpha *= Clamp01(group->alpha);
    if (auto* mask = dynamic_cast<RectMask2D*>(component.get()); mask && mask->enabled()) {
      if (auto* rt = object.GetComponent<RectTransform>()) {
        Rect r = rt->WorldRect();
        if (state.clipped) Intersect(state.clip, r, r);
        state.clip = r;
        state.clipped = true;
      }
    }
  }
  if (state.alpha <= 0.001f) return;
  if (state.clipped && (state.clip.w <= 0 || state.clip.h <= 0)) return;
  for (auto& component : object.components()) {
    auto* g = dynamic_cast<Graphic*>(component.get());
    if (!g || !g->isActiveAndEnabled()) continue;
    context.alpha = state.alpha;
    // Alpha and clip are set again for each graphic, because the context still holds whatever the
    // previously drawn subtree left in it.
    context.SetClip(state.clipped ? &state.clip : nullptr);
    g->Draw(context);
  }
  for (Transform* child : object.transform().children()) DrawTree(child->gameObject(), root, context, state);
}

// Refreshes an object before its children. Unlike DrawTree it does not stop at nested canvases, so
// their rectangles are brought up to date too.
void RefreshTree(const GameObject& object) {
  if (!object.activeSelf()) return;
  if (auto* rt = object.GetComponent<RectTransform>()) rt->Refresh();
  for (Transform* child : object.transform().children()) RefreshTree(child->gameObject());
}

}  // namespace

// ---------------------------------------------------------------- Canvas

Canvas::Canvas() : serial_(++g_canvasSerial) {}
Canvas::~Canvas() { std::erase(Enabled(), this); }

void Canvas::Awake() {
  RectTransform& rt = RectTransform::Of(gameObject());
  if (!rt.parentRect()) {
    // Say what the root is (the layout treats a root canvas as the screen whatever these hold).
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(Renderer::ScreenSize());
  }
}

void Canvas::OnEnable() {
  // The search keeps a canvas from being registered twice, which would make All() return it twice.
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}
void Canvas::OnDisable() { std::erase(Enabled(), this); }

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> out;
  for (Canvas* c : Enabled())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    // Serials are unique, so no two canvases compare equal and the order is fixed even though
    // std::sort is not stable.
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->serial_ < b->serial_;
  });
  return out;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::UpdateLayout() const { RefreshTree(gameObject()); }

namespace {
constexpr uint32_t kNoNode = UINT32_MAX;

// Where the child's subtree was among the old children of a node, looked for from the cursor on
// (children mostly keep their order), or kNoNode.
template <class Node>
uint32_t FindOldChild(const std::vector<Node>& old, uint32_t parent, const GameObject& child, uint32_t& cursor) {
  // The children of a node start right after it, and each child's end is the index of its next
  // sibling. With the parent at 0, A at 1 (end 3) and B at 3 (end 4), stepping by end visits 1,
  // then 3.
  const uint32_t first = parent + 1, end = old[parent].end;
  for (int pass = 0; pass < 2; ++pass) {
    // The first pass runs from the cursor to the end, the second covers the part before the
    // cursor, so a child that moved forward among its siblings is still found. Old nodes are
    // compared by address only, never dereferenced.
    const uint32_t from = pass == 0 ? cursor : first, to = pass == 0 ? end : cursor;
    for (uint32_t i = from; i < to; i = old[i].end)
      if (old[i].object == &child) {
        cursor = old[i].end;
        return i;
      }
  }
  return kNoNode;
}
}  // namespace

// A subtree whose stamp is not newer than the old list is the same objects with the same components
// (an object taking the place of a freed one is new there, so a newer stamp), so its nodes are copied.
void Canvas::CollectTree(const GameObject& object, const std::vector<TreeNode>& old,
                         const std::vector<Graphic*>& oldGraphics, uint32_t oldIndex) const {
  const uint32_t index = static_cast<uint32_t>(tree_.size());
  if (oldIndex != kNoNode && object.treeStamp() <= treeHierarchy_) {
    const uint32_t oldEnd = old[oldIndex].end;
    // Graphics are appended in preorder, so a subtree's graphics are one unbroken slice that ends
    // where its last node's slice ends.
    const uint32_t graphicsFrom = old[oldIndex].graphicsBegin, graphicsTo = old[oldEnd - 1].graphicsEnd;
    const uint32_t graphicsAt = static_cast<uint32_t>(treeGraphics_.size());
    treeGraphics_.insert(treeGraphics_.end(), oldGraphics.begin() + graphicsFrom, oldGraphics.begin() + graphicsTo);
    for (uint32_t i = oldIndex; i < oldEnd; ++i) {
      TreeNode node = old[i];
      // Indices are moved to the new position: a subtree copied from 5 to 7 turns an end of 9 into
      // 9 - 5 + 7 = 11.
      node.end = node.end - oldIndex + index;
      node.graphicsBegin = node.graphicsBegin - graphicsFrom + graphicsAt;
      node.graphicsEnd = node.graphicsEnd - graphicsFrom + graphicsAt;
      tree_.push_back(node);
    }
    return;
  }
  // The root's nested canvas stays null, or the root would later be skipped as a canvas of its
  // own. Both ends are filled in below.
  TreeNode node{&object, &object == &gameObject() ? nullptr : object.GetComponent<Canvas>(), 0,
                static_cast<uint32_t>(treeGraphics_.size()), 0};
  for (auto& component : object.components())
    if (auto* g = dynamic_cast<Graphic*>(component.get())) treeGraphics_.push_back(g);
  node.graphicsEnd = static_cast<uint32_t>(treeGraphics_.size());
  tree_.push_back(node);
  uint32_t cursor = oldIndex == kNoNode ? 0 : oldIndex + 1;
  for (Transform* child : object.transform().children()) {
    const GameObject& c = child->gameObject();
    CollectTree(c, old, oldGraphics, oldIndex == kNoNode ? kNoNode : FindOldChild(old, oldIndex, c, cursor));
  }
  // The end is known only after the children are collected. The node is reached by index because
  // the recursion may have reallocated tree_.
  tree_[index].end = static_cast<uint32_t>(tree_.size());
}

// The active, enabled graphics outside every enabled nested canvas (whose subtree draws with it).
const std::vector<Graphic*>& Canvas::GraphicsInDrawOrder() const {
  static const std::vector<Graphic*> none;
  if (!isActiveAndEnabled()) return none;  // whatever happened above it
  // Only a change inside its own tree can change the list.
  const uint64_t shape = gameObject().treeStamp(), activation = gameObject().activationStamp();
  if (graphicsKnown_ && graphicsHierarchy_ == shape && graphicsActivation_ == activation) return graphics_;
  if (!graphicsKnown_ || treeHierarchy_ != shape) {
    // The last lists become the source to copy from, and the cleared ones keep their storage for
    // the new tree.
    oldTree_.swap(tree_);
    oldTreeGraphics_.swap(treeGraphics_);
    tree_.clear();
    treeGraphics_.clear();
    CollectTree(gameObject(), oldTree_, oldTreeGraphics_, graphicsKnown_ && !oldTree_.empty() ? 0 : kNoNode);
    // Set only after CollectTree, which compares each subtree's stamp with the previous value.
    treeHierarchy_ = shape;
  }
  graphics_.clear();
  // The root is active, so an object whose own flag is on is active in the hierarchy.
  for (uint32_t i = 0; i < tree_.size();) {
    const TreeNode& node = tree_[i];
    if (!node.object->activeSelf() || (node.nested && node.nested->enabled())) {
      // Jumping to end passes over the whole subtree, not just this node.
      i = node.end;
      continue;
    }
    for (uint32_t g = node.graphicsBegin; g < node.graphicsEnd; ++g)
      if (treeGraphics_[g]->isActiveAndEnabled()) graphics_.push_back(treeGraphics_[g]);
    ++i;
  }
  graphicsHierarchy_ = shape;
  graphicsActivation_ = activation;
  graphicsKnown_ = true;
  return graphics_;
}

void Canvas::Draw(DrawContext& context) const {
  DrawState state{1, false, {}};
  // The walk starts at this canvas, so groups and masks above it have to be folded in first.
  // Starting from the parent keeps the canvas's own group from counting twice: 0.5 would become
  // 0.25.
  if (Transform* parent = transform().parent()) {
    state.alpha = CanvasGroup::AlphaOf(parent->gameObject());
    state.clipped = RectMask2D::ClipOf(parent->gameObject(), state.clip);
  }
  DrawTree(gameObject(), gameObject(), context, state);
  context.alpha = 1;
  context.SetClip(nullptr);
}

// ---------------------------------------------------------------- CanvasGroup

float CanvasGroup::AlphaOf(const GameObject& object) {
  // Each alpha is clamped before it is multiplied in, so a group set to 2 cannot make up for a
  // parent at 0.5. The climb passes through nested canvases.
  float alpha = 1;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled()) alpha *= Clamp01(g->alpha);
  return alpha;
}

// One enabled group that refuses is enough; a group further down cannot turn interaction back on.
bool CanvasGroup::InteractableOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->blocksRaycasts) return false;
  return true;
}

// ---------------------------------------------------------------- RectMask2D

bool RectMask2D::ClipOf(const GameObject& object, Rect& clip) {
  bool any = false;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    auto* mask = o.GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) continue;
    Rect r = rt->WorldRect();
    // Masks that do not overlap leave an empty rectangle, and the result is still true: everything
    // is clipped away, which differs from having no mask. When the result is false, clip is left
    // untouched.
    if (any) Intersect(clip, r, r);
    clip = r;
    any = true;
  }
  return any;
}

}  // namespace engine
