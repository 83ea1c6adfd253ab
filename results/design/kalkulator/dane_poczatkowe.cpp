#include "results/design/kalkulator/dane_poczatkowe.h"

#include "common/liczby_delphi.h"

namespace qd6::zelbet {

namespace {

// The number of a field's text in fixed notation (the text as it stands when
// it is no number).
std::string Pole(const std::string& tekst, double mnoznik, int miejsca, char sep) {
  double v = 0;
  if (!TryStrToFloat(tekst, v)) return tekst;
  return Stale(v * mnoznik, miejsca, sep);
}

}  // namespace

void RysujDanePoczatkowe(ui::Canvas& c, int W, int H, const TCel& cel, const TKalkulator& k, const TPolaDanych& pola) {
  const char s = cel.Separator;
  const int T = cel.NaPapierze ? cel.Przesuniecie : 0;
  c.Font.Size = cel.RozmiarCzcionki();
  const int th = c.TextHeight("Ag"), krok = R(1.2 * th);
  c.Pen.Width = R(0.002 * H);
  RamkaIStopka(c, W, H, T, k.TytulElementu + " - Dane początkowe");

  c.TextOut(25, T + 25, "Przekrój poprzeczny");
  const int ys = RysujPrzekrojZWymiarami(c, k.PrzekrojZelbetowy, 25, T + 25 + 4 * th, R(0.2 * W), R(0.25 * H),
                                         R(0.0015 * H), 1, ui::clNone, s);

  // Materials.
  const TBetonKalkulatora& b = k.Beton;
  int x = R(0.33 * W), y = T + 25;
  c.TextOut(x, y, "Materiały");
  c.TextOut(x, y += 2 * th, "Beton: B" + Stale(b.FcCube / 1000, 0, s));
  c.TextOut(x, y += 2 * th, "fc,cube=" + Stale(b.FcCube / 1000, 1, s) + "MPa");
  const std::pair<const char*, double> wytrzymalosci[] = {{"fck=", b.Fck},   {"fctk=", b.Fctk}, {"fctm=", b.Fctm},
                                                          {"fcd=", b.Fcd},   {"fctd=", b.Fctd}, {"fcd*=", b.FcdNiezbr}};
  for (const auto& [nazwa, v] : wytrzymalosci) c.TextOut(x, y += krok, nazwa + Stale(v / 1000, 1, s) + "MPa");
  c.TextOut(x, y += krok, "Ecm=" + Stale(b.Ecm / 1000000, 0, s) + "GPa");
  c.TextOut(x, y += 2 * th, "ac=" + Stale(b.AlfaC, 2, s));

  x = R(0.6 * W);
  y = T + 25;
  auto Stal = [&](const char* naglowek, const std::string& nazwa, const TStalZbrojeniowa& st) {
    c.TextOut(x, y, naglowek + nazwa);
    c.TextOut(x, y += 2 * th, "fyk=" + Stale(st.Fyk / 1000, 1, s) + "MPa");
    c.TextOut(x, y += krok, "fyd=" + Stale(st.Fyd / 1000, 1, s) + "MPa");
    c.TextOut(x, y += krok, "ftk=" + Stale(st.Ftk / 1000, 1, s) + "MPa");
  };
  y += 2 * th;
  Stal("Stal (zbroj. podłużne): ", pola.StalPodluzna, k.StalPodluzna);
  y += 3 * th;
  Stal("Stal (zbroj. poprzeczne): ", pola.StalPoprzeczna, k.StalPoprzeczna);

  // Ultimate limit states.
  const bool belka = k.RodzajPreta == 1;
  const int k2 = 25 + R(0.25 * W), k3 = 25 + 2 * R(0.25 * W);
  y = ys + 5 * th;
  c.TextOut(25, y, "Parametry dla stanów granicznych nośności");
  y = ys + 7 * th;
  c.TextOut(25, y, "Średnica zbrojenia dolnego: " + Pole(pola.SrednicaDolna, 1, 0, s) + "mm;");
  c.TextOut(k2, y, "Otulina zbrojenia dolnego: " + Pole(pola.OtulinaDolna, 1000, 0, s) + "mm;");
  if (belka)
    c.TextOut(k3, y, "Procent zbrojenia doprowadzonego do podpory: " + std::to_string(pola.ProcentDoPodpory) + "%");
  c.TextOut(25, y += krok, "Średnica zbrojenia górnego: " + Pole(pola.SrednicaGorna, 1, 0, s) + "mm;");
  c.TextOut(k2, y, "Otulina zbrojenia górnego: " + Pole(pola.OtulinaGorna, 1000, 0, s) + "mm;");
  c.TextOut(25, y += krok, "Średnica strzemion: " + Pole(pola.SrednicaStrzemion, 1, 0, s) + "mm;");
  c.TextOut(k2, y, "Strzemiona " + std::to_string(pola.CietaStrzemion) + " gałęziowe");
  c.TextOut(k3, y, "Kąt nachylenia ściskanych betonowych krzyżulców:" + std::to_string(pola.KatKrzyzulcow) + "st.");
  const int n = std::min<int>(k.LiczbaPrzesel, LiczbaMiejscMax - 1);
  if (!belka)
    for (int i = 1; i <= n; ++i) {
      const auto I = static_cast<std::size_t>(i);
      const std::string nr = std::to_string(i);
      c.TextOut(25, y += krok,
                "Współczynniki długości wyboczeniowej dla przęsła " + nr + ": mwZ=" + Stale(k.WspWyboczeniaZ[I], 2, s) +
                    "; mwY=" + Stale(k.WspWyboczeniaY[I], 2, s));
      c.TextOut(25 + R(0.5 * W), y,
                "Mimośrody niezamierzone dla przęsła " + nr + ": eaZ=" + Stale(k.MimosrodNiezamZ[I] * 1000, 1, s) +
                    "mm; eaY=" + Stale(k.MimosrodNiezamY[I] * 1000, 1, s) + "mm");
    }
  if (pola.SilyKrawedziowe) c.TextOut(25, y += krok, "Zbrojenie w obszarze podporowym wyznaczane dla sił krawędziowych.");

  // Serviceability limit states.
  c.TextOut(25, y += 3 * th, "Parametry dla stanów granicznych użytkowalności");
  c.TextOut(25, y += 2 * th, "Graniczna szerokość rys: " + pola.SzerokoscRysy + "mm");
  if (belka)
    for (int i = 1; i <= n; ++i) {
      const auto I = static_cast<std::size_t>(i);
      const std::string nr = std::to_string(i);
      c.TextOut(25, y += krok,
                "Graniczna wartość ugięcia dla przęsła " + nr + ": alim=" + Stale(k.UgiecieGraniczne[I] * 1000, 0, s) +
                    "mm");
      c.TextOut(25 + R(0.4 * W), y,
                "Współrzędna przekroju miarodajnego do wyznaczenia ugięcia przęsła " + nr + ": X=" +
                    Stale(k.XUgiecia[I], 3, s) + "m");
    }
  c.TextOut(25, y += krok, "Rodzaj cementu: " + pola.RodzajCementu);
  c.TextOut(25, y += krok, "Wiek betonu w chwili obciążenia: " + pola.WiekBetonu + " dni");
  c.TextOut(25, y += krok, "Czas trwaniaobciążenia: " + pola.CzasObciazenia + " dni");
  c.TextOut(25, y += krok, "Wilgotność powietrza: " + pola.Wilgotnosc + "%");
}

}  // namespace qd6::zelbet
