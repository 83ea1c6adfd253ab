// Bars removed from the sketch, restored and deleted for good, unused
// nodes deleted, the minimum bar length, and the items of the pick popup
// that belong to the new-bar chain: the last bar or segment taken back,
// the pick tolerance and the new bars' section.
#include <cmath>
#include <string>

#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/okno/edycja/szukanie_okna.h"
#include "ui/aplikacja.h"
#include "editor/okno/edycja/ksztalty_wezlow_okna.h"
#include "editor/edycja/przesuniecie_modelu.h"
#include "editor/edycja/przeksztalcenia.h"
#include "editor/edycja/ustawienia_wyboru.h"
#include "editor/edytor.h"
#include "editor/okno/odczyt_kata.h"
#include "editor/okno/listy_modelu.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/siatka/pliki_tekstowe.h"
#include "editor/model.h"
#include "editor/okno/dopasowanie_widoku.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/siatka/z_tekstu.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/edycja/zle_elementy.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "editor/usuwanie.h"

#include <algorithm>

namespace qd6::edytor {

void DodajZPlikow(Edytor& e, TFormDane& okno) {
  const std::int32_t wezlow = e.LiczbaWezlow();
  CzytajModelZTekstu(e, okno);
  if (e.LiczbaWezlow() == wezlow) return;
  // Merging renumbers the nodes of every bar and plane element: all of
  // them are written again, not only what the dialog wrote.
  PolaczBliskieWezly(e, e.Naglowek().Odchylka);
  std::vector<std::int32_t> prety, plaskie;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) prety.push_back(n);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()); ++n) plaskie.push_back(n);
  ObliczSrodkiPretow(e, prety);
  ObliczSrodkiPlaskich(e, plaskie);
  if (!e.ElementyPlaskie.empty()) ZapiszPlaskie(e);
  ZapiszGeometrieIKrok(e);
  OdswiezSzkic(e);
  okno.Przerysuj();
}

void EdycjaOkna::PodlaczElementy() {
  PodlaczOpisyElementow();
  PodlaczUsuwanieElementow();
  PodlaczPozycjeWyboru();
  PodlaczMenuWezlow();
  DodajPretyZPlikow.OnClick = [this](ui::Component*) { DodajZPlikow(e_, okno_); };
  DodajZPlikowElem.OnClick = [this](ui::Component*) { DodajZPlikow(e_, okno_); };
  // The bars' "Zapisz do plików.." and the element menu's "Zapisz do
  // plików" are the plane-element menu's command.
  auto zapisz = [this](ui::Component* c) {
    if (okno_.PlikiTekstowe && okno_.PlikiTekstowe->PlikiPlaskich.OnClick) okno_.PlikiTekstowe->PlikiPlaskich.OnClick(c);
  };
  ZapiszPlikiBel.OnClick = zapisz;
  ZapiszDoPlikowOb.OnClick = zapisz;
}

// Faulty elements drawn for the calculation's check, element descriptions,
// angle read-outs and the bar and plane-element lists of "Pokaż".
void EdycjaOkna::PodlaczOpisyElementow() {
  // The calculation's check of faulty elements draws what it finds.
  e_.Obliczenia.Okno.ZleElementy = [this] {
    okno_.Przerysuj();
    const auto& l = e_.Opisy.OdczytyRysunku;
    const std::size_t przed = l.size();
    const bool zle = !SprawdzZleElementy(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(),
                                         okno_.PaintBoxSzkic.Height());
    // The searches of the kinds found are ticked: the bad elements are
    // labelled as found ones.
    if (Szukanie)
      for (std::size_t i = przed; i < l.size(); ++i) {
        if (l[i].Rodzaj == kPlaskiZnaleziony) Szukanie->SzukajPlaskiego.SetChecked(true);
        if (l[i].Rodzaj == kOpisPreta) Szukanie->SzukajBelki.SetChecked(true);
      }
    return zle;
  };
  // Descriptions of picked elements, kept on the sketch as read-outs.
  opisBelki_ = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "OpisBelki", "Opis pręta");
  opisPlaskiego_ = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "OpisPlaskiego", "Opis płaskiego");
  auto opis = [this](bool prety) {
    // The descriptions are drawn while the labels of their elements are.
    if (Szukanie) {
      if (prety) Szukanie->PokazOdczyty(Szukanie->PokazOdczytyBel, e_.Rysunek.PokazOdczytyBel);
      else Szukanie->PokazOdczyty(Szukanie->PokazOdczytyPl, e_.Rysunek.PokazOdczytyPl);
    }
    RozpocznijWyborPretow("Opis elementu - wybierz element", [this, prety] {
      std::vector<std::int32_t> wybrane = prety ? e_.ZbiorWyboru : WybranePlaskie(e_);
      for (std::int32_t n : wybrane) {
        TOdczytRysunku o{};
        o.Rodzaj = prety ? kOpisPreta : kOpisPlaskiego;
        o.Numer = n;
        e_.Opisy.OdczytyRysunku.push_back(o);
      }
      if (!wybrane.empty()) okno_.Przerysuj();
    });
    if (!prety) e_.DoWyboruPrety.assign(e_.ElementyPretowe.size(), 0);
  };
  opisBelki_->OnClick = [opis](ui::Component*) { opis(true); };
  opisPlaskiego_->OnClick = [opis](ui::Component*) { opis(false); };
  OdczytKata = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "OdczytKata", "Odczyt kąta");
  PokazKaty = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "PokazKaty", "Pokaż kąty");
  OdczytKata->OnClick = [this](ui::Component*) {
    RozpocznijWyborPlaszczyzna("Wybierz trzy węzły", [this] {
      auto& w = e_.Edycja.PunktyWyboru;
      if (w.size() < 3) return;
      PokazKaty->SetChecked(true);
      e_.Rysunek.PokazKaty = true;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytKata;
      o.Numer = w[0].Numer;
      o.DrugiNumer = w[1].Numer;
      o.TrzeciNumer = w[2].Numer;
      e_.Opisy.OdczytyRysunku.push_back(o);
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
    const bool pelny = okno_.SpeedButtonMenu.Down();
    // The plane-element items name the elements as the model type does.
    static const char* const kNazwyPlaskich[4][4] = {
        {"Numery płaskich", "S&zukaj płaskiego..", "Opis płaskiego", "Lista płaskich"},
        {"Numery tarcz", "Szukaj tarczy", "Opis tarczy", "Lista tarcz"},
        {"Numery płyt", "Szukaj płyty", "Opis płyty", "Lista płyt"},
        {"Numery powłok", "Szukaj powłoki", "Opis powłoki", "Lista powłok"}};
    const int typ = e_.Naglowek().TypModelu;
    const char* const* nazwy = kNazwyPlaskich[typ >= 8 && typ <= 10 ? typ - 7 : 0];
    okno_.NumeryPlaskichPok.SetCaption(nazwy[0]);
    if (Szukanie) Szukanie->SzukajPlaskiego.SetCaption(nazwy[1]);
    opisPlaskiego_->SetCaption(nazwy[2]);
    ListaPlaskichItem->SetCaption(nazwy[3]);
    OdczytKata->SetVisible(pelny && e_.LiczbaWezlow() > 2);
    PokazKaty->SetVisible(pelny && std::any_of(e_.Opisy.OdczytyRysunku.begin(), e_.Opisy.OdczytyRysunku.end(),
                                               [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytKata; }));
  };
  // The lists: one pick, then the picked elements in the listing window;
  // the command ends with it.
  ListaPretowItem = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "PokazListaBelek", "Lista prętów");
  ListaPlaskichItem = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "PokazListaPlaskich", "Lista płaskich");
  auto lista = [this](bool prety) {
    if (prety) PokazPorade(e_, 1, "Lista");
    RozpocznijWyborListy(
        prety ? "Lista belek - wybierz elementy" : "Lista płaskich - wybierz elementy",
        [this, prety] {
          const std::vector<std::int32_t> wybrane = prety ? e_.ZbiorWyboru : WybranePlaskie(e_);
          PokazListeModelu(okno_, e_, prety ? ListaModelu::Prety : ListaModelu::Plaskie, wybrane);
        },
        true);
    if (!prety) e_.DoWyboruPrety.assign(e_.ElementyPretowe.size(), 0);
    e_.Opisy.ListaBiezaca.clear();
    e_.Opisy.RodzajListy = 0;
  };
  ListaPretowItem->OnClick = [lista](ui::Component*) { lista(true); };
  ListaPlaskichItem->OnClick = [lista](ui::Component*) { lista(false); };
}

// Bars and plane elements removed, restored and deleted for good, unused
// nodes deleted, and the minimum bar length.
void EdycjaOkna::PodlaczUsuwanieElementow() {
  UsunBelki.OnClick = [this](ui::Component*) {
    RozpocznijWyborPretow("Wybierz zbędne elementy", [this] {
      if (e_.ZbiorWyboru.empty()) return;
      UsunElementyWybrane(e_);
      PoZmianie(e_);
    });
    UsunElementyWybor(e_, true);
  };
  PrzywrocBelki.OnClick = [this](ui::Component*) {
    RozpocznijWyborPretow("Wybierz elementy do odzyskania", [this] {
      if (e_.ZbiorWyboru.empty()) return;
      PrzywrocElementyWybrane(e_);
      PoZmianie(e_);
    });
    PrzywrocElementyWybor(e_, true);
    // The nodes of the removed elements are shown: the sketch is fitted to
    // them as well.
    UstawWidocznoscWezlow(e_);
    DopasujZPowiekszeniem(e_);
    okno_.Przerysuj();
  };
  SkasujBelki.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    SkasujElementy(e_, true);
    PoZmianie(e_);
    okno_.KoniecTrybuEdycji(true, true);
  };
  // Plane elements: the pick gives the elements whose outline holds the
  // click or whose centre lies in the window.
  UsunPlaskie.OnClick = [this](ui::Component*) {
    RozpocznijWyborPretow("Wybierz zbędne elementy", [this] {
      e_.ZbiorWyboru = WybranePlaskie(e_);
      if (e_.ZbiorWyboru.empty()) return;
      UsunElementyWybrane(e_);
      PoZmianie(e_);
    });
    UsunElementyWybor(e_, false);
  };
  PrzywrocPlaskie.OnClick = [this](ui::Component*) {
    RozpocznijWyborPretow("Wybierz elementy do odzyskania", [this] {
      e_.ZbiorWyboru = WybranePlaskie(e_);
      if (e_.ZbiorWyboru.empty()) return;
      PrzywrocElementyWybrane(e_);
      PoZmianie(e_);
    });
    PrzywrocElementyWybor(e_, false);
    // The nodes of the removed elements are shown: the sketch is fitted to
    // them as well.
    UstawWidocznoscWezlow(e_);
    DopasujZPowiekszeniem(e_);
    okno_.Przerysuj();
  };
  SkasujPlaskie.OnClick = SkasujBelki.OnClick;
  UsunZbedneWez.OnClick = [this](ui::Component*) {
    Sufler(e_, "Węzły/Usuń zbędne");
    okno_.KoniecTrybuEdycji(false, false);
    SkasujElementy(e_, false);
    PoZmianie(e_);
    okno_.KoniecTrybuEdycji(true, true);
  };
  DlMinimalna.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    std::string tekst = FormatujWartosc(e_.Liczby, 0, 4, 4, e_.Naglowek().DlugoscMinimalna) + " m";
    if (PokazOknoWartosci(OpcjeWartosci(e_, okno_), 7, "Pręty", "Długość minimalna", tekst, okno_.PozycjaOkna))
      UstawDlugoscMinimalna(e_, TekstNaLiczbe(e_.Liczby, tekst));
    okno_.KoniecTrybuEdycji(true, true);
  };
}

// The selection popup's own items: the chain's last bar or segment taken
// back, the pick tolerance, read-outs deleted, the undo of a node command
// and the section of new bars.
void EdycjaOkna::PodlaczPozycjeWyboru() {
  auto cofnijOstatnie = [this](int tryb) {
    if (e_.Edycja.Polecenie != PolecenieEdycji::DodajPrety) return;
    UsunOstatniePrety(e_, tryb, e_.LiczbaPretow() - pretyPrzedLancuchem_);
    PoZmianie(e_);
    Prompt("Wybierz węzeł początkowy");
  };
  UsunOstPret.OnClick = [cofnijOstatnie](ui::Component*) { cofnijOstatnie(1); };
  UsunOstOdcinek.OnClick = [cofnijOstatnie](ui::Component*) { cofnijOstatnie(2); };
  OdchylkaWybor.OnClick = [this](ui::Component*) { okno_.UstawOdchylkeWyboru(e_); };
  NiePokazujBelek.OnClick = [this](ui::Component*) {
    if (Podwojne) Podwojne->PokazMiejsca(false, false);
  };
  NiePokazujSil.OnClick = [this](ui::Component*) {
    e_.Obciazenia.SilyPolowePominiete.clear();
    okno_.Przerysuj();
  };
  OsZPowloki.OnClick = [this](ui::Component*) {
    okno_.TylkoOsZClick();
    OsZPowloki.SetChecked(okno_.TylkoOsZ.Checked());
  };
  UsunOdczytyWybor.OnClick = [this](ui::Component*) {
    // What the key E does: the read-outs of the ticked kinds go; the pick
    // goes on.
    okno_.OdswiezListeOpisow();
    okno_.Przerysuj();
    RysujWybrane();
  };
  CofnijWybor.OnClick = [this](ui::Component*) {
    // Only the node moves, turns and joins are taken back while their pick
    // goes on.
    const PolecenieEdycji p = e_.Edycja.Polecenie;
    if (p != PolecenieEdycji::PrzesunWezly && p != PolecenieEdycji::ObrotOs && p != PolecenieEdycji::ObrotWezly &&
        p != PolecenieEdycji::PolaczWezly)
      return;
    if (!CofnijDostepne(e_)) return;
    CofnijKrok(e_);
    PoZmianie(e_);
  };
  UstalPrzekroj.OnClick = [this](ui::Component*) {
    // The add-bars dialog again: the next bars take what it says now.
    TFormPrzRamy d(e_, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
    if (d.ShowModal() == ui::mrOk) BelkiCiagle.SetChecked(!e_.Edycja.BezCiaglosci);
  };
}

// The nodes menu: its items as the model allows, the move to the origin
// and the undo step.
void EdycjaOkna::PodlaczMenuWezlow() {
  PopupMenuWezly.OnPopup = [this](ui::Component*) {
    // Offered while the model's least coordinates are not at the origin.
    const TPunkt3 m = NajmniejszeWspolrzedne(e_);
    const double prog = e_.Naglowek().LiczbaMinimalna > 0 ? e_.Naglowek().LiczbaMinimalna : 1e-6;
    PrzesunDo0.SetVisible(e_.LiczbaWezlow() > 0 &&
                          (std::fabs(m.x) > prog || std::fabs(m.y) > prog || std::fabs(m.z) > prog));
    PrzesunDo0.SetCaption(ModelPrzestrzenny(e_.TypModelu()) ? "Przesuń do pkt.[0,0,0]" : "Przesuń do pkt.[0,0]");
    CofnijWezly.SetVisible(CofnijDostepne(e_));
    if (KsztaltyWezlow) KsztaltyWezlow->UstawWidocznosc(e_);
  };
  PrzesunDo0.OnClick = [this](ui::Component*) {
    okno_.KoniecTrybuEdycji(false, false);
    // Unused nodes go first, so that they do not count for the least
    // coordinates; then the whole model is moved and shown whole.
    SkasujElementy(e_, false);
    PrzesunModelDoPoczatku(e_);
    OdswiezSzkic(e_);
    PoZmianie(e_);
    okno_.KoniecTrybuEdycji(true, true);
  };
  CofnijWezly.OnClick = [this](ui::Component*) {
    if (!CofnijDostepne(e_)) return;
    CofnijKrok(e_);
    PoZmianie(e_);
  };
}

void EdycjaOkna::PodlaczWspolrzedne(ui::MenuItem& wspolrzedne) {
  CzytajWsp = std::make_unique<ui::MenuItem>(&wspolrzedne, "CzytajWsp", "Czytaj wsp.");
  PokazWsp = std::make_unique<ui::MenuItem>(&wspolrzedne, "PokazWsp", "Pokaż odczyty");
  TylkoIkony = std::make_unique<ui::MenuItem>(&wspolrzedne, "TylkoIkony", "Tylko markery");
  // The coordinates of the nodes of every pick until "Zakończ", each node a
  // read-out kept on the sketch.
  CzytajWsp->OnClick = [this](ui::Component*) {
    PokazWsp->SetChecked(true);
    e_.Rysunek.PokazWsp = true;
    okno_.Przerysuj();
    RozpocznijWyborWezlow("Odczyt współrzędnych - wybierz węzły", [this] {
      for (std::int32_t n : e_.ZbiorWyboru) {
        TOdczytRysunku o{};
        o.Rodzaj = kOdczytWspolrzednych;
        o.Numer = n;
        e_.Opisy.OdczytyRysunku.push_back(o);
      }
      if (!e_.ZbiorWyboru.empty()) okno_.Przerysuj();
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
  PodlaczPlikWspolrzednych(wspolrzedne);
  PokazSrodekLuku = std::make_unique<ui::MenuItem>(&wspolrzedne, "PokazSrodekLuku", "Środek łuku");
  // Every three picked nodes give one centre, until "Zakończ".
  PokazSrodekLuku->OnClick = [this](ui::Component*) {
    Sufler(e_, "Pokaż/Środek łuku");
    RozpocznijWyborTrzechWezlow("Środek łuku - wybierz trzy węzły", [this] {
      auto& w = e_.Edycja.PunktyWyboru;
      if (w.size() < 3) return;
      const TPunkt3 a{w[0].x, w[0].y, w[0].z}, b{w[1].x, w[1].y, w[1].z}, c{w[2].x, w[2].y, w[2].z};
      w.clear();
      if (!DodajOdczytSrodkaLuku(e_, a, b, c)) {
        KomunikatEdytora(e_, "UWAGA", "Trzy węzły na prostej", "", "OK");
        return;
      }
      PokazWsp->SetChecked(true);
      e_.Rysunek.PokazWsp = true;
      okno_.Przerysuj();
    });
  };
}

// The pick tools a new pick offers: the window, the segment and the
// tolerance always; the arc outside beams; the polyline, the polygon (in a
// flat standard view) and the plane (in 3-D trusses, frames and shells) only
// in the full option range. Without a pick the tools go and the window is
// ticked. The load-case arrows step only outside a pick (with fewer than
// two cases they are not shown at all).
void EdycjaOkna::UstawMenuWyboru(bool wybor) {
  if (okno_.PrzyciskiObciazen)
    okno_.PrzyciskiObciazen->UpDownNrObc.SetEnabled(!wybor && e_.Naglowek().LiczbaSchematow > 1);
  const bool M = okno_.SpeedButtonMenu.Down();
  const TypModeluZadania t = e_.TypModelu();
  const bool belka = t == TypModeluZadania::BelkaProsta;
  OknoWybor.SetVisible(wybor);
  if (!wybor) OknoWybor.SetChecked(true);
  OdcinekWybor.SetVisible(wybor);
  LamanaWybor.SetVisible(wybor && M && !belka);
  LukWybor.SetVisible(wybor && !belka);
  WielokatWybor.SetVisible(wybor && M && !belka && e_.Naglowek().RzutPlaski != 0);
  PlaszczWybor.SetVisible(wybor && M &&
                          (t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D ||
                           t == TypModeluZadania::Powloka));
  OdchylkaWybor.SetVisible(wybor);
  ZakonczWybor.SetVisible(wybor);
}

void EdycjaOkna::UstawWlasnyWybor(const std::string& podpis, std::function<void()> polecenie) {
  UstawMenuWyboru(true);
  for (ui::MenuItem* i : {&OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor, &OdchylkaWybor})
    i->SetVisible(false);
  OknoWybor.SetChecked(true);
  NastepnyWybor.SetVisible(false);
  NastepnyWybor.Default = false;
  if (podpis.empty()) UsunNowaWartosc();
  else UstawNowaWartosc(podpis, std::move(polecenie));
}

void EdycjaOkna::UsunNowaWartosc() {
  NowaWartoscWybor.SetVisible(false);
  nowaWartoscPolecenia_ = nullptr;
}

void EdycjaOkna::PokazMenuWyboru() {
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuWybor.Popup(p.X, p.Y);
}

void EdycjaOkna::UstawPozycjeMenuWyboru() {
  const bool lancuch = e_.Edycja.Polecenie == PolecenieEdycji::DodajPrety;
  // Only bars the running chain drew are offered to be taken back.
  const bool dodane = lancuch && e_.LiczbaPretow() > pretyPrzedLancuchem_;
  UsunOstPret.SetVisible(dodane && e_.Edycja.LiczbaCzesci > 0);
  UsunOstOdcinek.SetVisible(dodane && e_.Edycja.LiczbaCzesci > 1);
  UstalPrzekroj.SetVisible(lancuch);
  // Offered with more than one undo step; it takes back only the node
  // moves, turns and joins.
  CofnijWybor.SetVisible(CofnijDostepne(e_));
  UsunOdczytyWybor.SetVisible(!e_.Opisy.OdczytyRysunku.empty() &&
                              e_.Edycja.Narzedzie != NarzedzieWyboru::Lamana);
  SiatkaWybor.SetVisible(lancuch);
  const bool podwojne = e_.Rysunek.PokazPodwojnePre;
  NiePokazujBelek.SetVisible(podwojne);
  NiePokazujBelek.SetCaption(podwojne ? "Nie pokazuj podwójnych" : "Nie pokazuj belek");
  NiePokazujSil.SetVisible(!e_.Obciazenia.SilyPolowePominiete.empty());
  // Offered in shells with plane elements while a pick runs.
  OsZPowloki.SetVisible(e_.TypModelu() == TypModeluZadania::Powloka && e_.LiczbaPlaskich() > 0 && okno_.TrybWyboru);
  OsZPowloki.SetChecked(okno_.TylkoOsZ.Checked());
}

}  // namespace qd6::edytor
