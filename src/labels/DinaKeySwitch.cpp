/*
 * Polls a condition and swaps the phrase key of a label, rebuilding it only when something
 * changed.
 */
#include "labels/DinaKeySwitch.h"

#include "labels/DinaLabel.h"

namespace chipmerge {

void DinaKeySwitch::Awake() {
  if (!label) label = GetComponent<DinaLabel>();
}

void DinaKeySwitch::Apply() {
  if (!label) return;
  // With no isOn function set, the off phrase is used.
  const std::string& wanted = isOn && isOn() ? onKey : offKey;
  // Keeps the per-frame call cheap; localized is tested too, because a label showing plain text
  // must still be switched over.
  if (label->localized && label->key == wanted) return;
  label->localized = true;
  label->key = wanted;
  label->UpdateLabel();
}

}  // namespace chipmerge
