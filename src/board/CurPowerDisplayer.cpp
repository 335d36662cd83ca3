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
  if (toP) {
    curP = *toP;
    Show(curP);
  }
  Listen(ItemCounter::refresh, [this] { FollowBalance(); });
}

// Whatever spent or granted power refreshed the counters: show the balance as it is now. A
// count-up in progress ends on it instead.
void CurPowerDisplayer::FollowBalance() {
  if (!CurrentUser::main) return;
  const BigInteger& power = CurrentUser::main->power();
  if (c.Running()) {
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
  if (c.Running()) {
    curP = to;
    Show(curP);
    c.Stop();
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
  c = StartHeldRoutine(CountUp(to));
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
}

}  // namespace chipmerge
