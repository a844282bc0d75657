/*
 * Turns back-end balances of the listed currencies into currency in the local store.
 * GetSupportCurrency fetches the balances, Redeem subtracts each positive one on the back end, and
 * Credit adds to the store only what the back end confirms as subtracted. The requests of one pass
 * share a counter and a message, so that several grants end in a single dialog.
 */
#include "progress/online/SupportCurrency.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "platform/online/BackendClient.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/ShopErrorDialogManager.h"

using platform::BackendClient;
using platform::BackendError;
using platform::CurrencyAmount;

namespace {

struct GrantKind {
    std::string_view code;
    CurrencyType currency;
};

constexpr std::array kGrantKinds{GrantKind{"JD", CurrencyType::Jade}, GrantKind{"AM", CurrencyType::Amber}};
/// What the store adds in one go. Anything beyond it stays on the back end for the next pass.
constexpr std::int64_t kLargestGrant = std::numeric_limits<int>::max();

// Held by shared pointer in every callback of the pass, since Redeem has returned by the time late
// answers arrive.
struct GrantPass {
    int numThingsToRedeem = 0;
    std::string supportMessage = "Support has granted you\n";
};

void Credit(GrantPass& pass, GrantKind kind, const CurrencyAmount& change) {
    // A subtraction is reported as a negative change: -30 credits 30, while a positive change is
    // clamped to 0. The lower bound keeps the negated value within an int.
    const auto amount = static_cast<int>(-std::clamp<std::int64_t>(change.amount, -kLargestGrant, 0));
    LogWarning("XXX Support Currency Redeemed: {} quantity:{}", kind.code, amount);
    pass.supportMessage += fmt::format("{} {}.\n", amount, NameOf(kind.currency));
    PersistentDataManager::instance().AddToCurrencyOwned(kind.currency, amount, false);
    if (--pass.numThingsToRedeem == 0) ShopErrorDialogManager::ShowErrorDialog(pass.supportMessage, "Lucky You!");
}

void Redeem(const std::vector<CurrencyAmount>& balances) {
    const auto pass = std::make_shared<GrantPass>();
    for (const CurrencyAmount& balance : balances) {
        const auto kind = std::ranges::find(kGrantKinds, balance.code, &GrantKind::code);
        if (kind == kGrantKinds.end() || balance.amount <= 0) continue;
        ++pass->numThingsToRedeem;
        // A balance of 3,000,000,000 is reduced by 2,147,483,647, which leaves 852,516,353 for a
        // later pass.
        BackendClient::instance().SubtractVirtualCurrency(
            {balance.code, std::min(balance.amount, kLargestGrant)},
            [pass, kind](const CurrencyAmount& change) { Credit(*pass, *kind, change); },
            [pass](const BackendError& error) {
                --pass->numThingsToRedeem;
                LogWarning("XXX Support Currency Redeem Error: {}", error.message);
            });
    }
}

}  // namespace

void GetSupportCurrency() {
    BackendClient::instance().GetVirtualCurrencies(Redeem, [](const BackendError&) {});
}
