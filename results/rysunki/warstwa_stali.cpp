// The steel design layer and the capacity read-outs on bars.
#include "results/rysunki/warstwa_stali.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/liczby.h"
#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

namespace {

bool Krata(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
}

ui::TPoint PunktWezla(const Wyniki& w, std::int32_t n) {
  const auto& p = w.Rysunek.PunktyEkranu;
  return n >= 1 && n <= static_cast<std::int32_t>(p.size()) ? p[n - 1] : ui::TPoint{};
}

// The index of the first inner point of bar `pret` among all inner points.
std::size_t PierwszyPunktPreta(const Wyniki& w, std::int32_t pret) {
  std::size_t j = 0;
  for (std::int32_t i = 1; i < pret && i - 1 < static_cast<std::int32_t>(w.PunktyPosrednie.size()); ++i)
    j += static_cast<std::size_t>(std::max(0, w.PunktyPosrednie[i - 1]));
  return j;
}

double DlugoscPreta(const Wyniki& w, const TPret& p) {
  const std::int32_t N = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  if (p.Wezel1 < 1 || p.Wezel2 < 1 || p.Wezel1 > N || p.Wezel2 > N) return 0;
  const Punkt3& a = w.WspolrzedneWezlow[p.Wezel1 - 1];
  const Punkt3& b = w.WspolrzedneWezlow[p.Wezel2 - 1];
  return std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// The plasticity marks: the model, then the shown bars whose design record
// uses the plastic reserve as thick red lines.
void ZnakiPlastycznosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  RysujModel(w, c, szerokosc, wysokosc);
  UstawPioro(w, c, 3, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, Kolor(w, KolorTla),
             ui::bsClear);
  const auto& d = w.Stal.DaneStaliPN;
  for (std::size_t i = 0; i < w.ElementyPretowe.size() && i < d.size(); ++i) {
    const std::int32_t pret = static_cast<std::int32_t>(i + 1);
    if (!d[i].RezerwaPlastyczna || !PretWidoczny(w, pret)) continue;
    const TPret& p = w.ElementyPretowe[i];
    const ui::TPoint a = PunktWezla(w, p.Wezel1), b = PunktWezla(w, p.Wezel2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Width = 1;
}

// While a design layer draws, the interval of utilisation chosen in
// "Przedziały nośności" is the range the colour map and the diagrams show;
// the window's own range comes back afterwards.
class ZakresPrzedzialu {
 public:
  explicit ZakresPrzedzialu(Wyniki& w) : r_(w.Rysunek), zakres_(r_.ZakresPokazany), wlaczony_(r_.ZakresWlaczony) {
    const auto& p = w.Stal.PrzedzialWytezenia;
    if (p[0] > p[1]) {
      r_.ZakresPokazany = {p[0], p[1]};
      r_.ZakresWlaczony = true;
    } else {
      r_.ZakresPokazany = {-1e20, 1e20};
      r_.ZakresWlaczony = false;
    }
  }
  ~ZakresPrzedzialu() {
    r_.ZakresPokazany = zakres_;
    r_.ZakresWlaczony = wlaczony_;
  }
  ZakresPrzedzialu(const ZakresPrzedzialu&) = delete;
  ZakresPrzedzialu& operator=(const ZakresPrzedzialu&) = delete;

 private:
  TStanRysunku& r_;
  std::array<double, 2> zakres_;
  bool wlaczony_;
};

// The design values as the bar layers take them, the bars not shown left
// out; then the colour map or the diagrams.
void RysujWartosciProjektu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, bool mapa,
                           bool (*pokazany)(const Wyniki&, std::int32_t)) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const std::vector<double>& v = WartosciNosnosci(w);
  const std::size_t W = w.ElementyPretowe.size();
  const std::size_t P = static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich));
  s.WartosciPretow.assign(2 * W + P, 0.0);
  for (std::size_t e = 0; e < s.WartosciPretow.size() && e < v.size(); ++e) s.WartosciPretow[e] = v[e];
  s.PretyPokazane.assign(W, 0);
  for (std::size_t i = 0; i < W; ++i) s.PretyPokazane[i] = pokazany(w, static_cast<std::int32_t>(i + 1)) ? 1 : 0;
  s.JednostkaLegendy.clear();
  ZakresPrzedzialu zakres(w);
  if (mapa) {
    RysujMapePretow(w, c, szerokosc, wysokosc);
  } else {
    if (w.Okno.UkryjLegende) w.Okno.UkryjLegende();
    // The diagrams are scaled by the design values of the shown bars (the
    // window's scale belongs to the result layer shown before); the
    // window's scale comes back afterwards.
    const double maks = w.MaksimumSkali, min = w.MinimumSkali;
    double a = 0, b = 0;
    std::size_t punkt = 2 * W;  // the bar's first inner point
    for (std::size_t i = 0; i < W; ++i) {
      const std::size_t m = i < w.PunktyPosrednie.size() ? static_cast<std::size_t>(std::max(0, w.PunktyPosrednie[i])) : 0;
      if (s.PretyPokazane[i]) {
        std::vector<std::size_t> k{2 * i, 2 * i + 1};
        for (std::size_t j = 0; j < m; ++j) k.push_back(punkt + j);
        for (std::size_t e : k)
          if (e < s.WartosciPretow.size()) a = std::max(a, s.WartosciPretow[e]), b = std::min(b, s.WartosciPretow[e]);
      }
      punkt += m;
    }
    w.MaksimumSkali = a;
    w.MinimumSkali = b;
    RysujWykresyPretow(w, c, szerokosc, wysokosc);
    w.MaksimumSkali = maks;
    w.MinimumSkali = min;
  }
}

// The bars of the member in design, in purple.
void RysujElementWProjekcie(Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& prety) {
  UstawPioro(w, c, 3, Kolor(w, KolorFioletowy), ui::psSolid, 8, Kolor(w, KolorFioletowy), 0, Kolor(w, KolorTla),
             ui::bsClear);
  for (std::int32_t n : prety) {
    if (n < 1 || n > static_cast<std::int32_t>(w.ElementyPretowe.size()) || !PretWidoczny(w, n)) continue;
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    const ui::TPoint a = PunktWezla(w, p.Wezel1), b = PunktWezla(w, p.Wezel2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Width = 1;
}

}  // namespace

const std::vector<double>& WartosciNosnosci(const Wyniki& w) {
  return w.Warstwa.Drewno && !w.Warstwa.KlasyStali ? w.Wymiarowanie.WykorzystanieMiejsc : w.Stal.WartosciWyswietlane;
}

bool PretWFiltrzeDrewna(const Wyniki& w, std::int32_t pret) {
  const TStanDrewna& d = w.Drewno;
  const std::size_t i = static_cast<std::size_t>(pret - 1);
  if (i >= d.PrzekrojSprawdzony.size() || !d.PrzekrojSprawdzony[i]) return false;
  const TPokazDrewna& m = d.Pokaz;
  if (!m.FiltryOferowane || m.AllPretyDr || (!m.TylkoScisDr && !m.TylkoRozDr)) return true;
  if (i >= d.RodzajSilPreta.size()) return false;
  // RodzajSilPreta: [0] tension, [1] compression.
  return m.TylkoScisDr ? d.RodzajSilPreta[i][1] != 0 : d.RodzajSilPreta[i][0] != 0;
}

void RysujWarstweDrewnaWymiarowania(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  RysujWartosciProjektu(w, c, szerokosc, wysokosc, w.Drewno.Pokaz.PrzedzialyDr, &PretWFiltrzeDrewna);
  RysujLegendeWynikowPretow(w, c);
}

void RysujStareMiejsca(Wyniki& w, ui::Canvas& c) {
  const auto& dane = w.Drewno.DaneDrewna;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = ui::clFuchsia;
  c.Pen.Width = GruboscMapy(w) + 2;
  for (std::size_t i = 0; i < w.ElementyPretowe.size() && i < dane.size(); ++i) {
    if (!dane[i].ObiektStary || !PretWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
    const TPret& p = w.ElementyPretowe[i];
    const ui::TPoint a = PunktWezla(w, p.Wezel1), b = PunktWezla(w, p.Wezel2);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  }
  c.Pen.Width = 1;
  const TStanRysunku& r = w.Rysunek;
  c.Font.Color = ui::clFuchsia;
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + c.TextHeight("1"), "Miejsca starego obiektu");
}

bool PretWFiltrzeStali(const Wyniki& w, std::int32_t pret) {
  const TStanStali& s = w.Stal;
  const std::size_t i = static_cast<std::size_t>(pret - 1);
  if (i >= s.PretWymiarowany.size() || !s.PretWymiarowany[i]) return false;
  const TMenuStali& m = s.Menu;
  // The filters act only while they are offered (a fragment of one section).
  const bool filtry = m.Widoczne[0] || m.Widoczne[1];
  if (!filtry || m.AllPretySt || (!m.TylkoScisSt && !m.TylkoRozSt)) return true;
  if (i >= s.ZnakiSilPretow.size()) return false;
  // ZnakiSilPretow: [0] tension, [1] compression.
  return m.TylkoScisSt ? s.ZnakiSilPretow[i][1] != 0 : s.ZnakiSilPretow[i][0] != 0;
}

double WartoscNosnosciWMiejscu(const Wyniki& w, std::int32_t pret, double polozenie) {
  const auto& v = WartosciNosnosci(w);
  const std::size_t W = w.ElementyPretowe.size();
  if (pret < 1 || static_cast<std::size_t>(pret) > W) return 0;
  auto wartosc = [&](std::size_t e) { return e < v.size() ? v[e] : 0.0; };
  const std::size_t b = static_cast<std::size_t>(pret - 1);
  const double poczatek = wartosc(2 * b), koniec = wartosc(2 * b + 1);
  const double Lb = DlugoscPreta(w, w.ElementyPretowe[b]);
  const std::int32_t c = b < w.PunktyPosrednie.size() ? std::max(0, w.PunktyPosrednie[b]) : 0;
  if (Lb <= 0) return poczatek;
  const double d = std::clamp(polozenie, 0.0, 1.0) * Lb;
  auto liniowo = [](double a, double b, double t) { return a + (b - a) * t; };
  if (c == 0) return liniowo(poczatek, koniec, d / Lb);
  // The inner points lie h apart; the values between the neighbours of d.
  const double h = Lb / (c + 1);
  const std::size_t p0 = 2 * W + PierwszyPunktPreta(w, pret);
  if (d <= h) return liniowo(poczatek, wartosc(p0), d / h);
  if (d >= Lb - h) return liniowo(wartosc(p0 + static_cast<std::size_t>(c) - 1), koniec, (d - (Lb - h)) / h);
  const std::size_t k = static_cast<std::size_t>(std::floor(d / h));  // the k-th inner point lies at k·h
  return liniowo(wartosc(p0 + k - 1), wartosc(p0 + k), (d - static_cast<double>(k) * h) / h);
}

void RysujWarstweStaliWymiarowania(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanStali& st = w.Stal;
  // A member report's own picture takes nothing of the layer.
  if (w.Rysunek.Cel != CelRysunku::Ekran && st.TrybWymiarowaniaElementu) return;
  if (st.Menu.Plastycznosc && st.Menu.PlastycznoscWidoczna)
    ZnakiPlastycznosci(w, c, szerokosc, wysokosc);
  else
    // The design values take the place of the layer's values; the bars not
    // designed or filtered out are not drawn.
    RysujWartosciProjektu(w, c, szerokosc, wysokosc, st.Menu.PrzedzialySt, &PretWFiltrzeStali);
  RysujElementWProjekcie(w, c, st.ZbiorWyboru);
  RysujLegendeWynikowPretow(w, c);
}

void RysujOdczytyNosnosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  auto& miejsca = r.MiejscaOdczytu;
  if (std::none_of(miejsca.begin(), miejsca.end(),
                   [](const TMiejsceOdczytu& m) { return m.Rodzaj == RodzajOdczytuNosnosci; }))
    return;
  c.Pen.Mode = ui::pmCopy;
  const bool krata = Krata(w);
  const std::int32_t B = static_cast<std::int32_t>(w.ElementyPretowe.size());
  const auto& v = WartosciNosnosci(w);
  auto liczba = [&w](double x) { return FormatujWartosc(w.Liczby, 2, 4, 2, x); };
  int stos = 1;
  for (std::size_t i = 0; i < miejsca.size(); ++i) {
    TMiejsceOdczytu& m = miejsca[i];
    const bool nastepnyTenSam = i + 1 < miejsca.size() && miejsca[i + 1].Wezel == m.Wezel;
    if (m.Rodzaj != RodzajOdczytuNosnosci || m.Element < 1 || m.Element > B || !PretWidoczny(w, m.Element)) {
      stos = nastepnyTenSam ? stos + 1 : 1;
      continue;
    }
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(m.Element - 1)];
    const std::size_t b = static_cast<std::size_t>(m.Element - 1);
    ui::TPoint punkt;
    if (m.Wezel == 0) {
      if (krata) {
        DodajLinieEtykiety(w, liczba(2 * b < v.size() ? v[2 * b] : 0));
        punkt = b < r.SrodkiPretowEkranu.size() ? r.SrodkiPretowEkranu[b] : ui::TPoint{};
      } else {
        DodajLinieEtykiety(w, liczba(WartoscNosnosciWMiejscu(w, m.Element, m.Polozenie)));
        const ui::TPoint a = PunktWezla(w, p.Wezel1), e = PunktWezla(w, p.Wezel2);
        const double t = std::clamp(m.Polozenie, 0.0, 1.0);
        punkt = {a.X + Zaokraglij(t * (e.X - a.X)), a.Y + Zaokraglij(t * (e.Y - a.Y))};
      }
    } else {
      const std::size_t e = m.Wezel == p.Wezel1 ? 2 * b : 2 * b + 1;
      DodajLinieEtykiety(w, "ne=" + std::to_string(NumerWlasny(w, w.IndeksyPretow, m.Element)));
      DodajLinieEtykiety(w, liczba(e < v.size() ? v[e] : 0));
      punkt = PunktWezla(w, m.Wezel);
    }
    RysujEtykiete(w, c, szerokosc, wysokosc, stos, punkt, m, ui::clYellow);
    r.LinieEtykiety.clear();
    if (m.Wezel != 0 && !krata && b < r.SrodkiPretowEkranu.size()) {
      // The bar of a node place named at its middle.
      UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
                 ui::bsSolid);
      const std::string t = " " + std::to_string(NumerWlasny(w, w.IndeksyPretow, m.Element)) + " ";
      const ui::TPoint s = r.SrodkiPretowEkranu[b];
      c.TextOut(s.X - c.TextWidth(t) / 2, s.Y - c.TextHeight(t) / 2, t);
    }
    stos = nastepnyTenSam ? stos + 1 : 1;
  }
}

void RysujLegendePretow(Wyniki& w, ui::Canvas& c, int szerokosc) {
  const TMenuStali& s = w.Stal.Menu;
  const TPokazDrewna& d = w.Drewno.Pokaz;
  std::string t;
  if ((w.Warstwa.KlasyStali && s.TylkoScisSt) || (w.Warstwa.Drewno && d.TylkoScisDr)) t = TlumaczTekst(w, "Pręty ściskane");
  if ((w.Warstwa.KlasyStali && s.TylkoRozSt) || (w.Warstwa.Drewno && d.TylkoRozDr)) t = TlumaczTekst(w, "Pręty rozciągane");
  if (t.empty()) return;
  const TStanRysunku& r = w.Rysunek;
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsClear);
  UstawCzcionkeWydruku(w, c);
  // On the screen 40 pixels left of the panel at the picture's right, on
  // paper 4 pixels inside the picture's right edge.
  const int prawa = PrawaKrawedzRysunku(w, szerokosc), szer = c.TextWidth(t);
  if (r.Cel == CelRysunku::Ekran)
    c.TextOut(prawa - szer - 40, 4, t);
  else
    c.TextOut(prawa - szer - 4, r.GornyMargines + 4, t);
}

}  // namespace qd6::wyniki
