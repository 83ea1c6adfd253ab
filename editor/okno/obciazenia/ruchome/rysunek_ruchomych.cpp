#include "editor/okno/obciazenia/ruchome/rysunek_ruchomych.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rekordy_obciazen.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/okno/etykiety_szkicu.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

// The definitions of .DRU; none without the file or when it is damaged
// (the commands that use it report that).
std::vector<TObcDrogowe> DefinicjeToru(const Edytor& e) {
  std::vector<TObcDrogowe> dru;
  const PlikZadania& p = e.zadanie.Pliki.DRU;
  if (!p.Istnieje() || p.CzytajWszystkie(dru) != StanPliku::Ok) dru.clear();
  return dru;
}

// The screen direction (x right, y up) of the model vector v in the view
// of matrix m (row by row: screen x, screen y, depth).
void WKierunkuWidoku(const double m[9], const TPunkt3& v, double& dx, double& dy) {
  dx = m[0] * v.x + m[1] * v.y + m[2] * v.z;
  dy = m[3] * v.x + m[4] * v.y + m[5] * v.z;
}

// The lane's own axes at the sketch point: "X" along the first column,
// "Z" along the second and "Y" against the third, 40 pixels each.
void RysujOsieToru(Edytor& e, ui::Canvas& c, const ui::TPoint& p, const TMacierz3& m) {
  const StanRysunku& r = e.Rysunek;
  UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 8, r.KolorCzerwony, 0, r.KolorTla, ui::bsSolid);
  const double* w = e.zadanie.Naglowek.MacierzWidoku;
  const TPunkt3 x = Kolumna(m, 0), z = Kolumna(m, 1), y = Kolumna(m, 2);
  const std::pair<const char*, TPunkt3> osie[3] = {{"X", x}, {"Z", z}, {"Y", {-y.x, -y.y, -y.z}}};
  for (const auto& [nazwa, v] : osie) {
    double dx, dy;
    WKierunkuWidoku(w, v, dx, dy);
    RysujSymbolSily(e, c, p.X, p.Y, 40, dx, dy, 1, nazwa, false, false, false);
  }
}

// Lane k (0-based) of definition d, its label number n.
void RysujTor(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc, const TObcDrogowe& d, int k, int n) {
  const StanRysunku& r = e.Rysunek;
  const double* t = d.PunktyToru[k];
  const TPunkt3 P1{t[0], t[1], t[2]}, P2{t[3], t[4], t[5]}, P3{t[6], t[7], t[8]};
  const TPunkt3 podP1{P1.x, P1.y, P1.z - 1};
  UstawPioroSzkicu(e, c, 3, r.KolorZielony, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsSolid);
  TMacierz3 uklad;
  ui::TPoint punktOsi;
  if (d.ProstyTor[k] != 0) {
    const ui::TPoint a = RzutujPunkt(e, P1), b = RzutujPunkt(e, P2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    const std::vector<std::string> napis{"Tor: " + std::to_string(n)};
    RysujEtykieteObok(e, c, szerokosc, wysokosc, a, true, true, ui::clLime, napis);
    RysujEtykieteObok(e, c, szerokosc, wysokosc, b, false, false, ui::clLime, napis);
    punktOsi = RzutujPunkt(e, {(P1.x + P2.x) / 2, (P1.y + P2.y) / 2, (P1.z + P2.z) / 2});
    if (!NormalnaTrojkata(P1, P2, podP1, uklad)) return;
  } else {
    TPunkt3 C;
    double alfa = 0, R = 0;
    TMacierz3 m;
    if (!obciazenia::LukPrzezTrzyPunkty(P1, P2, P3, C, alfa, R) || !NormalnaTrojkata(C, P1, P3, m)) return;
    const TPunkt3 u = Kolumna(m, 0), v = Kolumna(m, 1);
    auto naLuku = [&](double fi) {
      return RzutujPunkt(e, {C.x + R * (std::cos(fi) * u.x + std::sin(fi) * v.x),
                             C.y + R * (std::cos(fi) * u.y + std::sin(fi) * v.y),
                             C.z + R * (std::cos(fi) * u.z + std::sin(fi) * v.z)});
    };
    // 36 chords; the axes stand at the start of the 18th.
    for (int i = 1; i <= 36; ++i) {
      const ui::TPoint a = naLuku((i - 1) * alfa / 36), b = naLuku(i * alfa / 36);
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
    punktOsi = naLuku(17 * alfa / 36);
    if (!NormalnaTrojkata(P1, P3, podP1, uklad)) return;
  }
  RysujOsieToru(e, c, punktOsi, uklad);
}

// The lines of a moving force's description: its components in the frame
// of the track, the vertical one positive downwards; `odczyt` gives the
// across component the read-out's sign.
std::vector<std::string> LinieSilyRysunekRuchomych(Edytor& e, const TSilaPola& s, double fi, bool odczyt) {
  const double pxr = s.P[0] * std::cos(fi) + s.P[1] * std::sin(fi);
  const double pyr = -s.P[0] * std::sin(fi) + s.P[1] * std::cos(fi);
  e.Opisy.EtykietyLiczb.clear();
  if (pxr != 0) DodajEtykieteLiczby(e, "PXr=", "kN", pxr);
  if (pyr != 0) DodajEtykieteLiczby(e, "PYr=", "kN", odczyt ? -pyr : pyr);
  if (s.P[2] != 0) DodajEtykieteLiczby(e, "PZr=", "kN", -s.P[2]);
  std::vector<std::string> linie = e.Opisy.EtykietyLiczb;
  e.Opisy.EtykietyLiczb.clear();
  return linie;
}

// The read-outs of moving forces: a pending window pick adds one for each
// force inside it (edges included) not read out yet; every read-out of the
// open case shows the force and its point.
void RysujOdczytySilRuchomych(Edytor& e, ui::Canvas& c, double fi) {
  std::vector<TSilaPola>& lista = e.Obciazenia.SilyRuchome;
  StanEdycji& st = e.Edycja;
  std::vector<TOdczytRysunku>& odczyty = e.Opisy.OdczytyRysunku;
  if (st.Lewy != st.Prawy) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
      const TSilaPola& s = lista[i];
      if (s.Schemat <= 0) continue;
      const ui::TPoint p = RzutujPunkt(e, {s.Punkt[0], s.Punkt[1], s.Punkt[2]});
      if (p.X < st.Lewy || p.X > st.Prawy || p.Y < st.Gorny || p.Y > st.Dolny) continue;
      const std::int32_t nr = static_cast<std::int32_t>(i + 1);
      const bool jest = std::any_of(odczyty.begin(), odczyty.end(), [&](const TOdczytRysunku& o) {
        return o.Rodzaj == kOdczytSilyRuchomej && o.Klucz == e.AktualnySchemat && o.Numer == nr;
      });
      if (jest) continue;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytSilyRuchomej;
      o.Numer = nr;
      o.Klucz = e.AktualnySchemat;
      o.Wartosc1 = s.Punkt[0], o.Wartosc2 = s.Punkt[1];
      odczyty.push_back(o);
    }
    st.Lewy = st.Prawy;
  }
  const std::uint8_t typ = e.Naglowek().TypModelu;
  const bool przestrzenny = typ == Krata3D || typ == Rama3D || typ == Powloka;
  const int miejsca = e.Naglowek().MiejscaSzkicu;
  for (TOdczytRysunku& o : odczyty) {
    if (o.Rodzaj != kOdczytSilyRuchomej || o.Klucz != e.AktualnySchemat) continue;
    if (o.Numer < 1 || o.Numer > static_cast<std::int32_t>(lista.size())) continue;
    const TSilaPola& s = lista[o.Numer - 1];
    if (s.Schemat <= 0) continue;
    std::vector<std::string> linie = LinieSilyRysunekRuchomych(e, s, fi, true);
    std::string w = "(" + FormatujLiczbe(e.Liczby, miejsca, s.Punkt[0]) + ";" + FormatujLiczbe(e.Liczby, miejsca, s.Punkt[1]);
    if (przestrzenny) w += ";" + FormatujLiczbe(e.Liczby, miejsca, s.Punkt[2]);
    linie.push_back(w + ")m");
    RysujEtykieteOdczytu(e, c, RzutujPunkt(e, {s.Punkt[0], s.Punkt[1], s.Punkt[2]}), linie, o, ui::clLime);
  }
}

}  // namespace

bool WRamce(const Edytor& e, const ui::TPoint& p, int szerokosc, int wysokosc) {
  const StanRysunku& s = e.Rysunek;
  return s.PoczatekRamkiX < p.X && p.X < s.PoczatekRamkiX + szerokosc && s.PoczatekRamkiY < p.Y &&
         p.Y < s.PoczatekRamkiY + wysokosc;
}

double KatToru(const Edytor& e) {
  const std::vector<TObcDrogowe> dru = DefinicjeToru(e);
  if (dru.empty()) return 0;
  const double* t = dru.front().PunktyToru[0];
  return std::atan2(t[4] - t[1], t[3] - t[0]);
}

void RysujToryJazdy(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  const std::vector<TObcDrogowe> dru = DefinicjeToru(e);
  for (std::size_t r = 0; r < dru.size(); ++r) {
    const int n = std::min<int>(dru[r].LiczbaTorow, 20);
    // One definition numbers its tracks; several number them by definition.
    for (int k = 0; k < n; ++k)
      RysujTor(e, c, szerokosc, wysokosc, dru[r], k, dru.size() == 1 ? k + 1 : static_cast<int>(r + 1));
  }
}

void RysujSilyRuchome(Edytor& e, ui::Canvas& c, int szerokosc, int wysokosc) {
  std::vector<TSilaPola>& lista = e.Obciazenia.SilyRuchome;
  if (lista.empty() && e.AktualnySchemat > 0 && e.Pliki().SRU.Istnieje()) {
    std::vector<TSilaPola> sru;
    // A damaged file draws nothing; the case's opening reports it.
    if (e.Pliki().SRU.CzytajWszystkie(sru) == StanPliku::Ok)
      for (const TSilaPola& s : sru)
        if (s.Schemat == e.AktualnySchemat) lista.push_back(s);
  }
  if (lista.empty()) return;
  const StanRysunku& r = e.Rysunek;
  // The model's extent in plan, widened by the pick tolerance.
  double xmin = 1e20, xmax = -1e20, ymin = 1e20, ymax = -1e20;
  for (const TWezel& w : e.WspolrzedneWezlow) {
    xmin = std::min(xmin, w.x), xmax = std::max(xmax, w.x);
    ymin = std::min(ymin, w.y), ymax = std::max(ymax, w.y);
  }
  const double tol = e.Naglowek().Odchylka;
  const std::vector<TObcDrogowe> dru = DefinicjeToru(e);
  const double fi = KatToru(e);
  double A = 0;
  for (const TSilaPola& s : lista) {
    if (s.Schemat <= 0) continue;
    A = std::max({A, std::fabs(s.P[0] * std::cos(fi) + s.P[1] * std::sin(fi)),
                  std::fabs(-s.P[0] * std::sin(fi) + s.P[1] * std::cos(fi)), std::fabs(s.P[2])});
  }
  const double L = PelnaDlugosc(e, r.WymiarSilySkupionej);
  // The view turned about the vertical by the track's angle: its columns
  // are the images of along, across and vertical.
  double m[9];
  std::copy(e.zadanie.Naglowek.MacierzWidoku, e.zadanie.Naglowek.MacierzWidoku + 9, m);
  MacierzObrotu(3, m, fi * 180 / M_PI);
  const bool pola = !dru.empty() && dru.front().ModelSil > 0;
  const double bok = pola ? dru.front().BokPola : 0;
  const std::uint8_t typ = e.Naglowek().TypModelu;
  bool poza = false;
  for (const TSilaPola& s : lista) {
    if (s.Schemat <= 0) continue;
    const double x = s.Punkt[0], y = s.Punkt[1], z = s.Punkt[2];
    if (x < xmin - tol || x > xmax + tol || y < ymin - tol || y > ymax + tol) {
      poza = true;
      continue;
    }
    const ui::TPoint p = RzutujPunkt(e, {x, y, z});
    if (!WRamce(e, p, szerokosc, wysokosc)) continue;
    if (pola) {
      if (typ != Plyta && typ != Powloka) {
        UstawPioroSzkicu(e, c, 3, ui::clPurple, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
        const ui::TPoint a = RzutujPunkt(e, {x - bok / 2, y, z}), b = RzutujPunkt(e, {x + bok / 2, y, z});
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
      } else {
        UstawPioroSzkicu(e, c, 1, ui::clPurple, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
        const TPunkt3 rogi[5] = {{x - bok / 2, y - bok / 2, z}, {x + bok / 2, y - bok / 2, z}, {x + bok / 2, y + bok / 2, z},
                                 {x - bok / 2, y + bok / 2, z}, {x - bok / 2, y - bok / 2, z}};
        for (int k = 0; k < 5; ++k) {
          const ui::TPoint q = RzutujPunkt(e, rogi[k]);
          if (k == 0) c.MoveTo(q.X, q.Y);
          else c.LineTo(q.X, q.Y);
        }
      }
    }
    UstawPioroSzkicu(e, c, 3, ui::clPurple, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
    const double pxr = s.P[0] * std::cos(fi) + s.P[1] * std::sin(fi);
    const double pyr = -s.P[0] * std::sin(fi) + s.P[1] * std::cos(fi);
    const double skladowe[3] = {pxr, pyr, s.P[2]};
    for (int k = 0; k < 3; ++k)
      if (skladowe[k] != 0)
        RysujSymbolSily(e, c, p.X, p.Y, skladowe[k] / A * L, m[k], m[3 + k], 1, "", true, true, false);
    if (r.OpisSilPolowych)
      RysujEtykieteObok(e, c, szerokosc, wysokosc, p, true, true, ui::clLime, LinieSilyRysunekRuchomych(e, s, fi, false));
  }
  if (poza) PiszNaSzkicu(e, c, szerokosc, r.KolorCzerwony, "Siły poza modelem", wysokosc / 2);
  if (r.PokazOdczytySilRuchomych) RysujOdczytySilRuchomych(e, c, fi);
}

}  // namespace qd6::edytor
