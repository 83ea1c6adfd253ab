// The linear task a derived task (second order, non-linear, cracked plate,
// shrinkage) was made from, chosen by its picture when the derived task is
// opened read-only: the editor is bound to it only when every check passes,
// so a refusal leaves the task it has untouched.
#include <filesystem>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/rodzaj_obliczen.h"
#include "common/zadanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/dialogi.h"

namespace qd6::edytor {

namespace {

// Everything from the first occurrence of `koncowka` on removed.
std::string Utnij(std::string s, const std::string& koncowka) {
  const auto k = s.find(koncowka);
  if (k != std::string::npos) s.erase(k);
  return s;
}

// The name the derived task came from: its suffixes "_U", "_Sk", "_N" cut.
std::string NazwaZadaniaLiniowego(const std::string& nazwa) {
  return Utnij(Utnij(Utnij(nazwa, "_U"), "_Sk"), "_N");
}

}  // namespace

bool TFormDane::WybierzZadanieLiniowe() {
  ui::OpenPictureDialog d(this, "OpenPictureDialogPrz");
  d.Title = "Wybór zadania liniowego";
  d.Filter = "Szkice przekrojów|*.bmp";
  d.InitialDir = platform::GetCurrentFolder();
  d.FileName = NazwaZadaniaLiniowego(NazwaZadania);
  if (!d.Execute()) return false;
  std::string nazwa = std::filesystem::path(d.FileName).filename().string();
  for (const char* bmp : {".BMP", ".bmp"})
    if (const auto k = nazwa.find(bmp); k != std::string::npos) nazwa.erase(k, 4);
  const std::string folder = std::filesystem::path(d.FileName).parent_path().string();
  const std::string baza = (folder.empty() ? FolderZadania : folder) + "/" + nazwa;
  if (!platform::FileExists(baza + ".BMP") && !platform::FileExists(baza + ".bmp")) {
    KomunikatEdytora(e_, KomunikatUwaga, "Nie ma takiego zadania", "(" + nazwa + ")", "OK", "");
    return false;
  }
  ui::Bitmap obraz;
  if (!obraz.LoadFromFile(platform::FileExists(baza + ".BMP") ? baza + ".BMP" : baza + ".bmp") ||
      obraz.Width() != 150 || obraz.Height() != 150) {
    KomunikatEdytora(e_, KomunikatBlad, "To nie jest zadanie", "", "OK", "");
    return false;
  }
  // The other task's record, read before anything of this one changes.
  Zadanie inne;
  PrzypiszPlikiZadania(inne, folder.empty() ? FolderZadania : folder, nazwa);
  TNaglowekZadania h{};
  if (CzytajNaglowekZadania(inne.Pliki.OGL, h) != StanPliku::Ok ||
      (RodzajObliczen(h) != RodzajObliczenZadania::StatykaLiniowa &&
       RodzajObliczen(h) != RodzajObliczenZadania::StatykaWielokrotna)) {
    KomunikatEdytora(e_, KomunikatBlad, "To nie jest zadanie liniowe", "", "OK", "");
    return false;
  }
  NazwaZadania = nazwa;
  if (!folder.empty()) FolderZadania = folder;
  PrzypiszPlikiZadania(e_.zadanie, FolderZadania, NazwaZadania);
  e_.zadanie.Naglowek = h;
  ui::App().SetTitle("DANE:" + NazwaZadania);
  return true;
}

}  // namespace qd6::edytor
