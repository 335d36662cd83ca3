#pragma once
// Where power and diamonds come from and go to. Code that pays or charges opens an account for the
// moment it changes the balance; whoever watches the balances (the player simulator's record) asks
// which account a change belongs to.
//
//   const Ledger::Account account("offline earnings");
//   user->power(user->power() + amount);   // booked to "offline earnings"
namespace chipmerge {

class Ledger {
 public:
  // The account of every change made while it lives. The outermost one holds, so a bonus cell that
  // pays through the board's income stays the cell's.
  class Account {
   public:
    explicit Account(const char* name);
    ~Account();
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

   private:
    bool opened_ = false;
  };

  static constexpr const char* kUnnamed = "other";
  // The open account, kUnnamed when none is open.
  static const char* Current();
};

}  // namespace chipmerge
