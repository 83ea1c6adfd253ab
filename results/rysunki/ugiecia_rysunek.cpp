// The deflection layer: the deformed model (plane elements as faces in
// depth order or as their edges, bars as polylines through their displaced
// inner points), the envelope's minimum shape, the zero-deflection line of
// plates, the largest deflection with its value, lumped masses, the
// "Zmienna struktura" note and the caption of the view.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/liczby.h"
#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/geometria_plaskich.h"
#include "results/rysunki/animacja.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/sily_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

std::string NotaBleduIteracji(const Wyniki& w, int v) {
  const std::string linia = LiniaPliku(w, "ITE", v);
  if (linia.empty()) return "";
  std::string reszta = linia.size() > 10 ? linia.substr(10) : "";
  reszta.erase(0, std::min(reszta.size(), reszta.find_first_not_of(' ')));
  if (reszta.rfind("Za du", 0) != 0) reszta = reszta.substr(0, reszta.find(' '));
  return "  -  Błąd: " + reszta + "%";
}

namespace {

// Bars and plane-element edges on the deformed points starting at `od`
// (0 the shape, N + P the envelope's minimum).
void RysujKsztalt(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, std::size_t od, bool sciany,
                  const std::vector<std::size_t>& kolejnosc) {
  const TStanRysunku& r = w.Rysunek;
  const auto& P = r.PunktyEkranuUgiete;
  auto punkt = [&](std::int64_t n) -> ui::TPoint {
    const std::size_t i = od + static_cast<std::size_t>(n - 1);
    return n >= 1 && i < P.size() ? P[i] : ui::TPoint{};
  };
  const ui::Color kolor = c.Pen.Color;
  // The shape (not the envelope's minimum) outlines plastified elements.
  const auto& plastyczne = r.ElementyUplastycznione;
  for (std::size_t k : kolejnosc) {
    const std::int32_t e = static_cast<std::int32_t>(k + 1);
    if (!ElementPlaskiWidoczny(w, e)) continue;
    const std::vector<std::int32_t> n = UzyteWezlyElementu(w.ElementyPlaskie[k]);
    if (n.size() < 2) continue;
    if (od == 0 && !plastyczne.empty()) {
      const bool plastyczny = k < plastyczne.size() && plastyczne[k] != 0;
      c.Pen.Color = plastyczny ? Kolor(w, KolorCzerwony) : kolor;
      c.Pen.Width = plastyczny ? 3 : 1;
    }
    if (sciany) {
      std::vector<ui::TPoint> wielokat;
      for (std::int32_t x : n) wielokat.push_back(punkt(x));
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = Kolor(w, KolorTla);
      c.Polygon(wielokat);
      continue;
    }
    for (std::size_t j = 0; j < n.size(); ++j) {
      const ui::TPoint a = punkt(n[j]), b = punkt(n[(j + 1) % n.size()]);
      if (!OdcinekWRamce(w, szerokosc, wysokosc, a, b)) continue;
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
    }
  }
  c.Pen.Color = kolor;
  c.Pen.Width = sciany ? 3 : 1;
  OdcinkiPretow(w, punkt, [&](ui::TPoint a, ui::TPoint b) {
    if (!OdcinekWRamce(w, szerokosc, wysokosc, a, b)) return;
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
  });
  c.Pen.Width = 1;
}

// The zero-deflection line of a plate across each shown element.
void RysujLinieZerowa(Wyniki& w, ui::Canvas& c, std::size_t od) {
  const TStanRysunku& r = w.Rysunek;
  // A node held in some direction (the supports read with the task).
  auto podparty = [&](std::int32_t n) {
    if (n < 1 || n > static_cast<std::int32_t>(w.KierunkiPodparcia.size())) return false;
    for (auto k : w.KierunkiPodparcia[n - 1])
      if (k) return true;
    return false;
  };
  auto ugiecie = [&](std::int32_t n) {
    const std::size_t e = od + static_cast<std::size_t>(n - 1);
    return e < w.PrzemieszczeniaPunktow.size() ? static_cast<double>(w.PrzemieszczeniaPunktow[e][2]) : 0.0;
  };
  UstawPioro(w, c, 2, Kolor(w, KolorZielony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  for (std::size_t k = 0; k < w.ElementyPlaskie.size(); ++k) {
    if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(k + 1))) continue;
    const std::vector<std::int32_t> n = UzyteWezlyElementu(w.ElementyPlaskie[k]);
    std::vector<ui::TPoint> zera;
    std::vector<std::int32_t> konce;
    for (std::size_t j = 0; j < n.size() && zera.size() < 2; ++j) {
      const std::int32_t a = n[j], b = n[(j + 1) % n.size()];
      const double w1 = ugiecie(a), w2 = ugiecie(b);
      if (!(w1 * w2 < 0) || a > static_cast<std::int32_t>(r.PunktyEkranu.size()) ||
          b > static_cast<std::int32_t>(r.PunktyEkranu.size()))
        continue;
      const double t = std::fabs(w1) / (std::fabs(w1) + std::fabs(w2));
      const ui::TPoint pa = r.PunktyEkranu[a - 1], pb = r.PunktyEkranu[b - 1];
      zera.push_back({pa.X + Zaokraglij((pb.X - pa.X) * t), pa.Y + Zaokraglij((pb.Y - pa.Y) * t)});
      konce.push_back(zera.size() == 1 ? a : b);
    }
    if (zera.size() < 2) continue;
    if (r.Pokaz.PokazIkonyPodpor && podparty(konce[0]) && podparty(konce[1])) continue;
    c.MoveTo(zera[0].X, zera[0].Y);
    c.LineTo(zera[1].X, zera[1].Y);
  }
}

bool MaMaterialyIPrzekroje(const Wyniki& w) {
  return w.Plik("MAT", 1).LiczbaRekordow() > 0 &&
         (w.Plik("PRZ", 1).LiczbaRekordow() > 0 || w.Plik("GRU", 1).LiczbaRekordow() > 0);
}

}  // namespace

void RysujWidokPowierzchni(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const TStanWarstwPretow& s = w.WarstwyPretow;
  if (r.PunktyEkranuUgiete.empty()) return;
  if (!(r.NajwiekszePrzemieszczenie > w.ProgZera())) {
    NapisSrodkowy(w, c, szerokosc, wysokosc, " Zerowe wartości ");
    return;
  }
  const bool obwiednia = w.BiezacyWariant <= 0;
  const std::size_t E = w.ElementyPlaskie.size();
  std::vector<std::size_t> kolejnosc(E);
  for (std::size_t k = 0; k < E; ++k) kolejnosc[k] = k;
  const bool sciany = !obwiednia && !s.Pokaz.ZarysDruciany;
  if (sciany) {
    // Farther faces first, so that nearer ones cover them.
    const double* V = w.NaglowekZadania.MacierzWidoku;
    std::vector<double> glebokosc(E, 0);
    for (std::size_t k = 0; k < E && k < w.SrodkiPlaskich.size(); ++k)
      glebokosc[k] = V[6] * w.SrodkiPlaskich[k][0] + V[7] * w.SrodkiPlaskich[k][1] + V[8] * w.SrodkiPlaskich[k][2];
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](std::size_t a, std::size_t b) { return glebokosc[a] < glebokosc[b]; });
  }
  UstawPioro(w, c, 1, Kolor(w, KolorGranatowy), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  const std::size_t NP = static_cast<std::size_t>(std::max(0, w.LiczbaWezlow())) +
                         static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich));
  if (r.Pokaz.PokazBrzegi) {
    if (w.KrawedzieSwobodne.empty()) WyznaczKrawedzieBrzegowe(w, w.TypModelu() == TypModeluZadania::Powloka);
    for (const auto& [a, b] : w.KrawedzieSwobodne) {
      if (a < 1 || b < 1 || a > static_cast<std::int32_t>(w.WidoczneWezly.size()) ||
          b > static_cast<std::int32_t>(w.WidoczneWezly.size()) || !w.WidoczneWezly[a - 1] || !w.WidoczneWezly[b - 1] ||
          static_cast<std::size_t>(std::max(a, b)) > r.PunktyEkranuUgiete.size())
        continue;
      const ui::TPoint pa = r.PunktyEkranuUgiete[a - 1], pb = r.PunktyEkranuUgiete[b - 1];
      c.MoveTo(pa.X, pa.Y);
      c.LineTo(pb.X, pb.Y);
    }
  } else {
    if (!obwiednia || w.Menu.RazemObw || w.Menu.MaxObw) RysujKsztalt(w, c, szerokosc, wysokosc, 0, sciany, kolejnosc);
    if (obwiednia && (w.Menu.RazemObw || w.Menu.MinObw) && r.PunktyEkranuUgiete.size() >= 2 * NP) {
      UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
                 ui::bsSolid);
      RysujKsztalt(w, c, szerokosc, wysokosc, NP, false, kolejnosc);
    }
  }
  if (w.TypModelu() == TypModeluZadania::Plyta && s.Pokaz.LiniaZerowa && s.Pokaz.PelneMenu && (!obwiednia || !w.Menu.RazemObw))
    RysujLinieZerowa(w, c, obwiednia && w.Menu.MinObw ? NP : 0);
  if (w.Warstwa.Ugiecia && s.Pokaz.MiejscaMaxPok && r.NajwiekszePrzemieszczenie > 0 && MaMaterialyIPrzekroje(w)) {
    const double sz = r.SkalaRysunku * r.Powiekszenie;
    auto ekran = [&](const std::array<double, 2>& q) -> ui::TPoint {
      return {r.LewyMargines + Zaokraglij(q[0] * sz) - r.PrzesuniecieX,
              r.GornyMargines + r.PrzesuniecieY - Zaokraglij(q[1] * sz)};
    };
    const ui::TPoint a = ekran(r.PunktNajwiekszego), b = ekran(r.PunktNajwiekszegoUgiety);
    UstawPioro(w, c, 2, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
               ui::bsSolid);
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    if (w.Menu.Statyka) {
      w.WarstwyPretow.JednostkaLegendy = "mm";
      OpiszEkstremum(w, c, szerokosc, wysokosc, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, r.NajwiekszePrzemieszczenie,
                     false, false);
    }
  }
  if (!w.Menu.Statyka && s.Pokaz.MasySkupione) RysujMasySkupione(w, c, szerokosc, wysokosc);
}

void RysujUgiecia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const TStanWarstwPretow& s = w.WarstwyPretow;
  if (s.Pokaz.WidokUgiec || !(s.Pokaz.MapaUgiec || s.Pokaz.WarstwiceUgiec)) {
    if (r.Pokaz.SiatkaModelu || !w.Warstwa.ModelUgiety || r.PunktyEkranuUgiete.empty())
      RysujModel(w, c, szerokosc, wysokosc);
    if (w.Warstwa.ModelUgiety) RysujWidokPowierzchni(w, c, szerokosc, wysokosc);
  } else {
    RysujMapeUgiec(w, c, szerokosc, wysokosc);
  }
  // A structure that changes from one load case to another.
  bool zmienna = false;
  for (const char* e : {"ZMP", "ZMG", "ZMB", "ZME", "ZMM"}) zmienna = zmienna || w.Plik(e, 1).Istnieje();
  if (zmienna && w.NaglowekZadania.LiczbaSchematow > 1) {
    UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold,
               Kolor(w, KolorTla), ui::bsSolid);
    const std::string t = "Zmienna struktura";
    c.TextOut(PrawaKrawedzRysunku(w, szerokosc) - SzerokoscPaneluSkladowych(w) - c.TextWidth(t) - 5,
              r.GornyMargines + 3 + c.TextHeight("H"), t);
  }
}

void RysujMasySkupione(Wyniki& w, ui::Canvas& c, int, int) {
  struct TMasa {
    std::int32_t Wezel;
    float Masa;
  };
  static_assert(sizeof(TMasa) == 8);
  std::vector<TMasa> masy;
  if (w.Plik("MAS", sizeof(TMasa)).CzytajWszystkie(masy) != StanPliku::Ok) return;
  const TStanRysunku& r = w.Rysunek;
  const auto& P = r.PunktyEkranuUgiete.empty() ? r.PunktyEkranu : r.PunktyEkranuUgiete;
  auto pozycja = [&](std::int32_t model) -> std::int32_t {
    if (model < 1 || model >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return 0;
    const std::int32_t i = w.IndeksyWezlow[model];
    return i >= 1 && i <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[i - 1] &&
                   i <= static_cast<std::int32_t>(P.size())
               ? i
               : 0;
  };
  double najwieksza = 0;
  for (const TMasa& m : masy)
    if (pozycja(m.Wezel)) najwieksza = std::max(najwieksza, static_cast<double>(m.Masa));
  if (!(najwieksza > 0)) return;
  UstawPioro(w, c, 2, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsClear);
  for (const TMasa& m : masy) {
    const std::int32_t i = pozycja(m.Wezel);
    if (!i) continue;
    const int R = std::max(4, static_cast<int>(Zaokraglij(m.Masa / najwieksza * 20)));
    const ui::TPoint p = P[i - 1];
    c.Ellipse(p.X - R, p.Y - R, p.X + R, p.Y + R);
  }
}

void OpisWidokuUgiec(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const TypModeluZadania t = w.TypModelu();
  std::string tekst = !w.Menu.Statyka ? "Składowe: " : (t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta) ? "Ugięcia: " : "Przemieszczenia: ";
  const auto& on = w.PrzelacznikiPrzemieszczen;
  if (t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D) {
    for (int k = 0; k < 3; ++k)
      if (on[k]) tekst += "XYZ"[k];
  } else if (t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta) {
    tekst += "Z";
  } else if (ModelWPlaszczyznieXZ(t)) {
    // A plane truss or frame moves in XZ: its picture draws X and Z.
    if (on[0]) tekst += "X";
    if (on[2]) tekst += "Z";
  } else if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) {
    if (on[0]) tekst += t == TypModeluZadania::OsiowaSymetria ? "R" : "X";
    if (on[1]) tekst += "Y";
  }
  if (w.Menu.Statyka && MaMaterialyIPrzekroje(w) && w.WarstwyPretow.Pokaz.WidokUgiec)
    tekst += "  -  Skala: " + std::to_string(static_cast<long long>(Zaokraglij(r.SkalaUgiec * 1000))) + "x";
  const int v = w.BiezacyWariant;
  const RodzajObliczenZadania a = RodzajObliczen(w.NaglowekZadania);
  // The iterating kinds write one ".ITE" line per case: after the case and
  // the iteration count (ten columns) its last accuracy, or "Za duże" for
  // a case whose system was not regular; a best accuracy may follow.
  if (w.Menu.Statyka && v >= 1 && v <= w.LiczbaBazowych() && r.SkalaUgiec != 0 &&
      (a == RodzajObliczenZadania::DrugiRzad || a == RodzajObliczenZadania::StatykaNieliniowa ||
       a == RodzajObliczenZadania::NaciagiCiegien || a == RodzajObliczenZadania::PlytaZarysowana ||
       a == RodzajObliczenZadania::OdksztalceniaPlastyczne || w.NaglowekZadania.RodzajPodloza == 1)) {
    tekst += NotaBleduIteracji(w, v);
  }
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  UstawCzcionkeWydruku(w, c);
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3, tekst);
  // The deflections of another task added: its name and scale, in red
  // two lines lower.
  if (!w.UgieciaInnegoZadania.empty()) {
    c.Font.Style = ui::fsBold;
    c.Font.Color = Kolor(w, KolorCzerwony);
    std::string inne = "Dodano ugięcia z zadania: " + std::filesystem::path(w.ZadanieInne).filename().string();
    if (w.DaneInnegoZadania.Skala != 1) inne += " (x" + FormatujWartosc(w.Liczby, 0, 4, 4, w.DaneInnegoZadania.Skala) + ")";
    c.TextOut(r.LewyMargines + 3, r.GornyMargines + 3 + 2 * c.TextHeight("1"), inne);
  }
}

}  // namespace qd6::wyniki
