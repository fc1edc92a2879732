#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/adverts/adverts.h"
#include "platform/core/event.h"
#include "platform/device/url_opener.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/save_file_backend.h"
#include "puzzle/game/hint_wallet.h"
#include "view/currency_counter.h"
#include "view/follow_reward_view.h"
#include "view/hint_grants.h"

namespace Kora {

// Told when a spend fails for want of currency (the reward reminder plans itself then).
class CurrencyEndListener {
 public:
  virtual ~CurrencyEndListener() = default;
  virtual void OnCurrencyEnd() = 0;
};

// The hint currency: counted, shown on the screens' counters, stored in the "Currency" save file,
// spent by the hint button and granted by rewarded adverts, the social follow and reminders.
class CurrencyManager : public Chess::Game::HintWallet, public HintGrants {
 public:
  struct CurrencyInfo {
    std::string id;
    int startingAmount = 0;
    CurrencyCounter* currencyText = nullptr;
  };

  struct Services {
    Platform::SaveFileBackend& saves;
    Platform::PreferenceStore& preferences;
    Platform::Adverts& adverts;
    Platform::UrlOpener& urls;
    FollowRewardView& followView;
  };

  // `currencyInfos` is authored; the first entry ("hint") is the one the game uses.
  CurrencyManager(Services services, std::vector<CurrencyInfo> currencyInfos, std::string socialPageUrl);
  ~CurrencyManager() override;
  CurrencyManager(const CurrencyManager&) = delete;
  CurrencyManager& operator=(const CurrencyManager&) = delete;

  static CurrencyManager* Instance;

  void Give(const std::string& id, int amount);
  bool trySpent(const std::string& currencyName, int amount) override;
  int getAmount(const std::string& id) const;
  // The misspelt name is part of the manager's public interface, kept beside the right one.
  int getAmout(const std::string& id) const { return getAmount(id); }
  const CurrencyInfo* getCurrencyInfo(const std::string& id) const;
  void updateCurrency(const std::string& id, int amount);
  void Load();
  void Save();
  void WatchAd() override;
  void FollowInsta() override;
  // The app lost or regained the focus; losing it after FollowInsta grants the follow reward.
  void OnApplicationFocus(bool hasFocus);
  void deleteCurrencyData();

  Platform::Event<std::string> OnCurrencyAddChanged;
  std::map<std::string, int> currencyAmounts;
  bool followedInsta = false;
  // Set by the reminders once they exist; told when a spend fails.
  CurrencyEndListener* currencyEndListener = nullptr;

 private:
  void ShowOnCounters();

  Services services;
  std::vector<CurrencyInfo> currencyInfos;
  std::string socialPageUrl;
  Platform::ListenerHandle rewardListener;
};

}  // namespace Kora
