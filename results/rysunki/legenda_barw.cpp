// The colour legend of a map: its labels (the class limits, the largest
// value at the top), its boxes in the class colours, on the screen the
// window's legend panel and on paper a box written into the picture.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/rysunki/wzory_klas.h"

namespace qd6::wyniki {

namespace {

int ZaokraglijLegendy(double x) { return static_cast<int>(std::nearbyint(x)); }

void RysujLegendeBarwNaWydruku(Wyniki& w, ui::Canvas& c, bool naGranicach, const std::array<std::string, 21>& etykiety,
                               int wysokosc) {
  const TStanPlaskich& p = w.Plaskie;
  const TStanRysunku& r = w.Rysunek;
  const ui::Color g = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, g, ui::psSolid, 8, g, 0, Kolor(w, KolorTla), ui::bsSolid);
  if (r.Cel != CelRysunku::Ekran) c.Font.Size = RozmiarCzcionkiWydruku(r.CzcionkaLiczb);
  const int N = static_cast<int>(p.GraniceKlas.size());
  const int H = c.TextHeight("1");
  const double G = r.SkalaStrony > 0 ? r.SkalaStrony : 5;
  const int L = r.LewyMargines, T = r.GornyMargines;
  int najszersza = 0;
  for (int k = 1; k <= N - 1 && k <= 21; ++k) najszersza = std::max(najszersza, c.TextWidth(etykiety[k - 1]));
  const int Y = wysokosc + T - H * N - ZaokraglijLegendy(2.5 * H) - 4;
  const int szer = std::max(najszersza + ZaokraglijLegendy(4.3 * G), c.TextWidth(p.JednostkaMapy + "  "));
  c.Rectangle(L, Y, L + szer, Y + H * N + 4);
  c.TextOut(L + ZaokraglijLegendy(G), Y + ZaokraglijLegendy(H / 10.0), p.JednostkaMapy);
  for (int k = 1; k <= N - 1 && k <= 21; ++k)
    c.TextOut(L + ZaokraglijLegendy(4 * G), naGranicach ? Y + H * k : Y + H * k + H / 4, etykiety[k - 1]);
  const int pola = naGranicach ? N - 2 : N - 1;
  const int od = naGranicach ? H / 2 : H / 5;
  const bool wzory = WydrukWzorami(w);
  for (int k = 1; k <= pola; ++k) {
    // Between descending limits box k holds class N-1-k: the tenth of a
    // surface map at the top, the fifth or the overload class of a steel
    // shell's utilisation.
    const bool odwrotnie = naGranicach && N <= 12;
    const int i = odwrotnie ? N - 1 - k : k;
    const ui::Color kolor = i >= 1 && i < static_cast<int>(p.KoloryKlas.size()) ? p.KoloryKlas[i] : ui::clWhite;
    c.Brush.Color = kolor;
    c.Brush.Style = ui::bsSolid;
    // The pattern of the class the box stands for, as the map filled it.
    c.Brush.Bitmap = wzory ? &WzorKlasy(w, odwrotnie ? i : naGranicach ? k : N - k) : nullptr;
    c.Rectangle(L + ZaokraglijLegendy(0.5 * G), Y + od + H * k, L + ZaokraglijLegendy(3.5 * G), Y + od + H * (k + 1));
  }
  c.Brush.Bitmap = nullptr;
  c.Brush.Color = Kolor(w, KolorTla);
}

// Label k of a reinforcement map (limit k, ascending): the steel area, the
// bar count with the bars' name, the bars' name with their spacing, the
// percentage with 2 decimals or the increase; "+" before added steel. The
// bars are named on the first label only while every class has the same
// ones, unless "Pełna legenda".
std::string EtykietaZbrojenia(const Wyniki& w, int k) {
  const TStanPlaskich& p = w.Plaskie;
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const std::string F = FormatujLiczbe(w.Liczby, m.ProcentZbr ? 2 : 0, p.GraniceKlas[static_cast<std::size_t>(k)]);
  std::string t = F;
  if (m.LiczbyWkladek || m.RozstawWkladek) {
    const auto& D = p.SrednicePretowKlas;
    auto srednica = [&D](int i) {
      for (int j = std::min(i, static_cast<int>(D.size()) - 1); j >= 1; --j)
        if (D[static_cast<std::size_t>(j)] > 0) return D[static_cast<std::size_t>(j)];
      return 0.0;
    };
    bool jedna = true;
    for (std::size_t j = 1; j < D.size(); ++j) jedna = jedna && (D[j] == 0 || D[j] == srednica(1));
    const bool en = w.NaglowekZadania.KodBetonu == 1;
    const double d = srednica(k);
    std::string nazwa = EtykietaSrednicy(en, NumerSrednicyPreta(en, d));
    if (nazwa.empty() && d > 0) nazwa = FormatujLiczbe(w.Liczby, 0, d);
    const bool zNazwa = !nazwa.empty() && (k == 1 || !jedna || m.PelnaLegenda);
    if (m.LiczbyWkladek)
      t = zNazwa ? F + "#" + nazwa : F;
    else
      t = zNazwa ? "#" + nazwa + "/" + F : F;
  } else if (m.PrzyrostZbr) {
    t = F + " ";
  }
  return (m.DodaneZbr || m.DoSiatki) ? "+" + t : t;
}

}  // namespace

void UstawLegendeBarw(Wyniki& w, ui::Canvas& c, bool naGranicach, int wysokosc, double najwieksza, double najmniejsza) {
  TStanPlaskich& p = w.Plaskie;
  const TWarstwaWynikow& t = w.Warstwa;
  const int N = static_cast<int>(p.GraniceKlas.size());
  if (N < 2) return;
  const TStanZelbetuPlyt& z = w.ZelbetPlyt;
  // While the stresses of the EN data dialog are typed for picked elements
  // over the reinforcement, the legend keeps what it showed.
  if (t.Zbrojenie && (z.ZadawanieNaprezen || w.Listy.TrwaZadawanieNaprezen)) return;
  if (!w.Menu.Statyka) p.JednostkaMapy.clear();
  // The map of the given stresses: descending over the reinforcement,
  // ascending over any other layer, in the decimals of the task.
  const bool sigma = z.RysowanieMapyNaprezen;
  // Ascending labels (the smallest at the top) for the steel of a
  // reinforcement map, the depth and the equivalent coefficient of the
  // subgrade and the soil assumptions; descending for every other map.
  const bool stal = t.Zbrojenie && !z.Menu.MomentyZelb && !sigma;
  const bool rosnaco = stal || (t.Podloze && (p.Menu.GlebokoscCalki || p.Menu.Ekwiwalentne)) || t.ZalozeniaGruntu ||
                       (sigma && !t.Zbrojenie);
  const int miejsca = t.StalPowlok && !sigma ? 2 : MiejscaDziesietne(w);
  std::array<std::string, 21> etykiety;
  for (int k = 1; k <= N - 1 && k <= 21; ++k)
    etykiety[k - 1] = stal ? EtykietaZbrojenia(w, k) : FormatujLiczbe(w.Liczby, miejsca, p.GraniceKlas[rosnaco ? k : N - k]);
  // The end labels of a surface result's own map are its true extremes.
  if (!sigma && (t.MomentyPlyt || t.SilyTarczowe || t.SilyPoprzeczne || t.NaprezeniaPowierzchni)) {
    etykiety[0] = FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), najwieksza);
    if (N - 1 <= 21) etykiety[N - 2] = FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), najmniejsza);
  }
  if (w.Rysunek.Cel != CelRysunku::Ekran) {
    // The unit of bar counts in the language of the prints.
    if (t.Zbrojenie && w.ZelbetPlyt.Menu.LiczbyWkladek) p.JednostkaMapy = TlumaczTekst(w, "szt/m");
    RysujLegendeBarwNaWydruku(w, c, naGranicach, etykiety, wysokosc);
    return;
  }
  TLegendaBarw l;
  if (t.StalPowlok) {
    naGranicach = false;
    p.JednostkaMapy.clear();
  }
  l.Jednostka = p.JednostkaMapy;
  l.LiczbaEtykiet = std::min(N - 1, 21);
  l.Etykiety = etykiety;
  // The boxes follow the labels: the class of the top label at the top.
  auto kolorKlasy = [&p](int k) { return k >= 1 && k < static_cast<int>(p.KoloryKlas.size()) ? p.KoloryKlas[k] : 0; };
  if (t.StalPowlok) {
    // The capacity classes in the capacity legend's colours, the highest
    // at the top: the overload class only when the last limit passes 1,0.
    l.LiczbaPol = p.GraniceKlas.back() > 1.0 ? 6 : 5;
    for (int k = 1; k <= l.LiczbaPol; ++k) l.KoloryPol[k - 1] = KolorPolaNosnosci(w.WarstwyPretow, l.LiczbaPol + 1 - k);
    l.Przesuniecie = 0;
    l.PolaOdGory = true;
  } else if (naGranicach && N <= 12) {
    // One box between two labels: ten for the surface maps' ten classes,
    // as many as the classes of a map with fewer limits (the user's own
    // boundaries of a reinforcement map). The window lays them top down.
    l.LiczbaPol = N - 2;
    for (int k = 1; k <= N - 2; ++k) l.KoloryPol[k - 1] = kolorKlasy(rosnaco ? k : N - 1 - k);
    l.Przesuniecie = 4;
    l.PolaOdGory = true;
  } else {
    // A box beside each label, box k of scale colour k: top down beside
    // the ascending labels (the smallest value, colour 1, at the top), so
    // that a swatch recoloured in the reinforcement layer is the scale
    // colour its palette entry sets; bottom up beside descending labels.
    l.LiczbaPol = std::min(N - 1, 20);
    for (int k = 1; k <= 20; ++k) l.KoloryPol[k - 1] = p.KoloryMapy[k];
    l.PolaOdGory = rosnaco;
    l.Przesuniecie = -2;
    // The ranges of a reinforcement map (the user's or 20 limits of many
    // values): a box between each two limits, one fewer than the labels.
    if (t.Zbrojenie && naGranicach) {
      l.LiczbaPol = std::min(N - 2, 20);
      l.Przesuniecie = 4;
    }
  }
  l.GoraPierwszej = t.StalPowlok || naGranicach ? 30 : 38;
  l.CzerwoneEtykiety = t.Zbrojenie && naGranicach;
  p.Legenda = l;
  if (p.Okno.PokazLegendeBarw) p.Okno.PokazLegendeBarw(l);
}

}  // namespace qd6::wyniki
