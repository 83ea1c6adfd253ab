#include "common/przekroj_z_opisu.h"

namespace qd6 {

TPrzekroj PrzekrojZOpisu(const TRekordPrzekrojuPlik& opis) {
  const TParametryPrzekroju& P = opis.Parametry;
  TPrzekroj p{};
  p.Nazwa.Ustaw(P.Opis.Tekst());
  p.MaZarys = 1;
  p.Zmienny = P.Wartosc360 != 0 ? 1 : 0;
  const std::int32_t* k = opis.KodyRodzaju;
  p.Drewniany = (opis.RodzajPrzekroju() == StronaPrzekroju::Drewniane && k[1] >= 2 && k[1] <= 6 && k[2] == 1) ? 1 : 0;
  p.A = P.A;
  p.Ay = P.Avy;
  p.Az = P.Avx;
  p.Jx = P.Jt;
  p.Jy = P.Jy;
  p.Jz = P.Jx;
  p.Ws = P.Wt;
  p.Skrajna1 = P.Wcx >= P.Wtx ? P.Wty : P.Wcy;
  p.Skrajna2 = P.Wcy >= P.Wty ? P.Wtx : P.Wcx;
  p.Obwod = P.ObwodZewn / 10;
  p.Srodek1 = P.xS;
  p.Srodek2 = P.yS;
  p.KatOsiGlownych = P.Alfa;
  p.Zbieznosc = P.Wartosc360;
  p.WartoscOpisu = P.Masa;
  return p;
}

}  // namespace qd6
