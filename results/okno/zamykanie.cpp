// Closing the results window, the settings it keeps, and the hand-offs of
// the task to the model editor and to the solver, after which the results
// program ends because the task files are about to change under it.
#include <algorithm>
#include <map>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/stal/stal_dane.h"
#include "results/beton_zadania.h"
#include "results/fundamenty.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/rysunek.h"
#include "ui/aplikacja.h"
#include "ui/printer.h"

namespace qd6::wyniki {

namespace {

const std::string kCloseZamykanie = std::string(KluczBazowy) + "\\CLOSE";

bool FlagaZamykanie(const std::string& nazwa) {
  bool f = false;
  return CzytajFlageRejestru(kCloseZamykanie, nazwa, f) && f;
}

// Starts a sibling program of the program folder with the task's name in
// the task folder; a failed start is said before the results program ends.
void Uruchom(const Wyniki& w, const std::string& folderProgramu, const char* program, const std::string& zadanie,
             const std::string& folder) {
  std::string powod;
  const std::string sciezka = folderProgramu.empty() ? std::string(program) : folderProgramu + "/" + program;
  if (!platform::Shell::execute(sciezka, {zadanie}, folder, &powod))
    Komunikat(w, "BŁĄD", powod.empty() ? std::string(program) : powod);
}

}  // namespace

// What the design changed while the window was open goes back to the task
// before the window closes or hands the task to the editor: the timber
// construction lengths (asked about) and .DDR, the Polish steel design
// records of .DST, and the section of every bar in .BEL when the model was
// changed (for the editor only in bar models).
void TFormWyniki::ZapiszZmianyModelu(bool doEdytora) {
  Wyniki& w = w_;
  ZachowajDlugosciKonstr(w);
  ZapiszDaneWymiarowania(w);
  const bool belki = !w.ElementyPretowe.empty() && w.NaglowekZadania.ModelZmieniony != 0 &&
                     (!doEdytora || w.NaglowekZadania.TypModelu < TypModeluZadania::OsiowaSymetria);
  if (belki && !ZapiszBelki(w)) Komunikat(w_, "BŁĄD", "Błąd zapisu pliku", NazwaZadania + ".BEL");
}

// The concretes of the RC design against the materials of the model. Each
// material is a place of the table (its class when it is a concrete, else
// 0); a design class that no material has becomes a new concrete material
// at the table's end and marks the header. When the design so changed the
// concrete of some bar or plane element, the engineer may have the task
// computed again with the design concretes: the elements take their new
// materials in the model and solver files, and the solver takes the task
// (true: the program ends). Otherwise the header keeps the mark, so that
// the next run warns of it.
bool TFormWyniki::UzgodnijBetonyWymiarowania() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  const bool zbo = w.Plik("ZBO", sizeof(TZbrojenieObszaru)).Istnieje();
  const bool zbb = w.Plik("ZBB", sizeof(TZbrojenieBelki)).Istnieje();
  if (!zbo && !(zbb && w.Menu.UkladOsiEN)) return false;
  h.InneBetonyWymiarowania = 0;
  std::vector<TMaterial> mat;
  if (!CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat)) return false;
  std::vector<int> klasy;
  for (const TMaterial& m : mat) {
    const bool beton = BetonBudowlany(m.Rodzaj);
    klasy.push_back(beton ? m.Klasa : 0);
  }
  // A new concrete is made after the first concrete of the task (its code
  // and aggregate), or after the first material when there is none.
  const auto wzor = std::find_if(mat.begin(), mat.end(), [](const TMaterial& m) {
    return BetonBudowlany(m.Rodzaj);
  });
  // The table place (1-based material number) of a design class.
  auto miejsce = [&](int klasa) {
    for (std::size_t i = 0; i < klasy.size(); ++i)
      if (klasy[i] == klasa) return static_cast<int>(i) + 1;
    klasy.push_back(klasa);
    h.InneBetonyWymiarowania = 1;
    if (!mat.empty()) static_cast<void>(ZapiszNazweBetonu(w, wzor != mat.end() ? *wzor : mat.front(), klasa));  // its message is shown
    return static_cast<int>(klasy.size());
  };
  std::vector<TZbrojenieBelki> belki;
  std::vector<TZbrojenieObszaru> obszary;
  if (zbb) static_cast<void>(CzytajPlik(w, w.Plik("ZBB", sizeof(TZbrojenieBelki)), belki));  // its message is shown
  if (zbo) static_cast<void>(CzytajPlik(w, w.Plik("ZBO", sizeof(TZbrojenieObszaru)), obszary));  // its message is shown
  std::map<int, int> betonBelki, betonObszaru;  // design record -> table place
  bool bladBelek = false, bladPlyt = false;
  for (std::size_t r = 0; r < belki.size(); ++r) {
    const TZbrojenieBelki& b = belki[r];
    if (MiejsceSlupa(b)) continue;
    if (b.KlasaBetonu == KlasaBetonuInnyEN) {
      Komunikat(w_, "INFORMACJA", "Przy wymiarowaniu zadano beton Inny", "Zmień beton w danych");
      h.InneBetonyWymiarowania = 1;
      ZapiszNaglowekZadania(w);
      return false;
    }
    if (b.KlasaBetonu == 0)
      bladBelek = true;
    else
      betonBelki[static_cast<int>(r) + 1] = miejsce(b.KlasaBetonu);
  }
  for (std::size_t r = 0; r < obszary.size(); ++r) {
    if (obszary[r].Beton == 0)
      bladPlyt = true;
    else
      betonObszaru[static_cast<int>(r) + 1] = miejsce(obszary[r].Beton);
  }
  if (bladBelek || bladPlyt) {
    Komunikat(w_, "UWAGA", "Błędy w opisie betonu",
              bladBelek ? "Sprawdź wymiarowanie belek i słupów" : "Sprawdź wymiarowanie płyt");
    ZapiszNaglowekZadania(w);
    return false;
  }
  // The elements whose design concrete is not their material.
  std::vector<TPret> prety;
  std::vector<TElementPlaski> plaskie;
  static_cast<void>(CzytajPlik(w, w.Plik("BEL", sizeof(TPret)), prety));  // its message is shown
  static_cast<void>(CzytajPlik(w, w.Plik("PLY", sizeof(TElementPlaski)), plaskie));  // its message is shown
  std::map<int, int> nowePrety, noweElementy;  // element -> its new material
  std::vector<TPretMiejsca> zbe;
  static_cast<void>(CzytajPlik(w, w.Plik("ZBE", sizeof(TPretMiejsca)), zbe));  // its message is shown
  for (const TPretMiejsca& e : zbe) {
    const auto b = betonBelki.find(e.Miejsce);
    if (e.Miejsce == 0 || e.Pret < 1 || e.Pret > static_cast<int>(prety.size()) || b == betonBelki.end()) continue;
    if (prety[e.Pret - 1].Material != b->second) nowePrety[e.Pret] = b->second;
  }
  auto porownaj = [&](const std::vector<std::uint8_t>& miejsca) {
    for (std::size_t i = 0; i < miejsca.size() && i < plaskie.size(); ++i) {
      const auto o = betonObszaru.find(miejsca[i]);
      if (miejsca[i] == 0 || o == betonObszaru.end()) continue;
      if (plaskie[i].Material != o->second) noweElementy[static_cast<int>(i) + 1] = o->second;
    }
  };
  for (const char* r : {"ZBT", "ZBP"}) {
    std::vector<TZbrojeniePlyty> z;
    static_cast<void>(CzytajPlik(w, w.Plik(r, sizeof(TZbrojeniePlyty)), z));  // its message is shown
    std::vector<std::uint8_t> m;
    for (const TZbrojeniePlyty& x : z) m.push_back(x.Miejsce);
    porownaj(m);
  }
  {
    std::vector<TZbrojeniePowloki> z;
    static_cast<void>(CzytajPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), z));  // its message is shown
    std::vector<std::uint8_t> m;
    for (const TZbrojeniePowloki& x : z) m.push_back(x.Miejsce);
    porownaj(m);
  }
  const bool zmiany = !nowePrety.empty() || !noweElementy.empty();
  if (h.InneBetonyWymiarowania == 0 || !zmiany ||
      Komunikat(w_, "PYTANIE", "Przy wymiarowaniu zmieniono beton", "Powtórzyć obliczenia?", "Nie", "Tak")) {
    ZapiszNaglowekZadania(w);
    return false;
  }
  // The design concretes go to the model and to the solver's copy of it.
  for (const auto& [p, m] : nowePrety) prety[p - 1].Material = static_cast<std::uint8_t>(m);
  for (const auto& [e, m] : noweElementy) plaskie[e - 1].Material = static_cast<std::uint8_t>(m);
  std::vector<TDaneSolveraBES> bes;
  std::vector<TDaneSolveraPLS> pls;
  const PlikZadania pBes = w.Plik("BES", sizeof(TDaneSolveraBES)), pPls = w.Plik("PLS", sizeof(TDaneSolveraPLS));
  static_cast<void>(CzytajPlik(w, pBes, bes));  // its message is shown
  static_cast<void>(CzytajPlik(w, pPls, pls));  // its message is shown
  for (TDaneSolveraBES& b : bes)
    if (const auto n = nowePrety.find(b.Pret); n != nowePrety.end()) b.Dane.Material = static_cast<std::uint8_t>(n->second);
  for (TDaneSolveraPLS& e : pls)
    if (const auto n = noweElementy.find(e.Element); n != noweElementy.end())
      e.Dane.Material = static_cast<std::uint8_t>(n->second);
  bool zapisane = true;
  if (!nowePrety.empty()) {
    const PlikZadania pBel = w.Plik("BEL", sizeof(TPret));
    zapisane = ZapisUdany(w, pBel, pBel.ZapiszWszystkie(prety)) && zapisane;
    if (!bes.empty()) zapisane = ZapisUdany(w, pBes, pBes.ZapiszWszystkie(bes)) && zapisane;
  }
  if (!noweElementy.empty()) {
    const PlikZadania pPly = w.Plik("PLY", sizeof(TElementPlaski));
    zapisane = ZapisUdany(w, pPly, pPly.ZapiszWszystkie(plaskie)) && zapisane;
    if (!pls.empty()) zapisane = ZapisUdany(w, pPls, pPls.ZapiszWszystkie(pls)) && zapisane;
  }
  if (zapisane) h.InneBetonyWymiarowania = 0;
  ZapiszNaglowekZadania(w);
  if (!zapisane) return false;
  UruchomObliczenia();
  return true;
}

void TFormWyniki::ButtonZamknijClick() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  TStanRysunku& r = w.Rysunek;
  // The first button of the question, "Nie", keeps the window.
  if (FlagaZamykanie("Zamknij") && Komunikat(w_, "PYTANIE", "Zamknąć moduł WYNIKI?", "", "Nie", "Tak")) return;
  // A copy of a linear task, when the settings offer it and it is wanted:
  // its name on the picture's middle, the saving above it.
  const bool kopia = RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa && FlagaZamykanie("Kopia") &&
                     Komunikat(w_, "PYTANIE", "Zapisać kopię zadania?", "", "Tak", "Nie");
  if (kopia) ZapiszKopieZadania();
  NapisNaRysunku("Zapisywanie zadania", Kolor(w, KolorZielony), kopia ? r.WysokoscRysunku / 3 : r.WysokoscRysunku / 2);
  // An open print job is ended, so that its pages are not lost; a job
  // whose pages cannot be put out says so.
  ui::Printer& drukarka = ui::GetPrinter();
  auto zakoncz = [&] {
    const std::string plik = drukarka.ToFile() ? drukarka.OutputFileName() : std::string();
    if (!drukarka.EndDoc()) Komunikat(w_, "BŁĄD", "Wydruk nie został zapisany", plik);
  };
  if (!r.Strona.BrakWydruku) {
    zakoncz();
    r.Strona.BrakWydruku = true;
  }
  if (drukarka.Printing() && !w.Listy.NowyDokumentDruku) zakoncz();
  // The soil grid replaces the model store: nothing of it goes to the task.
  if (!w.SiatkaGruntu) ZapiszZmianyModelu(false);
  // The footings handed off are marked in the supports for the next start.
  if (!w.SiatkaGruntu) (void)OznaczMiejscaStop(w);  // a failed write has shown its message; the window closes
  if (!w.SiatkaGruntu && !w.ElementyPretowe.empty() && h.ModelZmieniony != 0) {
    Komunikat(w_, "UWAGA", "Do modelu wprowadzono zmiany", "Sprawdź dane i przelicz");
    UruchomEdytorModelu(false);
    return;
  }
  // The view and the settings of the task stay with it.
  ZapiszNaglowekZadania(w);
  if (!w.SiatkaGruntu && UzgodnijBetonyWymiarowania()) return;
  // The archive on closing: while the model editor holds the task, or the
  // packer fails, the window stays.
  if (FlagaZamykanie("Archiw") && !ArchiwizujZadanie()) return;
  zamykanie_ = true;
  Close();
  zamykanie_ = false;
}

void TFormWyniki::FormDestroy() {
  if (ustawieniaZapisane_ || NazwaZadania.empty() || KoniecProgramu) return;
  ustawieniaZapisane_ = true;
  static_cast<void>(ZapiszFlageRejestru(KluczRodziny, "Menu", SpeedButtonMenu.Down()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszFlageRejestru(KluczRodziny, "Sufler", PokazSuflera.Checked()));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszFlageRejestru(KluczRodziny, "Numeracja", w_.Rysunek.Pokaz.NumeryWlasne));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(KluczRodziny, "Ostatnie", NazwaZadania));  // a setting: a failed write keeps the stored one
  // A task opened in another folder (by the solver, the editor or the
  // desktop) leaves the family's working folder alone.
  if (KatalogZadania != KatalogStartu)
    static_cast<void>(ZapiszTekstRejestru(KluczRodziny, "Roboczy", KatalogZadania));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(KluczRodziny, "Top", std::to_string(Top())));  // a setting: a failed write keeps the stored one
  static_cast<void>(ZapiszTekstRejestru(KluczRodziny, "Left", std::to_string(Left())));  // a setting: a failed write keeps the stored one
}

void TFormWyniki::UruchomEdytorModelu(bool zapiszZmiany) {
  Wyniki& w = w_;
  if (zapiszZmiany) ZapiszZmianyModelu(true);
  if (w.Menu.Statyka) w.NaglowekZadania.AktualnySchemat = w.BiezacyWariant;
  ZapiszNaglowekZadania(w);
  Uruchom(w, KatalogProgramu, "Tobrin6.exe", NazwaZadania, platform::GetCurrentFolder());
  ui::App().Terminate();
}

void TFormWyniki::UruchomObliczenia() {
  // The header is not written here: the solver writes it.
  Uruchom(w_, KatalogProgramu, "Kalder6.exe", NazwaZadania, platform::GetCurrentFolder());
  ui::App().Terminate();
}

}  // namespace qd6::wyniki
