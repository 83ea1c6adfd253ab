// The read-out labels of plate moments: at the centre of each picked
// element, the chosen components of the shown variant or envelope, their
// principal values and the direction of the first.
#include <cmath>
#include <numbers>
#include <string>

#include "common/liczby.h"
#include "common/tensory_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/odczyty_powierzchni.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

constexpr double kStopnie = 180 / std::numbers::pi;

std::string Linia(const Wyniki& w, const std::string& przedrostek, double x, const std::string& jednostka) {
  return przedrostek + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), x) + jednostka;
}

}  // namespace

void RysujOdczytyMomentow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  const TOpcjeOdczytu& u = w.Listy.OpcjeOdczytuMomentow;
  c.Pen.Mode = ui::pmCopy;
  // The dialog's angle; the element's own axes when it is 0 and byte 18 asks.
  // A wall or a plate whose reinforcement directions are set (the common
  // system) reads its moments along the first of them.
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  const auto& kierunki = w.Plaskie.WspolnyUklad;
  double kat = u.Kat;
  if ((plyta || w.TypModelu() == TypModeluZadania::Tarcza) && kierunki.size() >= 2)
    kat = std::atan2(kierunki[1][1] - kierunki[0][1], kierunki[1][0] - kierunki[0][0]) * kStopnie;
  const std::string px = plyta && u.Kat == 0 ? "mX=" : "mx`=", py = plyta && u.Kat == 0 ? "mY=" : "my`=";
  const std::string przedrostki[3] = {px, py, "ms="};
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool razemMaxMin = u.Pola[23] != 0;
  const DaneGrubosci grubosci = CzytajDaneGrubosci(w);
  int numer = 0;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytMomentow) continue;
    const std::int32_t e = m.Element;
    if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size()) || !ElementPlaskiWidoczny(w, e)) continue;
    ++numer;
    if (e > static_cast<std::int32_t>(r.SrodkiPlaskichEkranu.size())) continue;
    const ui::TPoint p = r.SrodkiPlaskichEkranu[e - 1];
    if (u.Pola[13] || u.Pola[22]) {
      DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyPlaskich, e) : numer));
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, m, ui::clYellow);
      continue;
    }
    const double h = grubosci.Grubosc(w.ElementyPlaskie[e - 1].Grubosc);
    std::array<double, 3> A, B;
    SilyPlaskieWPunkcie(w, e, u.Pola[18] != 0, kat / kStopnie, h, A, B);
    if (u.Pola[16] != 0) RysujKierunekGlowny(w, c, szerokosc, wysokosc, p.X, p.Y, u.Kat, false, KolorKierunkowOdczytu(u));
    if (u.Kat != 0) DodajLinieEtykiety(w, "Kąt=" + FormatujWartosc(w.Liczby, 0, 4, 4, u.Kat) + "°");
    // In the envelope's choice modes each component line may be followed by
    // the variant (or variants) giving its extreme.
    const bool warianty = obwiednia && (w.Menu.WyborObw || w.Menu.WyborKombEN) && u.Pola[14] != 0;
    auto linie = [&](const std::array<double, 3>& X, bool maks) {
      for (int k = 0; k < 3; ++k)
        if (u.Pola[static_cast<std::size_t>(k)]) {
          DodajLinieEtykiety(w, Linia(w, przedrostki[k], X[k], "kNm/m"));
          if (warianty) OpisWariantu(w, maks, !maks, k);
        }
      if (u.Pola[3] || u.Pola[4] || u.Pola[5]) {
        double m1 = 0, m2 = 0, a = 0;
        NaprezeniaGlowneElementu(m1, m2, X[1], X[0], X[2], a);
        DodajLinieEtykiety(w, Linia(w, "m1=", m1, "kNm/m"));
        DodajLinieEtykiety(w, Linia(w, "m2=", m2, "kNm/m"));
        DodajLinieEtykiety(w, Linia(w, "alfa=", a * kStopnie, "°"));
      }
    };
    if (!obwiednia || (w.Menu.MaxObw && !razemMaxMin)) {
      linie(A, true);
    } else if (w.Menu.MinObw && !razemMaxMin) {
      linie(B, false);
    } else if (razemMaxMin) {
      for (int k = 0; k < 3; ++k)
        if (u.Pola[static_cast<std::size_t>(k)]) {
          DodajLinieEtykiety(w, przedrostki[k] + FormatujWartosc(w.Liczby, 0, 4, 4, A[k]) + "/" + FormatujWartosc(w.Liczby, 0, 4, 4, B[k]) +
                                    "kNm/m");
          if (warianty) OpisWariantu(w, true, true, k);
        }
    }
    if (r.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, m, ui::clYellow);
  }
}

}  // namespace qd6::wyniki
