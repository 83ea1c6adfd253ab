// The outlines of the sections drawn in the bars of the model: at both ends
// of every bar of the member in hand its section's outline stands across
// the bar in the bar's local axes (turned by the bar's quarter turns),
// projected by the view, and every point of the first end is joined to its
// twin at the second end.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "common/zarys_przekroju.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/przemieszczenia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

// A tapered section grows away from the .KIZ point: the offset of a
// coordinate by e, outwards on both sides, none near the axis.
double Odsun(double x, double e) { return x > 0.001 ? x + e : (x < -0.001 ? x - e : x); }

// The outline of section `numer` from its description file in the
// section's principal axes (mm), and whether it widens in both directions
// along a taper (a rectangular tube growing in width and height); empty
// when the file is missing or cannot be read.
struct ZarysSekcji {
  std::vector<TPunktZarysuPrzekroju> Punkty;
  bool ObieStrony = false;
  bool Odczytany = true;
};

ZarysSekcji CzytajZarys(const Wyniki& w, std::int32_t numer) {
  ZarysSekcji z;
  const std::string plik =
      (w.Folder.empty() ? std::string() : w.Folder + "/") + NazwaPlikuNumerowana(w.NazwaZadania, numer);
  const PlikZadania opis(plik, sizeof(TRekordPrzekrojuPlik));
  if (!opis.Istnieje()) return z;
  std::vector<TRekordPrzekrojuPlik> rekordy;
  if (opis.CzytajWszystkie(rekordy) != StanPliku::Ok || rekordy.empty()) {
    z.Odczytany = false;
    return z;
  }
  const TRekordPrzekrojuPlik& r0 = rekordy[0];
  z.ObieStrony = r0.RodzajPrzekroju() == StronaPrzekroju::Proste && r0.KodyRodzaju[1] == 2 &&
                 (r0.KodyRodzaju[2] == 0 || r0.KodyRodzaju[2] == 2);
  z.Punkty = ZarysPrzekroju(rekordy, 0);
  return z;
}

}  // namespace

void RysujPrzekrojePretow(Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& prety, int skala) {
  TStanRysunku& r = w.Rysunek;
  if (prety.empty()) return;
  std::vector<TPrzekroj> przekroje;
  if (w.Plik("PRZ", sizeof(TPrzekroj)).CzytajWszystkie(przekroje) != StanPliku::Ok) return;
  c.Pen.Mode = ui::pmCopy;
  const double* V = w.NaglowekZadania.MacierzWidoku;
  std::int32_t ostatni = -1;
  ZarysSekcji zarys;
  double zbieznosc = 0;
  for (std::int32_t b : prety) {
    if (b < 1 || static_cast<std::size_t>(b) > w.ElementyPretowe.size()) continue;
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(b - 1)];
    if (p.Przekroj != ostatni) {
      if (p.Przekroj < 1 || static_cast<std::size_t>(p.Przekroj) > przekroje.size()) break;
      ostatni = p.Przekroj;
      const TPrzekroj& q = przekroje[static_cast<std::size_t>(p.Przekroj - 1)];
      zbieznosc = (q.Zmienny == 0 || std::fabs(q.Zbieznosc) < 0.1) ? 0.0 : q.Zbieznosc;
      zarys = CzytajZarys(w, p.Przekroj);
      if (!zarys.Odczytany) return;
    }
    if (p.Wezel1 < 1 || p.Wezel2 < 1 || static_cast<std::size_t>(std::max(p.Wezel1, p.Wezel2)) > r.PunktyEkranu.size())
      continue;
    const ui::TPoint P[2] = {r.PunktyEkranu[static_cast<std::size_t>(p.Wezel1 - 1)],
                             r.PunktyEkranu[static_cast<std::size_t>(p.Wezel2 - 1)]};
    std::array<double, 9> R{};
    const int typ = w.NaglowekZadania.TypModelu;
    if (typ < 3 || !WspolrzedneLokalnePreta(w, b, R)) {
      // Trusses and bars without axes: the bar itself stands out.
      UstawPioro(w, c, typ == 3 ? 4 : 2, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0,
                 Kolor(w, KolorTla), ui::bsSolid);
      c.MoveTo(P[0].X, P[0].Y);
      c.LineTo(P[1].X, P[1].Y);
      continue;
    }
    if (skala == 0 || zarys.Punkty.empty()) continue;
    const double k = r.Powiekszenie * r.SkalaRysunku * skala / 1000.0;
    const double fi = (p.ObrotPrzekroju % 4) * std::numbers::pi / 2;
    UstawPioro(w, c, 1, Kolor(w, KolorZielony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
               ui::bsSolid);
    // The local y and z axes turned by the bar's quarter turns, projected:
    // M[s][j] the screen row s (x, y) of the turned local axis j (y, z).
    const double cs = std::cos(fi), sn = std::sin(fi);
    double osY[3], osZ[3];
    for (int i = 0; i < 3; ++i) {
      osY[i] = cs * R[3 + i] + sn * R[6 + i];
      osZ[i] = -sn * R[3 + i] + cs * R[6 + i];
    }
    double M[2][2];
    for (int s = 0; s < 2; ++s) {
      M[s][0] = V[s * 3] * osY[0] + V[s * 3 + 1] * osY[1] + V[s * 3 + 2] * osY[2];
      M[s][1] = V[s * 3] * osZ[0] + V[s * 3 + 1] * osZ[1] + V[s * 3 + 2] * osZ[2];
    }
    double e[2] = {0, 0};
    if (p.WektorKIZ > 0 && zbieznosc != 0) {
      e[0] = OdlegloscOdPunktuKIZ(w, p, p.Wezel1) * zbieznosc / 2;
      e[1] = OdlegloscOdPunktuKIZ(w, p, p.Wezel2) * zbieznosc / 2;
    }
    std::map<std::int32_t, std::vector<const TPunktZarysuPrzekroju*>> czesci;
    for (const TPunktZarysuPrzekroju& q : zarys.Punkty) czesci[q.Kontur].push_back(&q);
    for (const auto& [numer, punkty] : czesci) {
      std::vector<ui::TPoint> konce[2];
      for (int i = 0; i < 2; ++i)
        for (const TPunktZarysuPrzekroju* q : punkty) {
          const double a = zarys.ObieStrony ? Odsun(q->u, e[i]) : q->u;
          const double bb = Odsun(q->v, e[i]);
          konce[i].push_back({P[i].X + Zaokraglij(k * (bb * M[0][0] + a * M[0][1])),
                              P[i].Y - Zaokraglij(k * (bb * M[1][0] + a * M[1][1]))});
        }
      for (std::vector<ui::TPoint>& l : konce) {
        l.push_back(l.front());
        c.Polyline(l);
        l.pop_back();
      }
      for (std::size_t j = 0; j < konce[0].size(); ++j) {
        c.MoveTo(konce[0][j].X, konce[0][j].Y);
        c.LineTo(konce[1][j].X, konce[1][j].Y);
      }
    }
  }
}

}  // namespace qd6::wyniki
