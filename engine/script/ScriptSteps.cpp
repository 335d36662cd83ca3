// The steps the built-in verbs make; the game's verbs build on them too.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptPlayer.h"

namespace engine {

namespace script_steps {
namespace {

using Status = ScriptStep::Status;

// Call numbers start at 0, so 3 frames mean Continue on calls 0, 1 and 2 and Done on call 3. With
// 0 frames it is done at once and takes no frame.
class FramesStep final : public ScriptStep {
 public:
  explicit FramesStep(long long frames) : frames_(frames) {}
  Status Run(ScriptContext& c) override { return c.call() < frames_ ? Status::Continue : Status::Done; }

 private:
  long long frames_;
};

class WaitStep final : public ScriptStep {
 public:
  explicit WaitStep(double seconds) : seconds_(seconds) {}
  Status Run(ScriptContext& c) override {
    // Converted on the first call rather than in the constructor, because the frame step comes
    // from the running engine.
    if (c.call() == 0) frames_ = c.FramesFor(seconds_);
    return c.call() < frames_ ? Status::Continue : Status::Done;
  }

 private:
  double seconds_;
  long long frames_ = 0;
};

// Down in one frame, up in the next: the release is seen before the next step runs.
class TapStep final : public ScriptStep {
 public:
  explicit TapStep(PointSource where) : where_(std::move(where)) {}
  Status Run(ScriptContext& c) override {
    switch (c.call()) {
      case 0:
        // The point is looked up once, so the release lands where the press did even if the target
        // moves in between.
        point_ = where_();
        c.PointerMove(point_);
        c.PointerDown(point_);
        return Status::Continue;
      case 1: c.PointerUp(point_); return Status::Continue;
      default: return Status::Done;
    }
  }

 private:
  PointSource where_;
  Vec2 point_;
};

// Presses, moves along a straight line and releases, one stage per frame. With 4 moves, call 0
// presses at a_, calls 1 to 4 move to 1/4, 2/4, 3/4 and all of the way, call 5 releases at b_ and
// call 6 is done. Both ends are looked up on call 0, so the path stays fixed.
class DragStep final : public ScriptStep {
 public:
  DragStep(PointSource from, PointSource to, double seconds)
      : from_(std::move(from)), to_(std::move(to)), seconds_(seconds) {}
  Status Run(ScriptContext& c) override {
    const int k = c.call();
    if (k == 0) {
      a_ = from_();
      b_ = to_();
      // At least one move, so a drag of 0 s still reaches its end before the release, and the
      // division below has a divisor.
      moves_ = std::max<long long>(1, c.FramesFor(seconds_));
      c.PointerMove(a_);
      c.PointerDown(a_);
      return Status::Continue;
    }
    if (k <= moves_) {
      c.PointerMove(Vec2::Lerp(a_, b_, static_cast<float>(k) / static_cast<float>(moves_)));
      return Status::Continue;
    }
    if (k == moves_ + 1) {
      c.PointerUp(b_);
      return Status::Continue;
    }
    return Status::Done;
  }

 private:
  PointSource from_, to_;
  double seconds_;
  Vec2 a_, b_;
  long long moves_ = 1;
};

// The key goes down and up in separate frames, and the third call leaves the release a frame to be
// seen before the next step.
class KeyStep final : public ScriptStep {
 public:
  explicit KeyStep(Key key) : key_(key) {}
  Status Run(ScriptContext& c) override {
    switch (c.call()) {
      case 0: c.KeyDown(key_); return Status::Continue;
      case 1: c.KeyUp(key_); return Status::Continue;
      default: return Status::Done;
    }
  }

 private:
  Key key_;
};

// Finishes in its first call and so takes no frame. An exception from the action passes through to
// the caller of Run.
class OnceStep final : public ScriptStep {
 public:
  explicit OnceStep(std::function<void(ScriptContext&)> action) : action_(std::move(action)) {}
  Status Run(ScriptContext& c) override {
    action_(c);
    return Status::Done;
  }

 private:
  std::function<void(ScriptContext&)> action_;
};

// Presses and leaves the pointer down. The position goes into the shared HeldPointer, from which
// MoveStep and ReleaseStep continue, so it must run before them with the same object.
class PressStep final : public ScriptStep {
 public:
  PressStep(PointSource where, std::shared_ptr<HeldPointer> pointer)
      : where_(std::move(where)), pointer_(std::move(pointer)) {}
  Status Run(ScriptContext& c) override {
    if (c.call() > 0) return Status::Done;  // the press was seen by the frame just run
    pointer_->at = where_();
    c.PointerMove(pointer_->at);
    c.PointerDown(pointer_->at);
    return Status::Continue;
  }

 private:
  PointSource where_;
  std::shared_ptr<HeldPointer> pointer_;
};

// Unlike DragStep it already moves on call 0: with 4 moves, calls 0 to 3 reach 1/4, 2/4, 3/4 and
// the end, and call 4 is done.
class MoveStep final : public ScriptStep {
 public:
  MoveStep(PointSource to, double seconds, std::shared_ptr<HeldPointer> pointer)
      : to_(std::move(to)), seconds_(seconds), pointer_(std::move(pointer)) {}
  Status Run(ScriptContext& c) override {
    const int k = c.call();
    if (k == 0) {
      from_ = pointer_->at;
      end_ = to_();
      moves_ = std::max<long long>(1, c.FramesFor(seconds_));
    }
    if (k >= moves_) return Status::Done;
    // Kept up to date so that a release lifts here and a further move starts from here.
    pointer_->at = Vec2::Lerp(from_, end_, static_cast<float>(k + 1) / static_cast<float>(moves_));
    c.PointerMove(pointer_->at);
    return Status::Continue;
  }

 private:
  PointSource to_;
  double seconds_;
  std::shared_ptr<HeldPointer> pointer_;
  Vec2 from_, end_;
  long long moves_ = 1;
};

class ReleaseStep final : public ScriptStep {
 public:
  explicit ReleaseStep(std::shared_ptr<HeldPointer> pointer) : pointer_(std::move(pointer)) {}
  Status Run(ScriptContext& c) override {
    if (c.call() > 0) return Status::Done;
    c.PointerUp(pointer_->at);
    return Status::Continue;
  }

 private:
  std::shared_ptr<HeldPointer> pointer_;
};

// Repeats a check each frame until it stops throwing or the time runs out. With 3 frames it is
// tried on calls 0 to 3, and a failure on call 3 is thrown on with the time in front. The inner
// status is ignored, so the check must give its verdict in a single call.
class UntilStep final : public ScriptStep {
 public:
  UntilStep(double seconds, std::unique_ptr<ScriptStep> check, std::string secondsText)
      : seconds_(seconds), check_(std::move(check)), secondsText_(std::move(secondsText)) {}
  Status Run(ScriptContext& c) override {
    if (c.call() == 0) frames_ = c.FramesFor(seconds_);
    try {
      check_->Run(c);
      return Status::Done;
    } catch (const ScriptError& e) {
      // Only a ScriptError counts as "not yet"; other exceptions leave at once.
      if (c.call() >= frames_) throw ScriptError("still after " + secondsText_ + " s: " + e.what());
      return Status::Continue;
    }
  }

 private:
  double seconds_;
  std::unique_ptr<ScriptStep> check_;
  std::string secondsText_;
  long long frames_ = 0;
};

}  // namespace

std::unique_ptr<ScriptStep> Frames(long long frames) { return std::make_unique<FramesStep>(frames); }
std::unique_ptr<ScriptStep> Wait(double gameSeconds) { return std::make_unique<WaitStep>(gameSeconds); }
std::unique_ptr<ScriptStep> Tap(PointSource where) { return std::make_unique<TapStep>(std::move(where)); }
std::unique_ptr<ScriptStep> Drag(PointSource from, PointSource to, double seconds) {
  return std::make_unique<DragStep>(std::move(from), std::move(to), seconds);
}
std::unique_ptr<ScriptStep> Press(PointSource where, std::shared_ptr<HeldPointer> pointer) {
  return std::make_unique<PressStep>(std::move(where), std::move(pointer));
}
std::unique_ptr<ScriptStep> Move(PointSource to, double seconds, std::shared_ptr<HeldPointer> pointer) {
  return std::make_unique<MoveStep>(std::move(to), seconds, std::move(pointer));
}
std::unique_ptr<ScriptStep> Release(std::shared_ptr<HeldPointer> pointer) {
  return std::make_unique<ReleaseStep>(std::move(pointer));
}
std::unique_ptr<ScriptStep> Until(double seconds, std::unique_ptr<ScriptStep> check, std::string secondsText) {
  return std::make_unique<UntilStep>(seconds, std::move(check), std::move(secondsText));
}
std::unique_ptr<ScriptStep> PressKey(Key key) { return std::make_unique<KeyStep>(key); }
std::unique_ptr<ScriptStep> Once(std::function<void(ScriptContext&)> action) {
  return std::make_unique<OnceStep>(std::move(action));
}
std::unique_ptr<ScriptStep> Pause(bool paused) {
  return Once([paused](ScriptContext& c) { c.engine().SetPaused(paused); });
}
std::unique_ptr<ScriptStep> Quit() {
  return Once([](ScriptContext& c) { c.Quit(); });
}
std::unique_ptr<ScriptStep> Screenshot(std::string path) {
  return Once([path = std::move(path)](ScriptContext& c) {
    if (!c.Screenshot(path)) throw ScriptError("could not save the screenshot '" + path + "'");
  });
}
// An empty string means the check holds. Anything else is thrown as a ScriptError, which UntilStep
// catches to try again and which otherwise fails the script.
std::unique_ptr<ScriptStep> Check(std::function<std::string()> failure) {
  return Once([failure = std::move(failure)](ScriptContext&) {
    std::string message = failure();
    if (!message.empty()) throw ScriptError(message);
  });
}

}  // namespace script_steps

}  // namespace engine
