// The copy of the task under its name with "_Kopia" and the archive made
// by the outside packer when the results window closes; the subgrade of
// another task on layered subsoil taken into a derived task.
#include <chrono>
#include <vector>

#include "common/archiwum_zadania.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rejestr.h"
#include "platform/okna.h"
#include "platform/pliki.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/rysunek.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {
const std::string kVurodaArchiwum = std::string(KluczBazowy) + "\\VURODA";
}  // namespace

void TFormWyniki::ZapiszKopieZadania() {
  Wyniki& w = w_;
  std::string blad;
  const std::string kopia = qd6::ZapiszKopieZadania(platform::GetCurrentFolder(), NazwaZadania, blad);
  if (!blad.empty()) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", kopia + blad.substr(NazwaZadania.size()));
  NapisNaRysunku("Zapisano pod nazwą: " + kopia, Kolor(w, KolorZielony), w.Rysunek.WysokoscRysunku / 2);
}

bool TFormWyniki::ArchiwizujZadanie(const std::function<bool()>& czekaj) {
  Wyniki& w = w_;
  if (!Komunikat(w, "PYTANIE", "Archiwizować zadanie?", "", "Tak", "Nie")) return true;
  if (platform::FindWindow("TFormDane")) {
    w.OknoKomunikatow.PokazPytaj = false;
    Komunikat(w, "INFORMACJA", "Zakończ zadanie w module DANE");
    PaintBoxSzkicPaint();
    return false;
  }
  const std::string folder = platform::GetCurrentFolder(), n = NazwaZadania;
  std::string program, parametry, rozszerzenie;
  // A setting that cannot be read is empty: the packer's start says so.
  static_cast<void>(CzytajTekstRejestru(kVurodaArchiwum, "SciezkaPak", program));
  static_cast<void>(CzytajTekstRejestru(kVurodaArchiwum, "ParamPak", parametry));
  static_cast<void>(CzytajTekstRejestru(kVurodaArchiwum, "ExtPak", rozszerzenie));
  if (RozszerzenieArchiwumZadania(rozszerzenie)) {
    Komunikat(w, "BŁĄD", "Rozszerzenie archiwum jest rozszerzeniem pliku zadania", rozszerzenie);
    return false;
  }
  ui::Screen().SetCursor(ui::crHourGlass);
  const std::function<bool()> czekanie =
      czekaj ? czekaj : CzekanieOgraniczone(std::chrono::minutes(2), [] { ui::App().ProcessMessages(); });
  bool ok = true;
  for (const std::string& b : {n, n + "_Kopia"}) {
    if (b != n && !platform::FileExists(folder + "/" + b + ".OGL")) break;
    std::string powod;
    const WynikPakowania wynik = PakujZadanie(folder, b, program, parametry, rozszerzenie, czekanie, powod);
    if (wynik == WynikPakowania::StareArchiwum) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", b + rozszerzenie);
    if (wynik == WynikPakowania::BrakPakera) Komunikat(w, "BŁĄD", powod);
    if (wynik == WynikPakowania::Przerwane) Komunikat(w, "BŁĄD", "Nie powstało archiwum", b + rozszerzenie);
    if (wynik != WynikPakowania::Gotowe) {
      ok = false;
      break;
    }
  }
  ui::Screen().SetCursor(ui::crDefault);
  return ok;
}

bool TFormWyniki::PorownajZadaniaUwarstwione(const std::string& cel) {
  Wyniki& w = w_;
  UstawDostepPrzyciskow(false);
  const std::string folder = w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder;
  OpenPictureDialog.InitialDir = folder;
  OpenPictureDialog.FileName = w.NazwaZadania;
  const std::string biezacy = platform::GetCurrentFolder();
  const bool wybrany = OpenPictureDialog.Execute();
  // The dialog moves the current folder to the file's; it goes back.
  (void)platform::SetCurrentFolder(biezacy);  // the folder the program works in; it stays while the program runs
  if (!wybrany) return false;
  // The other task: the picked sketch's name without its folder, cut at
  // its first ".BMP"; looked up in the task folder.
  std::string m = OpenPictureDialog.FileName;
  if (const std::size_t k = m.find_last_of("/\\"); k != std::string::npos) m.erase(0, k + 1);
  if (const std::size_t b = m.find(".BMP"); b != std::string::npos) m.erase(b);
  const std::string inne = folder + "/" + m;
  TNaglowekZadania h{};
  const PlikZadania ogl(inne + ".OGL", sizeof(TNaglowekZadania));
  if (!ogl.Istnieje()) {
    Komunikat(w, "UWAGA", "Nie ma takiego zadania", m);
    return false;
  }
  if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", m + ".OGL");
    return false;
  }
  if (h.RodzajPodloza != 1) {
    Komunikat(w, "UWAGA", "To nie jest zadanie na podłożu uwarstwionym");
    return false;
  }
  if (h.LiczbaWezlow != w.NaglowekZadania.LiczbaWezlow || h.LiczbaPlaskich != w.NaglowekZadania.LiczbaPlaskich) {
    Komunikat(w, "UWAGA", "Zadania muszą mieć identyczną siatkę");
    return false;
  }
  // Both files read before either is written: a damaged one leaves the
  // target task as it was.
  std::vector<TPodloze> tgr;
  std::vector<TPodlozeElementu> egr;
  const PlikZadania zTgr(inne + ".TGR", sizeof(TPodloze)), zEgr(inne + ".EGR", sizeof(TPodlozeElementu));
  if (zTgr.CzytajWszystkie(tgr) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", m + ".TGR");
    return false;
  }
  if (zEgr.CzytajWszystkie(egr) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", m + ".EGR");
    return false;
  }
  const PlikZadania doTgr(folder + "/" + cel + ".TGR", sizeof(TPodloze));
  const PlikZadania doEgr(folder + "/" + cel + ".EGR", sizeof(TPodlozeElementu));
  return ZapisUdany(w, doTgr, doTgr.ZapiszWszystkie(tgr)) && ZapisUdany(w, doEgr, doEgr.ZapiszWszystkie(egr));
}

}  // namespace qd6::wyniki
