#include "board/CurPowerDisplayer.h"

#include "core/BInterger.h"
#include "engine/animation/Animation.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Object.h"
#include "engine/render/Label.h"

namespace chipmerge {

void CurPowerDisplayer::Awake() {
  if (!mGo) mGo = &gameObject();
  if (!lbl) lbl = mGo->GetComponent<engine::Label>();
  intervalT = aniTime / static_cast<float>(step);
}

void CurPowerDisplayer::OnEnable() {
  counting_ = false;  // a disabled owner ended its count-up
  c = 0;
  if (toP) {
    curP = *toP;
    Show(curP);
  }
  refresh_ = engine::Subscription(ItemCounter::refresh, [this] { FollowBalance(); });
}

void CurPowerDisplayer::OnDisable() { refresh_.Reset(); }

// Whatever spent or granted power refreshed the counters: show the balance as it is now. A
// count-up in progress ends on it instead.
void CurPowerDisplayer::FollowBalance() {
  if (!CurrentUser::main) return;
  const BigInteger& power = CurrentUser::main->power();
  if (counting_) {
    toP = power;
    return;
  }
  if (toP && *toP == power && curP == power) return;
  SetText(false, power);
}

void CurPowerDisplayer::Show(const BigInteger& value) {
  if (lbl) lbl->text = BInterger::FormattedValue(value, 3);
}

void CurPowerDisplayer::SetText(bool isAni, const BigInteger& to) {
  toP = to;
  // A hidden label shows the newest balance when it is enabled again.
  if (!mGo || !mGo->activeInHierarchy() || !isActiveAndEnabled()) return;
  if (counting_) {
    curP = to;
    Show(curP);
    StopRoutine(c);
    counting_ = false;
    c = 0;
    if (ani) {
      ani->Rewind();
      ani->Play();
    }
    return;
  }
  if (!isAni) {
    curP = to;
    Show(curP);
    return;
  }
  counting_ = true;
  c = StartRoutine(CountUp(to));
}

engine::Routine CurPowerDisplayer::CountUp(BigInteger to) {
  toP = to;
  if (ani) {
    ani->Rewind();
    ani->Play();
  }
  const BigInteger increment = (to - curP) / step;
  for (int i = 0; i < step; ++i) {
    curP = curP + increment;
    Show(curP);
    co_await engine::WaitForSeconds(intervalT);
  }
  curP = *toP;
  Show(curP);
  counting_ = false;
  c = 0;
}

}  // namespace chipmerge
