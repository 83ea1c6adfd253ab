#include "common/opis_przekroju_zmiennego.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/liczby_tekstu.h"
#include "common/plik_zadania.h"
#include "common/rekordy_przekroju.h"

namespace qd6 {

namespace {

// A dimension text of the header record; a malformed one gives the value of
// its well-formed beginning.
double Tekst(const TRekordPrzekrojuPlik& r, int i) {
  return static_cast<double>(TekstNaLiczbeObliczen(r.TekstyWymiarow[i].Tekst(), NieczytelnyTekst::Poczatek));
}

// The shape kind by the family (1204), the subtype (1208) and the polygon's
// side count (1220) of the header record.
std::uint8_t RodzajOpisu(const TRekordPrzekrojuPlik& r0) {
  const std::int32_t rodzina = r0.KodyRodzaju[1], podrodzaj = r0.KodyRodzaju[2], wielokat = r0.KodyRodzaju[5];
  if (rodzina == 1) return wielokat > 0 ? 3 : 1;
  if (rodzina == 2 && podrodzaj == 0) return wielokat > 0 ? 3 : 2;
  if (rodzina == 2 && podrodzaj == 2) return 4;
  if (rodzina == 2 && podrodzaj == 3) return 5;
  if (rodzina == 4) return 6;
  if (rodzina == 5) return 7;
  return 0;
}

}  // namespace

bool CzytajOpisPrzekrojuZmiennego(const std::string& sciezka, TOpisPrzekrojuParam& o) {
  o = TOpisPrzekrojuParam{};
  PlikZadania plik(sciezka, sizeof(TRekordPrzekrojuPlik));
  auto r0 = std::make_unique<TRekordPrzekrojuPlik>();
  auto r1 = std::make_unique<TRekordPrzekrojuPlik>();
  if (plik.Czytaj(0, *r0) != StanPliku::Ok || plik.Czytaj(1, *r1) != StanPliku::Ok) return false;

  o.rodzaj = RodzajOpisu(*r0);
  const double* wymiary = r0->Parametry.WymiaryProfilu;
  switch (o.rodzaj) {
    case 0:
      o.H = Tekst(*r0, 0);
      o.D = Tekst(*r0, 1);
      break;
    case 1:
    case 2:
    case 3:
      o.D = Tekst(*r0, 0);
      o.t = Tekst(*r0, 1);
      break;
    case 4:
    case 5:
      o.H = wymiary[0];
      o.D = wymiary[1];
      o.t = wymiary[2];
      o.r = wymiary[4];
      break;
    default:
      o.H = Tekst(*r0, 0);
      o.t = Tekst(*r0, 1);
      o.b1 = Tekst(*r0, 2);
      o.b2 = Tekst(*r0, 3);
      o.tf1 = Tekst(*r0, 4);
      o.tf2 = Tekst(*r0, 5);
      if (o.b2 == 0) o.b2 = o.b1;
      if (o.tf2 == 0) o.tf2 = o.tf1;
      if (o.rodzaj == 7) {
        o.c1 = Tekst(*r0, 6);
        o.c2 = Tekst(*r0, 7);
        if (o.c2 == 0) o.c2 = o.c1;
      }
      break;
  }
  o.tA = r0->GruboscMaks;
  o.tB = r0->GruboscMin;
  // The count less its closing point, in 64 bits (the smallest count less
  // one would overflow an int).
  o.n = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{r1->LiczbaPunktow} - 1, 0, 36));
  o.m = std::clamp<std::int32_t>(r1->LiczbaPunktowOtworu, 0, 36);
  for (int k = 0; k < o.n; ++k) o.zarys[k] = {r1->Zarys[k].x, r1->Zarys[k].y};
  for (int k = 0; k < o.m; ++k) o.otwor[k] = {r1->Otwor[k].x, r1->Otwor[k].y};
  // A dimension or a point that is not a finite number is a damaged file,
  // read as one that cannot be read.
  bool skonczone = true;
  for (double v : {o.D, o.H, o.t, o.b1, o.b2, o.tf1, o.tf2, o.c1, o.c2, o.r, o.tA, o.tB})
    skonczone = skonczone && std::isfinite(v);
  for (int k = 0; k < o.n; ++k) skonczone = skonczone && std::isfinite(o.zarys[k].x) && std::isfinite(o.zarys[k].y);
  for (int k = 0; k < o.m; ++k) skonczone = skonczone && std::isfinite(o.otwor[k].x) && std::isfinite(o.otwor[k].y);
  if (!skonczone) o = TOpisPrzekrojuParam{};
  return skonczone;
}

}  // namespace qd6
