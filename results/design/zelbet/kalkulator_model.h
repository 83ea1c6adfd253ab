#pragma once
// The state of one run of the RC member calculator: section, materials,
// serviceability data, the places along the member with their forces,
// combinations and deflections, the spans (storeys of a column), the point
// under evaluation, the point buffers and the flags. The input form owns one
// such object for its lifetime; the checks, the span routines and the driver
// work on it. Units: m, kN, kNm, kPa, days.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "results/design/zelbet/strakon_biblioteka.h"

namespace qd6::zelbet {

inline constexpr int LiczbaMiejscMax = 501;  // places 0..500, spans 1..500
inline constexpr int PunktowPrzesla = 26;    // computation points 0..25 of a span
inline constexpr int LiczbaKombinacji = 18;

struct TPrzekrojZelbetowy {
  double BeffG = 0, BeffD = 0, Bw = 0, Hg = 0, Hd = 0, H = 0, Cg = 0, Cd = 0, FiG = 0, FiD = 0, FiW = 0, Nw = 0,
         DlugoscPrzesla = 0;
};

// Bw, BeffG, BeffD, H, Hg, Hd and FcCube saved at the first activation.
struct TPrzekrojPoczatkowy {
  double Bw = 0, BeffG = 0, BeffD = 0, H = 0, Hg = 0, Hd = 0, FcCube = 0;
};

struct TBetonKalkulatora {
  double FcCube = 0, Fck = 0, Fctk = 0, Fctm = 0, Fcd = 0, Fctd = 0, FcdNiezbr = 0, Ecm = 0, AlfaC = 1.0;
};

struct TStalZbrojeniowa {
  double Fyk = 0, Fyd = 0, Ftk = 0;
};

struct TParametrySGU {
  double T0 = 28, CzasObciazenia = 25500, RodzajCementu = 0, WLim = 0.3, RH = 50;
};

struct TPolozenieMiejsca {
  double X = 0, PodporaLewa = -1, PodporaPrawa = -1;
};

// Six parallel arrays over places.
struct TGrupaSil {
  std::vector<double> MaxObl, MaxCalk, MaxDlug, MinObl, MinCalk, MinDlug;
  TGrupaSil()
      : MaxObl(LiczbaMiejscMax), MaxCalk(LiczbaMiejscMax), MaxDlug(LiczbaMiejscMax), MinObl(LiczbaMiejscMax),
        MinCalk(LiczbaMiejscMax), MinDlug(LiczbaMiejscMax) {}
};

// One load combination at a place or point: N positive in compression.
struct TKombinacja {
  double N = 0, My = 0, Mz = 0;
};
using TKombinacjeMiejsca = std::array<TKombinacja, LiczbaKombinacji>;

// The first seventeen values of the current point: what every check copies.
struct TSilyPunktu {
  double MMinChar = 0, MMaxChar = 0, MMinObl = 0, MMaxObl = 0;
  double MsMinChar = 0, MsMaxChar = 0, MsMinObl = 0, MsMaxObl = 0;
  double TMinChar = 0, TMaxChar = 0, TMinObl = 0, TMaxObl = 0;
  double NMinChar = 0, NMaxChar = 0, NMinObl = 0, NMaxObl = 0;
  double MnoznikPunktu = 1.0;
};

// The six values that follow the point: the deflection numerators (elastic
// deflection times Ecm·I, kNm³), the stiffness data and the cracking moments.
struct TDaneUgiecia {
  double UgiecieWPunkcieKopia = 0, UgiecieWPunkcie = 0, EcmPunktu = 0, MomentBezwladnosciBiez = 0, McrPlus = 0,
         McrMinus = 0;
};

struct TPunktBiezacy {
  TSilyPunktu Sily;
  TKombinacjeMiejsca KombinacjePunktu{};  // combination n at index n-1
  TDaneUgiecia Ugiecie;
};

// Result of one computation point.
struct TWynikPunktu {
  double X = 0;
  std::int32_t LiczbaDolnych = 0, LiczbaGornych = 0;
  std::int32_t LiczbaDolnychZeZginania = 0, LiczbaDolnychZeScinania = 0, LiczbaDolnychZRys = 0,
               LiczbaDolnychZUgiecia = 0, LiczbaDolnychZeSkrecania = 0;
  std::int32_t LiczbaGornychZeZginania = 0, LiczbaGornychZeScinania = 0, LiczbaGornychZRys = 0,
               LiczbaGornychZUgiecia = 0, LiczbaGornychZeSkrecania = 0;
  double RozstawStrzemion = 0, GestoscStrzemion = 0;
  std::uint8_t Obliczony = 0, Poprawny = 1;
};
using TBuforPunktow = std::vector<TWynikPunktu>;  // 26 records of a span

// Working state of the point being designed.
struct TWynikBiezacy : TWynikPunktu {
  double RozstawStrzemionSkrecania = 0, GestoscStrzemionSkrecania = 0;
  double UgiecieObliczoneBiez = 0, StosunekUgieciaDolne = 0, StosunekUgieciaGorne = 0;
};

// The values of the input form's controls that the computation reads.
struct TOpcjeKalkulatora {
  bool RozmiescPrety = false;               // CheckBox1 "Rozmieść pręty"
  bool SguRysy = false;                     // CheckBox2 "SGU - rysy"
  bool SguUgiecie = false;                  // CheckBox3 "SGU - ugięcie"
  bool OdcinekDrugiegoRodzaju = false;      // CheckBox4 "Zbrojenie podłużne na odcinku drugiego rodzaju"
  bool PrzekrojRzeczywisty = true;          // CheckBox5 "Przekrój rzeczywisty"
  bool CharakterystyczneCalkowite = false;  // CheckBox6 "Obciążenia charakterystyczne całkowite"
  bool SilyKrawedziowe = true;              // CheckBox7 "Obliczenia dla sił krawędziowych"
  bool ZbrojenieSymetryczne = false;        // CheckBox8 "Zbrojenie symetryczne"
  bool StropGestozebrowy = false;           // CheckBox9 "Strop gęstożebrowy"
  bool SgnSkrecanie = false;                // CheckBox10 "SGN - skręcanie"
  bool WezlyPrzesuwne = false;              // CheckBox11 "Węzły przesuw."
  int ProcentDoPodpory = 33;                // SpinEdit1
  int GrupyGora = 3;                        // SpinEdit2
  int GrupyDolem = 3;                       // SpinEdit3
  int PodzialyOdcinka = 2;                  // SpinEdit4
  int KatKrzyzulcow = 45;                   // SpinEdit6, degrees
};

// The concrete classes of the class list are B15..B60 of the PN-B table
// (TablicaBetonuPNB, common/klasy_betonu.h).

// Reinforcing steel grades (MPa).
struct TGatunekStali {
  const char* Nazwa;
  double Fyk, Fyd, Ftk;
};
extern const std::array<TGatunekStali, 16> TablicaStali;

// Concrete of the class item `indeks` of the class list (`tekstPozycji` is the
// item text, used for a class added beyond the nine, e.g. "B40"): the row of
// PN-B-03264:2002 table 2, fcd* = fck/1,8 to one decimal as the list gives
// it. An added item of an EN class above C50/60 (its cube strength, "B67")
// takes fck, fctk, fctm and Ecm from EN 1992-1-1 table 3.1, any other added
// strength G the rule fck = 0,8·G; both then fcd = fck/1,5, fctd = fctk/1,5,
// fcd* = fck/1,8. AlfaC is not touched. False when the added item's number
// cannot be read.
bool UstawBetonKlasy(int indeks, const std::string& tekstPozycji, TBetonKalkulatora& beton);
// Steel of grade `indeks`; 16 or more leaves the record unchanged.
void UstawStal(int indeks, TStalZbrojeniowa& rekord);
// The first occurrence of the other decimal separator replaced by `separator`.
std::string UjednolicSeparator(const std::string& tekst, char separator);

class TKalkulator {
 public:
  explicit TKalkulator(const TFunkcjeStrakon& strakon);

  const TFunkcjeStrakon& F;  // the bound library

  // --- section and materials
  TPrzekrojZelbetowy PrzekrojZelbetowy;
  TPrzekrojPoczatkowy PrzekrojPoczatkowy;
  TBetonKalkulatora Beton;
  TStalZbrojeniowa StalPodluzna, StalPoprzeczna;
  TParametrySGU ParametrySGU;
  TOpcjeKalkulatora Opcje;

  // --- places
  std::vector<TPolozenieMiejsca> PolozeniaMiejsc;
  TGrupaSil GrupaM, GrupaMs, GrupaT, GrupaN, GrupaU, GrupaUy, GrupaTyWej, GrupaTz, GrupaMy, GrupaMsWej;
  std::vector<TKombinacjeMiejsca> SilyKombinacji;

  // --- spans (storeys)
  std::int32_t LiczbaPrzesel = 0;
  std::vector<double> OstatnieMiejscePrzesla, KoniecPrzesla, UgiecieGraniczne, XUgiecia, XMaxUgieciaWzgl,
      MaxUgiecieWzgl, WspWyboczeniaZ, WspWyboczeniaY, MimosrodNiezamZ, MimosrodNiezamY, UgiecieObliczone,
      EtaZ, EtaY;
  std::vector<TBuforPunktow> PunktyRobocze, PunktyWyniku, PunktyWynikuY, PunktySkrecania;

  // --- point under evaluation
  double XBiezace = 0, XWPrzesle = 0, DlugoscPrzeslaBiez = 0, UgiecieGraniczneBiez = 0;
  std::int32_t LiczbaOdcinkow = 0, NumerPrzeslaBiez = 0;
  TPunktBiezacy PunktBiezacy;
  TWynikBiezacy WynikBiezacy;

  // --- flags
  std::uint8_t DaneZmienione = 0;
  std::uint8_t RodzajPreta = 1;  // 1 bending member, 0 compression member
  std::uint8_t ObliczeniaDozwolone = 1;
  std::uint8_t JestObwiednia = 0;
  std::uint8_t PrzypadekSciskania = 2;
  std::string TytulElementu;

  // --- what the form shows of a run: status text, progress, results button
  std::string StatusTekst;
  bool StatusCzerwony = false;
  bool StatusZielony = false;
  bool StatusWidoczny = false;
  int Postep = 0, PostepMaksimum = 101;
  bool PostepWidoczny = true;
  bool WynikiDostepne = false;
  // Hooks of the form: redraw after a change of data, open the results window
  // after a successful run.
  std::function<void()> PoZmianieDanych;
  std::function<void()> PokazWyniki;
  // Validation and take-over of the form's input before a run; false stops
  // the run (the form has marked the field).
  std::function<bool()> PrzejmijDane;

  // The common reaction to a change of data: progress at 0, status hidden,
  // black and empty, results disabled.
  void ZmianaDanych();
  // A check's failure report: the message in red in the status text.
  void ZglosBladSprawdzenia(const std::string& komunikat);
  // Black, empty status text before a check is run again.
  void StatusCzarny(bool wyczysc);

  // Accidental eccentricities of every storey at the first activation: H/30
  // and Bw/30, each at least 0.02 m.
  void UstawMimosrodyPoczatkowe();

  // Span routines.
  std::int32_t ZnajdzPrzeslo();
  void SilyWPunkcie();
  void ObliczUgiecieWPunkcie();
  bool CzyPretZginany();
  void PrzygotujPrzesla();
  bool CzyZmienionoPrzekroj() const;

  // Calculation driver.
  void Oblicz();  // the "Obliczenia" button
  bool WymiarujPrzekrojZginany(bool zUgieciem);
  bool WymiarujPrzekrojSciskany(const std::string& kierunek);

 private:
  double Interpoluj(const std::vector<double>& v) const;
  bool PorazkaPunktu(int kod);
  bool SciezkaBelki();
  bool SciezkaSlupa();
  int ObszarSlupa(int k) const;
  void WspolczynnikiPowiekszeniaSlupa(int i, int& zMy, int& zMz);
  bool WymiarujPunktSlupa(int i, int k, int zMy, int zMz);
  bool SprawdzSlupDwukierunkowo(std::size_t I, int k);
  void RejestrujWynikPunktu(TWynikPunktu& r) const;
  [[nodiscard]] bool PrzyjmijWynikPunktu(TWynikPunktu& r, bool poprawny) const;
};

}  // namespace qd6::zelbet
