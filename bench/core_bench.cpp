// The game core's hot spots: amounts (add, rate, divide, short display) and the profile's save and read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/BInterger.h"
#include "core/BigInteger.h"
#include "core/CurrentUser.h"
#include "core/UserUtils.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"

namespace {

using chipmerge::BigInteger;

// A late-game balance: about 10^45.
BigInteger Balance() { return BigInteger::Parse("123456789012345678901234567890123456789012345"); }

void BM_BigIntegerAdd(benchmark::State& state) {
  BigInteger a = Balance(), b = BigInteger::Parse("98765432109876543210987654321");
  for (auto _ : state) benchmark::DoNotOptimize(a + b);
}
BENCHMARK(BM_BigIntegerAdd);

void BM_BigIntegerMulThousandths(benchmark::State& state) {
  const BigInteger income = Balance();
  const long long rate = BigInteger::ThousandthsOf(1.75f);
  for (auto _ : state) benchmark::DoNotOptimize(income.MulThousandths(rate));
}
BENCHMARK(BM_BigIntegerMulThousandths);

void BM_BigIntegerTruncatingDivide(benchmark::State& state) {
  const BigInteger a = -Balance() * Balance(), b = BigInteger::Parse("12345678901");
  for (auto _ : state) benchmark::DoNotOptimize(a / b);
}
BENCHMARK(BM_BigIntegerTruncatingDivide);

void BM_FormattedValue(benchmark::State& state) {
  const BigInteger value = BigInteger::Pow10(static_cast<unsigned>(state.range(0))) * 7 + 123456789;
  chipmerge::BInterger::Units();  // the table is built once, not measured
  for (auto _ : state) benchmark::DoNotOptimize(chipmerge::BInterger::FormattedValue(value, 3));
}
BENCHMARK(BM_FormattedValue)->Arg(3)->Arg(6)->Arg(12)->Arg(30)->Arg(48)->Arg(60)->Arg(90)->Arg(99)->Arg(120);

// A profile with 500 text entries (the size a long-played game reaches) in a private data folder.
class ProfileFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    std::string pattern = (std::filesystem::temp_directory_path() / "chipmerge-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    engine::DataFolder::Override(folder_);
    engine::Preferences::Open(folder_);
    user_ = chipmerge::UserUtils::NewProfile();
    for (int i = 0; i < 500; ++i)
      (*user_)["SlotActiveBtnSaveKey" + std::to_string(i)] =
          i % 5 == 0 ? R"({"isChip":true,"level":17})" : std::to_string(638000000000000000LL + i);
    for (int i = 0; i < 10; ++i) (*user_)[static_cast<chipmerge::ItemID>(i)] = i * 3;
    user_->power(Balance());
  }
  void TearDown(const benchmark::State&) override {
    user_.reset();
    engine::Preferences::Close();
    engine::DataFolder::Override({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

 protected:
  std::filesystem::path folder_;
  std::unique_ptr<chipmerge::CurrentUser> user_;
};

// The XML text alone.
BENCHMARK_F(ProfileFixture, ProfileXml500)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(chipmerge::UserUtils::ProfileXml(*user_));
}

// Save() after a paid transaction: the XML, then the preferences flushed to the disk (atomic
// replace with fsync, the old file kept as the backup).
BENCHMARK_F(ProfileFixture, ProfileSave500)(benchmark::State& state) {
  BigInteger balance = Balance();
  for (auto _ : state) {
    balance += 1;  // a changed profile, so every save really writes
    user_->power(balance);
    benchmark::DoNotOptimize(user_->Save());
  }
}

// Reading the stored profile back, as the game's start does.
BENCHMARK_F(ProfileFixture, ProfileReadBack500)(benchmark::State& state) {
  user_->Save();
  for (auto _ : state) benchmark::DoNotOptimize(chipmerge::UserUtils::ReadProfileFromDevice());
}

}  // namespace
