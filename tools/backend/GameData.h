#pragma once

#include "backend/Call.h"

/// Granted currencies, leaderboards and remote flags.
namespace backend {

Json ListCurrencies(const Call& call);
/// Never takes a balance below 0, so a grant is handed out once.
Json SubtractCurrency(const Call& call);

/// Keeps the best score of each name.
Json ReportScore(const Call& call);
Json GetTopScores(const Call& call);

Json GetFlags(const Call& call);

}  // namespace backend
