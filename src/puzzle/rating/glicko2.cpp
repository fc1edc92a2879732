/*
 * Updates a player's rating, deviation and volatility from a batch of games by the Glicko-2
 * method. Ratings are moved to an internal scale centred on 1500, the games are summed into a
 * variance and an improvement, the new volatility is solved for by iteration, and the results are
 * scaled back. The volatility and `tau` must be above zero, since one is passed to a logarithm and
 * the other divides.
 */
#include "puzzle/rating/glicko2.h"

#include <cmath>
#include <numbers>

namespace Chess::Game {
namespace {

constexpr double glickoScale = 173.7178;
constexpr double convergence = 0.000001;

// Weakens a game's effect as the opponent's rating grows less certain: a deviation of 350 is a phi
// of about 2.01 and gives about 0.67.
double G(double phi) { return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (std::numbers::pi * std::numbers::pi)); }

double Expected(double mu, double opponentMu, double opponentPhi) {
  return 1.0 / (1.0 + std::exp(-G(opponentPhi) * (mu - opponentMu)));
}

// The new volatility: the root of Glickman's f by the Illinois method.
double NewVolatility(double phi, double sigma, double v, double delta, double tau) {
  const double a = std::log(sigma * sigma);
  const auto f = [&](double x) {
    const double ex = std::exp(x);
    const double spread = phi * phi + v + ex;
    return ex * (delta * delta - phi * phi - v - ex) / (2.0 * spread * spread) - (x - a) / (tau * tau);
  };
  double lower = a;
  double upper = 0;
  // The logarithm exists only in this case; otherwise the bracket's other end is sought downwards
  // in steps of `tau`.
  if (delta * delta > phi * phi + v) {
    upper = std::log(delta * delta - phi * phi - v);
  } else {
    int k = 1;
    while (f(a - k * tau) < 0) k++;
    upper = a - k * tau;
  }
  double fLower = f(lower), fUpper = f(upper);
  while (std::abs(upper - lower) > convergence) {
    const double middle = lower + (lower - upper) * fLower / (fUpper - fLower);
    const double fMiddle = f(middle);
    // A sign change between middle and upper keeps the root bracketed. Otherwise the kept end's
    // value is halved, so that it cannot stay put and slow the search.
    if (fMiddle * fUpper <= 0) {
      lower = upper;
      fLower = fUpper;
    } else {
      fLower /= 2;
    }
    upper = middle;
    fUpper = fMiddle;
  }
  // x is the logarithm of the squared volatility, hence the half.
  return std::exp(lower / 2);
}

}  // namespace

Glicko2Rating Glicko2Update(const Glicko2Rating& player, const std::vector<Glicko2Game>& games, double tau) {
  const double mu = (player.rating - 1500) / glickoScale;
  const double phi = player.deviation / glickoScale;
  // Without games only the deviation grows: 50 with volatility 0.06 becomes about 51.1. Returning
  // here also avoids dividing by a zero `inverseV`.
  if (games.empty())
    return {player.rating, glickoScale * std::sqrt(phi * phi + player.volatility * player.volatility), player.volatility};
  double inverseV = 0, improvement = 0;
  for (const Glicko2Game& game : games) {
    const double opponentMu = (game.opponentRating - 1500) / glickoScale;
    const double opponentPhi = game.opponentDeviation / glickoScale;
    const double expected = Expected(mu, opponentMu, opponentPhi);
    inverseV += G(opponentPhi) * G(opponentPhi) * expected * (1 - expected);
    improvement += G(opponentPhi) * (game.score - expected);
  }
  const double v = 1.0 / inverseV;
  const double sigma = NewVolatility(phi, player.volatility, v, v * improvement, tau);
  // The volatility widens the deviation before the games narrow it.
  const double phiStar = std::sqrt(phi * phi + sigma * sigma);
  const double newPhi = 1.0 / std::sqrt(1.0 / (phiStar * phiStar) + 1.0 / v);
  const double newMu = mu + newPhi * newPhi * improvement;
  return {1500 + glickoScale * newMu, glickoScale * newPhi, sigma};
}

}  // namespace Chess::Game
