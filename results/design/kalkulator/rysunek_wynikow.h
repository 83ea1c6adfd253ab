#pragma once
// The picture of the calculator's results window and its read-out: the
// elevation of the beam or column with its supports or floors, every
// longitudinal bar run drawn apart with its count, diameter and length, the
// stirrup zones, the marks of the picked sections, the cross-section, the
// materials and the take-off; and, for any abscissa, the bars, the spacing
// and the forces there with the snapshot a limit-state report needs. One
// painter serves the window, the printer and the clipboard.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/design/zelbet/grupowanie_pretow.h"
#include "results/design/kalkulator/rysowanie.h"
#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/raport_przekroju.h"

namespace qd6::zelbet {

// What the input form hands to the results window: a deep copy of the model
// and of the results of the last run. Arrays over spans and places are
// indexed as in the model (spans from 1).
struct TWynikiKalkulatora {
  std::uint8_t RodzajPreta = 1;
  std::int32_t LiczbaPrzesel = 0;
  std::vector<double> KoniecPrzesla, OstatnieMiejscePrzesla;
  std::vector<TPolozenieMiejsca> PolozeniaMiejsc;
  TPrzekrojZelbetowy PrzekrojZelbetowy;
  TBetonKalkulatora Beton;
  TStalZbrojeniowa StalPodluzna, StalPoprzeczna;
  TParametrySGU ParametrySGU;
  std::vector<TBuforPunktow> PunktyRobocze, PunktyWyniku, PunktyWynikuY, PunktySkrecania;
  TGrupaSil GrupaM, GrupaMs, GrupaT, GrupaN, GrupaU, GrupaTyWej, GrupaTz;
  std::vector<TKombinacjeMiejsca> SilyKombinacji;
  std::vector<double> UgiecieGraniczne, XUgiecia, XMaxUgieciaWzgl, UgiecieObliczone, WspWyboczeniaZ,
      WspWyboczeniaY, MimosrodNiezamZ, MimosrodNiezamY;
  int ProcentDoPodpory = 33, GrupyGora = 3, GrupyDolem = 3, PodzialyOdcinka = 2, KatKrzyzulcow = 45;
  bool RozmiescPrety = false, SguRysy = false, SguUgiecie = false, SgnSkrecanie = false,
       CharakterystyczneCalkowite = false, SilyKrawedziowe = true, StropGestozebrowy = false;
  std::uint8_t PrzypadekSciskania = 2;
  std::string TytulElementu;
};

// The snapshot of the model after a run (the form's options included).
TWynikiKalkulatora MigawkaWynikow(const TKalkulator& k);

class TRysunekWynikow {
 public:
  TRysunekWynikow(TWynikiKalkulatora wyniki, const TFunkcjeStrakon& f);

  TWynikiKalkulatora W;
  TGrupowaniePretow G;

  // The view: 1 bending (beam) or Mz (column), 2 torsion (beam) or My
  // (column). Copies the view's result set into PunktyRobocze.
  int Widok = 1;
  void UstawWidok(int widok);
  // Whether the second view exists: a beam with torsion, a column designed
  // in both planes.
  bool JestDrugiWidok() const;

  // The whole picture on a canvas W x Hc: on the screen (no frame and no
  // titles) or on paper and the clipboard (frame, footer and the view's
  // title, font size 7 on paper).
  void RysujWidok(ui::Canvas& c, int W, int Hc, const TCel& cel);

  // Layout of the last drawing (the read-out works on it).
  double DlugoscRysunku = 0;
  std::vector<std::array<double, 2>> ObszaryPrzesel;  // [span]: x of point 0 and point 25
  int Skala = 0, PoczatekX = 0, GoraBelki = 0, Pasmo1 = 0, Pasmo3 = 0;
  double ObjetoscStaliDolnej = 0, ObjetoscStaliGornej = 0, ObjetoscStrzemion = 0;

  // The picked sections A..Z: abscissa and letter of every occupied slot.
  std::array<bool, 26> Zajete{};
  std::array<double, 26> WybraneX{};
  std::array<char, 26> WybraneLitery{};
  // The mark of a picked section above the elevation of the last drawing.
  void RysujZnacznik(ui::Canvas& c, int Hc, double x, char litera);

  // ---- read-out at an abscissa (the state of the last computation) ----
  double XWybrane = 0, XLokalne = 0;
  int PrzesloWybrane = 1, OdcinkiWybrane = 1, StrefaGornaWybrana = -1, StrefaDolnaWybrana = -1;
  // The abscissa of a pixel column of the last drawing (before limiting).
  double XZPiksela(int x) const;
  // Whether a pixel lies on the member of the last drawing.
  bool NaElemencie(int x, int y) const;
  void ZnajdzPrzesloWyniku();
  void ZnajdzStrefyWyniku();
  int LiczPretyDolneWPunkcie();
  int LiczPretyGorneWPunkcie();
  double RozstawWPunkcie();
  TPunktBiezacy SilyWPunkcieWyniku();

  // The snapshot of a limit-state report of the section at `x`, computed in
  // every design state of the member (main, torsion, My plane).
  TDaneRaportu DaneRaportu(double x);

 private:
  const TFunkcjeStrakon& F;
  TCel cel_;
  int Hc_ = 0, W_ = 0;
  double d0_ = 0;  // extent of the first support to the left, when positive
  int Xp(double a) const;
  int Yd() const;
  void Uklad(ui::Canvas& c, int W, int Hc);
  void RysujElewacje(ui::Canvas& c);
  void RysujPretyDolnePrzesel(ui::Canvas& c);
  void RysujPretyStref(ui::Canvas& c, const TStrefy& strefy, const TPunktyScalone& punkty,
                       const std::vector<TGrupyStrefy>& grupy, int m, bool nad, std::vector<int> linie,
                       double fi, double& objetosc);
  void RysujPretyDolneSlupa(ui::Canvas& c);
  void RysujPretyGorneStref(ui::Canvas& c);
  void RysujPretySkretne(ui::Canvas& c);
  void RysujStrefyStrzemion(ui::Canvas& c);
  // One bar run: its line, label and (for a run inside the region) its start.
  void RysujPrzebieg(ui::Canvas& c, double xa, double xb, int y, int liczba, double fi, bool etykietaX,
                     double& objetosc);
  void RysujPrzekrojPoprzeczny(ui::Canvas& c);
  void RysujMaterialy(ui::Canvas& c);
  void RysujWszystko(ui::Canvas& c, int W, int Hc);
  int LiczWPunkcieStrefy(const TStrefy& strefy, const TPunktyScalone& punkty, const std::vector<TGrupyStrefy>& grupy,
                         int strefa, int m);
};

// The steel class named by its design strength (kPa): "0", "I", "II", "III",
// "IIIN".
std::string KlasaStali(double fyd);

}  // namespace qd6::zelbet
