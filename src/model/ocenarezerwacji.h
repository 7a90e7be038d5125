// Ratings of a resource from its ledger: each rating block (type 3) gives a
// value θ_b over a range [Tod, Tdo] from its overlap with the range, its
// rated value and the weight μ of its end (O_S.BC_wspUtratyWartosciOkresu);
// θ of a competence sums the θ_b of its rating blocks. A worker's rating
// blocks count for the competence (group Id) they name; a workstation's all
// count whatever they name; other resources have none.
#pragma once
#include <QString>
#include <cstdint>

class ZASOB;
class TBC_Block;

// The weights of the overlap and of the rated value in every rating.
constexpr float BC_Alfa = 0.5f;
constexpr float BC_Beta = 0.5f;

// Whether b is a rating block of zasob that counts for Kompetencja.
bool BC_BlokOcenyKompetencji(const ZASOB& zasob, const TBC_Block& b, const QString& Kompetencja);

// S, the sum of μ(end) over the matching rating blocks whatever their
// periods, and lo their number; 0 and 0 for an empty ledger or range.
float BC_Rating_SumaWagKompetencji(const ZASOB& zasob, const QString& Kompetencja, int32_t Tod, int32_t Tdo,
                                   int32_t& lo);

// θ_b = μ(e) × (beta × overlap / (Tdo − Tod) + alfa × value / S) in single
// precision; 0 for a block that does not match or lies outside the range.
// The two divisions are guarded: an empty range (Tdo not above Tod) rates
// 0, as the whole rating of such a range is 0; with S = 0 no share of the
// value can be given, so the value term adds nothing and the overlap term
// stands alone.
float BC_Rating_WartoscOkresuKompetencji(const ZASOB& zasob, const TBC_Block& wbc, const QString& Kompetencja,
                                         int32_t Tod, int32_t Tdo, float alfa, float beta);

// θ(R, K), the sum of θ_b with BC_Alfa and BC_Beta, and lo the number of
// matching rating blocks (those outside the range count too); 0 and 0 for
// an empty ledger or range.
float BC_Rating_Kompetencja(const ZASOB& zasob, const QString& Kompetencja, int32_t Tod, int32_t Tdo, int32_t& lo);

// μ(TEnd) of the central object's ledger range (0 without one).
double BC_WagaKonca(int32_t TEnd);
