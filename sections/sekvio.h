#pragma once
// The computational core of the section program: the section store, the
// property integrals, the number texts, the profile base, the generators of
// every section kind and the dispatcher that runs them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_przekroju.h"
#include "common/tresc_komunikatu.h"
#include "sections/rekordy_sekcji.h"

namespace qd6::sekvio {

using Rekord = TRekordPrzekrojuPlik;
using Parametry = TParametryPrzekroju;

// A free figure point of the "Dowolne" page.
struct TPunktFigury {
  double x = 0, y = 0;
  std::int32_t Figura = 0;
  std::int32_t EkranX = 0, EkranY = 0;
  std::uint8_t Pelna = 1;  // 1 solid figure, 0 hole
};

struct TPolozenieFigury {
  double x = 0, y = 0, Kat = 0;
};

struct TPunktEkranu {
  std::int32_t X = 0, Y = 0;
};

struct TLiniaPomiaru {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::int32_t Ekran[4] = {};
};

// What the generators read of the main window's controls. The main window
// keeps these up to date; tests set them directly.
struct TOknoSekvio {
  bool CheckBoxScisle = true;      // "Wzory ścisłe"
  std::string EditGg = "36";       // polygon corners when not exact
  bool CheckBoxZmienny = false;    // "Zmienna wysokość"
  std::string LabelNazwa;
  std::string EditGrubosc = "10 mm";
  std::string EditSzerokosc = "300 mm";
  bool CheckBoxObrZebra = false;   // "Obróć o 90 st"
  bool TrybWymiarow = false;       // "Wymiary" (true) / "Katalog Arkady" (false)
  std::int32_t RadioGroupGiete = 0;
  bool CheckBoxZamien = false;     // "Pokaż wszystkie cyfry"
  std::string SpeedButtonKlasa1 = "C24";
  std::string SpeedButtonKlasaDr = "C24";
  std::string SpeedButtonKlasa3 = "C24";
  std::string EditDl = "10 m";
  bool RadioButtonGwozdzie = false;  // "Łączniki mechaniczne" (else "Klejenie")
  std::string EditD1 = "6 mm", EditS1 = "50 mm";
  bool CheckBoxOtw1 = false;
  std::string EditD3 = "6 mm", EditS3 = "50 mm";
  bool CheckBoxOtw3 = false;
  bool WagaEWidoczna = false;      // "Waga Ei/Eo" label and field shown
  std::string NazwaUzytkownika;
  bool RadioButtonArkady() const { return !TrybWymiarow; }
};

// The message window of the program: caption, first line, second button
// (empty hides it), first button, second line. Returns true for the first
// button.
using TObslugaKomunikatu = std::function<bool(const TrescKomunikatu& k)>;

// The state of the section program: its globals grouped in one object.
struct TStanSekvio {
  // Section store.
  std::vector<Rekord> CzesciPrzekroju;
  StronaPrzekroju RodzajPrzekroju = StronaPrzekroju::Walcowane;
  std::int32_t LiczbaCzesci = 0;
  Parametry ParametryPrzekroju{};
  Parametry PoprzednieParametry{};
  std::array<bool, 8> FlagiWynikow{};
  bool PrzekrojZastepczy = false;
  bool JestPunktyFigur = false;
  std::vector<TPunktFigury> PunktyFigur;
  std::vector<TPolozenieFigury> PolozeniaFigur;
  std::vector<TLiniaWymiarowa> LinieWymiarowe;
  // Profile base.
  std::string PlikBazy;  // PROFILE.DAT path, empty until bound
  TProfilBazy OstatniProfil{};
  // Selection and dispatcher.
  TWyborPrzekroju WyborPrzekroju{};
  TWyborPrzekroju PoprzedniWybor{};
  std::int32_t AktywnaCzesc = 0;
  bool Przebudowano = false;
  bool ZmianaNiezapisana = true;
  std::string TekstRozstawuPoziomego, TekstRozstawuPionowego;
  // Sketch transform.
  double MinimumSzkicuX = 0, MinimumSzkicuY = 0, SkalaSzkicu = 1, PowiekszenieSzkicu = 1.0;
  std::int32_t WysrodkowanieX = 0, WysrodkowanieY = 0, PrzesuniecieSzkicuX = 0, PrzesuniecieSzkicuY = 0;
  std::vector<TPunktEkranu> PunktyEkranu;
  std::vector<TLiniaPomiaru> LiniePomiaru;
  // The main window as the generators see it.
  TOknoSekvio Okno;
  TObslugaKomunikatu ObslugaKomunikatu;
  std::function<void()> ZakonczenieProgramu;  // "Niekompletna instalacja" ends the program

  TStanSekvio();
};

// The one state of the program, fetched only by main(), the test fixtures
// and the benchmarks: everything else is given the state it works on.
// NowyStanSekvio replaces it by a fresh one.
TStanSekvio& Sekvio();
void NowyStanSekvio();

// The message window (goes to the state's ObslugaKomunikatu; stderr when none
// is set).
bool Komunikat(TStanSekvio& st, const std::string& naglowek, const std::string& linia1, const std::string& przycisk2,
               const std::string& przycisk1, const std::string& linia2 = "");
void BladOK(TStanSekvio& st, const std::string& tekst);

// ---- Section store and property integrals ----
void PoliczCharakterystyki(TStanSekvio& st, Parametry& P);
void WskaznikiPrzekroju(TStanSekvio& st, std::int32_t pierwszy, std::int32_t ostatni, Parametry& P);
struct TPunktP {
  double x = 0, y = 0;
};
void PrzytnijOdcinek(TPunktP P0, TPunktP P1, int os, TPunktP& Q0, TPunktP& Q1, bool dodatnia);
void CharakterystykiZlozone(TStanSekvio& st, bool zamianaOsi, Parametry& P);
double ObwodZarysu(TStanSekvio& st, bool zarys);

// Helpers of the store (1-based slots as the outline convention counts them).
Rekord& Element(TStanSekvio& st, std::size_t i);
void UstawZarys(Rekord& r, int k, double x, double y);
void UstawOtwor(Rekord& r, int k, double x, double y);
TPunktP PunktZarysu(const Rekord& r, int k);
TPunktP PunktOtworu(const Rekord& r, int k);
void UstawOpis(Parametry& P, const std::string& opis);
std::string Opis(const Parametry& P);

// The polygon sums of one closed polygon (points without the repeated first):
// area, first moments, second moments about the origin, mm-based.
struct TCalkiWielokata {
  long double A = 0, Sx = 0, Sy = 0, Ix0 = 0, Iy0 = 0, Ixy0 = 0;
};
TCalkiWielokata CalkiWielokata(const std::vector<TPunktP>& punkty);

// The principal axes of central moments Ix, Iy, Ixy: Alfa, the angle from the
// x axis to the axis of J1 (0 when Ixy and Ix - Iy both vanish), and the
// principal moments J1 >= J2.
struct TOsieGlowne {
  long double Alfa = 0, J1 = 0, J2 = 0;
};
TOsieGlowne OsieGlowne(long double Ix, long double Iy, long double Ixy);

// ---- Number texts ----
std::string FormatujWartoscZJednostka(const TStanSekvio& st, int miejsca, const std::string& jednostka, double x);
void UsunJednostke(std::string& tekst);
double TekstNaLiczbeObliczen(const std::string& tekst);
std::string FormatujWymiar(std::uint8_t tryb, int szerokosc, int miejsca, double x);
bool FiltrujZnakWymiaru(bool minus, char& klawisz);  // false when refused (beep)
std::string FormatG4(double x);                          // general format, 4 significant digits

// ---- Profile base, torsion helpers, part placement ----
void CzytajProfilBazy(TStanSekvio& st, const std::string& rodzina, const std::string& nazwa, TProfilBazy& profil,
                      bool& brak, Parametry& P);
// The size names of a family in the order of the base: the size lists of the
// main window are filled from it, so that every listed size is found.
std::vector<std::string> NazwyProfili(const TStanSekvio& st, const std::string& rodzina);
void ProfilAzurowy(TStanSekvio& st, TProfilBazy& profil, const TWyborPrzekroju& wybor, Parametry& P);
double SrednicaWpisanaDwuteownika(const TProfilBazy& p);
double SrednicaWpisanaKatownika(const TProfilBazy& p);
double SkrecanieProstokata(double& wt, double L, double t);
double SkrecanieProstokata(double L, double t);  // when the modulus is not wanted
void PrzeksztalcCzesc(TStanSekvio& st, std::int32_t czesc, bool lustro1, bool lustro2, double dx, double dy,
                      double kat);

// ---- Dispatcher ----
void ZbudujPrzekroj(TStanSekvio& st, std::int32_t szerokosc, std::int32_t wysokosc);
bool TakiSamWybor(const TWyborPrzekroju& a, const TWyborPrzekroju& b);
void DopasujSzkic(TStanSekvio& st, std::int32_t w, std::int32_t h, std::int32_t c, double yS, double xS);
// The elements of the store that the sketch shows, in the order of their
// screen points: parts 1 to LiczbaCzesci of a multi-part kind, both elements
// of a doubled cold-formed profile, element 0 otherwise.
std::vector<int> CzesciSzkicu(TStanSekvio& st);
void CzytajRozstawy(const TWyborPrzekroju& w, double& a, double& b, double& c);

// ---- Generators ----
void ZarysDwuteownikaNormalnego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b);
void ZarysDwuteownikaRownoleglego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b);
void ZarysBelkiSpawanej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b);
void ZarysPolowyDwuteownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysPolowyDwuteownikaRownoleglego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysCeownikaNormalnego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b);
void ZarysCeownikaRownoleglego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b);
void ZarysKatownikaRownoramiennego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b, double& tw);
void ZarysKatownikaNierownoramiennego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b, double& tw,
                                      double& h);
void ZarysTeownikaWalcowanego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysZetownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysRuryOkraglej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& D);
void ZarysRuryProstokatnej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b, double& h);
void ZarysCeownikaGietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b);
void ZarysCeownikaCzterogietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b);
void ZarysKatownikaGietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b, double& t, double& h);
void ZarysKatownikaTrojgietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysZetownikaCzterogietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysProfiluKapeluszowego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysProfiluSigma(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysProstokata(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& H, double& B);
void ZarysKola(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysElipsy(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysRuryEliptycznej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysLuku(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysKatownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysDwuteownikaSpawanego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysSkrzynki(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysCeownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysTeownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZarysKrzyza(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZestawDwuteownikow(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZestawCeownikow(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZestawKatownikowRownych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZestawKatownikowNierownych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZestawRurOkraglych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZestawRurKwadratowych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void ZestawRurProstokatnych(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void PoprawWymiaryZestawuKatownikow(TStanSekvio& st, double t);
void DrewnoTeowe(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void DrewnoDwuteowe3(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void DrewnoDwuteowe5(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void DrewnoSkrzynkowe(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void DrewnoSkrzynkowe2(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void DrewnoWielokrotne(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, int deski);
void CharakterystykiDrewnaZlozonego(TStanSekvio& st, Parametry& P);
// Element 0 of a section of the timber page (kind 8) in the layout that the
// solver and the timber design read: the dimensions b1, h1, b2, h2, b3, h3
// (cm) and the fastener diameters d1, d3 (mm) in its texts, the fastener
// flag, the parts' class codes and the pre-drilled-hole flags in its codes,
// the fastener spacings s1, s3 (mm) in place of the wall thicknesses, and the
// clear gap of the webs or boards (cm) in `P` and element 0's properties.
// Other kinds are left as they are.
void OpisDrewnaDlaCzytelnikow(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P);
// The code of the common timber class table (common/klasy_drewna.h) that a
// class button's caption stores with a section, and the density (kg/m³) of
// the class; a caption without a row of the table reads as C24.
std::uint8_t IndeksKlasyDrewna(const std::string& klasa);
int GestoscKlasyDrewna(const std::string& klasa);
void ZarysZelbetowyTeowy(TStanSekvio& st, TWyborPrzekroju w, Parametry& P);
void PrzekrojDowolnyZlozony(TStanSekvio& st, std::int32_t czesc, TWyborPrzekroju w, Parametry& P);
void PrzekrojZebra(TStanSekvio& st);
// The free figures' own computation of the main window ("Linia łamana").
void CharakterystykiFigur(TStanSekvio& st, Parametry& P);

// Joins texts by appending (keeps clear of a false overlap warning of the
// compiler on a literal added to a temporary string).
template <class... T>
std::string Sklej(const T&... t) {
  std::string s;
  (s.append(t), ...);
  return s;
}

// Reads text k of the selection as a number after removing its unit.
double LiczbaZTekstu(const TWyborPrzekroju& w, int k);
std::string TekstBezJednostki(const TWyborPrzekroju& w, int k);

// Replaces the dimension lines: each entry (Kierunek, PunktA, PartnerA, PunktB, PartnerB, Odsuniecie, Wartosc).
struct TOpisLinii {
  int Kierunek, PunktA, PartnerA, PunktB, PartnerB, Odsuniecie;
  double Wartosc;
};
void UstawLinie(TStanSekvio& st, const std::vector<TOpisLinii>& linie);

}  // namespace qd6::sekvio
