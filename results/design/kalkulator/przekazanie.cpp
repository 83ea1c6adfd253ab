#include "results/design/kalkulator/przekazanie.h"

#include <cmath>
#include <vector>

#include "common/liczby_delphi.h"

namespace qd6::zelbet {

namespace {

// Forces are taken to four decimals, halves to the even neighbour.
double CzteryMiejsca(double v) { return static_cast<double>(Round(v * 10000.0)) / 10000.0; }

bool Blad(TBladPrzekazania& b, std::string l1, std::string l2 = {}, const char* naglowek = "BŁĄD") {
  b.Naglowek = naglowek;
  b.Linia1 = std::move(l1);
  b.Linia2 = std::move(l2);
  return false;
}

// The seven force groups a place fills, each with the component of the
// record's six forces it takes (N, Ty, Tz, Ms, My, Mz = 0..5).
struct TGrupaMiejsca {
  TGrupaSil TKalkulator::*grupa;
  int skladowa;
};
constexpr TGrupaMiejsca GrupyMiejsca[7] = {
    {&TKalkulator::GrupaN, 0},     {&TKalkulator::GrupaT, 1},     {&TKalkulator::GrupaTyWej, 1},
    {&TKalkulator::GrupaTz, 2},    {&TKalkulator::GrupaMsWej, 3}, {&TKalkulator::GrupaMy, 4},
    {&TKalkulator::GrupaM, 5},
};

// The six slots of a group at place k with the record's values of component c.
struct TWartosciSlotow {
  double MaxObl, MinObl, Calk, Dlug;
};
TWartosciSlotow Sloty(const TDaneMiejsca& r, int c) {
  return {r.SilyMax[c], r.SilyMin[c], r.SilyCalkowite[c], r.SilyDlugotrwale[c]};
}

void Wpisz(TGrupaSil& g, std::size_t k, const TWartosciSlotow& w) {
  g.MaxObl[k] = w.MaxObl;
  g.MinObl[k] = w.MinObl;
  g.MaxCalk[k] = g.MinCalk[k] = w.Calk;
  g.MaxDlug[k] = g.MinDlug[k] = w.Dlug;
}

// Two records at one place: every slot keeps the value of larger magnitude;
// a tie keeps the first.
void Scal(TGrupaSil& g, std::size_t k, const TWartosciSlotow& w) {
  auto wiekszy = [](double& stary, double nowy) {
    if (std::fabs(nowy) > std::fabs(stary)) stary = nowy;
  };
  wiekszy(g.MaxObl[k], w.MaxObl);
  wiekszy(g.MinObl[k], w.MinObl);
  wiekszy(g.MaxCalk[k], w.Calk);
  wiekszy(g.MinCalk[k], w.Calk);
  wiekszy(g.MaxDlug[k], w.Dlug);
  wiekszy(g.MinDlug[k], w.Dlug);
}

}  // namespace

std::string SciezkaPrzekazania(const std::string& folder, const char* nazwa) {
  return folder.empty() ? std::string(nazwa) : folder + "/" + nazwa;
}

bool CzytajDaneBelki(TKalkulator& k, const std::string& folder, TBladPrzekazania& blad) {
  TDaneBelki r{};
  const PlikZadania plik(SciezkaPrzekazania(folder, PlikDanychBelki), sizeof(TDaneBelki));
  const StanPliku s = plik.CzytajRekordSurowy(0, &r);
  if (s == StanPliku::Brak) return Blad(blad, "Brak pliku z danymi pręta:", PlikDanychBelki);
  if (s != StanPliku::Ok) return Blad(blad, "Plik z danymi pręta jest zniszczony:", PlikDanychBelki);
  TPrzekrojZelbetowy& p = k.PrzekrojZelbetowy;
  p.H = r.Wysokosc / 100.0;
  p.Bw = r.Szerokosc / 100.0;
  p.BeffG = r.SzerokoscPolkiGornej / 100.0;
  p.Hg = r.WysokoscPolkiGornej / 100.0;
  p.BeffD = r.SzerokoscPolkiDolnej / 100.0;
  p.Hd = r.WysokoscPolkiDolnej / 100.0;
  k.Beton.FcCube = r.KlasaBetonu;
  k.TytulElementu = r.OpisBelki.Tekst();
  if (!(p.BeffG > 0)) p.BeffG = p.Bw;
  if (!(p.BeffD > 0)) p.BeffD = p.Bw;
  return true;
}

bool CzytajDaneMiejsc(TKalkulator& k, const std::string& folder, TBladPrzekazania& blad) {
  std::vector<TDaneMiejsca> rekordy;
  const PlikZadania plik(SciezkaPrzekazania(folder, PlikDanychMiejsc), sizeof(TDaneMiejsca));
  const StanPliku s = plik.CzytajWszystkie(rekordy);
  if (s == StanPliku::Brak) return Blad(blad, "Brak pliku z danymi pręta:", PlikDanychMiejsc);
  if (s != StanPliku::Ok) return Blad(blad, "Plik z danymi pręta jest zniszczony:", PlikDanychMiejsc);
  if (rekordy.empty()) return Blad(blad, "Brak miejsc pręta w pliku:", PlikDanychMiejsc);

  k.LiczbaPrzesel = 1;
  k.OstatnieMiejscePrzesla[0] = 0;
  k.KoniecPrzesla[0] = 0;
  double xPoprz = -1;
  int i = 1;
  for (TDaneMiejsca r : rekordy) {
    for (double* v = &r.SilyMax[0]; v <= &r.SilyCalkowite[5]; ++v) *v = CzteryMiejsca(*v);
    if (r.UwzglednijSzerokosc == 0) r.OdlegloscPrzed = r.OdlegloscZa = -1;
    const bool bezPodpory = r.OdlegloscPrzed < 0 && r.OdlegloscZa < 0;
    const bool podpora = r.OdlegloscPrzed >= 0 && r.OdlegloscZa >= 0;
    const auto S = static_cast<std::size_t>(k.LiczbaPrzesel);
    if (i >= 2 && bezPodpory && r.Polozenie == xPoprz) {
      const auto poprz = static_cast<std::size_t>(i - 2);
      for (const TGrupaMiejsca& g : GrupyMiejsca) Scal(k.*g.grupa, poprz, Sloty(r, g.skladowa));
      k.WspWyboczeniaZ[S] = k.WspWyboczeniaY[S] = 1.2;
      continue;
    }
    if (i > LiczbaMiejscMax) return Blad(blad, "Za dużo miejsc w wymiarowanym pręcie", "(najwyżej 501)", "UWAGA");
    const auto m = static_cast<std::size_t>(i - 1);
    k.WspWyboczeniaZ[S] = k.WspWyboczeniaY[S] = 1.2;
    for (const TGrupaMiejsca& g : GrupyMiejsca) Wpisz(k.*g.grupa, m, Sloty(r, g.skladowa));
    k.GrupaU.MaxCalk[m] = -r.UgiecieYCalkowite;
    k.GrupaU.MaxDlug[m] = -r.UgiecieYDlugotrwale;
    k.GrupaUy.MaxCalk[m] = -r.UgiecieZCalkowite;
    k.GrupaUy.MaxDlug[m] = -r.UgiecieZDlugotrwale;
    for (int c = 0; c < LiczbaKombinacji; ++c)
      k.SilyKombinacji[m][static_cast<std::size_t>(c)] = {-r.Zestawy[c][0], r.Zestawy[c][1], r.Zestawy[c][2]};
    k.PolozeniaMiejsc[m] = {r.Polozenie, r.OdlegloscPrzed, r.OdlegloscZa};
    if (i >= 2 && podpora && r.Polozenie == xPoprz) {
      if (k.LiczbaPrzesel >= LiczbaMiejscMax - 1) return Blad(blad, "Za dużo przęseł w wymiarowanym pręcie", "(najwyżej 500)", "UWAGA");
      k.LiczbaPrzesel += 1;
    }
    const auto J = static_cast<std::size_t>(k.LiczbaPrzesel);
    k.OstatnieMiejscePrzesla[J] = i;
    k.KoniecPrzesla[J] = r.Polozenie;
    xPoprz = r.Polozenie;
    ++i;
  }
  k.JestObwiednia = k.GrupaM.MinObl[1] != k.GrupaM.MaxObl[1] ? 1 : 0;

  // Every span must have a length, and room between the faces of its
  // supports, or its 26 computation points would collapse into one place.
  for (int j = 1; j <= k.LiczbaPrzesel; ++j) {
    const auto J = static_cast<std::size_t>(j);
    const double L = k.KoniecPrzesla[J] - k.KoniecPrzesla[J - 1];
    const std::string nr = std::to_string(j);
    if (!(L > 0)) return Blad(blad, "Przęsło " + nr + " ma zerową długość", "Sprawdź podpory pręta", "UWAGA");
    const auto pierwsze = static_cast<std::size_t>(k.OstatnieMiejscePrzesla[J - 1]);
    const auto ostatnie = static_cast<std::size_t>(k.OstatnieMiejscePrzesla[J]) - 1;
    double Lc = L;
    if (k.PolozeniaMiejsc[pierwsze].PodporaPrawa >= 0) Lc -= k.PolozeniaMiejsc[pierwsze].PodporaPrawa;
    if (k.PolozeniaMiejsc[ostatnie].PodporaLewa >= 0) Lc -= k.PolozeniaMiejsc[ostatnie].PodporaLewa;
    if (!(Lc > 0)) return Blad(blad, "Podpory zajmują całe przęsło " + nr, "Sprawdź szerokości podpór", "UWAGA");
  }
  return true;
}

}  // namespace qd6::zelbet
