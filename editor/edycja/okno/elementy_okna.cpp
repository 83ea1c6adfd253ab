// Bars removed from the sketch, restored and deleted for good, unused
// nodes deleted, the minimum bar length, and the items of the pick popup
// that belong to the new-bar chain: the last bar or segment taken back,
// the pick tolerance and the new bars' section.
#include <cmath>
#include <string>

#include "common/okno_wartosci.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/dialogi_edycji.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edycja/okno/podwojne_okna.h"
#include "editor/edycja/okno/ksztalty_wezlow_okna.h"
#include "editor/edycja/przesuniecie_modelu.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/edycja/ustawienia_wyboru.h"
#include "editor/edytor.h"
#include "editor/okno/odczyt_kata.h"
#include "editor/okno/odczyty_wspolrzednych.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/zle_elementy.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "editor/usuwanie.h"

#include <algorithm>

namespace qd6::edytor {

void EdycjaOkna::PodlaczElementy() {
  PodlaczOpisyElementow();
  PodlaczUsuwanieElementow();
  PodlaczPozycjeWyboru();
  PodlaczMenuWezlow();
}

// Faulty elements drawn for the calculation's check, element descriptions,
// angle read-outs and the bar and plane-element lists of "Pokaż".
void EdycjaOkna::PodlaczOpisyElementow() {
  // The calculation's check of faulty elements draws what it finds.
  e_.Obliczenia.Okno.ZleElementy = [this] {
    okno_.Przerysuj();
    return !SprawdzZleElementy(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(),
                               okno_.PaintBoxSzkic.Height());
  };
  // Descriptions of picked elements, kept on the sketch as read-outs.
  opisBelki_ = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "OpisBelki", "Opis pręta");
  opisPlaskiego_ = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "OpisPlaskiego", "Opis płaskiego");
  auto opis = [this](bool prety) {
    Edytor& e = e_;
    RozpocznijWyborPretow("Opis elementu - wybierz element", [this, &e, prety] {
      std::vector<std::int32_t> wybrane = prety ? e.ZbiorWyboru : WybranePlaskie(e);
      for (std::int32_t n : wybrane) {
        TOdczytRysunku o{};
        o.Rodzaj = prety ? 39 : 40;
        o.Numer = n;
        e.Opisy.OdczytyRysunku.push_back(o);
      }
      if (!wybrane.empty()) okno_.Przerysuj();
    });
    if (!prety) e.DoWyboruPrety.assign(e.ElementyPretowe.size(), 0);
  };
  opisBelki_->OnClick = [opis](ui::Component*) { opis(true); };
  opisPlaskiego_->OnClick = [opis](ui::Component*) { opis(false); };
  OdczytKata = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "OdczytKata", "Odczyt kąta");
  PokazKaty = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "PokazKaty", "Pokaż kąty");
  OdczytKata->OnClick = [this](ui::Component*) {
    RozpocznijWyborPlaszczyzna("Wybierz trzy węzły", [this] {
      Edytor& e = e_;
      auto& w = e.Edycja.PunktyWyboru;
      if (w.size() < 3) return;
      PokazKaty->SetChecked(true);
      e.Rysunek.PokazKaty = true;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytKata;
      o.Numer = w[0].Numer;
      o.DrugiNumer = w[1].Numer;
      o.TrzeciNumer = w[2].Numer;
      e.Opisy.OdczytyRysunku.push_back(o);
      w.clear();
      okno_.Przerysuj();
    });
    okno_.Przerysuj();
  };
  PokazKaty->OnClick = [this](ui::Component*) {
    PokazKaty->SetChecked(!PokazKaty->Checked());
    e_.Rysunek.PokazKaty = PokazKaty->Checked();
    okno_.Przerysuj();
  };
  // Offered with the full range of options: the read-out with more than two
  // nodes, the display once an angle has been read.
  okno_.PopupMenuPokaz.OnPopup = [this, dalej = okno_.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    Edytor& e = e_;
    const bool pelny = okno_.SpeedButtonMenu.Down();
    OdczytKata->SetVisible(pelny && e.LiczbaWezlow() > 2);
    PokazKaty->SetVisible(pelny && std::any_of(e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(),
                                               [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytKata; }));
  };
  // The lists: each pick appends the elements not yet listed, and the
  // sketch numbers the list 1, 2, … until "Zakończ".
  ListaPretowItem = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "PokazListaBelek", "Lista prętów");
  ListaPlaskichItem = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "PokazListaPlaskich", "Lista płaskich");
  auto lista = [this](bool prety) {
    Edytor& e = e_;
    RozpocznijWyborPretow("Lista belek - wybierz elementy", [this, &e, prety] {
      ListyOpisow& l = e.Opisy;
      const std::vector<std::int32_t> wybrane = prety ? e.ZbiorWyboru : WybranePlaskie(e);
      for (std::int32_t n : wybrane)
        if (std::find(l.ListaBiezaca.begin(), l.ListaBiezaca.end(), n) == l.ListaBiezaca.end())
          l.ListaBiezaca.push_back(n);
      l.RodzajListy = prety ? 2 : 3;
      if (!wybrane.empty()) okno_.Przerysuj();
    });
    if (!prety) e.DoWyboruPrety.assign(e.ElementyPretowe.size(), 0);
    e.Opisy.ListaBiezaca.clear();
    e.Opisy.RodzajListy = 0;
  };
  ListaPretowItem->OnClick = [lista](ui::Component*) { lista(true); };
  ListaPlaskichItem->OnClick = [lista](ui::Component*) { lista(false); };
}

// Bars and plane elements removed, restored and deleted for good, unused
// nodes deleted, and the minimum bar length.
void EdycjaOkna::PodlaczUsuwanieElementow() {
  UsunBelki.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    RozpocznijWyborPretow("Wybierz zbędne elementy", [this, &e] {
      if (e.ZbiorWyboru.empty()) return;
      UsunElementyWybrane(e);
      PoZmianie(e);
    });
    UsunElementyWybor(e_, true);
  };
  PrzywrocBelki.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    RozpocznijWyborPretow("Wybierz elementy do odzyskania", [this, &e] {
      if (e.ZbiorWyboru.empty()) return;
      PrzywrocElementyWybrane(e);
      PoZmianie(e);
    });
    PrzywrocElementyWybor(e_, true);
    okno_.Przerysuj();
  };
  SkasujBelki.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    okno_.KoniecTrybuEdycji(false, false);
    SkasujElementy(e, true);
    PoZmianie(e);
    okno_.KoniecTrybuEdycji(true, true);
  };
  // Plane elements: the pick gives the elements whose outline holds the
  // click or whose centre lies in the window.
  UsunPlaskie.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    RozpocznijWyborPretow("Wybierz zbędne elementy", [this, &e] {
      e.ZbiorWyboru = WybranePlaskie(e);
      if (e.ZbiorWyboru.empty()) return;
      UsunElementyWybrane(e);
      PoZmianie(e);
    });
    UsunElementyWybor(e_, false);
  };
  PrzywrocPlaskie.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    RozpocznijWyborPretow("Wybierz elementy do odzyskania", [this, &e] {
      e.ZbiorWyboru = WybranePlaskie(e);
      if (e.ZbiorWyboru.empty()) return;
      PrzywrocElementyWybrane(e);
      PoZmianie(e);
    });
    PrzywrocElementyWybor(e_, false);
    okno_.Przerysuj();
  };
  SkasujPlaskie.OnClick = SkasujBelki.OnClick;
  UsunZbedneWez.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    okno_.KoniecTrybuEdycji(false, false);
    SkasujElementy(e, false);
    PoZmianie(e);
    okno_.KoniecTrybuEdycji(true, true);
  };
  DlMinimalna.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    okno_.KoniecTrybuEdycji(false, false);
    std::string tekst = FormatujWartosc(0, 4, 4, e.Naglowek().DlugoscMinimalna) + " m";
    if (PokazOknoWartosci("Pręty", "Długość minimalna", tekst, okno_.PozycjaOkna))
      UstawDlugoscMinimalna(e, TekstNaLiczbe(tekst));
    okno_.KoniecTrybuEdycji(true, true);
  };
}

// The selection popup's own items: the chain's last bar or segment taken
// back, the pick tolerance, read-outs deleted, the undo of a node command
// and the section of new bars.
void EdycjaOkna::PodlaczPozycjeWyboru() {
  auto cofnijOstatnie = [this](int tryb) {
    Edytor& e = e_;
    if (e.Edycja.Polecenie != PolecenieEdycji::DodajPrety) return;
    UsunOstatniePrety(e, tryb);
    PoZmianie(e);
    Prompt("Wybierz węzeł początkowy");
  };
  UsunOstPret.OnClick = [cofnijOstatnie](ui::Component*) { cofnijOstatnie(1); };
  UsunOstOdcinek.OnClick = [cofnijOstatnie](ui::Component*) { cofnijOstatnie(2); };
  OdchylkaWybor.OnClick = [this](ui::Component*) { okno_.UstawOdchylkeWyboru(e_); };
  NiePokazujBelek.OnClick = [this](ui::Component*) {
    if (Podwojne) Podwojne->PokazMiejsca(false, false);
  };
  UsunOdczytyWybor.OnClick = [this](ui::Component*) {
    // The read-outs placed on the sketch go; the pick goes on.
    Edytor& e = e_;
    e.Opisy.OdczytyRysunku.clear();
    e.Opisy.BiezacyOdczyt = -1;
    okno_.Przerysuj();
    RysujWybrane();
  };
  CofnijWybor.OnClick = [this](ui::Component*) {
    // Only the node moves, turns and joins are taken back while their pick
    // goes on.
    Edytor& e = e_;
    const PolecenieEdycji p = e.Edycja.Polecenie;
    if (p != PolecenieEdycji::PrzesunWezly && p != PolecenieEdycji::ObrotOs && p != PolecenieEdycji::ObrotWezly &&
        p != PolecenieEdycji::PolaczWezly)
      return;
    if (!CofnijDostepne(e)) return;
    CofnijKrok(e);
    PoZmianie(e);
  };
  UstalPrzekroj.OnClick = [this](ui::Component*) {
    // The add-bars dialog again: the next bars take what it says now.
    Edytor& e = e_;
    TFormPrzRamy d(e);
    if (d.ShowModal() == ui::mrOk) BelkiCiagle.SetChecked(!e.Edycja.BezCiaglosci);
  };
}

// The nodes menu: its items as the model allows, the move to the origin
// and the undo step.
void EdycjaOkna::PodlaczMenuWezlow() {
  PopupMenuWezly.OnPopup = [this](ui::Component*) {
    // Offered while the model's least coordinates are not at the origin.
    Edytor& e = e_;
    const TPunkt3 m = NajmniejszeWspolrzedne(e);
    const double prog = e.Naglowek().LiczbaMinimalna > 0 ? e.Naglowek().LiczbaMinimalna : 1e-6;
    PrzesunDo0.SetVisible(e.LiczbaWezlow() > 0 &&
                          (std::fabs(m.x) > prog || std::fabs(m.y) > prog || std::fabs(m.z) > prog));
    PrzesunDo0.SetCaption(ModelPrzestrzenny(e.TypModelu()) ? "Przesuń do pkt.[0,0,0]" : "Przesuń do pkt.[0,0]");
    CofnijWezly.SetVisible(CofnijDostepne(e));
    if (KsztaltyWezlow) KsztaltyWezlow->UstawWidocznosc(e);
  };
  PrzesunDo0.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    okno_.KoniecTrybuEdycji(false, false);
    // Unused nodes go first, so that they do not count for the least
    // coordinates; then the whole model is moved and shown whole.
    SkasujElementy(e, false);
    PrzesunModelDoPoczatku(e);
    OdswiezSzkic(e);
    PoZmianie(e);
    okno_.KoniecTrybuEdycji(true, true);
  };
  CofnijWezly.OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    if (!CofnijDostepne(e)) return;
    CofnijKrok(e);
    PoZmianie(e);
  };
}

void EdycjaOkna::PodlaczWspolrzedne(ui::MenuItem& wspolrzedne) {
  CzytajWsp = std::make_unique<ui::MenuItem>(&wspolrzedne, "CzytajWsp", "Czytaj wsp.");
  PokazWsp = std::make_unique<ui::MenuItem>(&wspolrzedne, "PokazWsp", "Pokaż odczyty");
  TylkoIkony = std::make_unique<ui::MenuItem>(&wspolrzedne, "TylkoIkony", "Tylko markery");
  // The coordinates of the nodes of every pick until "Zakończ", each node a
  // read-out kept on the sketch.
  CzytajWsp->OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    PokazWsp->SetChecked(true);
    e.Rysunek.PokazWsp = true;
    okno_.Przerysuj();
    RozpocznijWyborWezlow("Odczyt współrzędnych - wybierz węzły", [this, &e] {
      for (std::int32_t n : e.ZbiorWyboru) {
        TOdczytRysunku o{};
        o.Rodzaj = kOdczytWspolrzednych;
        o.Numer = n;
        e.Opisy.OdczytyRysunku.push_back(o);
      }
      if (!e.ZbiorWyboru.empty()) okno_.Przerysuj();
    });
    okno_.Przerysuj();
  };
  PokazWsp->OnClick = [this](ui::Component*) {
    PokazWsp->SetChecked(!PokazWsp->Checked());
    e_.Rysunek.PokazWsp = PokazWsp->Checked();
    okno_.Przerysuj();
  };
  TylkoIkony->OnClick = [this](ui::Component*) {
    TylkoIkony->SetChecked(!TylkoIkony->Checked());
    e_.Rysunek.TylkoIkony = TylkoIkony->Checked();
    okno_.Przerysuj();
  };
  PokazSrodekLuku = std::make_unique<ui::MenuItem>(&wspolrzedne, "PokazSrodekLuku", "Środek łuku");
  // Every three picked nodes give one centre, until "Zakończ".
  PokazSrodekLuku->OnClick = [this](ui::Component*) {
    Sufler("Pokaż/Środek łuku");
    RozpocznijWyborTrzechWezlow("Środek łuku - wybierz trzy węzły", [this] {
      Edytor& e = e_;
      auto& w = e.Edycja.PunktyWyboru;
      if (w.size() < 3) return;
      const TPunkt3 a{w[0].x, w[0].y, w[0].z}, b{w[1].x, w[1].y, w[1].z}, c{w[2].x, w[2].y, w[2].z};
      w.clear();
      if (!DodajOdczytSrodkaLuku(e, a, b, c)) {
        KomunikatEdytora("UWAGA", "Trzy węzły na prostej", "", "OK");
        return;
      }
      PokazWsp->SetChecked(true);
      e.Rysunek.PokazWsp = true;
      okno_.Przerysuj();
    });
  };
}

void EdycjaOkna::UstawMenuWyboru() {
  const bool lancuch = e_.Edycja.Polecenie == PolecenieEdycji::DodajPrety;
  const bool sa = e_.LiczbaPretow() > 0;
  UsunOstPret.SetVisible(lancuch && sa);
  UsunOstOdcinek.SetVisible(lancuch && sa && e_.Edycja.LiczbaCzesci > 1);
  UstalPrzekroj.SetVisible(lancuch);
  const PolecenieEdycji p = e_.Edycja.Polecenie;
  CofnijWybor.SetVisible(CofnijDostepne(e_) &&
                         (p == PolecenieEdycji::PrzesunWezly || p == PolecenieEdycji::ObrotOs ||
                          p == PolecenieEdycji::ObrotWezly || p == PolecenieEdycji::PolaczWezly));
  UsunOdczytyWybor.SetVisible(!e_.Opisy.OdczytyRysunku.empty() &&
                              e_.Edycja.Narzedzie != NarzedzieWyboru::Lamana);
  SiatkaWybor.SetVisible(lancuch);
  const bool podwojne = e_.Rysunek.PokazPodwojnePre;
  NiePokazujBelek.SetVisible(podwojne);
  NiePokazujBelek.SetCaption(podwojne ? "Nie pokazuj podwójnych" : "Nie pokazuj belek");
}

}  // namespace qd6::edytor
