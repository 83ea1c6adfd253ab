// "Odczyt wartości" of the bar force and bar stress menus: the read-out
// dialog when "M" is down, then a pick of nodes (or whole bars in trusses
// and for zero places) or a click on a bar; the first pick that marks a
// place ends it and the labels are drawn.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/czytanie_zadania.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/otwieracze.h"
#include "results/listy/pelne_listy_pretow.h"
#include "results/listy/lista_zmiennych.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/przebiegi.h"
#include "results/rysunki/warstwa_stali.h"

namespace qd6::wyniki {

namespace {

// The lists of a bar read-out pick with "M" down (`nowe` places made by
// the pick); true when a list was shown, and the pick stays on.
bool ListyOdczytuPretow(Wyniki& w, TFormWyniki& f, bool sily, std::size_t nowe) {
  const TOpcjeOdczytu& o = sily ? w.Listy.OpcjeOdczytuSil : w.Listy.OpcjeOdczytuNaprezenPretow;
  // The full read-out of the envelope and the full lists: the places are
  // marked, the list opens, and the pick stays on for further places.
  const bool pelny = sily && o.Pole(12) == 3 && w.BiezacyWariant <= 0;
  if (pelny || o.Pole(14)) {
    f.PaintBoxSzkicPaint();
    if (pelny ? PokazPelnyOdczytSilPretow(w) : PokazPelnaListePretow(w, sily)) {
      f.PaintBoxSzkicPaint();
      return true;
    }
    return false;
  }
  // The variants that make the envelope at one place of the bar forces or
  // stresses.
  const bool skladniki = sily && f.Prety->NumZmienneSW.Visible() ? f.Prety->NumZmienneSW.Checked() : o.Pole(15) != 0;
  if (nowe == 1 && w.BiezacyWariant == 0 && (w.Menu.SumujObw || w.Menu.AutomatEN) && skladniki) {
    f.PaintBoxSzkicPaint();
    f.Warianty->ListaWariantowObwiedni();
    return true;
  }
  // Under the choice among permanent cases: the numbers of the variants
  // that make each force's extremes there ("Nr.ekstremum").
  if (sily && nowe == 1 && w.BiezacyWariant == 0 && w.Menu.WyborObw && skladniki && !w.Rysunek.MiejscaOdczytu.empty()) {
    f.PaintBoxSzkicPaint();
    ListaNumerowWariantowZmiennychPreta(w, w.Rysunek.MiejscaOdczytu.back());
    f.UstawDostepPrzyciskow(false);
    return true;
  }
  // No list applies: the read-out of more than one bar only informs.
  if (nowe >= 2) Komunikat(w, "UWAGA", "Odczytano więcej prętów");
  return false;
}

}  // namespace

void PretyOkna::InstalujOdczytyPretow() {
  OdczytySW.OnClick = [this](ui::Component*) { OdczytPretowClick(true); };
  OdczytSB.OnClick = [this](ui::Component*) { OdczytPretowClick(false); };
  Okno.PrzedzialRea.OnClick = [this](ui::Component*) { Okno.PrzedzialReakcjiClick(); };
  Okno.MenuUgiec->PrzedzialUg.OnClick = [this](ui::Component*) { Okno.PrzedzialUgiecClick(); };
  // "Normalne" of the envelope: the normal stress of the plus side, which
  // the envelope shows with its minimum.
  NormalneB.OnClick = [this](ui::Component*) { WybierzSkladowaNaprezen(NormalneBp, 1); };
  InstalujStronyRzednych();
}

void PretyOkna::OdczytPretowClick(bool sily) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, sily ? "Siły wewnętrzne/Odczyt" : "Naprężenia/Odczyt");
  Okno.PanelSklad.SetVisible(false);
  // The labels of the kind are shown from now on.
  (sily ? PokazOdczytySW : PokazOdczytySB).SetChecked(true);
  (sily ? w.WarstwyPretow.Pokaz.PokazOdczytySW : w.WarstwyPretow.Pokaz.PokazOdczytySB) = true;
  if (w.Warstwa.ModelUgiety)
    UgietyPretowClick(!sily);
  else
    Okno.PaintBoxSzkicPaint();
  OdczytSilWewnetrznych(sily);
}

void PretyOkna::OdczytSilWewnetrznych(bool sily) {
  Wyniki& w = w_;
  const bool pelne = Okno.SpeedButtonMenu.Down();
  const TypModeluZadania t = w.TypModelu();
  if (pelne && t > TypModeluZadania::Krata3D) {
    OknoOdczytu okno = Okno.OknoOdczytuWyniku();
    Okno.UstawDostepPrzyciskow(false);
    TFormOdczytSW d(w, sily, okno);
    d.SetLeft(w_.Sufler.PolozenieDialogu.X);
    d.SetTop(w_.Sufler.PolozenieDialogu.Y);
    const int wynik = d.ShowModal();
    w_.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
    if (wynik != ui::mrOk) {
      Okno.UstawDostepPrzyciskow(true);
      return;
    }
  }
  w.Listy.PelneMenu = pelne;
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = sily ? RodzajOdczytuWezlow::SilyPretow : RodzajOdczytuWezlow::NaprezeniaPretow;
  w.Rysunek.ZbiorWyboru.clear();
  const bool krata = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  std::string komunikat;
  if (OdczytCalychPretow(w, sily))
    komunikat = !krata ? "Miejsca zerowe - wybierz pręty"
                : sily ? "Odczyt sił wewnętrznych - wybierz pręty"
                       : "Odczyt naprężeń - wybierz pręty";
  else
    komunikat = sily ? "Odczyt sił wewnętrznych - wybierz miejsce" : "Odczyt naprężeń - wybierz miejsce";
  // The pick tools are offered; the segment and the arc run from node to
  // node.
  Okno.PokazMenuWyboru(true);
  Okno.ZacznijWyborOdczytu(komunikat);
}

bool PretyOkna::MyszOdczytuPretow(const std::vector<std::int32_t>& wezly, const std::optional<ui::TRect>& okno,
                                    bool prety) {
  Wyniki& w = w_;
  const bool sily = w.Listy.TrwaOdczyt == RodzajOdczytuWezlow::SilyPretow;
  // The capacities are read at the same places as the forces: whole bars
  // in trusses, else the bars at the picked nodes or the clicked place.
  const bool nosnosci = w.Listy.TrwaOdczyt == RodzajOdczytuWezlow::Nosnosci;
  const bool calych = OdczytCalychPretow(w, sily);
  std::vector<std::int32_t> wybor;
  if (okno) {
    wybor = WyborOknem(w, *okno, calych ? RodzajWyboru::Prety : RodzajWyboru::Wezly);
  } else if (prety) {
    wybor = wezly;
  } else if (calych) {
    // Whole bars along a line: the chain of bars joining its nodes.
    std::array<std::int32_t, 2> konce{};
    wybor = LancuchPretow(w, wezly, konce);
  } else {
    wybor = wezly;
  }
  // A pick that marks nothing leaves the pick on (only the window's click
  // reads a bar away from its nodes); the first that marks some place ends
  // it.
  if (!okno && wybor.empty()) return true;
  const std::size_t przed = w.Rysunek.MiejscaOdczytu.size();
  const ui::TPoint klik = okno ? ui::TPoint{okno->Right, okno->Bottom} : ui::TPoint{};
  if (nosnosci) {
    const TUstawieniaOdczytuNosnosci& u = Okno.MenuWym.OdczytNosnosci;
    const bool odleglosc = u.WOdleglosci && w.TypModelu() >= TypModeluZadania::BelkaProsta;
    if (!DodajMiejscaPretow(w, RodzajOdczytuNosnosci, calych, odleglosc ? std::max(0.0, u.Odleglosc) : -1.0, wybor,
                            klik))
      return true;
  } else {
    if (!DodajOdczytyPretow(w, sily, wybor, klik)) return true;
    const std::size_t nowe = w.Rysunek.MiejscaOdczytu.size() - przed;
    if (w.Listy.PelneMenu && ListyOdczytuPretow(w, Okno, sily, nowe)) return true;
  }
  Okno.SpeedButtonZakoncz.Click();
  Okno.PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
