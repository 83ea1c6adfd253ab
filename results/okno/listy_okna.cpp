// The lists of picked places from the results window: the list items of
// the deflection, bar force and reaction menus start the pick (after the
// list profile when "M" is down), a window or a click on the picture picks
// the nodes or bars, and the list window shows their values; "Zakończ"
// ends the pick. The read-outs of displacements and reactions open their
// dialog when "M" is down and leave marks at the nodes of the first pick
// that finds any; the painters label them.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_naprezenia_zadane.h"
#include "results/grunt/lista_gruntu.h"
#include "results/rysunki/odczyty_stref.h"
#include "results/dialogi/nowy_en.h"
#include "results/dialogi/wariant_dodany.h"
#include "results/listy/odczyt_momentow.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/lista_zmiennych.h"
#include "results/listy/odczyt_odporu.h"
#include "results/listy/listy_kombinacji.h"
#include "results/listy/listy_wzdluz_linii.h"
#include "results/listy/odczyty.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/listy/okno_listy.h"
#include "results/listy/otwieracze.h"
#include "results/listy/pelne_listy.h"
#include "results/listy/pelne_listy_plaskie.h"
#include "results/listy/strzalka.h"
#include "results/odpory_podloza.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/okno/warianty/numer_wariantu.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/plaskie/odczyty_plaskie_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/czytanie_zadania.h"
#include "results/przebiegi.h"
#include "results/sciany_odczytu.h"
#include "results/widok.h"
#include "results/wybor_luku.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/wypadkowa_odcinka.h"

namespace qd6::wyniki {

namespace {

// The places of a list kept for its menu's "Stara lista": the bars of the
// bar-force and bar-stress lists, the nodes of the displacement list, the
// supports of the reaction list, the places of the subgrade list and those
// of the plane-element lists (`wezly`: nodes were picked).
void ZapamietajWyborListy(TStanList& l, RodzajListy rodzaj, const std::vector<std::int32_t>& wybor, bool oknem,
                          bool wezly) {
  switch (rodzaj) {
    case RodzajListy::SilyPretow:
    case RodzajListy::NaprezeniaPretow: l.OstatniePrety = wybor, l.OstatnieOknem = oknem; break;
    case RodzajListy::Przemieszczenia: l.OstatnieWezly = wybor, l.OstatnieWezlyOknem = oknem; break;
    case RodzajListy::Reakcje: l.OstatniePodpory = wybor, l.OstatniePodporyOknem = oknem; break;
    case RodzajListy::Odpory: l.OstatnieOdpory = wybor, l.OstatnieOdporyOknem = oknem; break;
    case RodzajListy::Momenty:
    case RodzajListy::SilyTarczowe:
    case RodzajListy::SilyPoprzeczne:
    case RodzajListy::NaprezeniaPlaskie:
    case RodzajListy::Odksztalcenia: l.OstatnieMiejscaPlaskie[rodzaj] = {wybor, oknem, wezly}; break;
    default: break;
  }
}

// Whether the pick runs by one of the figure tools (segment, polyline,
// arc, polygon, plane) rather than the window.
bool NarzedzieFigury(MetodaWyboru m) {
  return m == MetodaWyboru::Odcinek || m == MetodaWyboru::Lamana || m == MetodaWyboru::TrzyWezly ||
         m == MetodaWyboru::Wielokat || m == MetodaWyboru::Plaszczyzna;
}

// The figures of the tools over one kind of item: the item a click hits
// (0 for none) with its model point, and the items of each figure.
struct FiguraWyboru {
  std::function<std::int32_t(int x, int y, Punkt3& P)> Trafiony;
  std::function<std::vector<std::int32_t>(const Punkt3&, const Punkt3&)> Odcinek;
  std::function<std::vector<std::int32_t>(const Punkt3&, const Punkt3&, const Punkt3&)> Luk;
  std::function<std::optional<std::vector<std::int32_t>>(const Punkt3&, const Punkt3&, const Punkt3&)> Plaszczyzna;
  std::function<std::vector<std::int32_t>(const std::vector<ui::TPoint>&)> Wielokat;
};

// One release of the figure tools: a click on an item adds its point (a
// click beside every item counts for nothing), a click of the polygon its
// own point; the segment is there with two points, the arc and the plane
// with three, the polyline and the polygon at a release of the right
// button (`prawy`). Then the items of the figure, the points emptied;
// nothing while it is not complete (`przerysuj` asks to show the points
// so far) or when three points of the plane lie on one line (its message
// given).
std::optional<std::vector<std::int32_t>> KlikFigury(Wyniki& w, const FiguraWyboru& f, bool prawy, int x, int y,
                                                    bool& przerysuj) {
  przerysuj = false;
  std::vector<TPunktWyboru>& punkty = w.WarstwyPretow.Wybor.PunktyWyboru;
  const MetodaWyboru metoda = w.Rysunek.Metoda;
  const bool wielokat = metoda == MetodaWyboru::Wielokat;
  if (prawy && metoda != MetodaWyboru::Lamana && !wielokat) return std::nullopt;
  if (!prawy) {
    Punkt3 P{};
    std::int32_t n = 0;
    if (wielokat) {
      PunktZEkranu(w, x, y, P);
    } else if ((n = f.Trafiony(x, y, P)) == 0) {
      return std::nullopt;
    }
    punkty.push_back({n, x, y, {P[0], P[1], P[2]}});
    const std::size_t potrzebne = metoda == MetodaWyboru::Odcinek                                           ? 2
                                  : metoda == MetodaWyboru::TrzyWezly || metoda == MetodaWyboru::Plaszczyzna ? 3
                                                                                                            : 0;
    if (potrzebne == 0 || punkty.size() < potrzebne) {
      przerysuj = true;
      return std::nullopt;
    }
  }
  std::vector<Punkt3> P;
  std::vector<ui::TPoint> ekran;
  for (const TPunktWyboru& p : punkty) {
    P.push_back({p.P[0], p.P[1], p.P[2]});
    ekran.push_back({p.X, p.Y});
  }
  punkty.clear();
  switch (metoda) {
    case MetodaWyboru::TrzyWezly: return f.Luk(P[0], P[1], P[2]);
    case MetodaWyboru::Plaszczyzna: {
      for (std::size_t i = 0; i < 3; ++i) w.WarstwyPretow.Wybor.PunktyPlaszczyzny[i] = {P[i][0], P[i][1], P[i][2]};
      auto v = f.Plaszczyzna(P[0], P[1], P[2]);
      if (!v) {
        Komunikat(w, "BŁĄD", "Trzy węzły w jednej linii");
        przerysuj = true;
      }
      return v;
    }
    case MetodaWyboru::Wielokat: return f.Wielokat(ekran);
    default: break;
  }
  // The segment, and the polyline leg by leg: a later leg leaves out its
  // first item, the corner the leg before ended on.
  std::vector<std::int32_t> v;
  for (std::size_t i = 0; i + 1 < P.size(); ++i) {
    const std::vector<std::int32_t> noga = f.Odcinek(P[i], P[i + 1]);
    v.insert(v.end(), noga.begin() + (v.empty() || noga.empty() ? 0 : 1), noga.end());
  }
  return v;
}

// The list of the picked places; the soil list takes the values of the
// soil grid.
void ListaMiejsc(Wyniki& w, RodzajListy rodzaj, bool zProfilu, const std::vector<std::int32_t>& wybor, bool oknem) {
  if (rodzaj == RodzajListy::Grunt) return StaraListaGruntu(w, wybor);
  PokazListe(w, rodzaj, zProfilu, wybor, oknem);
}

void PrzywrocNarzedziaListy(TFormWyniki& f) {
  if (!f.NarzedziaPrzedOdcinkiem) return;
  f.OknoWybor.SetVisible(f.NarzedziaPrzedOdcinkiem->first);
  f.WielokatWybor.SetVisible(f.NarzedziaPrzedOdcinkiem->second);
  f.NarzedziaPrzedOdcinkiem.reset();
  // The arc of the wall lines goes with its pick.
  f.LukWybor.SetChecked(false);
  f.WiazNarzedziaWyboru();
}
}  // namespace

void TFormWyniki::InstalujListy() {
  MenuUgiec->ListaUgNew.OnClick = [this](ui::Component*) {
    PanelSklad.SetVisible(false);
    RozpocznijListe(RodzajListy::Przemieszczenia);
  };
  // The lists of bars and of supports are picked on the undeformed model.
  auto listaPretow = [this](bool naprezenia) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, naprezenia ? "Naprężenia/Lista" : "Siły wewnętrzne/Lista");
    PanelSklad.SetVisible(false);
    if (w_.Warstwa.ModelUgiety) Prety->UgietyPretowClick(naprezenia);
    RozpocznijListe(naprezenia ? RodzajListy::NaprezeniaPretow : RodzajListy::SilyPretow);
  };
  Prety->ListaSW.OnClick = [listaPretow](ui::Component*) { listaPretow(false); };
  Prety->ListaSB.OnClick = [listaPretow](ui::Component*) { listaPretow(true); };
  MenuUgiec->ListaUgOld.OnClick = [this](ui::Component*) { StaraListaWezlowClick(RodzajListy::Przemieszczenia); };
  StaraListaRea.OnClick = [this](ui::Component*) { StaraListaWezlowClick(RodzajListy::Reakcje); };
  Prety->StaraListaSW.OnClick = [this](ui::Component*) { StaraListaPretowClick(false); };
  Prety->StaraListaSB.OnClick = [this](ui::Component*) { StaraListaPretowClick(true); };
  // The supports are picked on the undeformed model: "Model ugięty" taken
  // off as its item takes it off.
  auto bezUgietegoRea = [this] {
    if (w_.Warstwa.ModelUgiety && UgietyRea.OnClick) {
      UgietyRea.SetChecked(true);
      UgietyRea.OnClick(&UgietyRea);
    }
  };
  ListaReakcji.OnClick = [this, bezUgietegoRea](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Reakcje/Lista");
    PanelSklad.SetVisible(false);
    bezUgietegoRea();
    RozpocznijListe(RodzajListy::Reakcje);
  };
  ListaSkladowychWariantu = [this] { PokazListeSkladnikow(w_); };
  // "Lista" of a group of the exclusion table.
  w_.Dialogi.PokazListeWariantowGrupy = [this](const std::string& tytul) {
    return PokazListeWariantowGrupy(w_, w_.Dialogi.WybraneNumery, tytul);
  };
  ListaWariantuLiniowego = [this](std::int32_t liniowy) {
    PokazListeWariantuLiniowego(w_, liniowy);
    UstawDostepPrzyciskow(true);
  };
  PokazOknoWariantuDodanego = [this] { return PokazWariantDodany(w_); };
  PokazOknoKombinacjiEN = [this] {
    const int wynik = PokazKombinacjeEN(w_);
    // OK may have made the envelope choose among the combinations.
    ZnakiRadiowe();
    return wynik;
  };
  MenuUgiec->OdczytyUgiec.OnClick = [this](ui::Component*) { RozpocznijOdczyt(RodzajOdczytuWezlow::Ugiecia); };
  OdczytReakcji.OnClick = [this, bezUgietegoRea](ui::Component*) {
    // The labels of reaction read-outs are shown from now on.
    PokazOdczytyRea.SetChecked(true);
    w_.WarstwyPretow.Pokaz.PokazOdczytyRea = true;
    PanelSklad.SetVisible(false);
    if (w_.Warstwa.ModelUgiety)
      bezUgietegoRea();
    else
      PaintBoxSzkicPaint();
    RozpocznijOdczyt(RodzajOdczytuWezlow::Reakcje);
  };
  MenuUgiec->StrzalkaUgiec.OnClick = [this](ui::Component*) { RozpocznijStrzalke(); };
  Warianty->ListaSumSil.OnClick = [this](ui::Component*) { PokazListeSumSil(w_); };
  ListaPodatnosci.OnClick = [this](ui::Component*) { PokazListePodatnosci(w_, [this] { OdswiezWariant(); }); };
  CiezarSlupow.OnClick = [this](ui::Component*) {
    // Nothing while the added variant being defined goes on to its
    // reactions: it ticks the item itself.
    if (w_.Dialogi.PrzejdzDoReakcji) return;
    CiezarSlupow.SetChecked(!CiezarSlupow.Checked());
    w_.Menu.CiezarSlupow = CiezarSlupow.Checked();
    CiezarSlupowIScian();
  };
  Warianty->WyborWariantu.OnClick = [this](ui::Component*) { WyborWariantuClick(); };
  Warianty->NumerWar.OnClick = [this](ui::Component*) { NumerWarClick(); };
  auto zakoncz = SpeedButtonZakoncz.OnClick;
  SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (Plaskie->DefinicjaWspolnegoUkladu) Plaskie->ZakonczUkladWspolny();
    PrzywrocNarzedziaListy(*this);
    TStanList& l = w_.Listy;
    // The pick tools of a read-out go with its pick.
    if (w_.Rysunek.WyborWToku &&
        (l.TrwaOdczyt != RodzajOdczytuWezlow::Brak || l.TrwaOdczytMomentow || l.TrwaOdczytPowierzchni))
      PokazMenuWyboru(false);
    // The capacity read-out's marks of what it picks go with it.
    if (l.TrwaOdczyt == RodzajOdczytuWezlow::Nosnosci) {
      w_.Rysunek.IkonyPretow.clear();
      w_.Rysunek.IkonyWezlow.clear();
      w_.Rysunek.WyborWezla = false;
    }
    l.TrwaLista = RodzajListy::Brak;
    l.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
    l.TrwaOdczytMomentow = false;
    l.TrwaOdczytZbrojenia = false;
    // A new place's pick ended: no place is being chosen any longer, so
    // the reinforcement is drawn again instead of the bare model its pick
    // showed.
    if (l.TrwaWyborMiejscaZbrojenia) {
      w_.ZelbetPlyt.DefiniowanieMiejsca = false;
      w_.Rysunek.ModelSam = false;
    }
    l.TrwaWyborMiejscaZbrojenia = false;
    l.TrwaWyborWlasnegoZbrojenia = l.TrwaUsuwanieWlasnegoZbrojenia = false;
    l.TrwaDozbrojenieStref = l.TrwaZadawanieNaprezen = l.TrwaOdczytNaprezenWOsi = false;
    w_.ZelbetPlyt.TrybUsuwaniaZadanego = false;
    w_.ZelbetPlyt.ZadajWWieluPolach = false;
    w_.ZelbetPlyt.Menu.Dozbrajanie = false;
    l.TrwaOdczytPowierzchni.reset();
    l.CiagnieOkno = false;
    PunktyOdcinka.clear();
    w_.WarstwyPretow.Wybor.PunktyGumki.clear();
    w_.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia = false;
    UkryjKalkulatorWkladek(w_);
    if (zakoncz) zakoncz(c);
  };
  ZakonczWybor.OnClick = [this](ui::Component*) { SpeedButtonZakoncz.Click(); };
  UsunOstatni.OnClick = [this](ui::Component*) {
    if (UsunOstatniaLinieSciany(w_)) PaintBoxSzkicPaint();
  };
  // The next picked point continues from the end of the last line.
  DodajDoOstatniego.OnClick = [this](ui::Component*) {
    const std::int32_t n = OstatniWezelScian(w_);
    const auto& P = w_.Rysunek.PunktyEkranu;
    if (n < 1 || n > static_cast<std::int32_t>(P.size())) return;
    PunktyOdcinka = {P[static_cast<std::size_t>(n - 1)]};
  };
}

void TFormWyniki::UstawMenuRysunku() {
  const Wyniki& w = w_;
  const TStanList& l = w.Listy;
  const bool sciany = w.Rysunek.WyborWToku && l.TrwaOdczyt == RodzajOdczytuWezlow::Reakcje && l.PelneMenu &&
                      l.OpcjeOdczytuReakcji.Pole(22) && w.Rysunek.Metoda == MetodaWyboru::Odcinek;
  if (PrawyKonczyFigurePlaskich())
    PaintBoxSzkic.SetPopupMenu(nullptr);
  else if (!sciany)
    PaintBoxSzkic.SetPopupMenu(&PopupMenuWybor);
  else
    PaintBoxSzkic.SetPopupMenu(w.ScianyOdczytu.empty() ? nullptr : &PopupMenuSciany);
}

void TFormWyniki::RozpocznijListe(RodzajListy rodzaj) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  const bool profil = SpeedButtonMenu.Down();
  PanelSklad.SetVisible(false);
  const bool plaskiProfil = rodzaj == RodzajListy::SilyPoprzeczne || rodzaj == RodzajListy::NaprezeniaPlaskie ||
                            rodzaj == RodzajListy::Odksztalcenia || rodzaj == RodzajListy::Momenty ||
                            rodzaj == RodzajListy::SilyTarczowe;
  // With "M" up the moment and membrane lists take the layer's component.
  if (!profil && (rodzaj == RodzajListy::Momenty || rodzaj == RodzajListy::SilyTarczowe))
    SkladoweListyZMenu(w, rodzaj == RodzajListy::SilyTarczowe);
  if (profil && plaskiProfil) {
    if (!ProfilListyPlaskiej(rodzaj)) return;
  } else if (profil && rodzaj == RodzajListy::Odpory) {
    // The subgrade list's dialog: anything but OK gives the result
    // buttons back and ends the command.
    UstawDostepPrzyciskow(false);
    if (!PokazProfilOdporow(w, OknoOdczytuWyniku(), Plaskie->MenuOdporuDialogow())) {
      UstawDostepPrzyciskow(true);
      PaintBoxSzkicPaint();
      return;
    }
  } else if (profil && rodzaj != RodzajListy::Momenty && rodzaj != RodzajListy::SilyTarczowe &&
             rodzaj != RodzajListy::Odpory) {
    const OknoOdczytu okno = OknoOdczytuWyniku();
    const bool ok = rodzaj == RodzajListy::Reakcje ? PokazProfilReakcji(w, okno.UstawRodzajWartosci)
                                                   : PokazProfilListy(w, rodzaj, okno.UstawRodzajWartosci);
    if (!ok) return;
  }
  // The transverse forces are listed with the hinges of the plate shown:
  // the forces jump across them.
  if (rodzaj == RodzajListy::SilyPoprzeczne && !PrzegubyPokaz.Checked()) PrzegubyPokaz.Click();
  // The points of a deflection list are picked on the wire frame.
  if (rodzaj == RodzajListy::Przemieszczenia && !ZarysDruciany.Checked()) ZarysDruciany.Click();
  w.Listy.TrwaLista = rodzaj;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia = false;
  w.Listy.ZProfilu = profil;
  PunktyOdcinka.clear();
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  r.WyborWToku = true;
  PokazMenuWyboru(true);
  // A list along a line is picked by a segment alone; the others by a
  // window.
  if (ListaWzdluzLinii(w, rodzaj, profil)) {
    r.Metoda = MetodaWyboru::Odcinek;
    if (!NarzedziaPrzedOdcinkiem) NarzedziaPrzedOdcinkiem = {OknoWybor.Visible(), WielokatWybor.Visible()};
    OknoWybor.SetChecked(false);
    OknoWybor.SetVisible(false);
    WielokatWybor.SetVisible(false);
    OdcinekWybor.SetVisible(true);
    OdcinekWybor.SetChecked(true);
  } else {
    PrzywrocNarzedziaListy(*this);
    r.Metoda = MetodaWyboru::Okno;
    OknoWybor.SetChecked(true);
  }
  r.KomunikatRysunku = rodzaj == RodzajListy::Przemieszczenia
                           ? (w.Menu.Statyka ? "Lista ugięć - wybierz punkty" : "Lista wartości - wybierz punkty")
                       : rodzaj == RodzajListy::SilyPretow   ? "Lista sił wewnętrznych - wybierz pręty"
                       : rodzaj == RodzajListy::NaprezeniaPretow ? "Lista naprężeń - wybierz pręty"
                       : rodzaj == RodzajListy::Momenty      ? "Lista momentów - wybierz miejsce"
                       : rodzaj == RodzajListy::SilyTarczowe ? "Lista sil tarczowych - wybierz miejsce"
                       : rodzaj == RodzajListy::SilyPoprzeczne ? "Lista sił poprzecznych - wybierz miejsce"
                       : rodzaj == RodzajListy::Odpory         ? "Lista odporów podłoża - wybierz miejsce"
                       : rodzaj == RodzajListy::NaprezeniaPlaskie ? "Lista naprężeń - wybierz miejsce"
                       : rodzaj == RodzajListy::Odksztalcenia     ? "Lista odkształceń - wybierz miejsce"
                                                             : "Lista reakcji - wybierz węzły";
  UstawDostepPrzyciskow(false);
  PaintBoxSzkicPaint();
  OpisTrybuWyboru(w, PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

// The link of a read-out dialog: its characteristic/design choice goes to
// the menus, and it repaints the picture.
OknoOdczytu TFormWyniki::OknoOdczytuWyniku() {
  Wyniki& w = w_;
  OknoOdczytu okno;
  okno.UstawRodzajWartosci = [this, &w](bool charakter) {
    ui::MenuItem& m = w.BiezacyWariant <= 0 ? (charakter ? Warianty->CharakterObw : Warianty->ObliczenObw)
                                             : (charakter ? Warianty->CharakterWar : Warianty->ObliczenWar);
    if (!m.Checked()) m.Click();
  };
  okno.Przerysuj = [this] { PaintBoxSzkicPaint(); };
  return okno;
}

// The read-out (or, with `lista`, the list) dialog of transverse forces,
// stresses or strains of plane elements at the dialogs' place, the result
// buttons off meanwhile; the place is kept. Returns the dialog's result.
int TFormWyniki::DialogPlaskich(RodzajMiejsca rodzaj, bool lista) {
  Wyniki& w = w_;
  const OknoOdczytu okno = OknoOdczytuWyniku();
  std::unique_ptr<ui::Form> f;
  if (rodzaj == kOdczytMomentow || rodzaj == kOdczytSilTarczowych)
    f = std::make_unique<TFormOdczytMom>(w, okno, rodzaj, lista);
  else if (rodzaj == kOdczytSilPoprzecznych) f = std::make_unique<TFormOdczytTna>(w, okno, lista);
  else if (rodzaj == kOdczytNaprezenPlaskich) f = std::make_unique<TFormOdczytSig>(w, okno, lista);
  else f = std::make_unique<TFormOdczytEps>(w, okno, lista);
  UstawDostepPrzyciskow(false);
  return PokazWMiejscuDialogow(w_, *f);
}

bool TFormWyniki::ProfilListyPlaskiej(RodzajListy rodzaj) {
  Wyniki& w = w_;
  TStanList& l = w.Listy;
  // The dialog passes its characteristic/design choice to the menus.
  if (rodzaj == RodzajListy::SilyPoprzeczne) SkladoweZMenuPoprzecznych(w, l.OpcjeListyPoprzecznych);
  const int wynik = DialogPlaskich(rodzaj == RodzajListy::SilyPoprzeczne      ? kOdczytSilPoprzecznych
                                   : rodzaj == RodzajListy::NaprezeniaPlaskie ? kOdczytNaprezenPlaskich
                                   : rodzaj == RodzajListy::Momenty           ? kOdczytMomentow
                                   : rodzaj == RodzajListy::SilyTarczowe      ? kOdczytSilTarczowych
                                                                              : kOdczytOdksztalcen,
                                   true);
  const bool dalej = wynik == ui::mrOk;
  if (!dalej) UstawDostepPrzyciskow(true);
  return dalej;
}

void TFormWyniki::RozpocznijOdczyt(RodzajOdczytuWezlow rodzaj) {
  Wyniki& w = w_;
  const bool ugiecia = rodzaj == RodzajOdczytuWezlow::Ugiecia;
  PanelSklad.SetVisible(false);
  // The labels of the new read-out are shown; a deflection read-out also
  // shows the node icons to pick from.
  if (ugiecia) {
    MenuUgiec->PokazOdczytyUg.SetChecked(true);
    w.WarstwyPretow.Pokaz.PokazOdczytyUg = true;
    IkonyWezlow.SetChecked(true);
    w.Rysunek.Pokaz.IkonyWezlow = true;
  } else {
    PokazOdczytyRea.SetChecked(true);
    w.WarstwyPretow.Pokaz.PokazOdczytyRea = true;
  }
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, ugiecia ? "Ugięcia/Odczyt" : "Reakcje/Odczyt");
  const bool pelne = SpeedButtonMenu.Down();
  if (pelne) {
    // The dialog passes its characteristic/design choice to the menus.
    OknoOdczytu okno = OknoOdczytuWyniku();
    if (!ugiecia) {
      TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuReakcji;
      if (!o.SaSkladowe())
        for (int k = 1; k <= 6; ++k) o.Pole(k) = w.PodparteKierunki[k - 1] != 0;
    }
    UstawDostepPrzyciskow(false);
    std::unique_ptr<ui::Form> f;
    if (ugiecia) f = std::make_unique<TFormOdczytU>(w, okno);
    else f = std::make_unique<TFormOdczytR>(w, okno);
    const int wynik = PokazWMiejscuDialogow(w_, *f);
    const bool dalej = wynik == ui::mrOk && (!ugiecia || static_cast<TFormOdczytU&>(*f).SaWybrane());
    if (!dalej) {
      UstawDostepPrzyciskow(true);
      return;
    }
    // The read-out at the hinge nodes shows the hinges.
    if (ugiecia && w.Listy.OpcjeOdczytuUgiec.Pole(16) != 0 && !PrzegubyPokaz.Checked()) PrzegubyPokaz.Click();
  } else if (ugiecia) {
    DomyslneSkladoweUgiec(w);
  } else {
    ZaznaczSkladoweReakcji(w, RazemRea.Checked());
  }
  w.Listy.PelneMenu = pelne;
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = rodzaj;
  PokazMenuWyboru(true);
  ZacznijWyborOdczytu(!ugiecia           ? "Odczyt reakcji - wybierz węzły"
                      : w.Menu.Statyka ? "Odczyt ugięć - wybierz miejsca"
                                       : "Odczyt wartości - wybierz miejsca");
  // "Od węzła": the bars are picked along a segment between two nodes.
  if (ugiecia && w.Listy.OpcjeOdczytuUgiec.Pole(18) && !w.ElementyPretowe.empty()) {
    PunktyOdcinka.clear();
    w.Rysunek.Metoda = MetodaWyboru::Odcinek;
    OknoWybor.SetChecked(false);
    OdcinekWybor.SetChecked(true);
  }
  // "Wypadkowa z odcinka" and "Średnie ze ścian": lines of supports picked
  // by segments until "Zakończ".
  if (pelne && !ugiecia && (w.Listy.OpcjeOdczytuReakcji.Pole(25) || w.Listy.OpcjeOdczytuReakcji.Pole(22))) {
    PunktyOdcinka.clear();
    w.Rysunek.Metoda = MetodaWyboru::Odcinek;
    if (!NarzedziaPrzedOdcinkiem) NarzedziaPrzedOdcinkiem = {OknoWybor.Visible(), WielokatWybor.Visible()};
    OknoWybor.SetChecked(false);
    OknoWybor.SetVisible(false);
    WielokatWybor.SetVisible(false);
    OdcinekWybor.SetVisible(true);
    OdcinekWybor.SetChecked(true);
    // The wall lines of the averages may also follow an arc through three
    // picked nodes.
    const bool luk = w.Listy.OpcjeOdczytuReakcji.Pole(22) != 0;
    LukWybor.SetCaption("Łukiem");
    LukWybor.SetVisible(luk);
    LukWybor.SetChecked(false);
    if (luk) {
      auto narzedzie = [this](bool lukiem) {
        PunktyOdcinka.clear();
        OdcinekWybor.SetChecked(!lukiem);
        LukWybor.SetChecked(lukiem);
      };
      OdcinekWybor.OnClick = [narzedzie](ui::Component*) { narzedzie(false); };
      LukWybor.OnClick = [narzedzie](ui::Component*) { narzedzie(true); };
    }
    SpeedButtonZakoncz.SetVisible(true);
  }
}

void TFormWyniki::ZacznijWyborOdczytu(const std::string& komunikat) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  w.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia = false;
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Okno;
  PokazMenuWyboru(true);
  // The window tool checked.
  for (ui::MenuItem* m : {&OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor}) m->SetChecked(false);
  OknoWybor.SetChecked(true);
  w.WarstwyPretow.Wybor.Narzedzie = NarzedzieWyboru::Okno;
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  r.KomunikatRysunku = komunikat;
  UstawDostepPrzyciskow(false);
  PaintBoxSzkicPaint();
}

void TFormWyniki::RozpocznijStrzalke() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  PanelSklad.SetVisible(false);
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia = true;
  r.ZbiorWyboru.clear();
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Okno;
  // Bar models are offered the segment alone, the others their pick tools.
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Ruszt ||
      t == TypModeluZadania::Rama3D) {
    PokazMenuWyboru(false);
    for (ui::MenuItem* m : {&OdcinekWybor, &OdchylkaWybor, &ZakonczWybor}) m->SetVisible(true);
  } else {
    PokazMenuWyboru(true);
  }
  // The span is picked by the segment: two clicked nodes.
  r.Metoda = MetodaWyboru::Odcinek;
  w.WarstwyPretow.Wybor.Narzedzie = NarzedzieWyboru::Odcinek;
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  PunktyOdcinka.clear();
  for (ui::MenuItem* m : {&OknoWybor, &OdcinekWybor, &LamanaWybor, &LukWybor, &WielokatWybor, &PlaszczWybor})
    m->SetChecked(m == &OdcinekWybor);
  r.KomunikatRysunku = "Strzałka ugięcia - wybierz odcinek";
  UstawDostepPrzyciskow(false);
  PaintBoxSzkicPaint();
  OpisTrybuWyboru(w, PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

bool TFormWyniki::MyszListy(Wyniki& w, bool wDol, ui::MouseButton b, int x, int y) {
  const TStanList& l = w.Listy;
  if (!w.Rysunek.WyborWToku) return false;
  // The right button ends a polyline or a polygon of plane elements.
  if (b != ui::mbLeft && !(b == ui::mbRight && PrawyKonczyFigurePlaskich())) return false;
  PrzyciskWyboru_ = b;
  if (Przebicia && Przebicia->WyborWToku) return Przebicia->Mysz(wDol, x, y);
  if (w.WarstwyPretow.Wybor.Tryby.StrzalkaUgiecia) return MyszStrzalkiUgiecia(w, wDol, x, y);
  if (Plaskie->DefinicjaWspolnegoUkladu) return Plaskie->MyszUkladuWspolnego(w, wDol, x, y);
  const TOpcjeOdczytu& rea = l.OpcjeOdczytuReakcji;
  if (l.TrwaOdczyt == RodzajOdczytuWezlow::Reakcje && l.PelneMenu && (rea.Pole(25) || rea.Pole(22)) &&
      w.Rysunek.Metoda == MetodaWyboru::Odcinek)
    return MyszOdcinkowReakcji(w, wDol, x, y);
  if (l.TrwaOdczyt == RodzajOdczytuWezlow::Ugiecia && l.OpcjeOdczytuUgiec.Pole(18) &&
      w.Rysunek.Metoda == MetodaWyboru::Odcinek)
    return MyszOdcinkaUgiec(w, wDol, x, y);
  if (l.TrwaOdczyt != RodzajOdczytuWezlow::Brak) return MyszOdczytuWezlow(w, wDol, x, y);
  if (l.TrwaOdczytMomentow) return MyszOdczytuMomentow(w, wDol, x, y);
  if (l.TrwaOdczytPowierzchni) return MyszOdczytuPowierzchni(w, wDol, x, y);
  if (l.TrwaWyborMiejscaZbrojenia || l.TrwaWyborWlasnegoZbrojenia || l.TrwaUsuwanieWlasnegoZbrojenia ||
      l.TrwaOdczytZbrojenia || l.TrwaDozbrojenieStref || l.TrwaZadawanieNaprezen || l.TrwaOdczytNaprezenWOsi)
    return MyszZbrojeniaPlaskich(w, wDol, x, y);
  // The side pick of the bar diagrams gives way to a zoom.
  if (w.WarstwyPretow.Wybor.Cel == CelWyboru::ZmianaStrony && l.TrwaLista == RodzajListy::Brak &&
      !w.Rysunek.TrybPowiekszeniaOknem && !w.Rysunek.TrybPowiekszeniaKlikiem)
    return Prety->MyszZmianyStrony(wDol, b, x, y);
  if (l.TrwaLista == RodzajListy::Brak) return false;
  return MyszWyboruListy(w, wDol, x, y);
}

// The span of a deflection sag: each pick adds its nodes in their order
// along the span; the span is there once it holds two points.
bool TFormWyniki::MyszStrzalkiUgiecia(Wyniki& w, bool wDol, int x, int y) {
  std::vector<std::int32_t> wybor;
  if (w.Rysunek.Metoda == MetodaWyboru::Odcinek || w.Rysunek.Metoda == MetodaWyboru::TrzyWezly) {
    // The segment (or arc) through the clicked nodes: the nodes it passes.
    auto wezly = WezlyNarzedziem(w, wDol, x, y);
    if (!wezly) return true;
    wybor = std::move(*wezly);
  } else {
    const auto okno = Przeciagniete(w.Listy, wDol, x, y);
    if (!okno) return true;
    wybor = NumeryPozycji(WyborWezlowOknem(w, *okno, true));
  }
  std::vector<std::int32_t>& z = w.Rysunek.ZbiorWyboru;
  for (std::int32_t n : PunktyWzdluzOdcinka(w, wybor))
    if (std::find(z.begin(), z.end(), n) == z.end()) z.push_back(n);
  if (z.size() < 2) return true;
  const std::vector<std::int32_t> punkty = z;
  PokazStrzalke(w, punkty);
  SpeedButtonZakoncz.Click();
  PaintBoxSzkicPaint();
  return true;
}

// The resultant and wall lines of the reaction read-out: each segment, its
// two ends clicked, adds the line of the supported nodes it passes (a
// resultant, or a wall line of the averages with the added length); the
// pick goes on.
bool TFormWyniki::MyszOdcinkowReakcji(Wyniki& w, bool wDol, int x, int y) {
  if (wDol) return true;
  const TOpcjeOdczytu& rea = w.Listy.OpcjeOdczytuReakcji;
  if (rea.Pole(22) && LukWybor.Checked()) {
    // An arc: three clicks on nodes (a click beside every node counts
    // for nothing), then the supported nodes along the arc through them.
    if (WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia()) == 0) return true;
    PunktyOdcinka.push_back({x, y});
    if (PunktyOdcinka.size() < 3) return true;
    std::array<Punkt3, 3> p{};
    for (std::size_t i = 0; i < 3; ++i) {
      const std::int32_t n = WezelPrzyPunkcie(w, PunktyOdcinka[i].X, PunktyOdcinka[i].Y, TolerancjaKlikniecia());
      p[i] = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
    }
    PunktyOdcinka.clear();
    const std::vector<std::int32_t> naLuku = WezlyNaLuku(w, p[0], p[1], p[2], OdchylkaWyboru(w));
    if (DodajScianeOdczytu(w, naLuku, rea.Odleglosc)) {
      PaintBoxSzkicPaint();
      SprawdzLinieSciany(w, naLuku);
    }
    return true;
  }
  PunktyOdcinka.push_back({x, y});
  if (PunktyOdcinka.size() < 2) return true;
  const ui::TPoint poczatek = PunktyOdcinka[0], koniec = PunktyOdcinka[1];
  PunktyOdcinka.clear();
  const std::vector<std::int32_t> wezly = WezlyNaOdcinku(w, poczatek, koniec, TolerancjaKlikniecia());
  const bool sciana = !rea.Pole(25);
  const bool dodane = sciana ? DodajScianeOdczytu(w, wezly, rea.Odleglosc) : DodajOdcinekWypadkowej(w, wezly);
  if (dodane) PaintBoxSzkicPaint();
  // A wall line with gaps is told; it stays.
  if (dodane && sciana) SprawdzLinieSciany(w, wezly);
  return true;
}

// The displacements "Od węzła" along a segment: two clicks on nodes (a
// click beside every node counts for nothing), then a mark on every bar of
// the chain joining the nodes the segment passes in the model, within the
// pick tolerance, so that bars which only look to lie on it in the view
// (a column behind another) are not taken. A segment along no bar picks
// again.
bool TFormWyniki::MyszOdcinkaUgiec(Wyniki& w, bool wDol, int x, int y) {
  if (wDol) return true;
  const int luz = TolerancjaKlikniecia();
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, luz);
  if (n == 0) return true;
  PunktyOdcinka.push_back(PunktyWezlowNaRysunku(w)[static_cast<std::size_t>(n - 1)]);
  // The first end taken: the rubber line runs from it to the mouse.
  auto& gumka = w.WarstwyPretow.Wybor.PunktyGumki;
  gumka.clear();
  if (PunktyOdcinka.size() < 2) {
    gumka.push_back({PunktyOdcinka[0].X, PunktyOdcinka[0].Y});
    return true;
  }
  const std::int32_t a = WezelPrzyPunkcie(w, PunktyOdcinka[0].X, PunktyOdcinka[0].Y, luz);
  PunktyOdcinka.clear();
  if (a == 0 || a == n) return true;
  const auto& X = w.WspolrzedneWezlow;
  const std::vector<std::int32_t> wezly = WezlyNaOdcinkuModelu(
      w, X[static_cast<std::size_t>(a - 1)], X[static_cast<std::size_t>(n - 1)], OdchylkaWyboru(w));
  std::array<std::int32_t, 2> konce{};
  const std::vector<std::int32_t> prety = LancuchPretow(w, wezly, konce);
  if (prety.empty() || !DodajOdczytyUgiecLancucha(w, prety, konce[0])) return true;
  // "Pełna lista": the marked places are listed while shown, and the pick
  // stays on for further places.
  if (w.Listy.PelneMenu && w.Listy.OpcjeOdczytuUgiec.Pole(14)) {
    PaintBoxSzkicPaint();
    PokazPelnaListeWezlow(w, false);
    UstawDostepPrzyciskow(false);
    PaintBoxSzkicPaint();
    return true;
  }
  SpeedButtonZakoncz.Click();
  PaintBoxSzkicPaint();
  return true;
}

std::optional<std::vector<std::int32_t>> TFormWyniki::WezlyNarzedziem(Wyniki& w, bool wDol, int x, int y,
                                                                      std::vector<std::int32_t>* prety) {
  if (wDol) return std::nullopt;
  const MetodaWyboru metoda = w.Rysunek.Metoda;
  // In models of bars (and shells showing their bars alone) the lines run
  // from bar end to bar end: only the end nodes of the shown bars count;
  // the plane takes every shown node.
  std::vector<std::uint8_t> konce;
  if ((w.TypModelu() < TypModeluZadania::OsiowaSymetria || w.Plaskie.Menu.TylkoBelki) &&
      metoda != MetodaWyboru::Plaszczyzna) {
    konce.assign(w.WspolrzedneWezlow.size() + 1, 0);
    for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
      const TPret& p = w.ElementyPretowe[i];
      if (!PretWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
      for (std::int32_t k : {p.Wezel1, p.Wezel2})
        if (k >= 1 && static_cast<std::size_t>(k) < konce.size()) konce[static_cast<std::size_t>(k)] = 1;
    }
  }
  auto wybieralny = [&konce](std::int32_t k) {
    return konce.empty() || (k >= 1 && static_cast<std::size_t>(k) < konce.size() && konce[static_cast<std::size_t>(k)]);
  };
  const double tol = OdchylkaWyboru(w);
  FiguraWyboru f;
  f.Trafiony = [&](int px, int py, Punkt3& P) -> std::int32_t {
    const std::int32_t n = WezelPrzyPunkcie(w, px, py, TolerancjaKlikniecia());
    if (n < 1 || n > static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) || !wybieralny(n)) return 0;
    P = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
    return n;
  };
  f.Odcinek = [&](const Punkt3& A, const Punkt3& B) { return WezlyNaOdcinkuModelu(w, A, B, tol); };
  f.Luk = [&](const Punkt3& A, const Punkt3& B, const Punkt3& C) { return WezlyNaLuku(w, A, B, C, tol); };
  // The polygon and the plane take the bars asked for by their middles.
  f.Plaszczyzna = [&](const Punkt3& A, const Punkt3& B, const Punkt3& C) {
    if (prety) *prety = PretyNaPlaszczyznieWyboru(w, A, B, C, tol).value_or(std::vector<std::int32_t>{});
    return WezlyNaPlaszczyznieWyboru(w, A, B, C, tol);
  };
  f.Wielokat = [&](const std::vector<ui::TPoint>& e) {
    if (prety) *prety = PretyWWielokacie(w, e);
    return WezlyWWielokacie(w, e);
  };
  bool przerysuj = false;
  auto wybor = KlikFigury(w, f, PrzyciskWyboru_ == ui::mbRight, x, y, przerysuj);
  if (przerysuj) PaintBoxSzkicPaint();
  if (!wybor) return std::nullopt;
  std::vector<std::int32_t> wezly = std::move(*wybor);
  std::erase_if(wezly, [&wybieralny](std::int32_t k) { return !wybieralny(k); });
  BezWezlowPrzegubow(w, wezly);
  // A line that passes no node picks again (bars taken by their middles
  // stand on their own).
  if (wezly.empty() && (!prety || prety->empty())) {
    PaintBoxSzkicPaint();
    return std::nullopt;
  }
  return wezly;
}

std::optional<std::vector<std::int32_t>> TFormWyniki::PlaskieNarzedziem(Wyniki& w, bool wDol, int x, int y) {
  if (wDol) return std::nullopt;
  const double tol = OdchylkaWyboru(w);
  FiguraWyboru f;
  f.Trafiony = [&w](int px, int py, Punkt3& P) -> std::int32_t {
    const std::vector<std::int32_t> pod = WyborOknem(w, {px, py, px, py}, RodzajWyboru::Plaskie);
    if (pod.empty() || static_cast<std::size_t>(pod.front()) > w.SrodkiPlaskich.size()) return 0;
    P = w.SrodkiPlaskich[static_cast<std::size_t>(pod.front() - 1)];
    return pod.front();
  };
  f.Odcinek = [&](const Punkt3& A, const Punkt3& B) { return PlaskieNaOdcinkuModelu(w, A, B, tol); };
  f.Luk = [&](const Punkt3& A, const Punkt3& B, const Punkt3& C) { return PlaskieNaLuku(w, A, B, C, tol); };
  f.Plaszczyzna = [&](const Punkt3& A, const Punkt3& B, const Punkt3& C) { return PlaskieNaPlaszczyznie(w, A, B, C, tol); };
  f.Wielokat = [&w](const std::vector<ui::TPoint>& e) { return PlaskieWWielokacie(w, e); };
  bool przerysuj = false;
  auto wybor = KlikFigury(w, f, PrzyciskWyboru_ == ui::mbRight, x, y, przerysuj);
  if (przerysuj) PaintBoxSzkicPaint();
  return wybor;
}

bool TFormWyniki::OdczytWWezlach(RodzajMiejsca rodzaj) const {
  const TStanList& l = w_.Listy;
  return (rodzaj == kOdczytSilPoprzecznych && l.PelneMenu && l.OpcjeOdczytuPoprzecznych.Pole(18) != 0) ||
         (rodzaj == kOdczytOdporu && (OdporWWezlach(w_) || PodlozeWarstwowe(w_)));
}

bool TFormWyniki::WyborPlaskichTrwa() const {
  const TStanList& l = w_.Listy;
  if (l.TrwaOdczyt != RodzajOdczytuWezlow::Brak) return false;
  if (l.TrwaOdczytMomentow) return true;
  if (l.TrwaOdczytPowierzchni) return !OdczytWWezlach(*l.TrwaOdczytPowierzchni);
  return l.TrwaLista != RodzajListy::Brak && !ListaSilWezlowych(w_, l.TrwaLista) &&
         !(l.TrwaLista == RodzajListy::Odpory && (OdporWWezlach(w_) || PodlozeWarstwowe(w_))) &&
         WyborListy(l.TrwaLista) == RodzajWyboru::Plaskie;
}

bool TFormWyniki::PrawyKonczyFigurePlaskich() const {
  const MetodaWyboru m = w_.Rysunek.Metoda;
  const TStanList& l = w_.Listy;
  // The picks of nodes (and of bars through their nodes) by the tools.
  const bool wezlow = l.TrwaOdczyt != RodzajOdczytuWezlow::Brak ||
                      (l.TrwaOdczytPowierzchni && OdczytWWezlach(*l.TrwaOdczytPowierzchni)) ||
                      (l.TrwaLista != RodzajListy::Brak && !WyborPlaskichTrwa());
  return w_.Rysunek.WyborWToku && (m == MetodaWyboru::Lamana || m == MetodaWyboru::Wielokat) &&
         !w_.WarstwyPretow.Wybor.PunktyWyboru.empty() && (WyborPlaskichTrwa() || wezlow);
}

std::optional<std::vector<std::int32_t>> TFormWyniki::WyborPlaskichOdczytu(Wyniki& w, bool wDol, int x, int y) {
  if (NarzedzieFigury(w.Rysunek.Metoda)) {
    auto wybor = PlaskieNarzedziem(w, wDol, x, y);
    // A figure that picks no element picks again.
    if (wybor && wybor->empty()) {
      PaintBoxSzkicPaint();
      return std::nullopt;
    }
    return wybor;
  }
  if (PrzyciskWyboru_ != ui::mbLeft) return std::nullopt;
  const auto okno = Przeciagniete(w.Listy, wDol, x, y);
  if (!okno) return std::nullopt;
  return WyborOknem(w, *okno, RodzajWyboru::Plaskie);
}

// The read-outs at nodes (displacements, reactions) and at bars (bar
// forces and stresses): picked by a window, or along a segment or an arc
// through clicked nodes.
bool TFormWyniki::MyszOdczytuWezlow(Wyniki& w, bool wDol, int x, int y) {
  TStanList& l = w.Listy;
  const bool pretow = l.TrwaOdczyt == RodzajOdczytuWezlow::SilyPretow ||
                      l.TrwaOdczyt == RodzajOdczytuWezlow::NaprezeniaPretow ||
                      l.TrwaOdczyt == RodzajOdczytuWezlow::Nosnosci;
  const bool narzedziem = NarzedzieFigury(w.Rysunek.Metoda);
  std::optional<ui::TRect> okno;
  std::vector<std::int32_t> wybor;
  if (narzedziem) {
    std::vector<std::int32_t> prety;
    auto wezly = WezlyNarzedziem(w, wDol, x, y, pretow ? &prety : nullptr);
    if (!wezly) return true;
    // Whole bars by the polygon or the plane: the bars whose middle it
    // holds.
    const bool srodkami = pretow && OdczytCalychPretow(w, l.TrwaOdczyt == RodzajOdczytuWezlow::SilyPretow) &&
                          (w.Rysunek.Metoda == MetodaWyboru::Wielokat || w.Rysunek.Metoda == MetodaWyboru::Plaszczyzna);
    if (srodkami) return Prety->MyszOdczytuPretow(prety, std::nullopt, true);
    // A line that passes no node picks again.
    if (wezly->empty()) {
      PaintBoxSzkicPaint();
      return true;
    }
    wybor = std::move(*wezly);
    if (pretow) return Prety->MyszOdczytuPretow(wybor, std::nullopt);
  } else {
    okno = Przeciagniete(l, wDol, x, y);
    if (!okno) return true;
    if (pretow) return Prety->MyszOdczytuPretow({}, okno);
    wybor = NumeryPozycji(WyborWezlowOknem(w, *okno, false));
  }
  // "Pełna lista" of the dialog lists every variant at the picked nodes.
  const bool reakcje = l.TrwaOdczyt == RodzajOdczytuWezlow::Reakcje;
  const TOpcjeOdczytu& o = reakcje ? l.OpcjeOdczytuReakcji : l.OpcjeOdczytuUgiec;
  const bool pretowy = w.TypModelu() < TypModeluZadania::OsiowaSymetria ||
                       (w.TypModelu() == TypModeluZadania::Powloka && w.Plaskie.Menu.TylkoBelki);
  const bool naPrecie = wybor.empty() && !reakcje && okno && OknoWybor.Checked() && pretowy;
  // The picked places are marked on the picture while their list is open
  // (a click on a bar away from its nodes marks the place there); OK of
  // the list takes the marks off, and the pick stays on for further
  // places.
  if (l.PelneMenu && o.Pole(14)) {
    const bool oznaczone = naPrecie ? DodajOdczytUgieciaPodKliknieciem(w, {okno->Right, okno->Bottom})
                                    : !wybor.empty() && DodajOdczytyWezlow(w, l.TrwaOdczyt, wybor);
    if (!oznaczone) return true;
    PaintBoxSzkicPaint();
    PokazPelnaListeWezlow(w, reakcje);
    UstawDostepPrzyciskow(false);
    PaintBoxSzkicPaint();
    return true;
  }
  // "Pełny odczyt" of the envelope's reactions: the states of the
  // extremes at the picked supports.
  if (l.PelneMenu && reakcje && o.Pole(12) == 3 && w.BiezacyWariant <= 0) {
    if (wybor.empty() || !PokazPelnyOdczytReakcji(w, wybor)) return true;
    SpeedButtonZakoncz.Click();
    PaintBoxSzkicPaint();
    return true;
  }
  // A click on a bar away from its nodes reads the displacements there
  // (bar models, and shells showing their bars alone, picked by the
  // window).
  if (naPrecie) {
    if (!DodajOdczytUgieciaPodKliknieciem(w, {okno->Right, okno->Bottom})) return true;
    SpeedButtonZakoncz.Click();
    PaintBoxSzkicPaint();
    return true;
  }
  // A pick that marks nothing leaves the pick on; the first that marks
  // some place ends it.
  if (wybor.empty() || !DodajOdczytyWezlow(w, l.TrwaOdczyt, wybor)) return true;
  // "War.ekstremal." of the envelope chosen among the variants: the
  // variants of the extremes at the last place read; "Składniki obwiedni"
  // of a summed or automatic EN envelope at one node: the variants that
  // make its extremes.
  if (l.PelneMenu && o.Pole(15) && w.BiezacyWariant <= 0) {
    const TMiejsceOdczytu& m = w.Rysunek.MiejscaOdczytu.back();
    if (w.Menu.WyborObw)
      ListaNumerowWariantowZmiennych(w, wybor.back(), reakcje);
    else if ((w.Menu.SumujObw || w.Menu.AutomatEN) && wybor.size() == 1 && m.Element == 0)
      Warianty->ListaWariantowObwiedni();
  }
  SpeedButtonZakoncz.Click();
  return true;
}

// The plate moment read-out at the plane elements a window picks.
bool TFormWyniki::MyszOdczytuMomentow(Wyniki& w, bool wDol, int x, int y) {
  TStanList& l = w.Listy;
  const auto elementy = WyborPlaskichOdczytu(w, wDol, x, y);
  if (!elementy || elementy->empty()) return true;
  const std::vector<std::int32_t>& wybor = *elementy;
  DodajOdczytyMomentow(w, wybor);
  // "Pełna lista" of the dialog lists every variant at the read elements,
  // "Pełny odczyt" the states of the envelope's extremes there.
  if (l.PelneMenu && (l.OpcjeOdczytuMomentow.Pole(14) || l.OpcjeOdczytuMomentow.Pole(23))) {
    // The pick stays on after the full list, for further places.
    if (l.OpcjeOdczytuMomentow.Pole(14)) {
      PokazPelnaListePlaskich(w, kOdczytMomentow);
      UstawDostepPrzyciskow(false);
    } else {
      PokazPelnyOdczytPlaskichMaxMin(w, kOdczytMomentow);
      SpeedButtonZakoncz.Click();
    }
    PaintBoxSzkicPaint();
    return true;
  }
  if (ui::MenuItem* p = Powierzchnie ? Powierzchnie->Mom.Pozycja("PokazOdczytyMom") : nullptr) p->SetChecked(true);
  // "Składniki obwiedni" at one element of a summed or automatic EN
  // envelope: the variants that make its extremes.
  if (l.PelneMenu && l.OpcjeOdczytuMomentow.Pole(15) && w.BiezacyWariant <= 0 && (w.Menu.SumujObw || w.Menu.AutomatEN) &&
      wybor.size() == 1)
    Warianty->ListaWariantowObwiedni();
  SpeedButtonZakoncz.Click();
  PaintBoxSzkicPaint();
  return true;
}

// The read-outs of membrane forces, transverse forces, stresses and
// strains of plane elements.
bool TFormWyniki::MyszOdczytuPowierzchni(Wyniki& w, bool wDol, int x, int y) {
  TStanList& l = w.Listy;
  // The transverse node forces ("Siły") and the subgrade of bars are read
  // at nodes.
  const bool wezly = OdczytWWezlach(l.TrwaOdczytPowierzchni.value_or(kOdczytWspolrzednych));
  std::vector<std::int32_t> wybor;
  if (wezly && NarzedzieFigury(w.Rysunek.Metoda)) {
    auto wzdluz = WezlyNarzedziem(w, wDol, x, y);
    if (!wzdluz) return true;
    wybor = std::move(*wzdluz);
  } else if (wezly) {
    const auto okno = Przeciagniete(l, wDol, x, y);
    if (!okno) return true;
    wybor = NumeryPozycji(WyborWezlowOknem(w, *okno, false));
  } else {
    auto elementy = WyborPlaskichOdczytu(w, wDol, x, y);
    if (!elementy) return true;
    wybor = std::move(*elementy);
  }
  // On a layered subsoil the nodes of its springs alone.
  if (wezly && l.TrwaOdczytPowierzchni == kOdczytOdporu && PodlozeWarstwowe(w)) {
    std::vector<std::uint8_t> sprezyny;
    if (!WezlySprezynPodloza(w, sprezyny)) return true;
    std::erase_if(wybor, [&sprezyny](std::int32_t n) {
      return n < 1 || static_cast<std::size_t>(n) >= sprezyny.size() || !sprezyny[static_cast<std::size_t>(n)];
    });
  }
  if (wybor.empty()) return true;
  DodajOdczytyPowierzchni(w, l.TrwaOdczytPowierzchni.value_or(kOdczytWspolrzednych), wybor, wezly);
  // "Pełna lista" of the kind's dialog lists every variant there.
  const TOpcjeOdczytu* o = l.TrwaOdczytPowierzchni == kOdczytSilTarczowych      ? &l.OpcjeOdczytuTarczowych
                           : l.TrwaOdczytPowierzchni == kOdczytSilPoprzecznych  ? &l.OpcjeOdczytuPoprzecznych
                           : l.TrwaOdczytPowierzchni == kOdczytNaprezenPlaskich ? &l.OpcjeOdczytuNaprezenPlaskich
                           : l.TrwaOdczytPowierzchni == kOdczytOdksztalcen      ? &l.OpcjeOdczytuOdksztalcen
                           : l.TrwaOdczytPowierzchni == kOdczytOdporu           ? &l.OpcjeOdczytuOdporu
                                                                                : nullptr;
  // The pick stays on after the full list, for further places.
  if (l.PelneMenu && o && o->Pole(14)) {
    PokazPelnaListePlaskich(w, l.TrwaOdczytPowierzchni.value_or(kOdczytWspolrzednych));
    UstawDostepPrzyciskow(false);
    PaintBoxSzkicPaint();
    return true;
  }
  if (l.PelneMenu && o && o->Pole(23) && l.TrwaOdczytPowierzchni == kOdczytSilTarczowych)
    PokazPelnyOdczytPlaskichMaxMin(w, kOdczytSilTarczowych);
  else if (l.PelneMenu && o &&
           (l.TrwaOdczytPowierzchni == kOdczytSilTarczowych || l.TrwaOdczytPowierzchni == kOdczytSilPoprzecznych ||
            l.TrwaOdczytPowierzchni == kOdczytNaprezenPlaskich) &&
           o->Pole(15) && w.BiezacyWariant <= 0 && (w.Menu.SumujObw || w.Menu.AutomatEN) && wybor.size() == 1)
    Warianty->ListaWariantowObwiedni();
  // "Składniki obwiedni" of the subgrade at one place of a summed or
  // automatic EN envelope: the variants that make its extremes (under
  // plane elements and at the nodes of bars; the edges of walls and
  // axisymmetric solids have no such list yet).
  if (l.PelneMenu && o && l.TrwaOdczytPowierzchni == kOdczytOdporu && o->Pole(15) && w.BiezacyWariant <= 0 &&
      (w.Menu.SumujObw || w.Menu.AutomatEN) && wybor.size() == 1) {
    if (OdporKrawedziWWezlach(w))
      Komunikat(w, "INFORMACJA", "W opracowaniu");
    else
      Warianty->ListaWariantowObwiedni();
  }
  SpeedButtonZakoncz.Click();
  PaintBoxSzkicPaint();
  return true;
}

// The picks of the RC design of plane elements: a new design place, own
// bars or their removal, and the reinforcement read-out.
bool TFormWyniki::MyszZbrojeniaPlaskich(Wyniki& w, bool wDol, int x, int y) {
  TStanList& l = w.Listy;
  const auto okno = Przeciagniete(l, wDol, x, y);
  if (!okno) return true;
  const std::vector<std::int32_t> wybor = WyborOknem(w, *okno, RodzajWyboru::Plaskie);
  // The elements of a new RC design place: the pick ends, their data
  // dialog follows.
  if (l.TrwaWyborMiejscaZbrojenia) {
    if (wybor.empty()) return true;
    SpeedButtonZakoncz.Click();
    if (Powierzchnie && Powierzchnie->Zelbet) Powierzchnie->Zelbet->ObszarWybrany(wybor);
    return true;
  }
  if (l.TrwaWyborWlasnegoZbrojenia || l.TrwaUsuwanieWlasnegoZbrojenia) {
    if (wybor.empty() || !Powierzchnie || !Powierzchnie->Zelbet) return true;
    if (l.TrwaWyborWlasnegoZbrojenia)
      Powierzchnie->Zelbet->WlasneWybrane(wybor);
    else
      Powierzchnie->Zelbet->UsuwaneWybrane(wybor);
    return true;
  }
  // The elements picked take the stresses typed for them; the pick stays
  // on for further elements until "Zakończ".
  // The elements picked are hatched while their value is asked for; a
  // cancelled value leaves the hatch until the next repaint.
  if (l.TrwaZadawanieNaprezen) {
    if (wybor.empty()) return true;
    ZakreskujElementy(w, PaintBoxSzkic.Canvas(), wybor);
    if (ZadajNaprezeniaWybranym(w, wybor)) PaintBoxSzkicPaint();
    return true;
  }
  // Only the elements with a typed stress of the component shown are
  // read out; the pick stays on until "Zakończ".
  if (l.TrwaOdczytNaprezenWOsi) {
    if (DodajOdczytyNaprezenWOsi(w, wybor)) PaintBoxSzkicPaint();
    return true;
  }
  // The overloaded zones picked get their labels; a window without one
  // leaves the pick on.
  if (l.TrwaDozbrojenieStref) {
    if (!DodajOdczytyStref(w, wybor)) return true;
    SpeedButtonZakoncz.Click();
    PaintBoxSzkicPaint();
    return true;
  }
  // A window that finds nothing to label leaves the pick on.
  if (wybor.empty() || !DodajOdczytyZbrojenia(w, wybor)) return true;
  SpeedButtonZakoncz.Click();
  PaintBoxSzkicPaint();
  return true;
}

// The places of a list: picked along a segment or by a window.
bool TFormWyniki::MyszWyboruListy(Wyniki& w, bool wDol, int x, int y) {
  TStanList& l = w.Listy;
  const RodzajListy rodzaj = l.TrwaLista;
  // The node forces of the transverse list, the subgrade of bars and that
  // of a layered subsoil are taken at nodes.
  const RodzajWyboru co = ListaSilWezlowych(w, rodzaj) ||
                                  (rodzaj == RodzajListy::Odpory && (OdporWWezlach(w) || PodlozeWarstwowe(w)))
                              ? RodzajWyboru::Wezly
                              : WyborListy(rodzaj);
  // Plane elements by the checked tool; nodes along a segment between two
  // clicked nodes. The line runs in the model between the clicked places,
  // so a zoomed view picks the same ones; a line that passes nothing
  // picks again.
  std::optional<std::vector<std::int32_t>> narzedziem;
  if (co == RodzajWyboru::Plaskie && NarzedzieFigury(w.Rysunek.Metoda)) {
    narzedziem = WyborPlaskichOdczytu(w, wDol, x, y);
    if (!narzedziem) return true;
  } else if (NarzedzieFigury(w.Rysunek.Metoda)) {
    narzedziem = WezlyNarzedziem(w, wDol, x, y);
    if (!narzedziem) return true;
    // Bars: the chain of bars joining the nodes along the line.
    if (co == RodzajWyboru::Prety) {
      std::array<std::int32_t, 2> konce{};
      narzedziem = LancuchPretow(w, *narzedziem, konce);
    }
    if (narzedziem->empty()) {
      PaintBoxSzkicPaint();
      return true;
    }
  }
  if (narzedziem) {
    const std::vector<std::int32_t> wybor = std::move(*narzedziem);
    w.Rysunek.ZbiorWyboru = wybor;
    ZapamietajWyborListy(l, rodzaj, wybor, false, co == RodzajWyboru::Wezly);
    ListaMiejsc(w, rodzaj, l.ZProfilu, wybor, false);
    PaintBoxSzkicPaint();
    return true;
  }
  const auto okno = Przeciagniete(l, wDol, x, y);
  if (!okno) return true;
  const std::vector<std::int32_t> wybor = WyborOknem(w, *okno, co);
  // A window that finds nothing keeps the earlier selection and lists
  // nothing; the list gives the result buttons back.
  if (wybor.empty()) {
    ListaMiejsc(w, rodzaj, l.ZProfilu, wybor, OknoWybor.Checked());
    return true;
  }
  w.Rysunek.ZbiorWyboru = wybor;
  ZapamietajWyborListy(l, rodzaj, wybor, OknoWybor.Checked(), co == RodzajWyboru::Wezly);
  ListaMiejsc(w, rodzaj, l.ZProfilu, wybor, OknoWybor.Checked());
  PaintBoxSzkicPaint();
  return true;
}

void TFormWyniki::StaraListaPretowClick(bool naprezenia) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, naprezenia ? "Naprężenia/Stara lista" : "Siły wewnętrzne/Stara lista");
  TStanList& l = w.Listy;
  if (l.OstatniePrety.empty()) return;
  // The bars of the last list are the selection again, listed in the
  // list's mode with the layer's values and the profile the menu's "M"
  // gives. The force list ends the pick mode; the stress list leaves it on.
  const std::vector<std::int32_t> prety = l.OstatniePrety;
  const RodzajListy rodzaj = naprezenia ? RodzajListy::NaprezeniaPretow : RodzajListy::SilyPretow;
  l.TrwaLista = rodzaj;
  w.Rysunek.ZbiorWyboru = prety;
  PokazListe(w, rodzaj, SpeedButtonMenu.Down(), prety, l.OstatnieOknem);
  if (!naprezenia) SpeedButtonZakoncz.Click();
}

void TFormWyniki::StaraListaWezlowClick(RodzajListy rodzaj) {
  Wyniki& w = w_;
  const bool reakcje = rodzaj == RodzajListy::Reakcje;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, reakcje ? "Reakcje/Stara lista" : "Ugięcia/Stara lista");
  TStanList& l = w.Listy;
  // The nodes of the last list are the selection again, listed with the
  // shown variant's values and the profile the menu's "M" gives.
  const std::vector<std::int32_t> wezly = reakcje ? l.OstatniePodpory : l.OstatnieWezly;
  if (wezly.empty()) return;
  w.Rysunek.ZbiorWyboru = wezly;
  PokazListe(w, rodzaj, SpeedButtonMenu.Down(), wezly, reakcje ? l.OstatniePodporyOknem : l.OstatnieWezlyOknem);
  SpeedButtonZakoncz.Click();
}

// "Numer wariantu..": the variant typed or stepped to in its dialog at the
// dialogs' place; after OK the picture shows it (0, the envelope).
void TFormWyniki::NumerWarClick() {
  Wyniki& w = w_;
  UstawDostepPrzyciskow(false);
  int wynik = ui::mrNone;
  {
    TFormNumerWar d(w);
    wynik = PokazDialogWMiejscu(w, d);
  }
  UstawDostepPrzyciskow(true);
  if (wynik == ui::mrOk) OdswiezWariant();
}

// "Wybór wariantu..": every variant listed with its name, the current one
// selected; OK or a double click on a line shows that variant, "Anuluj"
// and the close box change nothing.
void TFormWyniki::WyborWariantuClick() {
  Wyniki& w = w_;
  std::vector<TSchematObciazen> war;
  const PlikZadania plik = w.Plik("WAR", sizeof(TSchematObciazen));
  if (plik.Istnieje() && !CzytajPlik(w, plik, war)) return;
  std::vector<std::int32_t> numery;
  for (const TSchematObciazen& s : war) numery.push_back(s.SchematZrodlowy);
  int wynik = ui::mrNone, wybrany = -1;
  const bool zakoncz = SpeedButtonZakoncz.Visible();
  SpeedButtonZakoncz.SetVisible(false);
  {
    TFormListy f(w, [&w, &numery](TLista& l) {
      BudujListeWariantow(w, numery, l);
      l.Tytul = "Lista wariantów";
    });
    f.WyborWariantu = true;
    f.CheckBoxNumery.SetVisible(false);
    f.SpeedButtonFormat.SetCaption("Anuluj");
    f.SpeedButtonFormat.SetVisible(w.NaglowekZadania.AktualnySchemat > 0);
    f.ListBoxMax.SetCursor(ui::crHandPoint);
    wynik = f.ShowModal();
    wybrany = f.ListBoxMax.ItemIndex();
  }
  SpeedButtonZakoncz.SetVisible(zakoncz);
  UstawDostepPrzyciskow(true);
  if (wynik != ui::mrOk || wybrany < 0 || wybrany >= w.LiczbaWariantow()) return;
  w.BiezacyWariant = wybrany + 1;
  w.NaglowekZadania.AktualnySchemat = wybrany + 1;
  OdswiezWariant();
}

}  // namespace qd6::wyniki
