// The subgrade reaction layer in the results window: the button "Odpory",
// the menu PopupMenuOdpory and the component buttons of the layer.
#include "results/okno/grunt/podloze_okna.h"

#include <algorithm>

#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_podpor.h"
#include "results/czytanie_zadania.h"
#include "results/listy/otwieracze.h"
#include "results/odswiezanie.h"
#include "results/rysunki/powierzchnie.h"
#include "results/okno/grunt/dialog_ekwiwalentu.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/odpory_podloza.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/warstwy_plaskie.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

// Components of the layer: 1 "Odpór", 2 StycznyX, 3 StycznyY.
int SkladowaOdporu(const MenuPowierzchni& m) { return m.StycznyY ? 3 : m.StycznyX ? 2 : 1; }

void UstawSkladowa(MenuPowierzchni& m, int kod) {
  m.Odpor = kod == 1;
  m.StycznyX = kod == 2;
  m.StycznyY = kod == 3;
  m.StycznyXY = false;
}

// A subgrade type with tangential springs.
bool PodlozeStyczne(const Wyniki& w) {
  std::vector<TPodloze> tgr;
  if (w.Plik("TGR", sizeof(TPodloze)).CzytajWszystkie(tgr) != StanPliku::Ok) return false;
  return std::any_of(tgr.begin(), tgr.end(), [](const TPodloze& t) { return t.Styczne != 0; });
}

}  // namespace

PodlozeOkna::PodlozeOkna(Wyniki& w, TFormWyniki& okno) : Okno(okno), Odp(okno, "PopupMenuOdpory"), w_(w) {
  using P = Prezentacja;
  const struct {
    const char* nazwa;
    const char* napis;
    P pr;
  } prezentacje[] = {{"MapyOdp", "Mapy", P::Mapy},
                     {"WarstwiceOdp", "Izolinie", P::Izolinie},
                     {"WidokiOdp", "Widoki", P::Widoki},
                     {"LiczbyOdp", "Liczby", P::Liczby}};
  for (const auto& o : prezentacje) {
    ui::MenuItem* p = Odp.Dodaj(nullptr, o.nazwa, o.napis, 1);
    const P pr = o.pr;
    Odp.Prezentacje.push_back({p, pr});
    p->OnClick = [this, pr, p](ui::Component*) {
      Wyniki& w = w_;
      // The prompter's entry of the maps serves the three; the numbers
      // have none.
      if (w_.Sufler.PokazSuflera && pr != P::Liczby) PokazOpisHasla(w_.Sufler, 1, "Momenty/Mapy");
      wyniki::WlaczWarstwe(w.Warstwa, WarstwaRysunku::Podloze);
      w.Plaskie.Menu.Odpory = pr;
      w.Rysunek.TrybWykresu = false;
      w.Rysunek.ModelSam = false;
      if (pr != P::Mapy) Okno.PanelLegenda.SetVisible(false);
      if (pr != P::Izolinie) Okno.PanelWLegenda.SetVisible(false);
      ZaznaczMenu();
      Okno.Powierzchnie->Przelicz(true);
    };
  }
  const struct {
    const char* nazwa;
    const char* napis;
    int kod;
  } skladowe[] = {{"Odpor", "Odpór", 1}, {"StycznyX", "Styczny x`", 2}, {"StycznyY", "Styczny y`", 3}};
  for (const auto& o : skladowe) {
    ui::MenuItem* p = Odp.Dodaj(nullptr, o.nazwa, o.napis, 2);
    const int kod = o.kod;
    Odp.Skladowe.push_back({p, kod});
    p->OnClick = [this, kod](ui::Component*) {
      Wyniki& w = w_;
      UstawSkladowa(w.Plaskie.Menu, kod);
      const TStanPlaskich& s = w.Plaskie;
      if (s.OdporyPlaskich.empty() && s.OdporyKrawedzi.empty() && s.OdporyPretow.empty()) PrzygotujPokazWynikow(w);
      ZaznaczMenu();
      Okno.Powierzchnie->Przelicz(false);
    };
  }
  auto przelacznik = [this](const char* nazwa, const char* napis, bool MenuPowierzchni::*pole,
                            const char* haslo = nullptr) {
    ui::MenuItem* p = Odp.Dodaj(nullptr, nazwa, napis);
    p->OnClick = [this, p, pole, haslo](ui::Component*) {
      if (haslo && w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo);
      MenuPowierzchni& m = w_.Plaskie.Menu;
      m.*pole = !(m.*pole);
      p->SetChecked(m.*pole);
      Okno.PaintBoxSzkicPaint();
    };
  };
  przelacznik("SredniOdp", "Średni odpór", &MenuPowierzchni::SredniOdpor);
  przelacznik("Wypadkowa", "Wypadkowa", &MenuPowierzchni::Wypadkowa);
  // One mark with the show menu's item: the bars and the surfaces alike.
  Odp.Dodaj(nullptr, "MiejscaMaxPok", "[M] Miejsca max.")->OnClick = [this](ui::Component*) {
    Okno.MiejscaMaxPokClick();
  };
  // The depth of the active subsoil and the equivalent Winkler coefficient
  // in place of the pressure, as element maps.
  Odp.Dodaj(nullptr, "GlebokoscCalki", "Głębokość")->OnClick = [this](ui::Component*) { GlebokoscCalkiClick(); };
  Odp.Dodaj(nullptr, "Ekwiwalentne", "Ekwiwalentne")->OnClick = [this](ui::Component*) { EkwiwalentneClick(); };
  Odp.DodajOpisyIzolinii(Odp.Dodaj(nullptr, "OpisIzoliniiOdp", "Opis izolinii"), "Odp", [this](ui::MenuItem* p, int odstep) {
    p->SetChecked(true);
    w_.Plaskie.Menu.OdstepOpisowIzolinii = odstep;
    Okno.PaintBoxSzkicPaint();
  });
  // The ordinate multiplier of the views, as for the other surface results.
  Odp.Dodaj(nullptr, "SkalaOdp", "Skala..")->OnClick = [this](ui::Component*) {
    Okno.UstawSkaleRzednych(w_.Rysunek.SkalaWidokow);
  };
  // The range of the pressure map and of its numbers, and the numbers'
  // multiplier.
  Odp.Dodaj(nullptr, "PrzedzialOdp", "Przedział..")->OnClick = [this](ui::Component*) {
    if (Okno.Powierzchnie) Okno.Powierzchnie->PrzedzialMapy();
  };
  Odp.Dodaj(nullptr, "MnoznikOdp", "Mnożnik..")->OnClick = [this](ui::Component*) {
    Okno.UstawMnoznikSkali(false);
    Okno.PaintBoxSzkicPaint();
    Okno.OpiszWariant();
  };
  // The read-outs of the pressures under picked plane elements.
  Odp.Dodaj(nullptr, "OdczytOdporu", "Odczyt wartości")->OnClick = [this](ui::Component*) {
    Okno.Plaskie->RozpocznijOdczytOdporu();
  };
  przelacznik("PokazOdczytyOdp", "Pokaż odczyty", &MenuPowierzchni::PokazOdczytyOdp, "Reakcje/Stare odczyty");
  // The list of the pressures under picked plane elements.
  Odp.Dodaj(nullptr, "ListaOdporow", "Lista wartości")->OnClick = [this](ui::Component*) {
    Wyniki& w = w_;
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Odpory/Lista");
    // A plate's subgrade pushes along Z; walls and shells list the two
    // components of their plane, shells all three.
    TOpcjeOdczytu& o = w.Listy.OpcjeListyOdporow;
    if (!o.Pole(1) && !o.Pole(2) && !o.Pole(3)) {
      const TypModeluZadania t = w.TypModelu();
      o.Pole(1) = o.Pole(2) = t != TypModeluZadania::Plyta;
      o.Pole(3) = t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka;
    }
    Okno.RozpocznijListe(RodzajListy::Odpory);
  };
  // The places of the last subgrade list listed again.
  Odp.Dodaj(nullptr, "StaraListaOdp", "Stara lista")->OnClick = [this](ui::Component*) {
    Wyniki& w = w_;
    const std::vector<std::int32_t> miejsca = w.Listy.OstatnieOdpory;
    if (miejsca.empty()) return;
    w.Rysunek.ZbiorWyboru = miejsca;
    PokazListe(w, RodzajListy::Odpory, Okno.SpeedButtonMenu.Down(), miejsca, w.Listy.OstatnieOdporyOknem);
    Okno.SpeedButtonZakoncz.Click();
  };
  // The influence line of an element's pressure; the shown layer closes
  // first.
  Odp.Dodaj(nullptr, "LinieOdporu", "Linie wpływu")->OnClick = [this](ui::Component*) {
    Okno.ZamknijWynikiWidoku();
    LinieWynikow(w_, Okno, 8);
  };
  Okno.SpeedButtonOdpory.OnClick = [this](ui::Component*) { LabelOdporyClick(); };
}

void PodlozeOkna::LabelOdporyClick() {
  Wyniki& w = w_;
  Okno.PunktMenu = ui::Mouse().CursorPos();
  // A running pick or tool mode ends before the layer is entered.
  Okno.ZakonczTrybWyboru();
  if (!w.Plik("EGR", sizeof(TPodlozeElementu)).Istnieje()) return;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Odpory");
  w.Rysunek.BezOdebranychStopni = !w.Plik("WIE", sizeof(TZwolnienieStopni)).Istnieje();
  // A shell whose fragment is not restricted yet shows the subgrade of one
  // kind of element: the kind that carries it, or the one the user
  // chooses when both do; no choice, no layer.
  const MenuPowierzchni& m = w.Plaskie.Menu;
  if (w.TypModelu() == TypModeluZadania::Powloka && !m.TylkoPlaskie && !m.TylkoBelki && Okno.Fragmenty) {
    std::vector<TPodlozeElementu> egr;
    if (w.Plik("EGR", sizeof(TPodlozeElementu)).CzytajWszystkie(egr) != StanPliku::Ok) egr.clear();
    // A shell's record of a rib bar names the bar's nodes; a plane
    // element's record has none (as the editor writes them).
    const bool plaskie = std::any_of(egr.begin(), egr.end(),
                                     [](const TPodlozeElementu& e) { return e.Wezel1 == 0 && e.Element != 0; });
    const bool prety = std::any_of(egr.begin(), egr.end(), [](const TPodlozeElementu& e) { return e.Wezel1 > 0; });
    FragmentyOkna& f = *Okno.Fragmenty;
    if (plaskie && prety) {
      if (!f.WybierzPretyLubPowloki()) return;
    } else if (prety) {
      f.TylkoBelkiClick();
    } else if (plaskie) {
      f.TylkoPlaskieClick();
    }
    if (plaskie || prety) Okno.SpeedButton1do1.Click();
  }
  PokazOdporPodloza();
}

void PodlozeOkna::PokazOdporPodloza() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  MenuPowierzchni& m = w.Plaskie.Menu;
  const TypModeluZadania t = w.TypModelu();
  const bool plyta = t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && m.TylkoPlaskie);
  F.PanelWymiar.SetVisible(false);
  const bool swieza = !w.Warstwa.Podloze;
  if (swieza) {
    F.ZamknijWynikiWidoku();
    wyniki::WlaczWarstwe(w.Warstwa, WarstwaRysunku::Podloze);
  }
  // The envelope shown together becomes its maxima under plane elements.
  if (w.BiezacyWariant <= 0 && w.Menu.RazemObw && plyta) {
    w.Menu.RazemObw = false;
    w.Menu.MaxObw = true;
    F.Warianty->MaxObw.SetChecked(true);
  }
  w.Warstwa.ModelUgiety = false;
  if (swieza) {
    WartosciNaWejsciuWarstwy(w);
    m.Odpory = t < TypModeluZadania::Plyta ? Prezentacja::Widoki : Prezentacja::Mapy;
    w.Plaskie.PrzedzialAktywny = false;
  }
  if (!m.Odpor && !m.StycznyX && !m.StycznyY && !m.StycznyXY) m.Odpor = true;
  if (swieza) {
    PrzygotujPokazWynikow(w);
    OdswiezWarstwePlaska(w);
    F.PaintBoxSzkicPaint();
  }
  F.KolorujPrzyciskiWynikow();
  F.SpeedButtonOdpory.GetFont().Color = ui::clPurple;
  F.SpeedButtonWariant.SetEnabled(true);
  F.SpeedButtonObwiednia.SetEnabled(true);
  ZaznaczMenu();
  F.OpiszWariant();
  Odp.Menu.Popup(F.PunktMenu.X, F.PunktMenu.Y);
}

void PodlozeOkna::ZaznaczMenu() {
  Wyniki& w = w_;
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const TypModeluZadania t = w.TypModelu();
  const bool tarczowa = w.NaglowekZadania.TylkoTarcza != 0;
  const bool powierzchnia =
      !tarczowa && (t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && !m.TylkoBelki));
  for (auto& [p, pr] : Odp.Prezentacje) {
    p->SetChecked(pr == m.Odpory);
    p->SetVisible(pr == Prezentacja::Widoki || powierzchnia);
  }
  // The component captions by model type.
  ui::MenuItem *odpor = Odp.Pozycja("Odpor"), *x = Odp.Pozycja("StycznyX"), *y = Odp.Pozycja("StycznyY");
  if (t == TypModeluZadania::BelkaProsta) {
    odpor->SetCaption("Odpór Y");
    x->SetCaption("Odpór X");
  } else if (t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::OsiowaSymetria ||
             t == TypModeluZadania::Tarcza || tarczowa) {
    odpor->SetCaption("Odpór N");
    x->SetCaption("Odpór T");
  } else if (t == TypModeluZadania::Rama3D || (t == TypModeluZadania::Powloka && m.TylkoBelki)) {
    odpor->SetCaption("Odpór x`");
    x->SetCaption("Odpór y`");
    y->SetCaption("Odpór z`");
  } else {
    odpor->SetCaption("Odpór");
    x->SetCaption("Styczny x`");
    y->SetCaption("Styczny y`");
  }
  const bool styczne = PodlozeStyczne(w);
  const bool sx = styczne && (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska ||
                              t == TypModeluZadania::Tarcza || t == TypModeluZadania::Powloka);
  x->SetVisible(sx);
  y->SetVisible(styczne && t == TypModeluZadania::Powloka && m.TylkoPlaskie);
  const int k = SkladowaOdporu(m);
  for (auto& [p, kod] : Odp.Skladowe) p->SetChecked(kod == k);
  // The read-out is taken under plane elements, or at the nodes of bars.
  Odp.Pozycja("OdczytOdporu")->SetVisible(powierzchnia || OdporWWezlach(w));
  Odp.Pozycja("PokazOdczytyOdp")->SetVisible(powierzchnia || OdporWWezlach(w));
  Odp.Pozycja("PokazOdczytyOdp")->SetChecked(m.PokazOdczytyOdp);
  Odp.Pozycja("SkalaOdp")->SetVisible(m.Odpory == Prezentacja::Widoki);
  const bool pelne = Okno.SpeedButtonMenu.Down();
  Odp.Pozycja("PrzedzialOdp")
      ->SetVisible(pelne && powierzchnia && (m.Odpory == Prezentacja::Mapy || m.Odpory == Prezentacja::Liczby));
  Odp.Pozycja("MnoznikOdp")->SetVisible(pelne && m.Odpory == Prezentacja::Liczby);
  Odp.Pozycja("SredniOdp")->SetVisible(powierzchnia);
  Odp.Pozycja("SredniOdp")->SetChecked(m.SredniOdpor);
  Odp.Pozycja("Wypadkowa")->SetVisible(powierzchnia && w.NaglowekZadania.RodzajPodloza <= 3 && w.BiezacyWariant > 0 &&
                                       m.Odpor);
  Odp.Pozycja("Wypadkowa")->SetChecked(m.Wypadkowa);
  Odp.Pozycja("MiejscaMaxPok")->SetChecked(m.MiejscaMaxPok);
  Odp.Pozycja("GlebokoscCalki")->SetVisible(powierzchnia && w.NaglowekZadania.RodzajPodloza == 1);
  Odp.Pozycja("GlebokoscCalki")->SetChecked(m.GlebokoscCalki);
  Odp.Pozycja("Ekwiwalentne")->SetVisible(powierzchnia);
  Odp.Pozycja("Ekwiwalentne")->SetChecked(m.Ekwiwalentne);
  Odp.Pozycja("OpisIzoliniiOdp")->SetVisible(m.Odpory == Prezentacja::Izolinie);
  for (auto& [p, odstep] : Odp.OpisyIzolinii) p->SetChecked(odstep == m.OdstepOpisowIzolinii);
  // The list of the pressures under plane elements, at the nodes of the
  // bars on subgrade or of the supported edges, or at the nodes of a
  // layered subsoil's springs.
  const bool lista = PodlozeWarstwowe(w) || (OdporKrawedziWWezlach(w) ? !w.Plaskie.OdporyKrawedzi.empty()
                                             : OdporWWezlach(w)       ? !w.Plaskie.OdporyPretow.empty()
                                                                      : !w.Plaskie.OdporyPlaskich.empty());
  Odp.Pozycja("ListaOdporow")->SetVisible(lista);
  Odp.Pozycja("StaraListaOdp")->SetVisible(lista && !w.Listy.OstatnieOdpory.empty());
  Odp.Pozycja("LinieOdporu")->SetVisible(Okno.SpeedButtonMenu.Down() && BajtNaglowka(w.NaglowekZadania, OgDynamicznyZawsze) != 0);
  UstawPozycjeWygladu(Odp, m.Odpory == Prezentacja::Przebiegi);
  // The diagram, in the full menu, of the pressures the maps show along a
  // line of plane elements; a wall's along the nodes of its supported
  // edges, a layered subsoil's along the nodes of its springs.
  if (ui::MenuItem* wykresy = Odp.Pozycja("WykresyOdp"))
    wykresy->SetVisible(Okno.SpeedButtonMenu.Down() && (t == TypModeluZadania::Tarcza ||
                                                        (powierzchnia && !m.GlebokoscCalki && !m.Ekwiwalentne)));
  OpiszPanelSkladowych();
}

void PodlozeOkna::GlebokoscCalkiClick() {
  Wyniki& w = w_;
  MenuPowierzchni& m = w.Plaskie.Menu;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Głębokość całkowania");
  m.GlebokoscCalki = w.Menu.GlebokoscCalki = !m.GlebokoscCalki;
  if (m.GlebokoscCalki) {
    m.Ekwiwalentne = false;
    m.Odpory = Prezentacja::Mapy;
    Okno.PanelWLegenda.SetVisible(false);
  }
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void PodlozeOkna::EkwiwalentneClick() {
  Wyniki& w = w_;
  TStanPlaskich& p = w.Plaskie;
  MenuPowierzchni& m = p.Menu;
  if (m.Ekwiwalentne) {
    m.Ekwiwalentne = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
    return;
  }
  // The pressures of the shown variant first: the cap starts at the
  // largest of them.
  m.GlebokoscCalki = w.Menu.GlebokoscCalki = false;
  m.Odpory = Prezentacja::Mapy;
  UstawSkladowa(m, 1);
  Okno.PanelWLegenda.SetVisible(false);
  Okno.PaintBoxSzkicPaint();
  double granica = 0;
  for (const double v : p.WartosciMapy) granica = std::max(granica, v);
  if (p.PrzedzialyEkwiwalentne == 0) p.PrzedzialyEkwiwalentne = 10;
  p.GranicaEkwiwalentna = granica;
  TFormEkwiwalent f(w, p.PrzedzialyEkwiwalentne, granica);
  // "Pokaż" paints the moduli behind the dialog, "Odpór" the pressures.
  auto wez = [&] {
    p.PrzedzialyEkwiwalentne = f.Przedzialy();
    p.GranicaEkwiwalentna = f.Granica();
  };
  f.Pokaz = [&] {
    wez();
    m.Ekwiwalentne = true;
    Okno.PaintBoxSzkicPaint();
  };
  f.Odpor = [&] {
    m.Ekwiwalentne = false;
    Okno.PaintBoxSzkicPaint();
  };
  Okno.UstawDostepPrzyciskow(false);
  const int wynik = PokazWMiejscu(w_, f);
  Okno.UstawDostepPrzyciskow(true);
  // OK keeps the moduli shown with the dialog's values; "Anuluj" and the
  // file command go back to the pressures.
  m.Ekwiwalentne = wynik == ui::mrOk && !f.PlikZapisany;
  if (m.Ekwiwalentne) wez();
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void PodlozeOkna::OpiszPanelSkladowych() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  if (!F.Powierzchnie) return;
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const TypModeluZadania t = w.TypModelu();
  const bool tarczowa = w.NaglowekZadania.TylkoTarcza != 0;
  auto& B = F.Powierzchnie->PrzyciskiSkladowych;
  // Plates, grillages and trusses have one component here: no panel.
  const bool panel = t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska ||
                     t == TypModeluZadania::Rama3D || t == TypModeluZadania::OsiowaSymetria ||
                     t == TypModeluZadania::Tarcza || t == TypModeluZadania::Powloka;
  if (!panel) {
    F.PanelSklad.SetVisible(false);
    return;
  }
  struct Opis {
    const char* napis;
    const char* podpowiedz;
  };
  std::array<Opis, 4> o{};
  if (t == TypModeluZadania::BelkaProsta)
    o = {{{"Oś Y", "Odpór prostopadły do belki"}, {"Oś X", "Odpór styczny w kierunku osi X"}, {}, {}}};
  else if (t == TypModeluZadania::RamaPlaska)
    o = {{{"N", "Odpór prostopadły do pręta"}, {"T", "Odpór styczny do pręta"}, {}, {}}};
  else if (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza || tarczowa)
    o = {{{"N", "Odpór prostopadły do krawędzi"}, {"T", "Odpór styczny do krawędzi"}, {}, {}}};
  else if (t == TypModeluZadania::Rama3D || !m.TylkoPlaskie)
    o = {{{"Oś x`", "Odpór po osi pręta"},
          {"Oś y`", "Odpór w kierunku osi y`"},
          {"Oś z`", "Odpór w kierunku osi z`"},
          {}}};
  else
    o = {{{"Odpór", "Odpór prostopadły do powłoki"},
          {"Oś x`", "Odpór styczny w kierunku osi x`"},
          {"Oś y`", "Odpór styczny w kierunku osi y`"},
          {"|x`y`|", "Wypadkowy odpór styczny"}}};
  const bool b3 = (t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka) && !tarczowa;
  // The resultant tangential pressure has no component of its own in the
  // pressure map, so its button is not offered.
  const bool b4 = false;
  const bool wcisniete[4] = {m.Odpor, m.StycznyX, m.StycznyY, m.StycznyXY};
  bool jakis = false;
  for (std::size_t i = 0; i < B.size(); ++i) {
    ui::SpeedButton& b = *B[i];
    const bool widoczny = i < 2 || (i == 2 && b3) || (i == 3 && b4);
    b.SetVisible(widoczny);
    b.SetHint("");
    if (!widoczny) continue;
    b.SetCaption(o[i].napis ? o[i].napis : "");
    b.SetHint(o[i].podpowiedz ? o[i].podpowiedz : "");
    b.SetDown(wcisniete[i]);
    jakis = jakis || wcisniete[i];
  }
  F.PanelSklad.SetVisible(jakis);
}

}  // namespace qd6::wyniki
