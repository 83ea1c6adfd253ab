// The read-outs of membrane forces, transverse forces, surface stresses and
// strains in the results window: "Odczyt wartości" of the layer's menu
// takes the components checked there ("M" up) or asks the kind's read-out
// dialog ("M" down; the membrane forces keep their choices from before),
// then a window dragged over the picture picks the elements, or the nodes
// for the transverse node forces.
#include <algorithm>
#include <memory>

#include "komunikaty/komunikat_sufler.h"
#include "results/listy/odczyt_odporu.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/okno/plaskie/maska_skladowych.h"
#include "results/okno/plaskie/odczyty_plaskie_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/rysunki/odczyty_powierzchni.h"

namespace qd6::wyniki {

namespace {

TOpcjeOdczytu* Opcje(Wyniki& w, RodzajMiejsca rodzaj) {
  switch (rodzaj) {
    case kOdczytSilTarczowych: return &w.Listy.OpcjeOdczytuTarczowych;
    case kOdczytSilPoprzecznych: return &w.Listy.OpcjeOdczytuPoprzecznych;
    case kOdczytNaprezenPlaskich: return &w.Listy.OpcjeOdczytuNaprezenPlaskich;
    case kOdczytOdksztalcen: return &w.Listy.OpcjeOdczytuOdksztalcen;
    default: return nullptr;
  }
}

bool* Pokaz(Wyniki& w, RodzajMiejsca rodzaj) {
  MenuPowierzchni& m = w.Plaskie.Menu;
  switch (rodzaj) {
    case kOdczytSilTarczowych: return &m.PokazOdczytyTar;
    case kOdczytSilPoprzecznych: return &m.PokazOdczytyT;
    case kOdczytNaprezenPlaskich: return &m.PokazOdczytySig;
    case kOdczytOdksztalcen: return &m.PokazOdczytyEps;
    case kOdczytOdporu: return &m.PokazOdczytyOdp;
    default: return nullptr;
  }
}

}  // namespace

PlaskieOkna::PlaskieOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

PlaskieOkna::~PlaskieOkna() = default;

void DodajOdczytyPowierzchni(Wyniki& w, RodzajMiejsca rodzaj, const std::vector<std::int32_t>& elementy, bool wezly) {
  std::vector<TMiejsceOdczytu>& M = w.Rysunek.MiejscaOdczytu;
  for (std::int32_t e : elementy) {
    const bool jest = std::any_of(M.begin(), M.end(), [e, rodzaj, wezly](const TMiejsceOdczytu& m) {
      return m.Rodzaj == rodzaj && (wezly ? m.Wezel == e && m.Element == 0 : m.Element == e && m.Wezel == 0);
    });
    if (jest) continue;
    TMiejsceOdczytu m;
    m.Rodzaj = rodzaj;
    (wezly ? m.Wezel : m.Element) = e;
    M.push_back(m);
  }
  if (bool* p = Pokaz(w, rodzaj)) *p = true;
}

MenuOdporuOdczytu PlaskieOkna::MenuOdporuDialogow() {
  MenuOdporuOdczytu menu;
  if (Okno.Podloze) {
    const ui::MenuItem *x = Okno.Podloze->Odp.Pozycja("StycznyX"), *y = Okno.Podloze->Odp.Pozycja("StycznyY");
    menu.StycznyX = x && x->Visible();
    menu.StycznyY = y && y->Visible();
  }
  return menu;
}

void PlaskieOkna::RozpocznijOdczytOdporu() {
  Okno.PanelSklad.SetVisible(false);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Odpory/Odczyt");
  const bool pelne = Okno.SpeedButtonMenu.Down();
  if (pelne) {
    // "M" down: the dialog chooses the components and the full list;
    // anything but OK, or OK without a component, ends the command and
    // gives the result buttons back.
    TFormOdczytO f(w_, Okno.OknoOdczytuWyniku(), MenuOdporuDialogow());
    Okno.UstawDostepPrzyciskow(false);
    const int wynik = PokazWMiejscuDialogow(w_, f);
    const TOpcjeOdczytu& o = w_.Listy.OpcjeOdczytuOdporu;
    if (wynik != ui::mrOk || !(o.Pole(1) || o.Pole(2) || o.Pole(3))) {
      Okno.UstawDostepPrzyciskow(true);
      Okno.PaintBoxSzkicPaint();
      return;
    }
  }
  // With "M" up the components are those ticked in the subgrade menu; the
  // depth map is read as the depth.
  ZacznijOdczytElementow(kOdczytOdporu, w_.Plaskie.Menu.GlebokoscCalki ? "Odczyt głebokości - wybierz miejsce"
                                                                       : "Odczyt odporu podłoża - wybierz miejsce");
  w_.Listy.PelneMenu = pelne;
}

void PlaskieOkna::ZacznijOdczytElementow(RodzajMiejsca rodzaj, const std::string& komunikat) {
  Wyniki& w = w_;
  w.Listy.PelneMenu = false;
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.Listy.TrwaOdczytMomentow = false;
  w.Listy.TrwaOdczytPowierzchni = rodzaj;
  Okno.ZacznijWyborOdczytu(komunikat);
  PokazNarzedziaPlaskich();
}

void PlaskieOkna::PokazNarzedziaPlaskich() {
  // Every tool the model offers: the window, the segment, polyline and arc
  // through clicked elements, the polygon and the plane.
  Okno.PokazMenuWyboru(true);
}

void PlaskieOkna::OdcinekUkladuOdczytu(const TOpcjeOdczytu& o) {
  if (!o.Pole(21) || o.Kat != 0) return;
  for (ui::MenuItem* m : {&Okno.OknoWybor, &Okno.LamanaWybor, &Okno.LukWybor, &Okno.WielokatWybor, &Okno.PlaszczWybor}) m->SetChecked(false);
  Okno.OdcinekWybor.SetChecked(true);
  w_.WarstwyPretow.Wybor.Narzedzie = NarzedzieWyboru::Odcinek;
  w_.Rysunek.Metoda = MetodaWyboru::Odcinek;
  Okno.PunktyOdcinka.clear();
  Okno.ZakonczWybor.SetVisible(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
}

void PlaskieOkna::RozpocznijOdczytPowierzchni(RodzajMiejsca rodzaj) {
  Wyniki& w = w_;
  TOpcjeOdczytu* o = Opcje(w, rodzaj);
  if (!o) return;
  if (rodzaj != kOdczytNaprezenPlaskich) Okno.PanelSklad.SetVisible(false);
  if (w_.Sufler.PokazSuflera)
    PokazOpisHasla(w_.Sufler, 1, rodzaj == kOdczytSilTarczowych     ? "Siły tarczowe/Odczyt"
                      : rodzaj == kOdczytSilPoprzecznych ? "Siły poprzeczne/Odczyt"
                                                         : "Naprężenia/Odczyty");
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.Listy.TrwaOdczytMomentow = false;
  w.Listy.TrwaOdczytPowierzchni = rodzaj;
  const bool pelne = Okno.SpeedButtonMenu.Down();
  if (pelne) {
    // "M" down: the kind's dialog chooses; anything but OK ends the
    // command and gives the result buttons back.
    if (rodzaj == kOdczytSilPoprzecznych) SkladoweZMenuPoprzecznych(w, *o);
    const int wynik = Okno.DialogPlaskich(rodzaj, false);
    if (wynik != ui::mrOk) {
      Okno.UstawDostepPrzyciskow(true);
      w.Listy.TrwaOdczytPowierzchni.reset();
      Okno.PaintBoxSzkicPaint();
      return;
    }
  } else if (!(pelne && o->SaSkladowe())) {
    // "M" up: the components ticked in the layer's menu, nothing else
    // chosen.
    *o = {};
    if (rodzaj == kOdczytSilPoprzecznych) {
      SkladoweZMenuPoprzecznych(w, *o);
    } else if (rodzaj == kOdczytNaprezenPlaskich) {
      SkladoweZMenuNaprezen(w, *o);
    } else if (rodzaj == kOdczytOdksztalcen) {
      SkladoweZMenuOdksztalcen(w, *o);
    } else {
      const MaskaSkladowych m = MaskaSkladowychMenu(w, Okno);
      for (std::size_t k = 0; k < 11; ++k) o->Pola[k] = m[k];
    }
  }
  w.Listy.PelneMenu = pelne;
  const char* napis = rodzaj == kOdczytSilTarczowych     ? "Odczyt sił tarczowych - wybierz miejsce"
                      : rodzaj == kOdczytSilPoprzecznych ? "Odczyt sił poprzecznych - wybierz miejsce"
                      : rodzaj == kOdczytNaprezenPlaskich ? "Odczyt naprężeń - wybierz miejsce"
                                                          : "Odczyt odkształceń - wybierz miejsce";
  Okno.ZacznijWyborOdczytu(napis);
  PokazNarzedziaPlaskich();
  if (rodzaj == kOdczytSilTarczowych) OdcinekUkladuOdczytu(*o);
}

}  // namespace qd6::wyniki
