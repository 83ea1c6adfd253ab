#pragma once
// The advice of a list window as the user asks for it: the program's help
// text holds an entry for every keyword a list window can show, and "?" of
// the open list is pressed; the captions of the help windows that came up
// are returned in their order.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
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

// The program's help text in `folder` with an entry for each of `hasla`
// (the keywords shown in advice mode).
inline void PlikPorad(Wyniki& w, const std::filesystem::path& folder, const std::vector<std::string>& hasla) {
  std::string tekst;
  for (const std::string& h : hasla) tekst += "#" + h + "\r\nOpis\r\n";
  tekst += "#Koniec";
  w.Sufler.FolderProgramu = folder.string();
  std::ofstream(folder / w.Sufler.NazwaPliku, std::ios::binary) << platform::Utf8NaCp1250(tekst);
}

// While it lives, what the user's keys and help buttons bring: the keys
// that reach the results window's shortcuts (still passed on to them) and
// the captions of the help windows that come up (each closed with OK).
class KlawiszeIPorady {
 public:
  explicit KlawiszeIPorady(Wyniki& w)
      : w_(w), skroty_(w.Sufler.ButtonZamknijKeyPress), dalej_(ui::App().ModalHandler) {
    w.Sufler.ButtonZamknijKeyPress = [this](ui::KeyChar& k) {
      DoOkna.push_back(k);
      if (skroty_) skroty_(k);
    };
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
        Porady.push_back(h->Caption());
        return h->ButtonOk.Click();
      }
      if (dalej_) dalej_(f);
    };
  }
  ~KlawiszeIPorady() {
    w_.Sufler.ButtonZamknijKeyPress = skroty_;
    ui::App().ModalHandler = dalej_;
  }
  KlawiszeIPorady(const KlawiszeIPorady&) = delete;
  KlawiszeIPorady& operator=(const KlawiszeIPorady&) = delete;
  bool Skroty() const { return static_cast<bool>(skroty_); }
  std::vector<int> DoOkna;
  std::vector<std::string> Porady;

 private:
  Wyniki& w_;
  std::function<void(ui::KeyChar&)> skroty_;
  std::function<void(ui::Form&)> dalej_;
};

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
  PlikPorad(w, folder, std::vector<std::string>(std::begin(hasla), std::end(hasla)));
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
