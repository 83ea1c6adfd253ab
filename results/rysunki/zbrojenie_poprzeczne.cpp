// The shear view of the plate reinforcement ("Ścinanie"): the elements whose
// transverse force in the chosen direction passes the resistance of the
// slab without shear reinforcement filled olive, with the force written
// on each when "Liczby" is ticked; and the mark of the reinforcement
// direction in the picture's corner.
#include <algorithm>
#include <cmath>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "common/podpis_rysunku.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/rysunki/malarze.h"
#include "common/plik_zadania.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/belki_plaskie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_stan.h"
#include "results/sily_plaskie.h"
#include "results/widok.h"

namespace qd6::wyniki {

void RysujZnakKierunkuZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const TMenuRys& mr = s.MapaRys.Menu;
  const TStanRysunku& r = w.Rysunek;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (z.Biegunowe == 1) {
    // A polar set shows its pole, with "[M] Miejsca max.".
    if (!w.Plaskie.Menu.MiejscaMaxPok) return;
    const ui::TPoint q = PunktNaEkran(w, {z.XsBiegun, z.YsBiegun, z.ZsBiegun});
    UstawPioro(w, c, 1, Kolor(w, KolorCzarny), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorBialy),
               ui::bsSolid);
    c.Rectangle(q.X - 2, q.Y - 2, q.X + 2, q.Y + 2);
    DodajLinieEtykiety(w, "Xs=" + FormatujWartosc(w.Liczby, 0, 4, 4, z.XsBiegun) + " m");
    DodajLinieEtykiety(w, "Ys=" + FormatujWartosc(w.Liczby, 0, 4, 4, z.YsBiegun) + " m");
    if (w.TypModelu() == TypModeluZadania::Powloka)
      DodajLinieEtykiety(w, "Zs=" + FormatujWartosc(w.Liczby, 0, 4, 4, z.ZsBiegun) + " m");
    EtykietaWedlugWyboru(w, c, szerokosc, wysokosc, q);
    return;
  }
  if (z.Biegunowe != 0 || !(w.Warstwa.Zbrojenie || (w.Warstwa.Rysy && mr.RozwarciaRys))) return;
  // On the screen a 40-pixel line about (25, 85) of the canvas, on paper
  // 8 mm under the heading, along the bars of the layer shown.
  int L = 20, cx = 25, cy = 85;
  if (r.Cel != CelRysunku::Ekran) {
    const int e = std::max(1, Zaokraglij(r.SkalaStrony));
    c.Font.Size = RozmiarCzcionkiWydruku(r.CzcionkaOpisu);
    L = 4 * e, cx = 6 * e + r.LewyMargines, cy = r.GornyMargines + 4 * c.TextHeight("1") + L;
  }
  // The bars' axes: those of the common system in a shell worked as a
  // shell, else the set's angle about the vertical.
  const double a = z.KatZbrojenia * M_PI / 180;
  double M[9] = {std::cos(a), -std::sin(a), 0, std::sin(a), std::cos(a), 0, 0, 0, 0};
  const auto& U = w.Plaskie.WspolnyUklad;
  Osie9 osie{};
  if (w.TypModelu() == TypModeluZadania::Powloka && w.NaglowekZadania.TylkoTarcza == 0 && U.size() >= 3 &&
      NormalnaTrojkata(U[0], U[1], U[2], osie))
    std::copy(osie.begin(), osie.end(), M);
  const double* V = w.NaglowekZadania.MacierzWidoku;
  double R[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[3 * i + j] = V[3 * i] * M[j] + V[3 * i + 1] * M[3 + j] + V[3 * i + 2] * M[6 + j];
  // The x bars for the X layers (of the reinforcement or of the cracks),
  // the y bars otherwise.
  const bool x = w.Warstwa.Zbrojenie ? m.PlytaDX || m.PlytaGX || m.TarczaX : mr.DolneXRys || mr.GorneXRys;
  const int k = x ? 0 : 1;
  const double g = R[k], h = R[3 + k];
  UstawPioro(w, c, 3, ui::clPurple, ui::psSolid, 8, ui::clPurple, 0, Kolor(w, KolorTla), ui::bsClear);
  c.MoveTo(cx + Zaokraglij(L * g), cy - Zaokraglij(L * h));
  c.LineTo(cx - Zaokraglij(L * g), cy + Zaokraglij(L * h));
  c.Pen.Width = 1;
}

void RysujMiejscaZbrojeniaPoprzecznego(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanPlaskich& p = w.Plaskie;
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const TStanRysunku& r = w.Rysunek;
  RysujModel(w, c, szerokosc, wysokosc);
  UstawPioro(w, c, 1, ui::clOlive, ui::psSolid, 8, ui::clWhite, 0, ui::clOlive, ui::bsSolid);
  const int E = std::min(static_cast<int>(w.ElementyPlaskie.size()), static_cast<int>(p.WartosciMapy.size()) - 1);
  int ile = 0;
  for (int e = 1; e <= E; ++e) {
    const double v = p.WartosciMapy[static_cast<std::size_t>(e)];
    if (!(v > 0) || !ElementPlaskiWidoczny(w, e)) continue;
    std::array<ui::TPoint, 5> P{};
    int n = 0;
    if (!PunktyElementuWRamce(w, szerokosc, wysokosc, e, P, n) || n < 3) continue;
    c.Brush.Style = ui::bsSolid;
    c.Polygon(std::vector<ui::TPoint>(P.begin(), P.begin() + n));
    ++ile;
    if (m.LiczbyScin && static_cast<std::size_t>(e) <= r.SrodkiPlaskichEkranu.size()) {
      const std::string t = FormatujLiczbe(w.Liczby, 0, v);
      const ui::TPoint sr = r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)];
      c.Brush.Style = ui::bsClear;
      c.TextOut(sr.X - c.TextWidth(t) / 2, sr.Y - c.TextHeight(t) / 2, t);
    }
  }
  c.Brush.Style = ui::bsClear;
  const std::string kierunek = m.TarczaX ? "X" : "Y";
  if (ile == 0) {
    const std::string t = " Nie wymaga się zbrojenia poprzecznego dla kierunku " + kierunek;
    UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 10, Kolor(w, KolorNiebieski), ui::fsBold,
               Kolor(w, KolorTla), ui::bsClear);
    c.TextOut(szerokosc / 2 - c.TextWidth(t) / 2, wysokosc / 2 - 10, t);
    return;
  }
  if (r.WyborWToku) return;
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
             ui::bsClear);
  c.TextOut(r.PrzesuniecieX + 3, r.PrzesuniecieY + 3,
            "Dla zbrojenia w kierunku " + kierunek + (m.LiczbyScin ? " - q[kN/m]" : ""));
  const std::string tytul = " Miejsca zbrojenia poprzecznego ";
  UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold, Kolor(w, KolorTla),
             ui::bsClear);
  c.TextOut(szerokosc / 2 - c.TextWidth(tytul) / 2, r.PrzesuniecieY + 3, tytul);
  c.Font.Style = 0;
  RysujZnakKierunkuZbrojenia(w, c, szerokosc, wysokosc);
}

void RysujOdczytyScinania(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::vector<TGrubosc>& grubosci) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TOpcjeOdczytuScinania& q = s.OpcjeOdczytuScinania;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  const std::vector<double>& mapa = w.Plaskie.WartosciMapy;
  if (std::none_of(mapa.begin(), mapa.end(), [](double v) { return v > 0; })) return;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const int dz = MiejscaDziesietne(w);
  auto liczba = [&](double v) { return FormatujLiczbe(w.Liczby, dz, v); };
  std::vector<TBelkaWPlycie> belki;
  if (w.TypModelu() == TypModeluZadania::Plyta) {
    const PlikZadania blp = w.Plik("BLP", sizeof(TBelkaWPlycie));
    if (blp.Istnieje() && blp.CzytajWszystkie(belki) != StanPliku::Ok) belki.clear();
  }
  bool blad = false;
  for (std::size_t nr = 0; nr < r.MiejscaOdczytu.size(); ++nr) {
    TMiejsceOdczytu& m = r.MiejscaOdczytu[nr];
    const std::int32_t e = m.Element, tryb = m.Wezel;
    if (m.Rodzaj != kOdczytZbrojeniaPlyty || tryb < 1 || tryb > 6 || !(m.Polozenie > 0) || e < 1 || e > E ||
        static_cast<std::size_t>(e) > r.SrodkiPlaskichEkranu.size() || !ElementPlaskiWidoczny(w, e))
      continue;
    const bool X = (m.Slowa[0] & 0xFF) != 0;
    const double qv = m.Polozenie, b = m.Dane[0];
    const ui::TPoint punkt = tryb == 1 || tryb == 2 || tryb == 4
                                 ? r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)]
                                 : PunktNaEkran(w, {m.Dane[3], m.Dane[4], m.Dane[5]});
    if (tryb <= 3) {
      DodajLinieEtykiety(w, std::string(tryb == 1 ? "Max " : "") + (X ? "qX=" : "qY=") + liczba(qv) + " kN/m");
    } else {
      // The force of the whole region across its width.
      const std::size_t belka = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].BelkaWPlycie;
      if (belka >= 1 && belka <= belki.size())
        DodajLinieEtykiety(w, std::to_string(belka) + "." + belki[belka - 1].Nazwa.Tekst());
      DodajLinieEtykiety(w, std::string(X ? "TX=" : "TY=") + liczba(qv * b) + " kN");
    }
    // The members of the place's region hatched.
    for (const TObszarOdczytu& o : r.ObszaryOdczytu) {
      if (o.Miejsce != static_cast<std::int32_t>(nr) + 1) continue;
      for (int i = 0; i < std::min(o.Liczba, 20); ++i) {
        std::array<ui::TPoint, 5> P{};
        int ile = 0;
        if (!PunktyElementuWRamce(w, szerokosc, wysokosc, o.Elementy[i], P, ile) || ile < 3) continue;
        UstawPioro(w, c, 1, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorGranatowy), 0, ui::clSilver,
                   ui::bsDiagCross);
        c.Polygon(std::vector<ui::TPoint>(P.begin(), P.begin() + ile));
      }
      c.Brush.Style = ui::bsClear;
    }
    // The stirrups of the force: the struts' capacity (cm, kN), then the
    // spacing of the legs by the truss of angle cot θ.
    if (q.Strzemiona && tryb != 1) {
      const double fi = q.Srednica;
      const double Asw = q.Ciecia * M_PI * (fi / 20) * (fi / 20);
      const double ni = 0.6 * (1 - z.Fck / 250);
      const double a = std::max(z.Srednica[2] / 2 + z.Otulina[2], z.Srednica[3] / 2 + z.Otulina[3]);
      const std::size_t g = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc;
      const double h = g >= 1 && g <= grubosci.size() ? grubosci[g - 1].h : 0;
      const double d = 100 * h - a / 10, zr = 0.9 * d;
      const double VRdmax = 10 * ni * z.Fcd * b * zr, VEd = qv * b;
      if (VEd > 0 && 0.5 * VRdmax >= VEd) {
        const double rr = 0.5 * VRdmax / VEd;
        const double ctg = VEd < 0.4 * VRdmax ? 2 : rr + std::sqrt(rr * rr - 1);
        // The spacing in mm, kept within 0.75 d, written in whole cm down.
        const double sw = std::min(Asw * q.Fyd * zr * ctg / VEd, 7.5 * d);
        DodajLinieEtykiety(w, "#" + FormatujLiczbe(w.Liczby, 0, fi) + " co " + FormatujLiczbe(w.Liczby, 0, std::floor(sw / 10)) + " cm");
        DodajLinieEtykiety(w, q.Ciecia == 4 ? "czterocięte" : q.Ciecia == 6 ? "sześciocięte" : "dwucięte");
      } else {
        DodajLinieEtykiety(w, "BŁĄD");
        // Said once, when the last place is first drawn.
        blad = nr + 1 == r.MiejscaOdczytu.size() && m.SzerokoscEtykiety == 0 && m.WysokoscEtykiety == 0;
      }
    }
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, punkt, m, ui::clYellow);
  }
  if (blad) Komunikat(w, "UWAGA", "BŁAD", "Potrzebny lepszy beton lub większa grubość", "OK");
}

void RysujScinanieZbrojenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc,
                            const std::vector<TGrubosc>& grubosci) {
  TStanPlaskich& p = w.Plaskie;
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  // The transverse forces of the shown variant or of the envelope, afresh
  // on each painting (the variant may have changed since the last).
  if (!PoliczSilyPlaskieWariantu(w)) {
    RysujModel(w, c, szerokosc, wysokosc);
    return;
  }
  p.WartosciMapy.assign(static_cast<std::size_t>(E) + 1, 0);
  const int n = std::min(E, static_cast<int>(s.ZbrojenieWPunktach.size()));
  for (int e = 1; e <= n; ++e) {
    const int z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)].Miejsce;
    if (z == 0 || !ElementPlaskiWidoczny(w, e)) continue;
    if (!s.BiezaceMiejsca.empty() && std::find(s.BiezaceMiejsca.begin(), s.BiezaceMiejsca.end(), z) == s.BiezaceMiejsca.end())
      continue;
    const std::size_t g = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc;
    const double h = g >= 1 && g <= grubosci.size() ? grubosci[g - 1].h : 0;
    double VEd = 0;
    if (h > 0 && WymagaZbrojeniaNaScinanie(w, e, h, VEd)) p.WartosciMapy[static_cast<std::size_t>(e)] = VEd;
  }
  RysujMiejscaZbrojeniaPoprzecznego(w, c, szerokosc, wysokosc);
  if (s.Menu.PokazOdczytyZelb) RysujOdczytyScinania(w, c, szerokosc, wysokosc, grubosci);
}

}  // namespace qd6::wyniki
