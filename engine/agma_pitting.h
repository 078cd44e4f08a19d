#pragma once
// AGMA 2001 pitting rating of one gear at one level (ANSI/AGMA and handbook versions).
#include "engine/run_start.h"
#include "model/factor_loading.h"
#include "model/factor_set.h"
#include "model/gear_pair.h"
#include "model/results.h"

namespace tkz {

// Ratio of the minimum contact length of a helical pair:
// (εα·trunc(εβ) + trunc(εα)·frac(εβ) + max(frac(εα) + frac(εβ) − 1, 0))/(εα·εβ).
double minimumContactLengthRatio(double epsAlpha, double epsBeta);

struct AgmaGeometryFactor {
    double S = 0.0;  // sin(2·αwt)/4
    double XM = 1.0;
    double Cpsi = 1.0;
    double Lr = 1.0;
    double mNH = 1.0;
    double GH = 0.0;  // of the method
};

// The pitting geometry factor GH by method 3 or 4.
AgmaGeometryFactor agmaGeometryFactor(const GearPair& pair, const RunStartValues& start,
                                      const RunGeometry& run, int method);

struct AgmaPittingInputs {
    const GearPair* pair = nullptr;
    const FactorSet* factors = nullptr;
    const AgmaSurfaceFactors* surface = nullptr;
    const RunGeometry* run = nullptr;
    RunStartValues start;
    int method = 0;  // 3 handbook, 4 ANSI/AGMA
    int g = 0;
    double VA = 0.0;
    double Ft = 0.0;
    double T1 = 0.0;
};

struct AgmaPitting {
    AgmaGeometryFactor geometry;
    double GH4 = 0.0;  // the ANSI/AGMA factor (for I)
    double I = 0.0;
    double AH = 0.0;
    double Em = 0.0;
    double ZE = 0.0;
    double Klim = 0.0;
    double K = 0.0;
    double QH = 0.0;
    double Qw = 0.0;
    double T1Hlim = 0.0;
    double T1Hy = 0.0;
};

AgmaPitting agmaPitting(const AgmaPittingInputs& in);

void storeAgmaPitting(GearPair& pair, Results& results, const FactorSet& factors,
                      const AgmaSurfaceFactors& surface, int g, const AgmaPitting& r);

}  // namespace tkz
