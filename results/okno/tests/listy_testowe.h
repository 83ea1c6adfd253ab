#pragma once
// The fixture of the list tests of the results window: the window opened
// on a solved task, the list window that saves its list as text when it
// opens, and the saved list read back as words.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "komunikaty/okno_podpisu.h"
#include "common/plik_tekstowy.h"
#include "results/listy/okno_listy.h"
#include "results/listy/opis_wydruku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "testy_wsparcie/strony_pdf.h"

namespace qd6::wyniki::test {


inline std::vector<std::string> Slowa(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> v;
  std::string x;
  while (in >> x) v.push_back(x);
  return v;
}

inline double Liczba(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  return std::stod(s);
}

// A list read back from its text file: the fixed lines above it, the
// caption, the headings and the rows of words.
struct ListaZPliku {
  std::vector<std::string> linie;
  std::string podpis;
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
};

class Listy : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    TestOkna::TearDown();
  }
  std::unique_ptr<TFormWyniki> Otworz(const std::string& nazwa = "Rama") {
    if (nazwa == "Rama") Rozwiazana();
    auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / nazwa).string()});
    f->SetVisible(true);
    return f;
  }
  // Entering a result layer sets the variant's kind of values; the lists
  // below take the characteristic ones.
  static void Warstwa(TFormWyniki& f, ui::SpeedButton& przycisk) {
    przycisk.Click();
    f.Warianty->CharakterWar.Click();
  }
  // Pictures and lists go to the printer: the signature dialog chooses the
  // printer, the print description is taken as it comes, a list window
  // prints its list and closes.
  void DrukujNaDrukarce() {
    obslugaOkna = [](ui::Form& form) {
      if (auto* d = dynamic_cast<TFormPodpis*>(&form)) {
        d->RadioButtonDruk.Click();
        d->ButtonOk.Click();
        return;
      }
      if (auto* o = dynamic_cast<TFormNumerStr*>(&form)) {
        o->ButtonOK.Click();
        return;
      }
      if (auto* l = dynamic_cast<TFormListy*>(&form)) {
        l->SpeedButtonDruk.Click();
        l->ButtonOK.Click();
      }
    };
  }
  // The list window, when it opens, saves its list under `nazwa` and
  // closes; the lines on its screen are kept.
  void ZapisujListe(const std::string& nazwa) {
    obslugaOkna = [this, nazwa](ui::Form& form) { ZapiszListe(form, nazwa); };
  }
  // A list window saves its list under `nazwa` and closes; other forms are
  // left alone. True for a list window.
  bool ZapiszListe(ui::Form& form, const std::string& nazwa) {
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return false;
    ++otwarteListy;
    for (int i = 0; i < l->ListBoxMax.Items().Count(); ++i) naEkranie.push_back(l->ListBoxMax.Items()[i]);
    ui::App().DialogHandler = [this, nazwa](ui::CommonDialog& d) {
      static_cast<ui::OpenDialog&>(d).Accept((folder_ / nazwa).string());
      return true;
    };
    l->SpeedButtonZapisz.Click();
    // A reaction or displacement list offers its force or displacement
    // files: the plain list.
    if (l->Lista.Rodzaj == RodzajListy::Reakcje || l->Lista.Rodzaj == RodzajListy::Przemieszczenia)
      l->ZwyklyPlik.Click();
    l->ButtonOK.Click();
    return true;
  }
  ListaZPliku Czytaj(const std::string& nazwa) {
    ListaZPliku l;
    EXPECT_TRUE(CzytajPlikTekstowy((folder_ / nazwa).string(), l.linie)) << nazwa;
    if (l.linie.size() < 7) {
      ADD_FAILURE() << "za krótki plik " << nazwa;
      return l;
    }
    l.podpis = l.linie[5];
    l.naglowki = Slowa(l.linie[6]);
    for (std::size_t i = 7; i < l.linie.size(); ++i) l.wiersze.push_back(Slowa(l.linie[i]));
    return l;
  }
  // The pages of a printed PDF file.
  static int StronyPdf(const std::filesystem::path& plik) { return ::qd6::testy::StronyPdf(plik); }
  // A window dragged over the whole picture.
  static void WybierzWszystko(TFormWyniki& f) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 1, f.PaintBoxSzkic.Height() - 1);
  }
  static void Kliknij(TFormWyniki& f, ui::TPoint p) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X, p.Y);
  }
  int otwarteListy = 0;
  std::vector<std::string> naEkranie;
};

}  // namespace qd6::wyniki::test
