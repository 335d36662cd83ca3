#pragma once
// Multicast notification: starts empty, handlers are added and removed by handle, and a handler may
// unsubscribe itself (or others), or free the notification, while the notification is being raised.
//
// The handlers live in a table the notification shares with its running raises; a Subscription
// watches that table weakly. So either end of a link may go first: a subscription that outlives its
// notification cuts nothing, and a notification freed by one of its handlers calls no further ones.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

using SubscriptionId = uint64_t;

namespace notification_detail {
// What a subscription needs of its source: a way to cut its own link.
class LinkTable {
 public:
  virtual ~LinkTable() = default;
  virtual bool Remove(SubscriptionId id) = 0;
};
}  // namespace notification_detail

class Subscription;

template <class... Args>
class Notification {
 public:
  using Handler = std::function<void(Args...)>;

  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;
  // Subscriptions follow the handlers to the notification moved into; the moved-from one is empty.
  Notification(Notification&& o) : table_(std::exchange(o.table_, std::make_shared<Table>())) {}
  Notification& operator=(Notification&& o) {
    if (this != &o) {
      table_->RemoveAll();
      table_ = std::exchange(o.table_, std::make_shared<Table>());
    }
    return *this;
  }
  ~Notification() { table_->RemoveAll(); }  // a raise still running calls no further handler

  // A link that lasts until Unsubscribe or the notification's end; components use Listen instead.
  SubscriptionId Subscribe(Handler handler) { return table_->Add(std::move(handler), false); }
  // A link for the next raise only.
  SubscriptionId SubscribeOnce(Handler handler) { return table_->Add(std::move(handler), true); }
  // Returns false when the handle was not (or no longer) subscribed.
  bool Unsubscribe(SubscriptionId id) { return table_->Remove(id); }
  void Clear() { table_->RemoveAll(); }

  // Handlers added while raising are called from the next raise on.
  void Invoke(Args... args) {
    std::shared_ptr<Table> table = table_;  // a handler may free this notification
    table->Raise([&](Handler& call) { call(args...); });
  }
  // As Invoke, each handler guarded (engine/core/Guard.h): one that fails is logged as `what`
  // and the next is still called. The engine raises its own notifications so.
  void InvokeGuarded(std::string_view what, Args... args) {
    std::shared_ptr<Table> table = table_;
    table->Raise([&](Handler& call) { Guard(what, [&] { call(args...); }); });
  }

  size_t Count() const { return table_->Count(); }
  bool Empty() const { return Count() == 0; }

 private:
  friend class Subscription;

  class Table final : public notification_detail::LinkTable {
   public:
    SubscriptionId Add(Handler handler, bool once) {
      const SubscriptionId id = ++lastId_;
      entries_.push_back({id, std::move(handler), once});
      return id;
    }
    bool Remove(SubscriptionId id) override {
      if (id == 0) return false;
      for (auto& entry : entries_) {
        if (entry.id == id) {
          entry.id = 0;  // removed later, so a running raise keeps valid indices
          Removed();
          return true;
        }
      }
      return false;
    }
    void RemoveAll() {
      for (auto& entry : entries_) entry.id = 0;
      Removed();
    }
    template <class Call>
    void Raise(const Call& each) {
      // Counted down even when a handler throws, so removed entries are still dropped later.
      struct Raising {
        Table& table;
        explicit Raising(Table& t) : table(t) { ++table.raising_; }
        ~Raising() {
          if (--table.raising_ == 0 && table.pendingRemoval_) table.Compact();
        }
      } raising(*this);
      const size_t count = entries_.size();
      for (size_t i = 0; i < count; ++i) {
        if (entries_[i].id == 0) continue;
        Handler call = entries_[i].handler;  // a copy: the handler may unsubscribe itself
        if (entries_[i].once) Remove(entries_[i].id);
        each(call);
      }
    }
    size_t Count() const {
      size_t n = 0;
      for (auto& entry : entries_) n += entry.id != 0;
      return n;
    }

   private:
    struct Entry {
      SubscriptionId id;
      Handler handler;
      bool once;
    };
    void Removed() {
      pendingRemoval_ = true;
      if (raising_ == 0) Compact();
    }
    void Compact() {
      std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
      pendingRemoval_ = false;
    }
    std::vector<Entry> entries_;
    SubscriptionId lastId_ = 0;
    int raising_ = 0;
    bool pendingRemoval_ = false;
  };

  std::shared_ptr<Table> table_ = std::make_shared<Table>();
};

// A link that is cut when it goes out of scope (or on Reset); it may outlive its notification.
class Subscription {
 public:
  Subscription() = default;
  template <class... Args>
  Subscription(Notification<Args...>& source, std::type_identity_t<std::function<void(Args...)>> handler)
      : table_(source.table_), id_(source.Subscribe(std::move(handler))) {}
  Subscription(Subscription&& o) noexcept : table_(std::move(o.table_)), id_(std::exchange(o.id_, 0)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      table_ = std::move(o.table_);
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto table = std::exchange(table_, {}).lock()) table->Remove(id_);
    id_ = 0;
  }

 private:
  std::weak_ptr<notification_detail::LinkTable> table_;
  SubscriptionId id_ = 0;
};

}  // namespace engine
