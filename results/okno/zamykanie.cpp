// Closing the results window, the settings it keeps, and the hand-offs of
// the task to the model editor and to the solver, after which the results
// program ends because the task files are about to change under it.
#include "common/komunikat_sufler.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/stal/stal_dane.h"
#include "results/fundamenty.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/rysunek.h"
#include "ui/aplikacja.h"
#include "ui/printer.h"

namespace qd6::wyniki {

namespace {

const std::string kClose = std::string(KluczBazowy) + "\\CLOSE";

bool Flaga(const std::string& nazwa) {
  bool f = false;
  return CzytajFlageRejestru(kClose, nazwa, f) && f;
}

// Starts a sibling program of the program folder with the task's name in
// the task folder; a failed start is said before the results program ends.
void Uruchom(const Wyniki& w, const std::string& folderProgramu, const char* program, const std::string& zadanie,
             const std::string& folder) {
  std::string powod;
  const std::string sciezka = folderProgramu.empty() ? std::string(program) : folderProgramu + "\\" + program;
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

void TFormWyniki::ButtonZamknijClick() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  TStanRysunku& r = w.Rysunek;
  // The first button of the question, "Nie", keeps the window.
  if (Flaga("Zamknij") && Komunikat(w_, "PYTANIE", "Zamknąć moduł WYNIKI?", "", "Nie", "Tak")) return;
  // A copy of a linear task, when the settings offer it and it is wanted:
  // its name on the picture's middle, the saving above it.
  const bool kopia = RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa && Flaga("Kopia") &&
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
  // The archive on closing: while the model editor holds the task, or the
  // packer fails, the window stays.
  if (Flaga("Archiw") && !ArchiwizujZadanie()) return;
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
