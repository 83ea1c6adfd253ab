// The tools of the pick menu, and "[L]Odległości" of the "Pokaż" menu: the
// distance read-out. Nodes are picked one by one with the segment tool;
// each second node closes a pair, which becomes a distance place drawn with
// its components; the pick goes on until "Zakończ".
#include "komunikaty/komunikat_sufler.h"
#include "results/listy/otwieracze.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/przebiegi.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

void TFormWyniki::WiazNarzedziaWyboru() {
  struct Narzedzie {
    ui::MenuItem* Pozycja;
    NarzedzieWyboru Rodzaj;
    MetodaWyboru Metoda;
    const char* Haslo;
  };
  const Narzedzie narzedzia[] = {
      {&OknoWybor, NarzedzieWyboru::Okno, MetodaWyboru::Okno, "Wybór/Okno"},
      {&OdcinekWybor, NarzedzieWyboru::Odcinek, MetodaWyboru::Odcinek, "Wybór/Odcinek"},
      {&LamanaWybor, NarzedzieWyboru::Lamana, MetodaWyboru::Lamana, "Wybór/Łamana"},
      {&LukWybor, NarzedzieWyboru::Luk, MetodaWyboru::TrzyWezly, "Wybór/Łuk"},
      {&WielokatWybor, NarzedzieWyboru::Wielokat, MetodaWyboru::Wielokat, "Wybór/Wielokąt"},
      {&PlaszczWybor, NarzedzieWyboru::Plaszczyzna, MetodaWyboru::Plaszczyzna, "Wybór/Płaszczyzna"}};
  for (const Narzedzie& n : narzedzia)
    n.Pozycja->OnClick = [this, n](ui::Component*) {
      if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, n.Haslo);
      for (ui::MenuItem* m : {&OknoWybor, &OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor})
        m->SetChecked(m == n.Pozycja);
      w_.WarstwyPretow.Wybor.Narzedzie = n.Rodzaj;
      w_.Rysunek.Metoda = n.Metoda;
      // A new tool starts its line afresh; the window tool also forgets
      // the picked points.
      PunktyOdcinka.clear();
      if (n.Rodzaj == NarzedzieWyboru::Okno) w_.WarstwyPretow.Wybor.PunktyWyboru.clear();
      PaintBoxSzkic.SetCursor(n.Rodzaj == NarzedzieWyboru::Wielokat ? ui::crCross : ui::crDefault);
      PaintBoxSzkicPaint();
    };
}

void MenuPokazuOkna::PodlaczOdleglosci() {
  Okno.WiazNarzedziaWyboru();
  Okno.Odleglosci.OnClick = [this](ui::Component*) { OdleglosciClick(); };
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (w_.WarstwyPretow.Wybor.Cel == CelWyboru::OdczytOdleglosci) {
      w_.WarstwyPretow.Wybor.Cel = CelWyboru::Brak;
      WezlyOdleglosci_.clear();
      w_.Rysunek.WyborWezla = false;
      Okno.PokazMenuWyboru(false);
    }
    if (zakoncz) zakoncz(c);
  };
}

void MenuPokazuOkna::OdleglosciClick() {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Pokaż/Odległości");
  w.WarstwyPretow.Pokaz.PokazOdl = true;
  Okno.PanelSklad.SetVisible(false);
  WezlyOdleglosci_.clear();
  Okno.ZacznijWyborWezlow(CelWyboru::OdczytOdleglosci, Okno.OdcinekWybor, "Odczyt odległości - wybierz węzły");
}

void TFormWyniki::ZacznijWyborWezlow(CelWyboru cel, ui::MenuItem& narzedzie, const std::string& komunikat) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  // No other pick runs beside it.
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia = false;
  w.WarstwyPretow.Wybor.Cel = cel;
  r.ZbiorWyboru.clear();
  r.WyborWToku = true;
  r.WyborWezla = true;  // the nodes to pick are marked
  PokazMenuWyboru(true);
  narzedzie.Click();
  ZakonczWybor.SetVisible(true);
  SpeedButtonZakoncz.SetVisible(true);
  r.KomunikatRysunku = komunikat;
  UstawDostepPrzyciskow(false);
  PaintBoxSzkicPaint();
}

// A left release over a node adds it; a release over empty space adds
// nothing. The second node of a pair makes the distance place.
bool MenuPokazuOkna::MyszOdleglosci(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (w.WarstwyPretow.Wybor.Cel != CelWyboru::OdczytOdleglosci || !w.Rysunek.WyborWToku || b != ui::mbLeft)
    return false;
  if (wDol) return true;
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) return true;
  WezlyOdleglosci_.push_back(n);
  if (WezlyOdleglosci_.size() < 2) return true;
  TMiejsceOdczytu m{};
  m.Rodzaj = kOdczytOdleglosci;
  m.Wezel = WezlyOdleglosci_[0];
  m.Slowa[0] = WezlyOdleglosci_[1];
  m.Flagi = ZnacznikOdleglosci_ ? 1 : 0;
  w.Rysunek.MiejscaOdczytu.push_back(m);
  WezlyOdleglosci_.clear();
  Okno.PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
