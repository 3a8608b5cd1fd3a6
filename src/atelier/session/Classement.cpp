/*
 * Updates a Glicko-2 rating from a batch of encounters, and turns a puzzle or a duel into such an
 * encounter. MettreAJour moves the rating to the internal scale, sums what the encounters say,
 * solves for the new volatility, then derives the deviation and last the value, each needing the
 * one before. Nothing is kept between calls, so the caller holds the rating.
 */
#include "Classement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace atelier {

namespace {

    // The Glicko-2 scale: μ = (r − 1500) / 173.7178, φ = RD / 173.7178.
    constexpr double Echelle = 173.7178;
    constexpr double ValeurCentrale = 1500;
    // How close the volatility's iteration stops.
    constexpr double Precision = 0.000001;

    // Both a puzzle's level and the computer's strength stand for an opponent rated this much more
    // per step, from ValeurPremierPas at step 1, and known as well as this.
    constexpr double ValeurPremierPas = 1200;
    constexpr double ValeurParPas = 200;
    constexpr double EcartAdversaire = 50;

    double G(double phi)
    {
        return 1 / std::sqrt(1 + 3 * phi * phi / (std::numbers::pi * std::numbers::pi));
    }

    double Attendu(double mu, double muAdverse, double phiAdverse)
    {
        return 1 / (1 + std::exp(-G(phiAdverse) * (mu - muAdverse)));
    }

    // The new volatility σ′, by the Illinois algorithm of Glickman's step 5.
    double NouvelleVolatilite(double sigma, double phi, double v, double delta, double tau)
    {
        const double a = std::log(sigma * sigma);
        const auto f = [&](double x) {
            const double ex = std::exp(x);
            const double d = phi * phi + v + ex;
            return ex * (delta * delta - phi * phi - v - ex) / (2 * d * d) - (x - a) / (tau * tau);
        };
        double A = a;
        double B = 0;
        if (delta * delta > phi * phi + v) {
            B = std::log(delta * delta - phi * phi - v);
        } else {
            // Here the logarithm above would have no positive argument. f(a) is negative, so
            // stepping down by tau until f is no longer negative puts the root between B and A.
            int k = 1;
            while (f(a - k * tau) < 0)
                ++k;
            B = a - k * tau;
        }
        double fA = f(A);
        double fB = f(B);
        while (std::abs(B - A) > Precision) {
            const double C = A + (A - B) * fA / (fB - fA);
            const double fC = f(C);
            if (fC * fB <= 0) {
                A = B;
                fA = fB;
            } else {
                // The root still lies between A and C; halving the value kept at A pulls the next
                // secant point toward A, so that this end cannot stall the search.
                fA /= 2;
            }
            B = C;
            fB = fC;
        }
        // The unknown is ln σ², hence the half.
        return std::exp(A / 2);
    }

    Rencontre AdversaireDuPas(int pas, double score)
    {
        // Step 3 gives 1200 + 200 × 2 = 1600.
        return {ValeurPremierPas + ValeurParPas * (pas - 1), EcartAdversaire,
            std::clamp(score, 0.0, 1.0)};
    }

} // namespace

Cote MettreAJour(const Cote &cote, const std::vector<Rencontre> &rencontres, double tau)
{
    const double mu = (cote.Valeur - ValeurCentrale) / Echelle;
    const double phi = cote.Ecart / Echelle;
    const double sigma = cote.Volatilite;
    // Without encounters only the deviation grows: 50 with a volatility of 0.06 becomes about
    // 51.07. Returning here also avoids dividing by a zero sum below.
    if (rencontres.empty())
        return {cote.Valeur, Echelle * std::sqrt(phi * phi + sigma * sigma), sigma};

    double inverseV = 0;
    double somme = 0; // Σ g(φj)·(sj − E)
    for (const Rencontre &r : rencontres) {
        const double muJ = (r.ValeurAdverse - ValeurCentrale) / Echelle;
        const double phiJ = r.EcartAdverse / Echelle;
        const double g = G(phiJ);
        const double e = Attendu(mu, muJ, phiJ);
        inverseV += g * g * e * (1 - e);
        somme += g * (r.Score - e);
    }
    const double v = 1 / inverseV;
    const double delta = v * somme;
    const double sigmaNouvelle = NouvelleVolatilite(sigma, phi, v, delta, tau);
    const double phiEtoile = std::sqrt(phi * phi + sigmaNouvelle * sigmaNouvelle);
    const double phiNouveau = 1 / std::sqrt(1 / (phiEtoile * phiEtoile) + 1 / v);
    const double muNouveau = mu + phiNouveau * phiNouveau * somme;
    return {ValeurCentrale + Echelle * muNouveau, Echelle * phiNouveau, sigmaNouvelle};
}

Rencontre RencontrePuzzle(int niveau, int points)
{
    // Dividing by 10.0 keeps the fraction: 7 points score 0.7. A level of 7 counts as 5, an
    // opponent at 2000.
    return AdversaireDuPas(std::clamp(niveau, 1, 5), points / 10.0);
}

Rencontre RencontreDuel(int force, double score)
{
    return AdversaireDuPas(std::clamp(force, 1, 5), score);
}

} // namespace atelier
