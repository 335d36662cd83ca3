#pragma once
// Something a dragged chip can be released over: the board's slots and the trash slot. The input
// asks it whether it takes a release now and who it is.
namespace chipmerge {

class IHoverSlot {
 public:
  virtual ~IHoverSlot() = default;
  virtual bool IsReady() = 0;   // it accepts a release now
  virtual int SlotIndex() = 0;  // its identity (the trash slot answers -1)
};

}  // namespace chipmerge
