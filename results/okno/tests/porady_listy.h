#pragma once
// The advice of a list window as the user asks for it: the program's help
// text holds an entry for every keyword a list window can show, and "?" of
// the open list is pressed; the captions of the help windows that came up
// are returned in their order.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/komunikat_sufler.h"
#include "common/plik_tekstowy.h"
#include "platform/kodowanie.h"
#include "results/listy/okno_listy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"

namespace qd6::wyniki {

// The open list saved through "Zapisz" under `plik` (the plain list where
// the button offers the force or displacement file too), read back: its
// lines, none when no file came.
inline std::vector<std::string> LinieZapisanejListy(TFormListy& l, const std::string& plik) {
  ui::App().DialogHandler = [plik](ui::CommonDialog& d) {
    static_cast<ui::OpenDialog&>(d).Accept(plik);
    return true;
  };
  l.SpeedButtonZapisz.Click();
  if (l.Lista.Rodzaj == RodzajListy::Przemieszczenia || l.Lista.Rodzaj == RodzajListy::Reakcje) l.ZwyklyPlik.Click();
  ui::App().DialogHandler = nullptr;
  std::vector<std::string> linie;
  if (!CzytajPlikTekstowy(plik + ".TXT", linie)) linie.clear();
  return linie;
}

// Its caption line, empty when no file came.
inline std::string PodpisZapisanejListy(TFormListy& l, const std::string& plik) {
  const std::vector<std::string> linie = LinieZapisanejListy(l, plik);
  return linie.size() > 5 ? linie[5] : "";
}

inline void PlikPoradList(Wyniki& w, const std::filesystem::path& folder) {
  static const char* const hasla[] = {"Lista/Sumy sił",
                                      "Lista/Atrybuty",
                                      "Wariant dodany/Składniki",
                                      "Ugięcia/Strzałka/Lista",
                                      "Ugięcia/Lista",
                                      "Obwiednia/Wybór ze stałych/Ekstrema",
                                      "Obwiednia/Lista wartości",
                                      "Obwiednia/Pełny odczyt",
                                      "Odczyt/Pełna lista",
                                      "Przebieg/Lista",
                                      "Wymiar/Lista obciążeń",
                                      "Stal/Lista nośności",
                                      "Wymiarowanie stalowego obiektu"};
  std::string tekst;
  for (const char* h : hasla) tekst += std::string("#") + h + "\r\nOpis\r\n";
  tekst += "#Koniec";
  w.Sufler.FolderProgramu = folder.string();
  std::ofstream(folder / w.Sufler.NazwaPliku, std::ios::binary) << platform::Utf8NaCp1250(tekst);
}

inline std::vector<std::string> PoradyListy(TFormListy& l) {
  std::vector<std::string> porady;
  std::function<void(ui::Form&)> poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&porady, &poprzedni](ui::Form& f) {
    auto* h = dynamic_cast<TFormHelp*>(&f);
    if (!h) {
      if (poprzedni) poprzedni(f);
      return;
    }
    porady.push_back(f.Caption());
    h->ButtonOk.Click();
  };
  l.SpeedButtonHelp.Click();
  ui::App().ModalHandler = poprzedni;
  return porady;
}

}  // namespace qd6::wyniki
