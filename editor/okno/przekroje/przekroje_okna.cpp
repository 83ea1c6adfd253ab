// The window side of sections: the "Przekrój" menu, its dialogs and picks
// (the thickness groups are in grubosci_okna.cpp); the commands themselves
// are in editor/przekroje.
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/przekroje/przekroje_okna_pomoc.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/materialy/materialy.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/przekroje/dlugosci_drewna.h"
#include "editor/przekroje/grubosci.h"
#include "editor/przekroje/obroty_przekrojow.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/okno_grubosci_zmiennej.h"
#include "editor/okno/przekroje/kierunek_przekroju.h"
#include "editor/okno/przekroje/lista_przekrojow.h"
#include "editor/okno/przekroje/pokaz_przekroje.h"
#include "editor/okno/przekroje/rysunek_grubosci.h"
#include "editor/okno/przekroje/rysunek_przekrojow.h"
#include "editor/okno/odczyty.h"
#include "editor/przekroje/przekroje.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"

namespace qd6::edytor {

using namespace okno_przekrojow;

PrzekrojeOkna::PrzekrojeOkna(Edytor& e, TFormDane& okno)
    : PopupMenuGrubosci(&okno, "PopupMenuGrubosci"),
      PokazGrub(&PopupMenuGrubosci, "PokazGrubosci", "[G] Pokaż grubości"),
      PokazGrub2(&PopupMenuGrubosci, "PokazGrub2", "[G] Pokaż grubości"),
      PierwszeGr(&PokazGrub2, "PierwszeGr", "Pierwsze elementy"),
      DrugieGr(&PokazGrub2, "DrugieGr", "Drugie elementy"),
      JakPokazacG(&PopupMenuGrubosci, "JakPokazacG", "Jak pokazać"),
      KoloryG(&JakPokazacG, "KoloryG", "Kolory"),
      SlupkiG(&JakPokazacG, "SlupkiG", "Słupki"),
      LinieG(&JakPokazacG, "LinieG", "Brzegi"),
      WartosciG(&PopupMenuGrubosci, "WartosciG", "[M]Bez opisu"),
      SkalowanieGr(&PopupMenuGrubosci, "SkalowanieGr", "Skalowanie"),
      NowaGr(&PopupMenuGrubosci, "NowaGr", "Nowa grubość.."),
      GruboscPiT(&PopupMenuGrubosci, "GruboscPiT", "Grubość P i T"),
      ZadajGr(&PopupMenuGrubosci, "ZadajGr", "Zadaj miejsce"),
      JednaGrub(&PopupMenuGrubosci, "JednaGrub", "Jedna grubość"),
      UsunZbedneGr(&PopupMenuGrubosci, "UsunZbedneGr", "Usuń zbędne"),
      ZamienGr(&PopupMenuGrubosci, "ZamienGr", "Zamień grubość.."),
      EdytujGrub(&PopupMenuGrubosci, "EdytujGrub", "Edytuj"),
      PokazGr(&PopupMenuGrubosci, "PokazGr", "Pokaż grubość"),
      PokazPoKolei(&PopupMenuGrubosci, "PokazPoKolei", "Pokaż po kolei"),
      OdczytGr(&PopupMenuGrubosci, "OdczytGr", "Odczyt grubości"),
      PokazOdczytyGr(&PopupMenuGrubosci, "PokazOdczytyGr", "Pokaż odczyty"),
      PelnyOdczytGr(&PopupMenuGrubosci, "PelnyOdczytGr", "Pełny odczyt"),
      PopupMenuPrzekroje(&okno, "PopupMenuPrzekroje"),
      ObliczanyNowy(&PopupMenuPrzekroje, "ObliczanyNowy", "Obliczany"),
      ObliczanyPrz(&PopupMenuPrzekroje, "ObliczanyPrz", "Obliczany"),
      CzytanyPrz(&PopupMenuPrzekroje, "CzytanyPrz", "Czytany z bazy.."),
      ParametryPrz(&PopupMenuPrzekroje, "ParametryPrz", "Parametry.."),
      MiejscePrz(&PopupMenuPrzekroje, "MiejscePrz", "Zadaj przekrój"),
      UsunAllPrz(&PopupMenuPrzekroje, "UsunAllPrz", "Usuń wszystkie"),
      UsunZbednePrz(&PopupMenuPrzekroje, "UsunZbednePrz", "Usuń zbędne"),
      ZamienPrz(&PopupMenuPrzekroje, "ZamienPrz", "Zamień przekrój.."),
      SzukajPrz(&PopupMenuPrzekroje, "SzukajPrz", "Szukaj przekroju.."),
      ObrocPrz(&PopupMenuPrzekroje, "ObrocPrz", "Obróć przekrój"),
      UstawPrz(&PopupMenuPrzekroje, "UstawPrz", "Ustaw przekrój.."),
      UstawOsiePrz(&PopupMenuPrzekroje, "UstawOsiePrz", "Ustaw osie pręta.."),
      DlugosciBelek(&PopupMenuPrzekroje, "DlugosciBelek", "Długości belek"),
      ZadajDlugosci(&DlugosciBelek, "ZadajDlugosci", "Zadaj długości"),
      UsunDlugosci(&DlugosciBelek, "UsunDlugosci", "Usuń długości"),
      OdczytDlugosci(&DlugosciBelek, "OdczytDlugosci", "Odczyt długości"),
      PokazOdczytyDl(&DlugosciBelek, "PokazOdczytyDlDr", "Pokaż odczyty"),
      PokazPrz(&PopupMenuPrzekroje, "PokazPrz", "Pokaż przekrój.."),
      PokazAllPrz(&PopupMenuPrzekroje, "PokazAllPrz", "Pokaż wszystkie"),
      PokazOdczytyPrz(&PopupMenuPrzekroje, "PokazOdczytyPrz", "Pokaż odczyty"),
      ListaPrzek(&PopupMenuPrzekroje, "ListaPrzek", "Lista przekrojów"),
      PelnyOdcPrz(&PopupMenuPrzekroje, "PelnyOdcPrz", "Pełny odczyt"),
      OdczytPrz(&PopupMenuPrzekroje, "OdczytPrz", "Odczyt przekroju"),
      e_(e), okno_(okno) {
  PodlaczPrzyciski();
  PodlaczMysz();
}

void PrzekrojeOkna::KolorPrzyciskuPrzekroju() {
  okno_.SpeedButtonPrzek.GetFont().Color = e_.Pliki().PRZ.Istnieje() ? ui::clPurple : ui::clBlue;
  // "Podłoże" needs sections in bar models: shown or hidden anew.
  okno_.UstawZakresOpcji();
}

void PrzekrojeOkna::PodlaczPrzyciski() {
  okno_.SpeedButtonGrub.OnClick = [this](ui::Component*) { MenuGrubosci(e_); };
  okno_.SpeedButtonPrzek.OnClick = [this](ui::Component*) { MenuPrzekrojow(e_); };
  KoloryG.SetChecked(true);
  PokazGrub.OnClick = [this](ui::Component*) { PrzelaczGrubosci(); };
  // The view of first or second elements: the other view shown goes over
  // to this one, the same one clicked again hides the thicknesses.
  auto widok = [this](std::uint8_t w) {
    StanRysunku& r = e_.Rysunek;
    r.PokazPrz = false;
    PierwszeGr.SetChecked(w == 1);
    DrugieGr.SetChecked(w == 2);
    if (r.WidokPodwojnychG != w) r.PokazGrubosci = false;
    r.WidokPodwojnychG = w;
    PrzelaczGrubosci();
  };
  PierwszeGr.OnClick = [widok](ui::Component*) { widok(1); };
  DrugieGr.OnClick = [widok](ui::Component*) { widok(2); };
  WartosciG.OnClick = [this](ui::Component*) {
    okno_.BezOpisu = !okno_.BezOpisu;
    e_.Rysunek.BezOpisu = okno_.BezOpisu;
    WartosciG.SetChecked(okno_.BezOpisu);
    okno_.Przerysuj();
  };
  SkalowanieGr.OnClick = [this](ui::Component*) { Skalowanie(); };
  KoloryG.OnClick = [this](ui::Component*) { PokazGruboscJako(1); };
  SlupkiG.OnClick = [this](ui::Component*) { PokazGruboscJako(2); };
  LinieG.OnClick = [this](ui::Component*) { PokazGruboscJako(3); };
  ZamienGr.OnClick = [this](ui::Component*) { ZamienGruboscClick(e_); };
  ZamienPrz.OnClick = [this](ui::Component*) { ZamienPrzekrojClick(e_); };
  NowaGr.OnClick = [this](ui::Component*) {
    // A new thickness is given with the thicknesses shown, the list of the
    // groups given so far put away.
    okno_.ListaWyboru->Ukryj();
    e_.Rysunek.PokazGrubosci = true;
    e_.Rysunek.KoloryG = KoloryG.Checked();
    e_.Rysunek.SlupkiG = SlupkiG.Checked();
    PokazGrub.SetChecked(true);
    NowaGrubosc(e_);
  };
  GruboscPiT.OnClick = [this](ui::Component*) { GruboscPT(e_); };
  GruboscZm.OnClick = [this](ui::Component*) { RozpocznijGruboscZmienna(e_); };
  PokazPoKolei.OnClick = [this](ui::Component*) {
    PokazPoKolei.SetChecked(true);
    PokazGrubosciPoKolei(e_, 1);
  };
  // The read-out labels the picked elements with their thicknesses, shown
  // with the thickness display.
  OdczytGr.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazGrubosci = true;
    PokazGrub.SetChecked(true);
    UstawOdczytyGrubosci(e_, true);
    Rozpocznij(Tryb::OdczytGrubosci, "Odczyt grubości");
  };
  PelnyOdczytGr.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazGrubosci = true;
    PokazGrub.SetChecked(true);
    Rozpocznij(Tryb::PelnyOdczytGrubosci, "Pełny odczyt grubości");
  };
  PokazOdczytyGr.OnClick = [this](ui::Component*) {
    UstawOdczytyGrubosci(e_, !OdczytyGrubosciPokazane(e_));
    PokazOdczytyGr.SetChecked(OdczytyGrubosciPokazane(e_));
    okno_.Przerysuj();
  };
  JednaGrub.OnClick = [this](ui::Component*) { JednaGruboscClick(e_); };
  UsunZbedneGr.OnClick = [this](ui::Component*) {
    okno_.ListaWyboru->Ukryj();
    UsunZbedneGrubosci(e_, KomunikatEdytora(e_, "PYTANIE", "Usunąć zbędne grubości?", "", "Tak", "Nie"));
    okno_.Przerysuj();
  };
  ParametryPrz.OnClick = [this](ui::Component*) { ParametryClick(e_); };
  CzytanyPrz.OnClick = [this](ui::Component*) { CzytanyZBazy(e_); };
  ObliczanyNowy.OnClick = [this](ui::Component*) { Oblicz(e_, 1); };
  UsunAllPrz.OnClick = [this](ui::Component*) {
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis wszystkich przekrojów?", "", "Tak", "Nie")) UsunWszystkiePrzekroje(e_);
    KolorPrzyciskuPrzekroju();
    UsunOpisyRodzaju(e_, OdczytPrzekroju, 0);
    e_.NumerPrzekroju = 0;
    e_.Przekroje.PretyPrzekroju.clear();
    ZapiszGeometrieIKrok(e_);
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
  };
  UsunZbednePrz.OnClick = [this](ui::Component*) {
    okno_.ListaWyboru->Ukryj();
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis zbędnych przekrojów?", "", "Tak", "Nie")) UsunZbednePrzekroje(e_);
    KolorPrzyciskuPrzekroju();
    ZapiszGeometrieIKrok(e_);
    okno_.Przerysuj();
  };
  SzukajPrz.OnClick = [this](ui::Component*) { SzukajPrzekroju(e_); };
  UstawPrz.OnClick = [this](ui::Component*) {
    Rozpocznij(Tryb::Ustawianie, "Ustawianie przekroju - wybierz pręty");
  };
  UstawOsiePrz.OnClick = [this](ui::Component*) { RozpocznijUstawianieOsiPreta(e_); };
  ZadajDlugosci.OnClick = [this](ui::Component*) { RozpocznijDlugosciDrewna(e_); };
  UsunDlugosci.OnClick = [this](ui::Component*) {
    okno_.ListaWyboru->Ukryj();
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć długości konstrukcyjne", "elementów drewnianych?", "Tak", "Nie"))
      UsunDlugosciDrewna(e_);
    okno_.Przerysuj();
  };
  OdczytDlugosci.OnClick = [this](ui::Component*) { RozpocznijOdczytDlugosci(e_); };
  PokazOdczytyDl.OnClick = [this](ui::Component*) {
    UstawOdczytyDlugosciDrewna(e_, !OdczytyDlugosciDrewnaPokazane(e_));
    PokazOdczytyDl.SetChecked(OdczytyDlugosciDrewnaPokazane(e_));
    okno_.Przerysuj();
  };
  PokazPrz.OnClick = [this](ui::Component*) { PokazPrzekroje(e_); };
  PelnyOdcPrz.OnClick = [this](ui::Component*) { OdczytajPrzekroj(e_, true); };
  OdczytPrz.OnClick = [this](ui::Component*) { OdczytajPrzekroj(e_, false); };
  // Every bar with its own section drawn along it, as "Pokaż przekroje
  // razem" shows them.
  PokazAllPrz.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazPrz = true;
    e_.Przekroje.PrzekrojeRazem = true;
    e_.Przekroje.PrzekrojeKolorami = false;
    e_.NumerPrzekroju = 1;
    e_.Przekroje.PretyPrzekroju = {1};
    PokazPrz.SetChecked(true);
    okno_.Przerysuj();
  };
  ListaPrzek.OnClick = [this](ui::Component*) { PokazListePrzekrojow(okno_, e_); };
  // The lines of the choice list: a section or a thickness group given.
  okno_.ListaWyboru->Zarejestruj("Przekrój", [this](int i, const std::string&) {
    okno_.ListaWyboru->Ukryj();
    ZadajPrzekrojZMenu(e_, i + 1);
  });
  okno_.ListaWyboru->Zarejestruj("t[m]", [this](int i, const std::string&) { ZadajGruboscZMenu(e_, i + 1); });
  PokazOdczytyPrz.OnClick = [this](ui::Component*) {
    UstawOdczytyPrzekrojow(e_, !OdczytyPrzekrojowPokazane(e_));
    PokazOdczytyPrz.SetChecked(OdczytyPrzekrojowPokazane(e_));
    okno_.Przerysuj();
  };
  zakonczDalej_ = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this](ui::Component* c) {
    Zakoncz();
    if (zakonczDalej_) zakonczDalej_(c);
  };
}

void PrzekrojeOkna::PodlaczMysz() {
  mouseDownDalej_ = okno_.PaintBoxSzkic.OnMouseDown;
  mouseUpDalej_ = okno_.PaintBoxSzkic.OnMouseUp;
  okno_.PaintBoxSzkic.OnMouseDown = [this](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (!WlasnyWybor()) {
      if (mouseDownDalej_) mouseDownDalej_(c, b, s, x, y);
      return;
    }
    if (b == ui::mbRight) {
      okno_.EdycjaGeometrii->PokazMenuWyboru();
      return;
    }
    if (b != ui::mbLeft) return;
    nacisniecie_ = {x, y};
    ciagnie_ = true;
  };
  okno_.PaintBoxSzkic.OnMouseUp = [this](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (!WlasnyWybor()) {
      if (mouseUpDalej_) mouseUpDalej_(c, b, s, x, y);
      return;
    }
    if (b != ui::mbLeft || !ciagnie_) return;
    ciagnie_ = false;
    Wybor(e_, nacisniecie_.X, nacisniecie_.Y, x, y);
  };
}

int PrzekrojeOkna::MiejsceDialogu(ui::Form& d) {
  okno_.NaMiejsceDialogu(d);
  // The main window's "[R]ysuj" waits while a section's parameters are
  // shown: the dialog has its own "Rysuj".
  const bool parametry = dynamic_cast<TFormPrzekroj*>(&d) != nullptr;
  if (parametry) okno_.SpeedButtonRys.SetEnabled(false);
  const int wynik = d.ShowModal();
  if (parametry) okno_.SpeedButtonRys.SetEnabled(true);
  ZapamietajMiejsce(d);
  return wynik;
}

void PrzekrojeOkna::ZapamietajMiejsce(const ui::Form& d) { okno_.PozycjaOkna = {d.Left(), d.Top()}; }

// ---------------------------------------------------------------- sections

void PrzekrojeOkna::MenuPrzekrojow(Edytor& e) {
  if (e.LiczbaPretow() == 0) return;
  if (tryb_ != Tryb::Brak) okno_.SpeedButtonZakoncz.Click();
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  const std::int32_t S = static_cast<std::int32_t>(p.size());
  e.LiczbaPrzekrojow = S;
  std::vector<std::uint8_t> uzyty(S + 1, 0);
  for (TPret& b : e.ElementyPretowe) {
    // While sections exist every bar has one: section 1 by default.
    if (S > 0 && b.Przekroj == 0) b.Przekroj = 1;
    for (std::uint8_t k : {b.Przekroj, b.Przekroj2})
      if (k >= 1 && k <= S) uzyty[k] = 1;
  }
  const bool pelny = okno_.SpeedButtonMenu.Down();
  ObliczanyPrz.Clear();
  MiejscePrz.Clear();
  ObrocPrz.Clear();
  bool zbedny = false;
  // The choice list over the sketch gets the lines of "Zadaj przekrój".
  ui::Strings& lista = okno_.ListaWyboru->ListBoxWybor.Items();
  lista.Clear();
  for (std::int32_t n = 1; n <= S + 1; ++n) {
    const std::string nazwa = n <= S ? p[n - 1].Nazwa.Tekst() : std::string("Nowy");
    ui::MenuItem* m = ObliczanyPrz.Add("ObliczanyPrz" + std::to_string(n), std::to_string(n) + "." + nazwa);
    m->OnClick = [this](ui::Component* c) { Oblicz(e_, NumerPozycji(*static_cast<ui::MenuItem*>(c))); };
    if (n > S) {
      m->Default = true;
      break;
    }
    MiejscePrz.Add("MiejscePrz" + std::to_string(n), std::to_string(n) + "." + nazwa)->OnClick =
        [this](ui::Component* c) {
          okno_.ListaWyboru->Ukryj();
          ZadajPrzekrojZMenu(e_, NumerPozycji(*static_cast<ui::MenuItem*>(c)));
        };
    lista.Add(std::to_string(n) + "." + nazwa);
    ObrocPrz.Add("ObrocPrz" + std::to_string(n), std::to_string(n) + "." + nazwa)->OnClick =
        [this](ui::Component* c) { ObrocPrzekrojZMenu(e_, NumerPozycji(*static_cast<ui::MenuItem*>(c))); };
    if (!uzyty[n]) zbedny = true;
  }
  ObliczanyNowy.SetVisible(S == 0);
  ObliczanyPrz.SetVisible(S > 0);
  ParametryPrz.SetVisible(pelny);
  MiejscePrz.SetVisible(S > 1);
  UsunAllPrz.SetVisible(S >= 1);
  UsunZbednePrz.SetVisible(pelny && zbedny);
  ZamienPrz.SetVisible(S > 1 && pelny);
  SzukajPrz.SetVisible(S > 10 && pelny);
  ObrocPrz.SetVisible(S > 0 && pelny && e.Naglowek().TypModelu >= TypModeluZadania::BelkaProsta);
  const bool przestrzenny =
      e.Naglowek().TypModelu == TypModeluZadania::Rama3D || e.Naglowek().TypModelu == TypModeluZadania::Powloka;
  UstawPrz.SetVisible(S > 0 && pelny && przestrzenny);
  UstawOsiePrz.SetVisible(S > 0 && pelny && przestrzenny);
  DlugosciBelek.SetVisible(pelny && SaPretyDrewniane(e));
  UsunDlugosci.SetVisible(SaDlugosciDrewna(e));
  OdczytDlugosci.SetVisible(SaDlugosciDrewna(e));
  const auto& odczyty = e.Opisy.OdczytyRysunku;
  PokazOdczytyDl.SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [](const TOdczytRysunku& o) {
    return o.Rodzaj == OdczytDlugosciDrewna;
  }));
  PokazOdczytyDl.SetChecked(OdczytyDlugosciDrewnaPokazane(e_));
  PokazPrz.SetVisible(S > 0);
  PokazPrz.SetChecked(e.Rysunek.PokazPrz);
  PokazAllPrz.SetVisible(S > 1 && e.NumerPrzekroju == 0);
  PokazOdczytyPrz.SetVisible(std::any_of(odczyty.begin(), odczyty.end(),
                                         [](const TOdczytRysunku& o) { return o.Rodzaj == OdczytPrzekroju; }));
  PokazOdczytyPrz.SetChecked(OdczytyPrzekrojowPokazane(e_));
  ListaPrzek.SetVisible(S > 0);
  PelnyOdcPrz.SetVisible(S > 0 && pelny);
  OdczytPrz.SetVisible(S > 0);
  // A double click on a line gives that section (ZadajPrzekrojZListy).
  okno_.ListaWyboru->UstawListeWyboru("Przekrój");
  const ui::TPoint m = ui::Mouse().CursorPos();
  PopupMenuPrzekroje.Popup(m.X, m.Y);
}

// Assignment of the current section: the first section goes to every bar
// at once, any other one to the bars the user picks.
void PrzekrojeOkna::ZadajPrzekrojZMenu(Edytor& e, std::int32_t n) {
  if (n >= 1 && !CzytajPrzekroj(e, n)) return;
  if (e.LiczbaPrzekrojow == 1) {
    const bool zmienny = PrzekrojZmienny(e);
    PrzekrojWszystkimPretom(e);
    okno_.Przerysuj();
    NapisNaSzkicu(" Ten przekrój został zadany we wszystkich prętach ");
    if (zmienny)
      KomunikatEdytora(e_, "INFORMACJA", "Pierwszy przekroj przyjęto jako stały", "Wywołaj opcję Zadaj przekrój", "OK");
    return;
  }
  Sufler(e_, "Przekrój/Zadaj");
  // Sections are oriented in frames of type 3 and above.
  if (e.TypModelu() >= TypModeluZadania::BelkaProsta) e.Przekroje.PytajOKierunek = true;
  const std::string prompt = "Zadawanie przekroju (" + e.Przekroje.BiezacyPrzekroj.Nazwa.Tekst() + ")";
  // The bars that have the section are marked; a section with an outline
  // is shown with them, its outline in the section box.
  StanPrzekrojow& s = e.Przekroje;
  s.PretyPrzekroju = PretyPrzekroju(e, e.NumerPrzekroju);
  if (s.BiezacyPrzekroj.MaZarys == 1) {
    e.Rysunek.PokazPrz = true;
    e.Rysunek.PokazMat = e.Rysunek.PokazGrubosci = false;
    s.PrzekrojeRazem = s.PrzekrojeKolorami = false;
    PokazPrz.SetChecked(true);
  }
  if (PrzekrojZmienny(e)) {
    RozpocznijPrzekrojZmienny(e, prompt);
  } else {
    Rozpocznij(Tryb::Przekroj, prompt);
  }
}

void PrzekrojeOkna::ParametryClick(Edytor& e) {
  okno_.ListaWyboru->Ukryj();
  e.NumerPrzekroju = e.LiczbaPrzekrojow + 1;
  e.Przekroje.BiezacyPrzekroj = {};
  e.ZarysPrzekroju.clear();
  TFormPrzekroj d(e, true);
  d.Przerysuj = [this] { okno_.Przerysuj(); };
  if (MiejsceDialogu(d) != ui::mrOk) {
    e.NumerPrzekroju = 0;
    return;
  }
  if (!ZapiszPrzekroj(e, PrzekrojParametryczny(e, d.Wartosci))) return;
  ZadajPrzekrojZMenu(e, 0);
}

void PrzekrojeOkna::CzytanyZBazy(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  Sufler(e, "Przekrój/Czytany");
  const std::string biezacy = platform::GetCurrentFolder();
  std::string folder;
  if (!CzytajTekstRejestru(okno_.KluczRodziny, "Baza profili", folder) || folder.empty()) folder = biezacy;
  ui::OpenPictureDialog d(&okno_, "OpenPictureDialogPrz");
  d.Filter = "Szkice przekrojów|*.bmp";
  d.InitialDir = folder;
  const bool wybrany = d.Execute();
  static_cast<void>(platform::SetCurrentFolder(biezacy));  // the folder restored; one gone meanwhile leaves the current one
  if (!wybrany || d.FileName.size() < 3) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  // The base folder is the one used last; the section file lies beside
  // its picture, named alike with the extension PRM.
  static_cast<void>(ZapiszTekstRejestru(okno_.KluczRodziny, "Baza profili", std::filesystem::path(d.FileName).parent_path().string()));  // a setting: a failed write keeps the stored one
  const std::string prm = d.FileName.substr(0, d.FileName.size() - 3) + "PRM";
  if (!PrzekrojZBazy(e, prm)) {
    e.NumerPrzekroju = 0;
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.Przerysuj();
  ZadajPrzekrojZMenu(e, 0);
  if (e.NumerPrzekroju == 0) okno_.KoniecTrybuEdycji(true, true);
}

std::int32_t PrzekrojeOkna::MaterialSekvio() const {
  const std::int32_t n = okno_.Fragmenty ? okno_.Fragmenty->NajwyzszyWybranyMaterial() : 0;
  return n > 0 ? n : 1;
}

void PrzekrojeOkna::Oblicz(Edytor& e, std::int32_t n) {
  // A section is computed for one material: with bars of several shown,
  // the user is first asked to leave one.
  std::uint8_t material = 0;
  bool wiele = false;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    if (p.Wezel1 <= 0 || (b < e.WidocznePrety.size() && !e.WidocznePrety[b])) continue;
    if (material != 0 && p.Material != material) wiele = true;
    material = p.Material;
  }
  if (wiele) {
    NapisNaSzkicu(" Zostaw jeden materiał ");
    if (okno_.Fragmenty) okno_.Fragmenty->ZostawJedenMaterial();
    return;
  }
  const std::int32_t S = e.LiczbaPrzekrojow;
  bool anulowano = false;
  if (n > S) {
    if (!ObliczPrzekroj(e, true, MaterialSekvio(), anulowano)) return;
  } else {
    if (!CzytajPrzekroj(e, n)) return;
    const TPrzekroj p = e.Przekroje.BiezacyPrzekroj;
    if (p.MaZarys == 1) {
      if (!ObliczPrzekroj(e, false, MaterialSekvio(), anulowano)) return;
    } else {
      // A parametric section is edited in the parameters dialog.
      TFormPrzekroj d(e, false);
      d.Przerysuj = [this] { okno_.Przerysuj(); };
      if (MiejsceDialogu(d) != ui::mrOk) {
        e.NumerPrzekroju = 0;
        return;
      }
      if (d.Sekvio) {
        if (!ObliczPrzekroj(e, false, MaterialSekvio(), anulowano)) return;
      } else if (d.Zmieniony && !ZapiszParametryPrzekroju(e, n, p, d.Wartosci)) {
        return;
      }
    }
  }
  okno_.Przerysuj();
  ZadajPrzekrojZMenu(e, 0);
}

// "Szukaj przekroju..": the section found by its name is assigned as one
// chosen in the menu.
void PrzekrojeOkna::SzukajPrzekroju(Edytor& e) {
  e.NumerPrzekroju = 0;
  TFormSzukajPrz d(e);
  const bool ok = MiejsceDialogu(d) == ui::mrOk;
  const std::int32_t n = e.NumerPrzekroju;
  e.NumerPrzekroju = 0;
  if (ok && n >= 1) ZadajPrzekrojZMenu(e, n);
}

// "Zamień przekrój..": a variable section cannot be the replacement.
void PrzekrojeOkna::ZamienPrzekrojClick(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  std::vector<std::string> wiersze, zamiany;
  for (std::size_t n = 1; n <= p.size(); ++n) {
    wiersze.push_back(std::to_string(n) + "." + p[n - 1].Nazwa.Tekst());
    zamiany.push_back(p[n - 1].Zmienny ? std::to_string(n) + ".Nie można" : wiersze.back());
  }
  TFormZamien d(e_, "Przekrój", wiersze, zamiany);
  d.SetCaption("Zamiana przekrojów");
  if (MiejsceDialogu(d) == ui::mrOk && d.ListBoxMat.ItemIndex() >= 0 && d.ListBoxZam.ItemIndex() >= 0)
    ZamienPrzekroj(e, d.ListBoxMat.ItemIndex() + 1, d.ListBoxZam.ItemIndex() + 1, d.CheckBoxUsun.Checked());
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

// ------------------------------------------------------------------ picks

void PrzekrojeOkna::Rozpocznij(Tryb tryb, const std::string& prompt) {
  okno_.KoniecTrybuEdycji(false, false);
  tryb_ = tryb;
  e_.Przekroje.ZadawaniePrzekroju = tryb == Tryb::Przekroj;
  // The pick popup of the right button; during the assignment of a
  // thickness it offers a new thickness without leaving the pick.
  if (tryb == Tryb::Grubosc) okno_.EdycjaGeometrii->UstawWlasnyWybor("Nowa grubość", [this] { NowaGr.Click(); });
  else okno_.EdycjaGeometrii->UstawWlasnyWybor("", nullptr);
  okno_.TrybWyboru = true;
  okno_.SpeedButtonZakoncz.SetVisible(true);
  okno_.SpeedButtonZakoncz.SetEnabled(true);
  okno_.Przerysuj();
  Prompt(prompt);
}

void PrzekrojeOkna::Wybor(Edytor& e, int x1, int y1, int x2, int y2) {
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), d = std::max(y1, y2);
  const bool klik = r - l < 3 && d - t < 3;
  const ui::TPoint p{x2, y2};
  auto punkt = [&e](std::int32_t w, ui::TPoint& q) { return WezelNaSzkicu(e, w, q); };
  e.ZbiorWyboru.clear();
  if (tryb_ == Tryb::Grubosc || tryb_ == Tryb::OdczytGrubosci || tryb_ == Tryb::PelnyOdczytGrubosci) {
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const std::vector<ui::TPoint> w = ZarysPlaskiegoNaSzkicu(e, i);
      if (w.empty()) continue;
      const bool wybrany = klik ? WWielokacie(p, w)
                                : std::all_of(w.begin(), w.end(), [&](ui::TPoint q) { return WProstokacie(q, l, t, r, d); });
      if (wybrany) e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
    }
    if (tryb_ == Tryb::Grubosc) ZadajGruboscWybranym(e);
    else if (tryb_ == Tryb::OdczytGrubosci) OdczytGrubosciWybranych(e);
    else PokazPelnyOdczyt(e);
  } else if (tryb_ == Tryb::GruboscZmienna) {
    GruboscZmiennaWybor(e, {x1, y1}, {x2, y2});
    return;
  } else if (tryb_ == Tryb::WezelKierunkowy) {
    WezelKierunkowy(e, p);
  } else if (tryb_ == Tryb::Przekroj || tryb_ == Tryb::Obracanie || tryb_ == Tryb::Ustawianie ||
             tryb_ == Tryb::OdczytPelny || tryb_ == Tryb::OdczytKrotki) {
    for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
      const TPret& b = e.ElementyPretowe[i];
      ui::TPoint a, c;
      if (b.Wezel1 <= 0 || (i < e.WidocznePrety.size() && !e.WidocznePrety[i]) || !punkt(b.Wezel1, a) ||
          !punkt(b.Wezel2, c))
        continue;
      const bool wybrany = klik ? OdlegloscOdOdcinka(p, a, c) <= 4
                                : WProstokacie(a, l, t, r, d) && WProstokacie(c, l, t, r, d);
      if (wybrany) e.ZbiorWyboru.push_back(static_cast<std::int32_t>(i + 1));
    }
    if (tryb_ == Tryb::Przekroj)
      ZadajPrzekrojWybranym(e);
    else if (tryb_ == Tryb::Obracanie)
      ObrocPrzekrojeWybrane(e);
    else if (tryb_ == Tryb::OdczytPelny)
      OdczytPrzekrojuWybranego(e);
    else if (tryb_ == Tryb::OdczytKrotki)
      OdczytKrotkiWybranych(e);
    else
      UstawOsiePretowWybranych(e);
  }
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
  Prompt(okno_.TekstPolecenia);
}

// ------------------------------------------------------- turning sections

// "Obróć przekrój": the bars of section n (first or second ones as chosen)
// are shown alone and picked.
void PrzekrojeOkna::ObrocPrzekrojZMenu(Edytor& e, std::int32_t n) {
  const bool podwojne = std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                                    [](const TPret& p) { return p.Wezel1 > 0 && p.Przekroj2 != 0; });
  if (podwojne && e.Przekroje.WyborPrzekrojowPodwojnych == 0) {
    KomunikatEdytora(e_, "INFORMACJA", "Najpierw wybierz pierwsze lub drugie elementy", "", "OK");
    return;
  }
  if (!CzytajPrzekroj(e, n)) return;
  e.NumerPrzekroju = n;
  const std::vector<std::int32_t> prety = PretyPrzekroju(e, n, e.Przekroje.WyborPrzekrojowPodwojnych);
  if (prety.empty()) return;
  Rozpocznij(Tryb::Obracanie, "Obracanie przekroju - wybierz pręty");
  std::vector<std::uint8_t> widoczne(e.ElementyPretowe.size(), 0);
  for (std::int32_t p : prety) widoczne[p - 1] = 1;
  widocznePrzed_ = e.WidocznePrety;
  przywrocWidoczne_ = true;
  e.WidocznePrety = widoczne;
  okno_.Przerysuj();
}

// The picked bars of the section are turned by the buttons of
// "Obracanie przekrojów" as they are pressed; the bars are written whatever
// the answer.
void PrzekrojeOkna::ObrocPrzekrojeWybrane(Edytor& e) {
  std::vector<std::int32_t> wybrane;
  for (std::int32_t n : e.ZbiorWyboru) {
    const TPret& p = e.ElementyPretowe[n - 1];
    if ((e.Przekroje.WyborPrzekrojowPodwojnych == 2 ? p.Przekroj2 : p.Przekroj) == e.NumerPrzekroju) wybrane.push_back(n);
  }
  if (wybrane.empty()) return;
  if (e.NumerKroku == 0) ZapamietajKrok(e_);
  okno_.Przerysuj();
  const bool przestrzenny = e.Naglowek().TypModelu >= TypModeluZadania::Rama3D;
  TFormObrocPrz d(e_, przestrzenny, e.Przekroje.BiezacyPrzekroj.KatOsiGlownych,
                  [&](TFormObrocPrz::Obrot o, double kat, bool uklady) {
                    e.Przekroje.KatObrotu = kat;
                    switch (o) {
                      case TFormObrocPrz::Obrot::O90:
                        if (uklady)
                          ObrocUkladyWybranych(e, wybrane, kat);
                        else
                          ObrocPrzekrojeO90(e, wybrane);
                        break;
                      case TFormObrocPrz::Obrot::OKat: ObrocUkladyWybranych(e, wybrane, kat); break;
                      case TFormObrocPrz::Obrot::WokolY: ObrocO180(e, wybrane, true, false); break;
                      case TFormObrocPrz::Obrot::WokolZ: ObrocO180(e, wybrane, false, false); break;
                    }
                    okno_.Przerysuj();
                  });
  d.Rysowanie(e.Przekroje.SkalaPrzekroju, e.Przekroje.UkladyWspPretow, [this] { okno_.Przerysuj(); });
  if (MiejsceDialogu(d) == ui::mrOk) e.Naglowek().ModelZmieniony = 1;
  ZapiszGeometrieIKrok(e);
}

// "Ustaw przekrój..": y′ of the picked bars along a global direction, or
// toward a node picked next.
void PrzekrojeOkna::UstawOsiePretowWybranych(Edytor& e) {
  const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
  if (wybrane.empty()) return;
  const KierunkiOsi k = DozwoloneKierunki(e, wybrane);
  const TPret& pierwszy = e.ElementyPretowe[wybrane[0] - 1];
  TFormUstawPrz d(e_, k.X, k.Y, k.Z, pierwszy.WektorKIE > 0 ? 0 : pierwszy.KodOsi);
  d.Rysowanie(e.Przekroje.SkalaPrzekroju, e.Przekroje.UkladyWspPretow, [this] { okno_.Przerysuj(); });
  if (MiejsceDialogu(d) != ui::mrOk) return;
  e.Naglowek().ModelZmieniony = 1;
  const int kierunek = d.Kierunek();
  if (kierunek >= 1) {
    if (e.NumerKroku == 0) ZapamietajKrok(e_);
    UstawKodOsiPretow(e, wybrane, static_cast<std::uint8_t>(kierunek));
    ZapiszGeometrieIKrok(e);
    return;
  }
  zapamietanePrety_ = wybrane;
  tryb_ = Tryb::WezelKierunkowy;
  Prompt("Wybierz węzeł kierunkowy");
}

// The node clicked (within 4 pixels) gives the remembered bars their
// reference point; the mode lasts until "Zakończ".
void PrzekrojeOkna::WezelKierunkowy(Edytor& e, ui::TPoint p) {
  std::int32_t wezel = 0;
  double najblizszy = 4.5;
  for (std::size_t i = 0; i < e.WspolrzedneWezlow.size(); ++i) {
    const TWezel& w = e.WspolrzedneWezlow[i];
    const ui::TPoint q = RzutujPunkt(e, {w.x, w.y, w.z});
    const double d = std::hypot(q.X - p.X, q.Y - p.Y);
    if (d < najblizszy) najblizszy = d, wezel = static_cast<std::int32_t>(i + 1);
  }
  if (wezel == 0 || zapamietanePrety_.empty()) return;
  if (e.NumerKroku == 0) ZapamietajKrok(e_);
  UstawWezelKierunkowy(e, zapamietanePrety_, wezel);
  zapamietanePrety_.clear();
  ZapiszGeometrieIKrok(e);
}

// ------------------------------------------- timber construction lengths

void PrzekrojeOkna::RozpocznijDlugosciDrewna(Edytor& e) {
  Sufler(e_, "Długości elementów drewnianych");
  // A bar hinged at both ends is a member by itself.
  DlugosciPretowPrzegubowych(e);
  okno_.KoniecTrybuEdycji(false, false);
  // Only the timber bars are shown, and so offered to the pick, with the
  // members given so far.
  PokazTylko(e, [&e](std::int32_t n) { return PretDrewniany(e, n); });
  UstawCzlonyDrewna(e_, true);
  // The editor's own pick, its segment tool ticked: the bars come in their
  // order along the picked line.
  EdycjaOkna& ed = *okno_.EdycjaGeometrii;
  ed.RozpocznijWyborDlaPolecenia(
      "Długość konstrukcyjna - wybierz miejsce",
      [this, &e] {
        const NarzedzieWyboru n = e.Edycja.Narzedzie;
        if (n == NarzedzieWyboru::Luk) WykonajWybor(e);
        if (n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana || n == NarzedzieWyboru::Luk)
          UporzadkujPretyWzdluzLinii(e, e.Edycja.PierwszyWezelOdcinka);
        std::vector<std::int32_t> wybrane;
        for (std::int32_t b : e.ZbiorWyboru)
          if (PretDrewniany(e, b)) wybrane.push_back(b);
        e.ZbiorWyboru.clear();
        ZadajDlugoscDrewnaWybranym(e, wybrane);
        okno_.Przerysuj();
      },
      true, true);
  ed.OdcinekWybor.SetVisible(true);
  ed.OdchylkaWybor.SetVisible(true);
  tryb_ = Tryb::DlugoscDrewna;
}

void PrzekrojeOkna::PokazTylko(Edytor& e, const std::function<bool(std::int32_t)>& pokaz) {
  if (!przywrocWidoczne_) widocznePrzed_ = e.WidocznePrety;
  przywrocWidoczne_ = true;
  std::vector<std::uint8_t> widoczne(e.ElementyPretowe.size(), 0);
  for (std::size_t k = 0; k < widoczne.size(); ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    const bool byl = k >= widocznePrzed_.size() || widocznePrzed_[k];
    widoczne[k] = byl && pokaz(n) ? 1 : 0;
  }
  e.WidocznePrety = widoczne;
}

void PrzekrojeOkna::RozpocznijOdczytDlugosci(Edytor& e) {
  Sufler(e_, "Długość konstrukcyjna/Odczyt");
  UstawOdczytyDlugosciDrewna(e_, true);
  okno_.KoniecTrybuEdycji(false, false);
  PokazTylko(e, [&e](std::int32_t n) { return e.ElementyPretowe[n - 1].DlugoscKonstrukcyjna > 0; });
  // The editor's own pick, its window tool ticked.
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Odczyt długości konstrukcyjnej", [this, &e] {
    DodajOdczytyWybranych(e, OdczytDlugosciDrewna);
    e.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  tryb_ = Tryb::OdczytDlugosci;
}

void PrzekrojeOkna::ZadajDlugoscDrewnaWybranym(Edytor& e, const std::vector<std::int32_t>& wybrane) {
  const std::vector<std::int32_t> lancuch = LancuchDrewna(e, wybrane);
  if (lancuch.empty()) return;
  if (!JedenPrzekrojLancucha(e, lancuch)) {
    KomunikatEdytora(e_, "INFORMACJA", "Wybrane miejsce nie ma", "jednego przekroju", "OK");
    return;
  }
  double suma = 0;
  for (std::int32_t n : lancuch) suma += DlugoscPreta(e, n);
  TFormDlDrewna d(e_, suma);
  if (MiejsceDialogu(d) != ui::mrOk) return;
  ZadajDlugoscLancucha(e, lancuch, d.Dlugosc());
}

void PrzekrojeOkna::Zakoncz() {
  if (tryb_ == Tryb::Brak) return;
  // The own pick's popup item goes with it.
  if (WlasnyWybor()) okno_.EdycjaGeometrii->UsunNowaWartosc();
  tryb_ = Tryb::Brak;
  e_.Przekroje.ZadawaniePrzekroju = false;
  zapamietanePrety_.clear();
  UstawCzlonyDrewna(e_, false);
  if (przywrocWidoczne_) {
    e_.WidocznePrety = widocznePrzed_;
    przywrocWidoczne_ = false;
    okno_.Przerysuj();
  }
  e_.NumerPrzekroju = 0;
  e_.Przekroje.NumerGrubosci = 0;
  e_.Przekroje.PretyPrzekroju.clear();
  punktyOdniesienia_.clear();
  Prompt("");
}

// ----------------------------------------------- showing and reading sections

// "Pokaż przekrój..": toggled; ticked, it shows the one section of the task,
// or asks which section to show, all together or all in colours.
void PrzekrojeOkna::PokazPrzekroje(Edytor& e) {
  StanRysunku& r = e.Rysunek;
  StanPrzekrojow& s = e.Przekroje;
  r.PokazMat = r.MapaMat = false;
  r.PokazGrubosci = false;
  PokazGrub.SetChecked(false);
  r.PokazPrz = !r.PokazPrz;
  s.PrzekrojeRazem = s.PrzekrojeKolorami = false;
  s.PretyPrzekroju.clear();
  e.NumerPrzekroju = 0;
  if (!r.PokazPrz) {
    PokazPrz.SetChecked(false);
    okno_.Przerysuj();
    return;
  }
  PokazPrz.SetChecked(true);
  okno_.KoniecTrybuEdycji(false, false);
  // A fragment of one section shows that section's parameters at once.
  if (const std::int32_t jedyny = okno_.Fragmenty ? okno_.Fragmenty->JedynyPrzekroj() : 0; jedyny > 0) {
    okno_.Przerysuj();
    ParametryPrzekroju(e, jedyny);
  } else {
    PokazWybrane(e);
  }
  // The edit state ends whatever was shown.
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void PrzekrojeOkna::PokazWybrane(Edytor& e) {
  StanRysunku& r = e.Rysunek;
  StanPrzekrojow& s = e.Przekroje;
  if (e.LiczbaPrzekrojow == 1) {
    ParametryPrzekroju(e, 1);
    return;
  }
  TFormPokazPrz d(e, s.SkalaPrzekroju, s.UkladyWspPretow);
  d.PrzelaczUklady = [this](bool uklady) {
    if (okno_.UkladyBelek.Checked() != uklady) okno_.UkladyBelekClick();
    okno_.Przerysuj();
  };
  if (MiejsceDialogu(d) != ui::mrOk || d.Przekroj() < 1) {
    r.PokazPrz = false;
    PokazPrz.SetChecked(false);
    return;
  }
  TNaglowekZadania& h = e.Naglowek();
  if (d.CheckBoxModel.Checked() && h.RzutAksonometryczny == 0)
    okno_.PionowaClick(h.TypModelu == TypModeluZadania::BelkaProsta ? 2 : 3);
  if (d.CheckBoxKolory.Checked()) {
    s.PrzekrojeRazem = s.PrzekrojeKolorami = true;
  } else if (d.CheckBoxRazem.Checked()) {
    s.SkalaPrzekroju = d.Skala(s.SkalaPrzekroju);
    s.UkladyWspPretow = d.CheckBoxUklady.Checked();
    s.PrzekrojeRazem = true;
    e.NumerPrzekroju = 1;
    s.PretyPrzekroju = {1};
  } else {
    // A section chosen in the box, or "Pokaż wybrane przekroje", whose
    // dialog steps through the sections.
    ParametryPrzekroju(e, d.Przekroj(), d.CheckBoxWybrane.Checked());
  }
}

namespace {

// The materials of the bars `prety` where they have section `n` (the second
// part's material when `n` is their second section and that material is
// set): " (" + name + ")" for one, " (Różne mat.)" for several, nothing
// without materials.
std::string MaterialyPretow(Edytor& e, std::int32_t n, const std::vector<std::int32_t>& prety) {
  const std::vector<TMaterial> m = CzytajMaterialy(e);
  std::vector<std::int32_t> numery;
  for (std::int32_t b : prety) {
    if (b < 1 || b > static_cast<std::int32_t>(e.ElementyPretowe.size())) continue;
    const TPret& r = e.ElementyPretowe[b - 1];
    const std::int32_t k = r.Przekroj != n && r.Przekroj2 == n && r.Material2 > 0 ? r.Material2 : r.Material;
    if (k >= 1 && k <= static_cast<std::int32_t>(m.size()) &&
        std::find(numery.begin(), numery.end(), k) == numery.end())
      numery.push_back(k);
  }
  if (numery.empty()) return {};
  return numery.size() > 1 ? std::string(" (Różne mat.)") : " (" + m[numery.front() - 1].Nazwa.Tekst() + ")";
}

}  // namespace

void PrzekrojeOkna::ParametryPrzekroju(Edytor& e, std::int32_t n, bool krokowanie) {
  // The arrows show only when the visible bars do not all have one section.
  bool rozne = false;
  std::int32_t pierwszy = -1;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    if (!e.WidocznePrety.empty() && (b >= e.WidocznePrety.size() || !e.WidocznePrety[b])) continue;
    const std::int32_t k = e.ElementyPretowe[b].Przekroj;
    if (pierwszy < 0) pierwszy = k;
    rozne = rozne || k != pierwszy;
  }
  for (;;) {
    if (!CzytajPrzekroj(e, n)) return;
    e.NumerPrzekroju = n;
    e.Przekroje.PretyPrzekroju = PretyPrzekroju(e, n);
    okno_.Przerysuj();
    const TPrzekroj p = e.Przekroje.BiezacyPrzekroj;
    TFormPrzekroj d(e, false);
    d.Przerysuj = [this] { okno_.Przerysuj(); };
    if (krokowanie && rozne) {
      d.Krokowanie();
      d.DopiszDoOpisu(MaterialyPretow(e, n, e.Przekroje.PretyPrzekroju));
    }
    e.Przekroje.KrokowaniePrzekrojow = krokowanie;
    const int wynik = MiejsceDialogu(d);
    e.Przekroje.KrokowaniePrzekrojow = false;
    if (wynik != ui::mrOk) return;
    if (d.Krok) {
      n = e.NumerPrzekroju;
      continue;
    }
    bool anulowano = false;
    if (d.Sekvio) {
      ObliczPrzekroj(e, false, MaterialSekvio(), anulowano);
      e.NumerPrzekroju = n;
    } else if (d.Zmieniony) {
      ZapiszParametryPrzekroju(e, n, p, d.Wartosci);
    }
    return;
  }
}

// "Odczyt przekroju" (brief) and "Pełny odczyt": the brief read-out in the
// full option range first asks which items to show; then bars are picked.
void PrzekrojeOkna::OdczytajPrzekroj(Edytor& e, bool pelny) {
  Sufler(e_, "Przekrój/Odczyt");
  okno_.KoniecTrybuEdycji(false, false);
  // In the short range the brief read-out shows the section name alone.
  znacznikOdczytu_ = 2;
  if (!pelny && okno_.SpeedButtonMenu.Down()) {
    TFormCzytajPrz d(e);
    if (MiejsceDialogu(d) != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    const auto& o = e.Przekroje.OpcjeOdczytuPrzekroju;
    znacznikOdczytu_ = (o[0] ? 1 : 0) | (o[1] ? 2 : 0) | (o[2] ? 4 : 0);
  }
  e.Rysunek.PokazPrz = true;
  PokazPrz.SetChecked(true);
  if (!pelny) UstawOdczytyPrzekrojow(e_, true);
  Rozpocznij(pelny ? Tryb::OdczytPelny : Tryb::OdczytKrotki, "Odczyt przekroju");
}

// The full read-out: the first picked bar's first and second sections, each
// shown in the parameters dialog with the picked bars marked.
void PrzekrojeOkna::OdczytPrzekrojuWybranego(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return;
  const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
  const TPret b = e.ElementyPretowe[wybrane.front() - 1];
  const int wybor = e.Przekroje.WyborPrzekrojowPodwojnych;
  for (std::int32_t n : {wybor != 2 ? static_cast<std::int32_t>(b.Przekroj) : 0,
                         wybor != 1 ? static_cast<std::int32_t>(b.Przekroj2) : 0}) {
    if (n == 0 || !CzytajPrzekroj(e, n)) continue;
    e.NumerPrzekroju = n;
    // A variable section is shown with its values at the picked bar; when
    // its description cannot be read the stored values are shown instead.
    const bool zmienny = PrzekrojZmienny(e);
    if (zmienny && PrzekrojZmiennyPreta(e, b)) e.Przekroje.WzrostZarysu = PolowaWzrostuPreta(e, b);
    e.Przekroje.PretyPrzekroju = wybrane;
    okno_.Przerysuj();
    // A bar that turns its section by one or three quarter turns sees y′
    // and z′ exchanged.
    const TPrzekroj p = e.Przekroje.BiezacyPrzekroj;
    TFormPrzekroj d(e, false, b.ObrotPrzekroju == 1 || b.ObrotPrzekroju == 3);
    d.Przerysuj = [this] { okno_.Przerysuj(); };
    if (zmienny) d.SpeedButtonSekvio.SetVisible(false);
    d.PelnyOdczyt();
    d.DopiszDoOpisu(MaterialyPretow(e, n, {wybrane.front()}));
    // What was typed there is stored as in every opening of the dialog;
    // leaving it any other way than by OK ends the read-out.
    const bool ok = MiejsceDialogu(d) == ui::mrOk;
    if (ok && !d.Sekvio && d.Zmieniony) ZapiszParametryPrzekroju(e, n, p, d.Wartosci);
    e.Przekroje.WzrostZarysu = 0;
    if (!ok) {
      e.Przekroje.PretyPrzekroju.clear();
      okno_.SpeedButtonZakoncz.Click();
      e.NumerPrzekroju = 0;
      okno_.Przerysuj();
      return;
    }
  }
  e.Przekroje.PretyPrzekroju.clear();
  e.NumerPrzekroju = 0;
}

// The brief read-out: every picked bar gets a read-out label with the items
// chosen (one label a bar; a bar read again gets the new items).
void PrzekrojeOkna::OdczytKrotkiWybranych(Edytor& e) {
  const std::int32_t znacznik = znacznikOdczytu_;
  auto& lista = e.Opisy.OdczytyRysunku;
  OdczytyRoznychWartosciWyboru(e, [&e](std::int32_t n) {
    const TPret& b = e.ElementyPretowe[n - 1];
    return KluczWartosci({double(b.Przekroj), double(b.Przekroj2)});
  });
  for (std::int32_t n : e.ZbiorWyboru) {
    lista.erase(std::remove_if(lista.begin(), lista.end(),
                               [n](const TOdczytRysunku& r) { return r.Rodzaj == OdczytPrzekroju && r.Numer == n; }),
                lista.end());
    TOdczytRysunku r{};
    r.Rodzaj = OdczytPrzekroju;
    r.Numer = n;
    r.Znacznik = znacznik;
    lista.push_back(r);
  }
}

// The prompt in the status bar's prompt panel.
void PrzekrojeOkna::NapisNaSzkicu(const std::string& tekst) {
  PiszNaSzkicu(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), e_.Rysunek.KolorCzerwony, tekst, 100);
}

void PrzekrojeOkna::Prompt(const std::string& tekst) {
  okno_.TekstPolecenia = tekst;
  auto& panele = okno_.StatusBar1.Panels;
  if (panele.size() > 7) panele[7].Text = tekst;
}

}  // namespace qd6::edytor
