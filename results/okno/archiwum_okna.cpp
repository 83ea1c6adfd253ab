// The copy of the task under its name with "_Kopia" and the archive made
// by the outside packer when the results window closes; the subgrade of
// another task on layered subsoil taken into a derived task.
#include <vector>

#include "komunikaty/archiwum_zadania.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_podpor.h"
#include "platform/pliki.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

std::string FolderZadania(const Wyniki& w) { return w.Folder.empty() ? platform::GetCurrentFolder() : w.Folder; }

}  // namespace

void TFormWyniki::ZapiszKopieZadania() {
  Wyniki& w = w_;
  std::string blad;
  const std::string kopia = KopiaZadaniaWFolderze(FolderZadania(w), w.NazwaZadania, &blad);
  if (!blad.empty()) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", kopia + blad.substr(w.NazwaZadania.size()));
  NapisNaRysunku("Zapisano pod nazwą: " + kopia, Kolor(w, KolorZielony), w.Rysunek.WysokoscRysunku / 2);
}

bool TFormWyniki::ArchiwizujZadanie(const std::function<bool()>& czekaj) {
  ArchiwizacjaZadania a;
  a.Folder = FolderZadania(w_);
  a.Nazwa = w_.NazwaZadania;
  a.OknoInnegoProgramu = "TFormDane";
  a.ZakonczWInnym = "Zakończ zadanie w module DANE";
  a.Komunikat = [this](const TrescKomunikatu& k) {
    return Komunikat(w_, k.Naglowek, k.Linia1, k.Linia2, k.Przycisk1, k.Przycisk2);
  };
  // The information about the editor shows no "Nie pytaj więcej".
  a.Informacja = [this](const TrescKomunikatu& k) {
    w_.OknoKomunikatow.PokazPytaj = false;
    return Komunikat(w_, k.Naglowek, k.Linia1, k.Linia2, k.Przycisk1, k.Przycisk2);
  };
  a.Czekaj = czekaj;
  if (qd6::ArchiwizujZadanie(a)) return true;
  PaintBoxSzkicPaint();
  return false;
}

bool TFormWyniki::PorownajZadaniaUwarstwione(const std::string& cel) {
  Wyniki& w = w_;
  UstawDostepPrzyciskow(false);
  const std::string folder = FolderZadania(w);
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
  if (const std::size_t k = m.find_last_of('/'); k != std::string::npos) m.erase(0, k + 1);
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
  // A target named with its folder (a derived task made elsewhere) is
  // written there.
  const std::string doCelu = cel.find('/') != std::string::npos ? cel : folder + "/" + cel;
  const PlikZadania doTgr(doCelu + ".TGR", sizeof(TPodloze));
  const PlikZadania doEgr(doCelu + ".EGR", sizeof(TPodlozeElementu));
  return ZapisUdany(w, doTgr, doTgr.ZapiszWszystkie(tgr)) && ZapisUdany(w, doEgr, doEgr.ZapiszWszystkie(egr));
}

}  // namespace qd6::wyniki
