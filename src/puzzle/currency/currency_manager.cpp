/*
 * Holds currency amounts in a map and mirrors them on the counters and in the save file. Give and
 * trySpent change the map, then hand the new total to updateCurrency, which refreshes the
 * counters, saves and raises OnCurrencyAddChanged. Rewarded adverts reach Give through a listener
 * held from constructor to destructor; the follow reward comes from FollowInsta and the loss of
 * focus after it.
 */
#include "puzzle/currency/currency_manager.h"

#include "platform/core/log.h"
#include "platform/storage/save_store.h"

namespace Kora {
namespace {

constexpr const char* storeName = "Currency";
constexpr const char* followPreference = "Followed on insta";
constexpr int followReward = 2;
constexpr int advertReward = 2;

}  // namespace

CurrencyManager* CurrencyManager::Instance = nullptr;

CurrencyManager::CurrencyManager(Services services, std::vector<CurrencyInfo> currencyInfos, std::string socialPageUrl)
    : services(services), currencyInfos(std::move(currencyInfos)), socialPageUrl(std::move(socialPageUrl)) {
  // The first manager made stays the Instance; a later one does not replace it.
  if (Instance == nullptr) Instance = this;
  // The callback captures this, so the destructor has to remove it while the adverts service still
  // exists.
  rewardListener = services.adverts.onRewardedWatchedToEnd.Add([this] { Give("hint", advertReward); });
  // Load comes first because ShowOnCounters reads the amounts it fills in.
  Load();
  ShowOnCounters();
}

CurrencyManager::~CurrencyManager() {
  services.adverts.onRewardedWatchedToEnd.Remove(rewardListener);
  if (Instance == this) Instance = nullptr;
}

// Every counter shows the amount of the first currency: the game has only the hint currency.
void CurrencyManager::ShowOnCounters() {
  if (currencyInfos.empty()) return;
  const int amount = getAmount(currencyInfos.front().id);
  for (const CurrencyInfo& info : currencyInfos) {
    if (!info.currencyText) continue;
    info.currencyText->SetText(std::to_string(amount));
    Platform::Log("currencyAmounts[info.id] " + std::to_string(amount));
  }
}

// With a stored file, each authored currency takes its amount from there. Otherwise only the first
// one is given its starting amount, which is written and then read back by a second Load.
void CurrencyManager::Load() {
  Platform::SaveStore saveFile(storeName, services.saves);
  if (saveFile.Load()) {
    for (const CurrencyInfo& info : currencyInfos) {
      if (!saveFile.HasKey(info.id)) Platform::Log("Save file 'Currency' holds no amount of '" + info.id + "'; it counts 0");
      currencyAmounts[info.id] = saveFile.GetInt(info.id, 0);
    }
    saveFile.Dispose();
    return;
  }
  Platform::Log("no save file");
  if (currencyInfos.empty()) return;
  const CurrencyInfo& first = currencyInfos.front();
  Platform::Log("id " + first.id);
  Platform::Log("currencyInfos[i].startingAmount " + std::to_string(first.startingAmount));
  currencyAmounts[first.id] = first.startingAmount;
  Platform::SaveStore fresh(storeName, services.saves);
  fresh.Add(first.id, first.startingAmount);
  // A store that cannot be written would make Load call itself for ever.
  if (fresh.Save()) Load();
}

void CurrencyManager::Save() {
  Platform::SaveStore saveFile(storeName, services.saves);
  for (const CurrencyInfo& info : currencyInfos) saveFile.Add(info.id, getAmount(info.id));
  // Reading back keeps memory equal to the file.
  if (saveFile.Save()) Load();
}

// An unknown id counts as 0 and gains no entry; Give and trySpent take a missing entry to mean an
// unknown currency.
int CurrencyManager::getAmount(const std::string& id) const {
  const auto found = currencyAmounts.find(id);
  return found == currencyAmounts.end() ? 0 : found->second;
}

// Null when no authored currency has this id; otherwise a pointer into currencyInfos, valid while
// the manager lives.
const CurrencyManager::CurrencyInfo* CurrencyManager::getCurrencyInfo(const std::string& id) const {
  for (const CurrencyInfo& info : currencyInfos)
    if (info.id == id) return &info;
  return nullptr;
}

void CurrencyManager::Give(const std::string& id, int amount) {
  const auto found = currencyAmounts.find(id);
  if (found == currencyAmounts.end()) return;
  found->second += amount;
  updateCurrency(id, found->second);
}

// With 2 hints, spending 2 leaves 0 and returns true; spending 3 leaves the 2 untouched, tells the
// listener and returns false. An unknown currency fails the same way.
bool CurrencyManager::trySpent(const std::string& currencyName, int amount) {
  const auto found = currencyAmounts.find(currencyName);
  if (found == currencyAmounts.end() || found->second < amount) {
    if (currencyEndListener) currencyEndListener->OnCurrencyEnd();
    return false;
  }
  found->second -= amount;
  updateCurrency(currencyName, found->second);
  return true;
}

// The caller must already have put the amount in the map, since Save writes from there; the
// argument only feeds the counters.
void CurrencyManager::updateCurrency(const std::string& id, int amount) {
  for (const CurrencyInfo& info : currencyInfos) {
    if (!info.currencyText) continue;
    info.currencyText->SetText(std::to_string(amount));
    Platform::Log("currencyAmounts[info.id] " + std::to_string(amount));
  }
  Save();
  // Raised after Save, so listeners that ask for the amount see the one already written and read
  // back.
  OnCurrencyAddChanged.Raise(id);
}

// Nothing is granted here; the reward arrives through rewardListener once the advert has been
// watched to the end.
void CurrencyManager::WatchAd() { services.adverts.ShowRewarded(); }

void CurrencyManager::FollowInsta() {
  services.urls.Open(socialPageUrl);
  followedInsta = true;
}

void CurrencyManager::OnApplicationFocus(bool hasFocus) {
  if (hasFocus || !followedInsta) return;
  // The stored preference limits the reward to one grant, across restarts too: the first pass
  // finds 0, writes 1 and gives 2 hints, and later ones find 1 and return.
  if (services.preferences.GetInt(followPreference, 0) != 0) return;
  services.preferences.SetInt(followPreference, 1);
  Give("hint", followReward);
  services.followView.ShowFollowed();
  followedInsta = false;
}

// Only the stored file goes; the amounts in memory stay, and a later Save writes the file again.
void CurrencyManager::deleteCurrencyData() { Platform::SaveStore(storeName, services.saves).Delete(); }

}  // namespace Kora
