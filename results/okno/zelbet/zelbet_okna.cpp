// The RC design button and the reinforcement menu of the results window.
#include "results/okno/okno_zestawienia.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/rysunki/malarze.h"

#include <algorithm>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "platform/pliki.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/fragmenty.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_dodaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_belki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zadaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zamiana.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_plik.h"
#include "results/design/zelbet_plyt/zelbet_plyt_eksport.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obszar_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_scinanie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_strefy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_usun_miejsce.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasna_mapa.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_miejsc.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/listy/listy_kombinacji.h"
#include "results/listy/otwieracze.h"
#include "results/opis_wariantu.h"
#include "results/odswiezanie.h"
#include "results/linie_wykresu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_odczyty_okna.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/warianty.h"
#include "results/warstwy.h"
#include "results/widok.h"
#include "results/belki_plaskie.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

// The isoline label items and their label spacing.
constexpr const char* kOpisyIzolinii[4][2] = {
    {"BezOpisuZelb", "Bez opisu"}, {"RzadkoZelb", "Rzadko"}, {"NormalnieZelb", "Normalnie"}, {"GestoZelb", "Gęsto"}};
constexpr int kOdstepyOpisow[4] = {0, 50, 20, 5};

// The switches of the layer items in the order of their codes 1..7.
bool* PrzelacznikWarstwy(TMenuZelbetu& m, int kod) {
  bool* p[7] = {&m.PlytaDX, &m.PlytaDY, &m.PlytaGX, &m.PlytaGY, &m.TarczaX, &m.TarczaY, &m.StrefyXY};
  return kod >= 1 && kod <= 7 ? p[kod - 1] : nullptr;
}
constexpr const char* kWarstwyZelbetOkna[7][2] = {{"PlytaDX", "Dolne X"},    {"PlytaDY", "Dolne Y"},    {"PlytaGX", "Górne X"},
                                        {"PlytaGY", "Górne Y"},    {"TarczaX", "Kierunek X"}, {"TarczaY", "Kierunek Y"},
                                        {"StrefyXY", "Strefy XY"}};

void ZapiszUstawienie(const char* nazwa, const char* wartosc) {
  static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", nazwa, wartosc));  // a setting: a failed write keeps the stored one
}

}  // namespace

ZelbetOkna::ZelbetOkna(Wyniki& w, TFormWyniki& okno)
    : w_(w),
      Okno(okno),
      Menu(okno, "PopupMenuZelbet"),
      PanelZestaw(&okno.PanelSzkic, "PanelZestaw"),
      LabelZestaw(&PanelZestaw, "Label1"),
      UpDownZbr(&PanelZestaw, "UpDownZbr"),
      SpeedButtonZbr(&PanelZestaw, "SpeedButtonZbr"),
      SpeedButtonZbrC(&PanelZestaw, "SpeedButtonZbrC"),
      SpeedButtonPlyta(&PanelZestaw, "SpeedButtonPlyta"),
      OpenDialogFEM(&okno, "OpenDialogFEM") {
  DodajPozycjeWarstw();
  DodajPozycjeCoPokazac();
  DodajPozycjeJakPokazac();
  DodajOdczytyIWlasne();
  ZbudujPanelZestawu();
  DodajPozycjeNormy();
  PodlaczOknoZelbetu();
  // The end of a place pick gives the element marks back as they were
  // before it marked every element.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (ZnakiMiejsca) w_.Rysunek.IkonyPlaskich = IkonyPlaskichPrzed;
    ZnakiMiejsca = false;
    if (zakoncz) zakoncz(c);
  };
}

// The layer items, what is drawn (required, provided, added steel) and the overloaded zones.
void ZelbetOkna::DodajPozycjeWarstw() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  for (int k = 1; k <= 7; ++k) {
    ui::MenuItem* p = Dodaj(nullptr, kWarstwyZelbetOkna[k - 1][0], kWarstwyZelbetOkna[k - 1][1], 1);
    p->OnClick = [this, k](ui::Component*) { WarstwaClick(k); };
  }
  Dodaj(nullptr, "N1", "-", 0);
  // What is drawn: the required, the provided or the added reinforcement.
  ui::MenuItem* niezbedne = Dodaj(nullptr, "NiezbedneZbr", "Pokaż niezbędne", 2);
  niezbedne->OnClick = [this, &m](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Pokaż");
    m.ZadajZbr = false;
    WielkoscZamiastPrzyrostu();
    m.NiezbedneZbr = true;
    m.ZadaneZbr = m.DodaneZbr = m.DoSiatki = false;
    UstawTrybWarstwy(1);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  ui::MenuItem* zadane = Dodaj(nullptr, "ZadaneZbr", "Pokaż założone", 2);
  zadane->OnClick = [this, &m](ui::Component*) {
    m.ZadajZbr = false;
    WielkoscZamiastPrzyrostu();
    m.ZadaneZbr = true;
    m.NiezbedneZbr = m.DodaneZbr = m.DoSiatki = false;
    UstawTrybWarstwy(2);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  Dodaj(nullptr, "DodaneZbr", "Dod.do niezbęd.", 2)->OnClick = [this, &m](ui::Component*) {
    PorzucWlasnePrzedzialy();
    m.ZadajZbr = false;
    m.DodaneZbr = true;
    m.NiezbedneZbr = m.ZadaneZbr = m.DoSiatki = false;
    UstawTrybWarstwy(3);
    // A percentage of added steel is the increase over the required.
    if (m.ProcentZbr) m.ProcentZbr = false, m.PrzyrostZbr = true;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  Dodaj(nullptr, "DoSiatki", "Dod.do siatki", 2)->OnClick = [this](ui::Component*) { DoSiatkiClick(); };
  Dodaj(nullptr, "DodajOpisStref", "Dodaj opis stref", 0)->OnClick = [this, &m](ui::Component*) {
    m.DodajOpisStref = !m.DodajOpisStref;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // The additional steel of overloaded zones at picked elements, and
  // whether its labels show.
  Dodaj(nullptr, "ZbrojStref", "Zbrojenie stref", 0)->OnClick = [this, &m](ui::Component*) {
    m.PokazZbrojStref = true;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
    ZbrojenieStref();
  };
  Dodaj(nullptr, "PokazZbrojStref", "Pokaż zbroj.stref", 0)->OnClick = [this, &m](ui::Component*) {
    m.PokazZbrojStref = !m.PokazZbrojStref;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
}

void ZelbetOkna::DodajPozycjeCoPokazac() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  // What is shown: the design moments, or the steel as areas, bar counts,
  // bar spacing, a percentage of the section or the increase of the
  // provided over the required steel.
  ui::MenuItem* co = Dodaj(nullptr, "CoPokazac", "Co pokazać", 0);
  Dodaj(co, "MomentyZelb", "Momenty", 3)->OnClick = [this, &m](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Momenty");
    WybierzWielkosc(&TMenuZelbetu::MomentyZelb);
    if (m.JakPokazac == 5) m.JakPokazac = 1;
    m.ZadaneZbr = false;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  const struct {
    const char* nazwa;
    const char* napis;
    bool TMenuZelbetu::*flaga;
    const char* ustawienie;
  } wielkosci[5] = {{"PolaZbrojenia", "Pola wkładek", &TMenuZelbetu::PolaZbrojenia, "1"},
                    {"LiczbyWkladek", "Liczby wkładek", &TMenuZelbetu::LiczbyWkladek, "2"},
                    {"RozstawWkladek", "Rozstaw wkładek", &TMenuZelbetu::RozstawWkladek, "3"},
                    {"ProcentZbr", "Procent zbrojenia", &TMenuZelbetu::ProcentZbr, "4"},
                    {"PrzyrostZbr", "Przyrost zbrojenia", &TMenuZelbetu::PrzyrostZbr, nullptr}};
  for (const auto& q : wielkosci) {
    const auto flaga = q.flaga;
    const char* ustawienie = q.ustawienie;
    Dodaj(co, q.nazwa, q.napis, 3)->OnClick = [this, &m, flaga, ustawienie](ui::Component*) {
      if (ustawienie) ZapiszUstawienie("CoPokazac", ustawienie);
      // Another quantity: the own boundaries (of steel areas) go.
      PorzucWlasnePrzedzialy();
      WybierzWielkosc(flaga);
      // The percentage or the spacing of the added steel alone means
      // nothing: the whole provided steel is shown. Spacing is per metre of
      // plate: the beam strip's width goes (the calculator then works for
      // plates).
      if (m.RozstawWkladek) w_.ZelbetPlyt.SzerokoscBelki = 0;
      if ((m.ProcentZbr || m.RozstawWkladek) && (m.DodaneZbr || m.DoSiatki))
        m.DodaneZbr = m.DoSiatki = false, m.ZadaneZbr = true;
      if (!m.NiezbedneZbr && !m.ZadaneZbr && !m.DodaneZbr && !m.DoSiatki) m.NiezbedneZbr = true;
      ZaznaczMenu();
      Okno.PaintBoxSzkicPaint();
    };
  }
  // Fields of provided steel crossed out on the map while own bars are
  // given; the choice is kept per model family and shows from the next
  // repaint.
  Dodaj(co, "Kreskowanie", "Zbrojenie zadane", 0)->OnClick = [this, &m](ui::Component*) {
    m.Kreskowanie = !m.Kreskowanie;
    static_cast<void>(ZapiszFlageRejestru(KluczRodziny(), "Zadane", m.Kreskowanie));  // a setting: a failed write keeps the stored one
    ZaznaczMenu();
  };
  // The places of the EN design of bars; the RC layer never offers it.
  ui::MenuItem* ec = Dodaj(co, "MiejscaEC", "Miejsca EC", 0);
  ec->SetVisible(false);
  ec->OnClick = [this, &m, ec](ui::Component*) {
    m.MiejscaEC = true;
    ec->SetChecked(true);
    Okno.PaintBoxSzkicPaint();
  };
  // The places where a plate needs shear reinforcement, by direction.
  Dodaj(co, "ScinanieZelb", "Ścinanie", 3)->OnClick = [this](ui::Component*) { ScinanieZelbClick(); };
  // The overloaded zones of the layer alone: one of the quantities, the
  // others unticked.
  Dodaj(co, "StrefyZelb", "Strefy przeciążone", 3)->OnClick = [this](ui::Component*) {
    WybierzWielkosc(&TMenuZelbetu::StrefyZelb);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  Dodaj(nullptr, "LiczbyScin", "Liczby", 0)->OnClick = [this, &m](ui::Component*) {
    m.LiczbyScin = !m.LiczbyScin;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // The outline of the elements outside the places shown, as the show
  // menu's item of the same name.
  Dodaj(nullptr, "SiatkaZarys", "Zarys siatki", 0)->OnClick = [this](ui::Component*) {
    Okno.ZarysModeluClick();
    ZaznaczMenu();
  };
}

void ZelbetOkna::DodajPozycjeJakPokazac() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  // How: a map, isolines of the design moments, a number on each element,
  // or numbers on the map.
  ui::MenuItem* jak = Dodaj(nullptr, "JakPokazac", "Jak pokazać", 0);
  const struct {
    const char* nazwa;
    const char* napis;
    std::uint8_t kod;
  } sposoby[5] = {{"MapyZelb", "Mapy", 1},
                  {"IzolinieZelb", "Izolinie", 2},
                  {"WidokiZelb", "Widoki", 3},
                  {"LiczbyZelb", "Liczby", 4},
                  {"LiczbyMapyZelb", "Liczby+Mapy", 5}};
  for (const auto& q : sposoby) {
    const std::uint8_t kod = q.kod;
    const std::string haslo = std::string("Żelbet/") + q.napis;
    Dodaj(jak, q.nazwa, q.napis, 4)->OnClick = [this, &m, kod, haslo](ui::Component*) {
      ZapiszUstawienie("JakPokazac", std::to_string(kod).c_str());
      if (kod != 5 && w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo);
      m.JakPokazac = kod;
      ZaznaczMenu();
      Okno.PaintBoxSzkicPaint();
    };
  }
  // The labels of the isolines: none, sparse, normal or dense.
  ui::MenuItem* opis = Dodaj(jak, "OpisIzoliniiZelb", "Opis izolinii", 0);
  for (int k = 0; k < 4; ++k)
    Dodaj(opis, kOpisyIzolinii[k][0], kOpisyIzolinii[k][1], 7)->OnClick = [this, k](ui::Component*) {
      w_.Plaskie.Menu.OdstepOpisowIzolinii = kOdstepyOpisow[k];
      ZaznaczMenu();
      Okno.PaintBoxSzkicPaint();
    };
  // The reinforcement along a picked line, in the diagram window.
  Dodaj(jak, "Wykresy", "Wykresy", 0)->OnClick = [this](ui::Component*) {
    WykresyPlaskieClick(w_, Okno, RodzajLinii::Zbrojenie);
  };
  // The numbers of elements with provided steel without their hatching;
  // the choice is kept between runs (a first run takes it as set).
  bool bez = true;
  if (!CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "BezKratki", bez)) {
    bez = true;
    static_cast<void>(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "BezKratki", true));  // a setting: a failed write keeps the stored one
  }
  m.BezKratki = bez;
  Dodaj(jak, "BezKratki", "Bez kratki", 0)->OnClick = [this, &m](ui::Component*) {
    m.BezKratki = !m.BezKratki;
    static_cast<void>(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "BezKratki", m.BezKratki));  // a setting: a failed write keeps the stored one
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };

  // The user's own boundaries of the steel-area map, and their removal.
  Dodaj(nullptr, "WlasnaLegenda", "Własne przedziały", 0)->OnClick = [this](ui::Component*) { WlasnaLegendaClick(); };
  Dodaj(nullptr, "UsunWlasneMapy", "Usuń przedziały", 0)->OnClick = [this](ui::Component*) { UsunWlasneMapyClick(); };

  // The legend names the bars on every label; kept between runs.
  bool srednice = false;
  if (CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Srednice", srednice)) m.PelnaLegenda = srednice;
  Dodaj(jak, "PelnaLegenda", "Pełna legenda", 0)->OnClick = [this, &m](ui::Component*) {
    m.PelnaLegenda = !m.PelnaLegenda;
    static_cast<void>(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Srednice", m.PelnaLegenda));  // a setting: a failed write keeps the stored one
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // The multiplier of the views' heights.
  Dodaj(nullptr, "SkalaZelb", "Skala..", 0)->OnClick = [this](ui::Component*) {
    Okno.UstawSkaleRzednych(w_.Rysunek.SkalaWidokow);
  };
  // The views without their labels.
  Dodaj(jak, "Wartosci", "Bez wartości", 0)->OnClick = [this, &m](ui::Component*) {
    m.BezWartosci = !m.BezWartosci;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };

}

void ZelbetOkna::DodajOdczytyIWlasne() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  // The read-out of values at picked elements, and whether the labels show.
  Dodaj(nullptr, "OdczytZelb", "Odczyt wartości", 0)->OnClick = [this, &m](ui::Component*) {
    m.PokazOdczytyZelb = true;
    OdczytZbrojenia();
  };
  Dodaj(nullptr, "PokazOdczytyZelb", "Pokaż odczyty", 0)->OnClick = [this, &m](ui::Component*) {
    m.PokazOdczytyZelb = !m.PokazOdczytyZelb;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // The bar calculator, a window of its own that stays open.
  Dodaj(nullptr, "Kalkulator", "Kalkulator wkładek", 0)->OnClick = [this](ui::Component*) { PokazKalkulatorWkladek(w_); };
  // Own bars given to picked elements, and provided bars taken off.
  Dodaj(nullptr, "ZadajZbr", "Zadaj własne", 0)->OnClick = [this](ui::Component*) { ZadajZbrClick(); };
  Dodaj(nullptr, "Dozbrajanie", "Dozbrajanie", 0)->OnClick = [this](ui::Component*) { DozbrajanieClick(); };
  Dodaj(nullptr, "UsunWkladki", "Usuń własne", 0)->OnClick = [this](ui::Component*) { UsunWlasneClick(); };
  // Provided bars of the layer exchanged in every shown element at once.
  Dodaj(nullptr, "ZamienZbr", "Zamień własne", 0)->OnClick = [this](ui::Component*) {
    Okno.UstawDostepPrzyciskow(false);
    const int wynik = PokazZamianaZbr(w_);
    Okno.UstawDostepPrzyciskow(true);
    if (wynik != ui::mrOk) return;
    UstawTrybWarstwy(2);
    UstawFlagiWarstwZbrojenia(w_);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // The data of the current place: the wall's or the plate's dialog, the
  // shear data in the shear view.
  Dodaj(nullptr, "ZalozeniaZelb", "Założenia..", 0)->OnClick = [this](ui::Component*) { ZalozeniaZelbClick(); };
  // The reinforcement list: of the one place, or of the current place or
  // of the whole model when the task has several.
  Dodaj(nullptr, "N2", "-", 0);
  const std::pair<const char*, const char*> listy[3] = {
      {"ListaZelb", "Lista"}, {"ListaDlaMiejsca", "Lista dla miejsca"}, {"ListaDlaModelu", "Lista dla modelu"}};
  for (int i = 0; i < 3; ++i)
    Dodaj(nullptr, listy[i].first, listy[i].second, 0)->OnClick = [this, i](ui::Component*) {
      const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
      ListaZbrojenia(w_, static_cast<std::uint8_t>(i == 0 ? 1 : i == 1 ? std::max(0, s.NrMiejsca) : 0));
    };

  // The current place's reinforcement removed (offered with several places).
  Dodaj(nullptr, "UsunzMiejsca", "Usuń zbrojenie", 0)->OnClick = [this](ui::Component*) {
    if (!UsunZbrojenieMiejsca(w_)) return;
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  };
  // A new place of the elements picked by a window.
  ui::MenuItem* nowe = Dodaj(nullptr, "NoweMiejsce", "Nowe miejsce", 0);
  // The place picked on the fragment shown, as it stands.
  Dodaj(nowe, "UkladWkladek", "Układ wkładek", 0)->OnClick = [this](ui::Component*) {
    PanelZestaw.SetVisible(false);
    WybierzMiejsceZbrojenia();
  };
  Dodaj(nowe, "CalyModelZelb", "Cały model", 0)->OnClick = [this](ui::Component*) { CalyModelZelbClick(); };
  Dodaj(nowe, "WyborOknemPow", "Wybór oknem", 0)->OnClick = [this](ui::Component*) { WyborOknemClick(); };
  Dodaj(nowe, "OsPoziomZelb", "Oś lub poziom", 0)->OnClick = [this](ui::Component*) { OsPoziomZelbClick(); };
  Dodaj(nowe, "GrupaZelb", "Grupa elementów", 0)->OnClick = [this](ui::Component*) { GrupaZelbClick(); };
  Dodaj(nowe, "OsiePoziomy", "Osie/poziomy", 0)->OnClick = [this](ui::Component*) { OsiePoziomyClick(); };
  Dodaj(nowe, "WyborXY", "Wybór współrzędnymi", 0)->OnClick = [this](ui::Component*) { WyborXYClick(); };
  Dodaj(nowe, "FragmentZelb", "Fragment", 0)->OnClick = [this](ui::Component*) { FragmentZelbClick(); };
  Okno.TylkoNoweZbr.SetVisible(false);
  Okno.TylkoNoweZbr.OnClick = [this](ui::Component*) { TylkoNoweZbrClick(); };
  // A new place of the elements of another thickness, or of another
  // concrete, chosen as the fragment of that kind.
  Dodaj(nowe, "InnaGrub", "Inna grubość", 0)->OnClick = [this](ui::Component*) {
    MiejsceZFragmentu(RodzajFragmentu::Grubosci);
  };
  Dodaj(nowe, "KolejnyBeton", "Inny beton", 0)->OnClick = [this](ui::Component*) {
    MiejsceZFragmentu(RodzajFragmentu::Materialy);
  };
  // The plate's steel written for drafting programs.
  ui::MenuItem* plik = Dodaj(nullptr, "ZapiszDoPliku", "Zapisz do pliku", 0);
  Dodaj(plik, "PlikFEM", "*.FEM", 0)->OnClick = [this](ui::Component*) { ZapiszDoPliku(false); };
  Dodaj(plik, "PlikTkd", "*.TKD", 0)->OnClick = [this](ui::Component*) { ZapiszDoPliku(true); };
  Dodaj(plik, "PlikTxt", "*.TXT", 0)->OnClick = [this](ui::Component*) {
    (void)ZapiszZbrojenieDoPliku(w_, [this](bool b) { Okno.UstawDostepPrzyciskow(b); });
  };
  Dodaj(plik, "MCAD", "MCAD", 0)->OnClick = [this](ui::Component*) { (void)ZapiszPlikiMCAD(w_); };  // its messages are shown
  Dodaj(plik, "BIK", "BIK", 0)->OnClick = [this](ui::Component*) { (void)ZapiszPlikiBiK(w_); };  // its messages are shown
  Dodaj(plik, "AllPLAN1", "AllPlan", 0)->OnClick = [this](ui::Component*) { (void)ZapiszZbrojenieASF(w_); };  // its messages are shown
  // A beam of the plate as a new place: one item per beam of .BLP.
  MenuBelek = Dodaj(nowe, "BelkaZelb", "Belka", 0);
  // The current place is a beam's strip: its bars are counted over the
  // strip's width.
  Dodaj(nullptr, "WkladkiPlyty", "Wkładki dla płyty", 0)->OnClick = [this](ui::Component*) { Okno.PaintBoxSzkicPaint(); };
  // The beam of the strip designed as an RC beam place.
  Dodaj(nullptr, "DlaBelki", "Zbrojenie belki (pręta)", 0)->OnClick = [this](ui::Component*) { Okno.MiejscaZelbetu->DlaBelkiClick(); };
}

std::string ZelbetOkna::KluczRodziny() const {
  const TypModeluZadania t = w_.TypModelu();
  return std::string(KluczBazowy) + (t == TypModeluZadania::Powloka ? "\\SHELL"
                                     : t == TypModeluZadania::Plyta ? "\\PLATE"
                                                                     : "\\PLANE");
}

void ZelbetOkna::ZapiszDoPliku(bool tkd) {
  OpenDialogFEM.Filter = "Pliki FEM|*.FEM|Pliki TKD|*.TKD|Pliki SIT|*.SIT";
  OpenDialogFEM.FilterIndex = tkd ? 2 : 1;
  const std::string folder = platform::GetCurrentFolder();
  OpenDialogFEM.InitialDir = folder;
  OpenDialogFEM.FileName = w_.NazwaZadania + (tkd ? ".TKD" : ".FEM");
  const bool wybrany = OpenDialogFEM.Execute();
  // The dialog moves the current folder to the file's; it goes back.
  const std::string sciezka = OpenDialogFEM.FileName;
  (void)platform::SetCurrentFolder(folder);  // the folder restored; one gone meanwhile leaves the current one
  if (!wybrany) return;
  if (platform::FileExists(sciezka) &&
      !Komunikat(w_, "PYTANIE", "Taki plik już jest", "Zapisać zbrojenie", "Tak", "Nie"))
    return;
  if (tkd)
    (void)ZapiszZbrojenieTKD(w_, sciezka);  // its message is shown
  else
    (void)ZapiszZbrojenieFEM(w_, sciezka);  // its message is shown
}

void ZelbetOkna::UstawBelki() {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const PlikZadania plik = w_.Plik("BLP", sizeof(TBelkaWPlycie));
  MenuBelek->SetVisible(w_.TypModelu() == TypModeluZadania::Plyta && plik.Istnieje());
  ui::MenuItem* wkladki = Pozycja("WkladkiPlyty");
  wkladki->SetVisible(w_.TypModelu() == TypModeluZadania::Plyta && s.SzerokoscBelki > 0 &&
                      s.AktualneDaneZelb.Biegunowe == 0);
  wkladki->SetCaption("Dla belki " + std::to_string(s.SzerokoscBelki) + "x" + std::to_string(s.WysokoscBelki) + " cm");
  wkladki->SetChecked(true);
  Pozycja("DlaBelki")->SetVisible(wkladki->Visible() && Okno.SpeedButtonMenu.Down() &&
                                  RodzajObliczen(w_.NaglowekZadania) != RodzajObliczenZadania::PlytaZarysowana);
  Pozycja("DlaBelki")->SetChecked(Okno.MenuWym.DlaBelki);
  if (!MenuBelek->Visible()) return;
  // The menu is rebuilt without messages: a damaged .BLP offers no beam
  // (its message comes when a beam is chosen).
  std::vector<TBelkaWPlycie> blp;
  if (plik.CzytajWszystkie(blp) != StanPliku::Ok) blp.clear();
  std::vector<std::string> nazwy, podpisy;
  for (std::size_t n = 0; n < blp.size(); ++n) {
    nazwy.push_back(blp[n].Nazwa.Tekst());
    podpisy.push_back(std::to_string(n + 1) + "." + nazwy.back());
  }
  if (podpisy != PodpisyBelek) {
    for (ui::MenuItem* p : PozycjeBelek) p->SetVisible(false);
    PozycjeBelek.clear();
    ++PokolenieBelek;
    for (std::size_t n = 0; n < podpisy.size(); ++n) {
      const std::int32_t nr = static_cast<std::int32_t>(n + 1);
      ui::MenuItem* p = Dodaj(MenuBelek, "Belka" + std::to_string(PokolenieBelek) + "_" + std::to_string(nr), podpisy[n], 0);
      p->OnClick = [this, nr, p](ui::Component*) { BelkaClick(nr, p->Checked()); };
      PozycjeBelek.push_back(p);
    }
    PodpisyBelek = podpisy;
  }
  // A beam is ticked while a place bears its name.
  const std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w_);
  for (std::size_t n = 0; n < PozycjeBelek.size(); ++n)
    PozycjeBelek[n]->SetChecked(std::any_of(zestawy.begin(), zestawy.end(), [&](const TZbrojenieObszaru& z) {
      return z.Opis.Tekst() == nazwy[n];
    }));
}

void ZelbetOkna::BelkaClick(std::int32_t numer, bool maMiejsce) {
  PanelZestaw.SetVisible(false);
  if (!WybierzBelkeZbrojenia(w_, numer, maMiejsce)) {
    w_.ZelbetPlyt.DefiniowanieMiejsca = false;
    Okno.UstawDostepPrzyciskow(true);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
    return;
  }
  // The new place is the shown one, its layer and menu as after a design.
  LabelZestaw.SetCaption(std::to_string(w_.ZelbetPlyt.NrMiejsca));
  PokazMenuZelbetu();
}

void ZelbetOkna::ZbudujPanelZestawu() {
  // The places of the task.
  MenuMiejsc = Dodaj(nullptr, "StrefaDanych", "Miejsce", 0);
  MenuObciazen = Dodaj(nullptr, "ZmienObcZbr", "Inne obciążenie", 0);
  PanelZestaw.SetVisible(false);
  PanelZestaw.SetBounds(0, 0, 56, 72);
  LabelZestaw.SetAlignment(ui::taCenter);
  LabelZestaw.SetBounds(4, 4, 48, 16);
  UpDownZbr.SetHint("Kolejny zestaw danych");
  UpDownZbr.SetBounds(16, 22, 24, 24);
  UpDownZbr.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownZbrClick(b == ui::btNext); };
  SpeedButtonZbr.SetCaption("x");
  SpeedButtonZbr.SetHint("Usuń panel z ekranu");
  SpeedButtonZbr.SetBounds(4, 48, 24, 20);
  SpeedButtonZbr.OnClick = [this](ui::Component*) { PanelZestaw.SetVisible(false); };
  SpeedButtonZbrC.SetCaption("C");
  SpeedButtonZbrC.SetHint("Całość");
  SpeedButtonZbrC.SetBounds(28, 48, 24, 20);
  SpeedButtonZbrC.OnClick = [this](ui::Component*) {
    WybierzMiejsce(0);
    LabelZestaw.SetCaption("C");
    PanelZestaw.SetVisible(LiczbaZestawow(w_) > 1);
  };
  SpeedButtonPlyta.SetCaption("P");
  SpeedButtonPlyta.SetHint("Belka/Płyta");
  SpeedButtonPlyta.SetBounds(41, 22, 12, 24);
  SpeedButtonPlyta.SetGroupIndex(3);
  SpeedButtonPlyta.SetAllowAllUp(true);
  SpeedButtonPlyta.OnClick = [this](ui::Component*) { SpeedButtonPlytaClick(); };
}

void ZelbetOkna::SpeedButtonPlytaClick() {
  Wyniki& w = w_;
  const bool wcisniety = SpeedButtonPlyta.Down();
  if (w.TypModelu() != TypModeluZadania::Powloka) {
    // The bars of the beam strip have no view of their own yet.
    if (wcisniety)
      Pozycja("WkladkiPlyty")->Click();
    else
      Komunikat(w, "INFORMACJA", "W opracowaniu");
    return;
  }
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.NrMiejsca <= 0) return;
  if (!(wcisniety && WidokMiejscaPowloki(w)) &&
      std::any_of(Okno.ZapamietanyWidok.begin(), Okno.ZapamietanyWidok.end(), [](double v) { return v != 0; }))
    std::copy(Okno.ZapamietanyWidok.begin(), Okno.ZapamietanyWidok.end(), w.NaglowekZadania.MacierzWidoku);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::DodajPozycjeNormy() {
  // The code of the data dialogs: the dialog of the place opens in it.
  Dodaj(nullptr, "N3", "-", 0);
  Dodaj(nullptr, "WgPN_Bet", "Wg PN-B", 0)->OnClick = [this](ui::Component*) { WybierzNorme(0); };
  Dodaj(nullptr, "WgPNEN_Bet", "Wg PN-EN", 0)->OnClick = [this](ui::Component*) { WybierzNorme(1); };

}

// The links of the design code to this window.
void ZelbetOkna::PodlaczOknoZelbetu() {
  TOknoZelbetu& o = w_.ZelbetPlyt.Okno;
  o.PokazZestawienie = [this] { (void)wyniki::PokazZestawienie(w_); };  // the summary's modal result is not needed
  o.PrzetlumaczListe = [this] { PrzetlumaczListeZbrojenia(w_); };
  o.Odswiez = [this] { Okno.PaintBoxSzkicPaint(); };
  o.UstawDostepPrzyciskow = [this](bool wlacz) { Okno.UstawDostepPrzyciskow(wlacz); };
  o.PokazMenuZelbetu = [this] { PokazMenuZelbetu(); };
  o.PokazWarstweZbrojenia = [this] { PokazWarstweZbrojenia(); };
  o.DialogZadajZelb = [this] { return PokazZadajZelb(w_); };
  o.DialogDodajZelb = [this] { return PokazDodajZelb(w_); };
  o.Notka = [this] { Okno.NotkaClick(); };
  o.DialogZadajZelbBel = [this] { return PokazZadajZelbBel(w_); };
  o.WypelnijWybrane = [this] { WypelnijWybraneElementy(w_, Okno.PaintBoxSzkic.Canvas()); };
  o.WidokMiejsca = [this] { return SpeedButtonPlyta.Down(); };
  o.KursorLegendy = [this] { Okno.PanelLegenda.SetCursor(ui::crHandPoint); };
  o.PowiekszenieJedenDoJeden = [this] { Okno.MenuWidoku->PowiekszenieJedenDoJeden(); };
  o.OznaczFragment = [this] {
    if (Okno.Fragmenty) Okno.Fragmenty->OznaczFragment("Fragment");
  };
  // The design data dialogs show the attribute list for viewing.
  o.ListaAtrybutowPNB = [this] { (void)ListaAtrybutowPNB(w_, true); };  // the list's modal result is not needed
  o.ListaAtrybutowPNEN = [this] {
    if (w_.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w_);
    (void)ListaAtrybutowPNEN(w_, true);  // the list's modal result is not needed
    Okno.PanelSklad.SetVisible(false);
  };
  o.ListaKombinacjiEN = [this](std::int32_t n) {
    ListaKombinacjiEN(w_, n);
    Okno.PanelSklad.SetVisible(false);
  };
  o.ListaSkladowychWariantu = [this](std::int32_t v) {
    w_.BiezacyWariant = v;
    if (Okno.ListaSkladowychWariantu) Okno.ListaSkladowychWariantu();
  };
  o.ListaWariantuLiniowego = [this](std::int32_t v) {
    if (Okno.ListaWariantuLiniowego) Okno.ListaWariantuLiniowego(v);
  };
  o.UkladyDlaPlytClick = [this] { Okno.MenuIkon->UkladyDlaPlyt.Click(); };
  o.MaterialyFragmentu = [this] {
    return Okno.Fragmenty ? Okno.Fragmenty->WybraneMaterialy : std::vector<std::uint8_t>{};
  };
  o.WielkoscZapamietana = [this] {
    WielkoscZapamietana();
    ZaznaczMenu();
  };
  Okno.SpeedButtonZelbet.OnClick = [this](ui::Component*) {
    Okno.PunktMenu = ui::Mouse().CursorPos();
    // The design starts on the fragment shown, without the edges.
    if (Okno.Fragmenty) Okno.Fragmenty->CalyModelFrag.SetChecked(false);
    Okno.PokazBrzegi.SetChecked(false);
    w_.Rysunek.Pokaz.PokazBrzegi = false;
    Okno.UpDownNrWar.SetVisible(false);
    Okno.LabelNrWar.SetVisible(false);
    const TypModeluZadania t = w_.TypModelu();
    // The RC design of plane elements: walls, plates and shells.
    if (t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka)
      WymiarujZelbet(w_);
  };
}


ZelbetOkna::~ZelbetOkna() {
  TOknoZelbetu& o = w_.ZelbetPlyt.Okno;
  o.Odswiez = nullptr;
  o.PokazZestawienie = nullptr;
  o.PrzetlumaczListe = nullptr;
  o.UstawDostepPrzyciskow = nullptr;
  o.PokazMenuZelbetu = nullptr;
  o.PokazWarstweZbrojenia = nullptr;
  o.DialogZadajZelb = nullptr;
  o.DialogDodajZelb = nullptr;
  o.Notka = nullptr;
  o.DialogZadajZelbBel = nullptr;
  o.WypelnijWybrane = nullptr;
  o.ListaAtrybutowPNB = nullptr;
  o.ListaAtrybutowPNEN = nullptr;
  o.ListaKombinacjiEN = nullptr;
  o.ListaSkladowychWariantu = nullptr;
  o.ListaWariantuLiniowego = nullptr;
  o.UkladyDlaPlytClick = nullptr;
  o.WielkoscZapamietana = nullptr;
  o.MaterialyFragmentu = nullptr;
}

void ZelbetOkna::OdczytZbrojenia() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  TOpcjeOdczytuZbrojenia& o = s.OpcjeOdczytuZbrojenia;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Odczyt");
  const bool tarcza = w_.TypModelu() == TypModeluZadania::Tarcza ||
                      (w_.TypModelu() == TypModeluZadania::Powloka && m.StanTarczowy);
  const bool pelne = Okno.SpeedButtonMenu.Down();
  // The shear view reads the transverse forces, by the mode of its own
  // dialog.
  if (m.ScinanieZelb && !tarcza) {
    if (!DaneOdczytuScinania(w_)) return;
    if (OdczytScinaniaWOpracowaniu(w_)) return;
    const TOpcjeOdczytuScinania& q = s.OpcjeOdczytuScinania;
    TStanList& l = w_.Listy;
    l.PelneMenu = pelne;
    l.TrwaLista = RodzajListy::Brak;
    l.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
    l.TrwaOdczytMomentow = false;
    l.TrwaOdczytZbrojenia = true;
    Okno.ZacznijWyborOdczytu(KomunikatOdczytuScinania(q.Rodzaj));
    return;
  }
  if (pelne) {
    // The first read-out reads the layer shown.
    if (std::all_of(o.Warstwa.begin(), o.Warstwa.end(), [](std::uint8_t b) { return b == 0; })) {
      const int k = tarcza ? (m.TarczaY ? 2 : 1) : m.PlytaDY ? 2 : m.PlytaGX ? 3 : m.PlytaGY ? 4 : 1;
      o.Warstwa[static_cast<std::size_t>(k - 1)] = 1;
    }
    Okno.UstawDostepPrzyciskow(false);
    const int wynik = PokazOdczytZelb(w_);
    Okno.UstawDostepPrzyciskow(true);
    const bool cos = o.Wielkosc != 0 || o.PokazSrednice || o.PokazOtulenia || o.PokazStal || o.PokazFyd;
    if (wynik != ui::mrOk || (!cos && !o.Zalozenia)) return;
  } else {
    o = {};
    for (std::size_t k = 0; k < (tarcza ? 2u : 4u); ++k) o.Warstwa[k] = 1;
    o.Wielkosc = m.PolaZbrojenia ? 2 : 3;
  }
  // "Założenia do wymiarowania": the data of the current place.
  if (o.Zalozenia) {
    if (tarcza)
      DaneZbrojeniaTarczy(w_);
    else if (w_.TypModelu() == TypModeluZadania::Powloka)
      DaneZbrojeniaPowloki(w_);
    else
      DaneZbrojeniaPlyty(w_);
    return;
  }
  TStanList& l = w_.Listy;
  l.PelneMenu = pelne;
  l.TrwaLista = RodzajListy::Brak;
  l.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  l.TrwaOdczytMomentow = false;
  l.TrwaOdczytZbrojenia = true;
  Okno.ZacznijWyborOdczytu("Wybierz miejsce");
}

namespace {

// The elements of the pick that the command may take: of the current place
// (own bars), or with provided steel in the layer (removal).
std::vector<std::int32_t> Wybieralne(Wyniki& w, const std::vector<std::int32_t>& elementy, bool usuwanie) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  const std::size_t q = m.PlytaDX || m.TarczaX ? 0 : m.PlytaDY || m.TarczaY ? 1 : m.PlytaGX ? 2 : 3;
  std::vector<std::int32_t> r;
  for (std::int32_t j : elementy) {
    if (j < 1 || j > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) continue;
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)];
    // Added bars over the mesh: only the fields that need more than it,
    // unless every field may be picked.
    const bool dozbrajane = !m.Dozbrajanie || !s.TylkoPolaDoDozbrojenia || PotrzebujeDozbrojenia(w, z, q);
    if (usuwanie ? z.Zadane[q] > 0 : z.Miejsce == std::max(1, s.NrMiejsca) && dozbrajane) r.push_back(j);
  }
  return r;
}

}  // namespace

void ZelbetOkna::ZbrojenieStref() {
  // The zones are those of the membrane design: of a wall, or of a shell
  // in its membrane state.
  const TypModeluZadania t = w_.TypModelu();
  if (t != TypModeluZadania::Tarcza && !(t == TypModeluZadania::Powloka && w_.ZelbetPlyt.Menu.StanTarczowy)) {
    Komunikat(w_, "INFORMACJA", "W opracowaniu");
    return;
  }
  if (!PokazDaneStrefy(w_)) return;
  TStanList& l = w_.Listy;
  l.TrwaLista = RodzajListy::Brak;
  l.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  l.TrwaOdczytMomentow = l.TrwaOdczytZbrojenia = l.TrwaWyborMiejscaZbrojenia = false;
  l.TrwaWyborWlasnegoZbrojenia = l.TrwaUsuwanieWlasnegoZbrojenia = false;
  l.TrwaOdczytPowierzchni.reset();
  l.TrwaDozbrojenieStref = true;
  w_.Rysunek.ZbiorWyboru.clear();
  Okno.ZacznijWyborOdczytu("Wybierz miejsce dozbojenia");
}

void ZelbetOkna::ZacznijWyborWlasnych(bool usuwanie) {
  TStanList& l = w_.Listy;
  l.TrwaLista = RodzajListy::Brak;
  l.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  l.TrwaOdczytMomentow = l.TrwaOdczytZbrojenia = l.TrwaWyborMiejscaZbrojenia = false;
  l.TrwaOdczytPowierzchni.reset();
  l.TrwaWyborWlasnegoZbrojenia = !usuwanie;
  l.TrwaUsuwanieWlasnegoZbrojenia = usuwanie;
  Okno.ZacznijWyborOdczytu(usuwanie ? "Usuwanie zadanego zbrojenia zbrojenia - wybierz miejsce"
                                    : "Zakładanie własnego zbrojenia - wybierz miejsce");
}

void ZelbetOkna::ZadajZbrClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TMenuZelbetu& m = s.Menu;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Zadaj");
  PanelZestaw.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  m.ZadajZbr = true;
  m.Dozbrajanie = false;
  m.ZadaneZbr = true;
  m.NiezbedneZbr = m.DodaneZbr = m.DoSiatki = false;
  UstawTrybWarstwy(2);
  if (!m.PolaZbrojenia && !m.LiczbyWkladek && !m.RozstawWkladek) {
    ZapiszUstawienie("CoPokazac", "2");
    PorzucWlasnePrzedzialy();
    WybierzWielkosc(&TMenuZelbetu::LiczbyWkladek);
  }
  ZaznaczMenu();
  // A new command asks for its offers again.
  s.ZadajWWieluPolach = false;
  ZacznijWyborWlasnych(false);
}

void ZelbetOkna::DozbrajanieClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TMenuZelbetu& m = s.Menu;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Dozbrajanie");
  PanelZestaw.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  m.Dozbrajanie = true;
  m.ZadajZbr = false;
  // The layer goes on showing the steel above its mesh while bars are
  // added to it.
  m.DoSiatki = true;
  m.NiezbedneZbr = m.ZadaneZbr = m.DodaneZbr = false;
  UstawTrybWarstwy(4);
  if (!m.PolaZbrojenia && !m.LiczbyWkladek && !m.RozstawWkladek) {
    ZapiszUstawienie("CoPokazac", "2");
    PorzucWlasnePrzedzialy();
    WybierzWielkosc(&TMenuZelbetu::LiczbyWkladek);
  }
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
  s.ZadajWWieluPolach = false;
  ZacznijWyborWlasnych(false);
}

void ZelbetOkna::WlasneWybrane(const std::vector<std::int32_t>& elementy) {
  const std::vector<std::int32_t> wybor = Wybieralne(w_, elementy, false);
  if (wybor.empty()) return;
  w_.Rysunek.ZbiorWyboru = wybor;
  const bool dane = ZadajZbrojenieWybranym(w_, wybor);
  w_.Rysunek.ZbiorWyboru.clear();
  // The same offers serve further fields while the dialog asked for it.
  if (!dane || !w_.ZelbetPlyt.ZadajWWieluPolach) Okno.SpeedButtonZakoncz.Click();
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::UsunWlasneClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TMenuZelbetu& m = s.Menu;
  PanelZestaw.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  if (!m.ZadaneZbr) {
    m.ZadaneZbr = true;
    m.NiezbedneZbr = m.DodaneZbr = m.DoSiatki = false;
    UstawTrybWarstwy(2);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
  }
  s.TrybUsuwaniaZadanego = true;
  ZacznijWyborWlasnych(true);
}

void ZelbetOkna::UsuwaneWybrane(const std::vector<std::int32_t>& elementy) {
  const std::vector<std::int32_t> wybor = Wybieralne(w_, elementy, true);
  if (wybor.empty()) return;
  UsunZbrojenieZadanePlyty(w_, wybor);
  // The pick goes on while some element keeps provided steel in the layer.
  std::vector<std::int32_t> wszystkie(w_.ZelbetPlyt.ZbrojenieWPunktach.size());
  for (std::size_t e = 0; e < wszystkie.size(); ++e) wszystkie[e] = static_cast<std::int32_t>(e + 1);
  if (Wybieralne(w_, wszystkie, true).empty()) Okno.SpeedButtonZakoncz.Click();
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::UstawTrybWarstwy(int tryb) {
  // By the layer item ticked (plates 1..4, walls 5..7).
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  for (int kod = 1; kod <= 7; ++kod)
    if (*PrzelacznikWarstwy(s.Menu, kod)) s.TrybWarstwy[static_cast<std::size_t>(kod)] = static_cast<std::uint8_t>(tryb);
}

void ZelbetOkna::PoliczMinimaSiatki() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const bool tarcza = w_.TypModelu() == TypModeluZadania::Tarcza ||
                      (w_.TypModelu() == TypModeluZadania::Powloka && s.Menu.StanTarczowy);
  // The base mesh of a layer: the least provided steel above 0 of the
  // shown elements; 0 where none is provided.
  s.MinimaSiatki.fill(1e20);
  const std::size_t warstwy = tarcza ? 2 : 4;
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    if (!ElementPlaskiWidoczny(w_, static_cast<std::int32_t>(e) + 1)) continue;
    const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[e];
    for (std::size_t k = 0; k < warstwy; ++k)
      if (z.Zadane[k] > 0 && z.Zadane[k] < s.MinimaSiatki[k]) s.MinimaSiatki[k] = z.Zadane[k];
  }
  for (double& m : s.MinimaSiatki)
    if (m == 1e20) m = 0;
}

void ZelbetOkna::DoSiatkiClick() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  PorzucWlasnePrzedzialy();
  PoliczMinimaSiatki();
  m.ZadajZbr = false;
  m.DoSiatki = true;
  m.NiezbedneZbr = m.ZadaneZbr = m.DodaneZbr = false;
  UstawTrybWarstwy(4);
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::WybierzWielkosc(bool TMenuZelbetu::*flaga) {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  const bool scinanie = m.ScinanieZelb;
  for (bool TMenuZelbetu::*f : {&TMenuZelbetu::MomentyZelb, &TMenuZelbetu::PolaZbrojenia, &TMenuZelbetu::LiczbyWkladek,
                                 &TMenuZelbetu::RozstawWkladek, &TMenuZelbetu::ProcentZbr, &TMenuZelbetu::PrzyrostZbr,
                                 &TMenuZelbetu::ScinanieZelb, &TMenuZelbetu::StrefyZelb})
    m.*f = f == flaga;
  // Out of the shear view a plate shows its bottom X layer again.
  if (scinanie && !m.ScinanieZelb && w_.TypModelu() != TypModeluZadania::Tarcza)
    for (int k = 1; k <= 7; ++k) *PrzelacznikWarstwy(m, k) = k == 1;
}

// The increase over the required steel means nothing for the required or
// the provided steel alone: the kind of value last stored is shown instead
// (areas "1", spacing "3", bar counts otherwise).
void ZelbetOkna::WielkoscZamiastPrzyrostu() {
  if (w_.ZelbetPlyt.Menu.PrzyrostZbr) WielkoscZapamietana();
}

void ZelbetOkna::WielkoscZapamietana() {
  std::string co;
  if (!CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "CoPokazac", co)) co.clear();
  WybierzWielkosc(co == "1"   ? &TMenuZelbetu::PolaZbrojenia
                  : co == "3" ? &TMenuZelbetu::RozstawWkladek
                              : &TMenuZelbetu::LiczbyWkladek);
}

// Every element of the design material can join a new place: each is
// shown (the others keep their flag), with exactly the nodes of the shown
// elements, the maxima and the view fitted to them.
void ZelbetOkna::PokazElementyMaterialu() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  for (std::size_t e = 0; e < w_.ElementyPlaskie.size() && e < w_.WidocznePlaskie.size(); ++e)
    if (w_.ElementyPlaskie[e].Material == s.MaterialBiezacy) w_.WidocznePlaskie[e] = 1;
  s.FragmentWybrany = false;
  ZaznaczElementyMiejsc(w_);
  WyznaczMaksimaWynikow(w_);
  OdswiezWidok(w_);
}

void ZelbetOkna::PokazTylkoElementyMaterialu(bool wszystkie) {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  for (std::size_t e = 0; e < w.ElementyPlaskie.size() && e < w.WidocznePlaskie.size(); ++e)
    w.WidocznePlaskie[e] = wszystkie || w.ElementyPlaskie[e].Material == s.MaterialBiezacy ? 1 : 0;
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 0);
  for (std::size_t e = 0; e < w.ElementyPlaskie.size() && e < w.WidocznePlaskie.size(); ++e) {
    if (!w.WidocznePlaskie[e]) continue;
    for (std::int32_t n : w.ElementyPlaskie[e].Wezly)
      if (n >= 1 && n <= static_cast<std::int32_t>(w.WidoczneWezly.size())) w.WidoczneWezly[static_cast<std::size_t>(n - 1)] = 1;
  }
  s.FragmentWybrany = false;
  WyznaczMaksimaWynikow(w);
  OdswiezWidok(w);
}

void ZelbetOkna::CalyModelZelbClick() {
  const TypModeluZadania t = w_.TypModelu();
  if ((t != TypModeluZadania::Plyta && t != TypModeluZadania::Tarcza) || !Okno.Fragmenty) return;
  PanelZestaw.SetVisible(false);
  PokazTylkoElementyMaterialu();
  w_.Rysunek.ModelSam = true;
  Okno.PanelLegenda.SetVisible(false);
  w_.ZelbetPlyt.DefiniowanieMiejsca = true;
  Okno.PaintBoxSzkicPaint();
  // The fragment kept or removed, the place is picked on what is shown.
  Okno.Fragmenty->PoWyborze = [this] { WybierzMiejsceZbrojenia(); };
  Okno.Fragmenty->FragOknoClick();
}

void ZelbetOkna::WyborOknemClick() {
  const TypModeluZadania t = w_.TypModelu();
  if (t == TypModeluZadania::Powloka) {
    WyborOknemPowClick();
    return;
  }
  if ((t != TypModeluZadania::Plyta && t != TypModeluZadania::Tarcza) || !Okno.Fragmenty) return;
  PanelZestaw.SetVisible(false);
  PokazTylkoElementyMaterialu(true);
  w_.Rysunek.ModelSam = true;
  Okno.PanelLegenda.SetVisible(false);
  Okno.TylkoNoweZbr.SetVisible(true);
  w_.ZelbetPlyt.DefiniowanieMiejsca = true;
  Okno.PaintBoxSzkicPaint();
  // The fragment kept or removed, the place is picked on what is shown.
  Okno.Fragmenty->PoWyborze = [this] { WybierzMiejsceZbrojenia(); };
  Okno.Fragmenty->FragOknoClick();
}

void ZelbetOkna::WyborOknemPowClick() {
  Wyniki& w = w_;
  Pozycja("WyborOknemPow")->SetChecked(true);
  w.Rysunek.ZbiorWyboru.clear();
  PokazElementyMaterialu();
  w.Rysunek.ModelSam = true;
  Okno.PanelLegenda.SetVisible(false);
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  ZacznijMiejscePowloki(w);
  Okno.PaintBoxSzkicPaint();
  WybierzMiejsceZbrojenia();
}

void ZelbetOkna::ObszarPowlokiWybrany(const std::vector<std::int32_t>& elementy) {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::vector<std::uint8_t> plaskie = w.WidocznePlaskie, wezly = w.WidoczneWezly;
  // The picked elements alone, with their nodes in the order met: the
  // first three fix the place's plane and its x axis.
  std::fill(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 0);
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 0);
  std::vector<std::int32_t> kolejne;
  for (std::int32_t e : elementy) {
    if (e < 1 || static_cast<std::size_t>(e) > std::min(w.ElementyPlaskie.size(), w.WidocznePlaskie.size())) continue;
    w.WidocznePlaskie[static_cast<std::size_t>(e - 1)] = 1;
    for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly) {
      if (n < 1 || static_cast<std::size_t>(n) > w.WidoczneWezly.size()) continue;
      if (!w.WidoczneWezly[static_cast<std::size_t>(n - 1)]) kolejne.push_back(n);
      w.WidoczneWezly[static_cast<std::size_t>(n - 1)] = 1;
    }
  }
  const WynikObszaruPowloki wynik = ZakonczWyborPowloki(w, kolejne);
  s.DefiniowanieMiejsca = false;
  if (Okno.Powierzchnie) Okno.Powierzchnie->ZaznaczUkladWspolny();
  Okno.UstawDostepPrzyciskow(true);
  if (wynik == WynikObszaruPowloki::Zaprojektowany) {
    LabelZestaw.SetCaption(std::to_string(s.NrMiejsca));
    PokazMenuZelbetu();
    return;
  }
  // Without a place what was shown before the pick is shown again.
  if (wynik != WynikObszaruPowloki::InnyAlgorytm) {
    w.WidocznePlaskie = plaskie;
    w.WidoczneWezly = wezly;
    OdswiezWidok(w);
  }
  Okno.PaintBoxSzkicPaint();
}

// "Wybór współrzędnymi": at the scale 1:1 the box of coordinates makes the
// fragment whose elements of the design material become a new place.
void ZelbetOkna::WyborXYClick() {
  const TypModeluZadania t = w_.TypModelu();
  if ((t != TypModeluZadania::Plyta && t != TypModeluZadania::Tarcza) || !Okno.Fragmenty) return;
  Okno.MenuWidoku->PowiekszenieJedenDoJeden();
  PanelZestaw.SetVisible(false);
  Okno.PanelLegenda.SetVisible(false);
  // A cancelled box changes nothing.
  if (!Okno.Fragmenty->FragmentWgWspolrzednych()) {
    Okno.PaintBoxSzkicPaint();
    return;
  }
  std::vector<std::int32_t> elementy;
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w_.ElementyPlaskie.size()); ++e)
    if (ElementPlaskiWidoczny(w_, e) && w_.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Material == w_.ZelbetPlyt.MaterialBiezacy)
      elementy.push_back(e);
  if (elementy.empty()) {
    Komunikat(w_, "UWAGA", "Brak miejsc do wymiarowania");
    Okno.Fragmenty->CalyModelFragClick();
    return;
  }
  ObszarWybrany(elementy);
}

// "Fragment" of a shell's new place: the elements of the design material
// shown, then the fragment picked among them by a window.
void ZelbetOkna::FragmentZelbClick() {
  if (w_.TypModelu() != TypModeluZadania::Powloka || !Okno.Fragmenty) return;
  PokazElementyMaterialu();
  Okno.PanelSklad.SetVisible(false);
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  Okno.PanelLegenda.SetVisible(false);
  w_.Warstwa.Zbrojenie = false;
  w_.FragmentZelbetowy = true;
  Okno.PaintBoxSzkicPaint();
  Okno.Fragmenty->FragOknoClick();
  Okno.SpeedButtonZakoncz.SetVisible(false);
}

void ZelbetOkna::WybierzMiejsceZbrojenia() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  PanelZestaw.SetVisible(false);
  Okno.PanelLegenda.SetVisible(false);
  Okno.PanelSklad.SetVisible(false);
  s.DefiniowanieMiejsca = true;
  TStanList& l = w_.Listy;
  l.TrwaLista = RodzajListy::Brak;
  l.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  l.TrwaOdczytMomentow = l.TrwaOdczytZbrojenia = false;
  l.TrwaOdczytPowierzchni.reset();
  l.TrwaWyborMiejscaZbrojenia = true;
  // Every element can be picked, and carries the pick mark.
  TStanRysunku& r = w_.Rysunek;
  if (!ZnakiMiejsca) IkonyPlaskichPrzed = r.IkonyPlaskich;
  ZnakiMiejsca = true;
  r.IkonyPlaskich.assign(static_cast<std::size_t>(std::max(w_.LiczbaPlaskich(), 0)), 1);
  Okno.ZacznijWyborOdczytu("Wybierz miejsce innego zbrojenia");
  Okno.TylkoNoweZbr.SetVisible(true);
}

void ZelbetOkna::MiejsceZFragmentu(RodzajFragmentu rodzaj) {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TypModeluZadania t = w_.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka;
  if ((t != TypModeluZadania::Plyta && t != TypModeluZadania::Tarcza && !powloka) || !Okno.Fragmenty) return;
  PanelZestaw.SetVisible(false);
  Okno.PanelLegenda.SetVisible(false);
  s.ElementyWyroznione.clear();
  s.DefiniowanieMiejsca = true;
  s.Menu.StanPlytowy = true;
  s.Menu.StanTarczowy = false;
  // The fragment is chosen from the whole model.
  PokazCalyModel(w_);
  if (rodzaj == RodzajFragmentu::Grubosci)
    Okno.Fragmenty->FragmentWgGrubosci();
  else
    Okno.Fragmenty->FragmentWgMaterialu();
  std::vector<std::int32_t> elementy;
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w_.ElementyPlaskie.size()); ++e)
    if (ElementPlaskiWidoczny(w_, e)) elementy.push_back(e);
  // The fragment dialog cancelled: nothing further.
  if (w_.Rysunek.StanFragmentu != static_cast<std::uint8_t>(rodzaj)) {
    s.DefiniowanieMiejsca = false;
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (elementy.empty()) {
    s.DefiniowanieMiejsca = false;
    Komunikat(w_, "UWAGA", "Brak miejsc do wymiarowania");
    Okno.Fragmenty->CalyModelFragClick();
    return;
  }
  // A shell's place is the plane picked among the elements shown.
  if (powloka) {
    NoweMiejsceZbrojenia(w_);
    return;
  }
  ObszarWybrany(elementy);
}

void ZelbetOkna::TylkoNoweZbrClick() {
  // Lent to the punching pick as "Wartości sił": only its own mark.
  if (Okno.TylkoNoweZbr.Caption() == "Wartości sił") {
    Okno.TylkoNoweZbr.SetChecked(!Okno.TylkoNoweZbr.Checked());
    Okno.PaintBoxSzkicPaint();
    return;
  }
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (s.ZbrojenieWPunktach.empty()) return;
  // The elements that belong to a place already leave the picture, and
  // with them the nodes no shown element has.
  for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size() && i < w_.WidocznePlaskie.size(); ++i)
    if (s.ZbrojenieWPunktach[i].Miejsce != 0) w_.WidocznePlaskie[i] = 0;
  s.FragmentWybrany = false;
  ZaznaczElementyMiejsc(w_);
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::OsPoziomZelbClick() {
  const TypModeluZadania t = w_.TypModelu();
  if ((t != TypModeluZadania::Plyta && t != TypModeluZadania::Tarcza) || !Okno.Fragmenty) return;
  PanelZestaw.SetVisible(false);
  Okno.PanelLegenda.SetVisible(false);
  PokazCalyModel(w_);
  Okno.Fragmenty->FragmentWgOsiIPoziomow();
  if (w_.Rysunek.StanFragmentu == static_cast<std::uint8_t>(RodzajFragmentu::OsieIPoziomy)) WybierzMiejsceZbrojenia();
}

// The shell's new place after the last of the task takes its region from
// the region menu, without the code items.
void ZelbetOkna::NoweMiejscePowloki() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  s.NrMiejsca = static_cast<std::int32_t>(LiczbaZestawow(w_)) + 1;
  s.BiezaceMiejsca = {s.NrMiejsca};
  s.AktualneDaneZelb.Opis.Ustaw("");
  if (s.Okno.PokazMenuPowloki) s.Okno.PokazMenuPowloki();
}

// "Osie/poziomy": the fragment of the axes and levels ticked in their
// dialog, chosen from the whole model, becomes a new place: a shell's by
// its region menu, another model's by the pick among its elements.
void ZelbetOkna::OsiePoziomyClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (!Okno.Fragmenty) return;
  PanelZestaw.SetVisible(false);
  s.Menu.StanPlytowy = true;
  s.Menu.StanTarczowy = false;
  Okno.PanelLegenda.SetVisible(false);
  PokazCalyModel(w_);
  Okno.Fragmenty->FragmentWgOsiIPoziomow();
  if (w_.Rysunek.StanFragmentu != static_cast<std::uint8_t>(RodzajFragmentu::OsieIPoziomy)) {
    ZaznaczMenu();
    return;
  }
  if (w_.TypModelu() != TypModeluZadania::Powloka) {
    WybierzMiejsceZbrojenia();
    return;
  }
  NoweMiejscePowloki();
}

void ZelbetOkna::GrupaZelbClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TypModeluZadania t = w_.TypModelu();
  if ((t != TypModeluZadania::Plyta && t != TypModeluZadania::Tarcza && t != TypModeluZadania::Powloka) ||
      !Okno.Fragmenty)
    return;
  FragmentyOkna& F = *Okno.Fragmenty;
  PanelZestaw.SetVisible(false);
  Okno.PanelLegenda.SetVisible(false);
  s.Menu.StanPlytowy = true;
  s.Menu.StanTarczowy = false;
  PokazCalyModel(w_);
  F.PrzypisanieZbrojenia = true;
  F.FragmentWgGrup();
  if (w_.Rysunek.StanFragmentu != static_cast<std::uint8_t>(RodzajFragmentu::Grupy)) {
    ZaznaczMenu();
    return;
  }
  const std::vector<std::int32_t> elementy = F.ElementyPrzypisania;
  const std::string opis = F.OpisGrupyPrzypisania;
  if (t == TypModeluZadania::Powloka) {
    NoweMiejscePowloki();
    return;
  }
  if (elementy.empty()) {
    WybierzMiejsceZbrojenia();
    return;
  }
  if (NormaENZelbetu(w_)) {
    NoweMiejsceZbrojenia(w_);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (!WybierzObszarZbrojenia(w_, elementy, opis)) {
    s.DefiniowanieMiejsca = false;
    Okno.UstawDostepPrzyciskow(true);
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
    return;
  }
  LabelZestaw.SetCaption(std::to_string(s.NrMiejsca));
  PokazMenuZelbetu();
}

void ZelbetOkna::ObszarWybrany(const std::vector<std::int32_t>& elementy) {
  Pozycja("WyborOknemPow")->SetChecked(false);
  if (w_.TypModelu() == TypModeluZadania::Powloka) {
    ObszarPowlokiWybrany(elementy);
    return;
  }
  if (!WybierzObszarZbrojenia(w_, elementy)) {
    w_.ZelbetPlyt.DefiniowanieMiejsca = false;
    Okno.UstawDostepPrzyciskow(true);
    Okno.PaintBoxSzkicPaint();
    return;
  }
  // The new place is the shown one, its layer and menu as after a design.
  LabelZestaw.SetCaption(std::to_string(w_.ZelbetPlyt.NrMiejsca));
  PokazMenuZelbetu();
}

void ZelbetOkna::ZalozeniaZelbClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  Okno.PanelSklad.SetVisible(false);
  // Under accidental loads the data are only shown.
  const bool podglad = s.TylkoPodglad;
  if (RodzajObliczen(w_.NaglowekZadania) == RodzajObliczenZadania::ObciazeniaWyjatkowe) s.TylkoPodglad = true;
  if (w_.TypModelu() == TypModeluZadania::Tarcza)
    DaneZbrojeniaTarczy(w_);
  else if (w_.TypModelu() == TypModeluZadania::Powloka)
    DaneZbrojeniaPowloki(w_);
  else if (s.Menu.ScinanieZelb)
    ScinanieZelbClick();
  else
    DaneZbrojeniaPlyty(w_);
  s.TylkoPodglad = podglad;
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::ScinanieZelbClick() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  if (w_.TypModelu() == TypModeluZadania::Tarcza) return;
  ui::Screen().SetCursor(ui::crHourGlass);
  const bool ok = DaneDoScinania(w_);
  ui::Screen().SetCursor(ui::crDefault);
  // A cancelled dialog changes nothing.
  if (!ok) return;
  PorzucWlasnePrzedzialy();
  WybierzWielkosc(&TMenuZelbetu::ScinanieZelb);
  // The directions of the transverse force take the place of the layers.
  for (int k = 1; k <= 7; ++k) *PrzelacznikWarstwy(m, k) = k == 5;
  if (m.ZadaneZbr) m.ZadaneZbr = false, m.NiezbedneZbr = true;
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
  Okno.OpiszPanelSkladowychPretow();
}

// A layer item is offered where its layer holds required steel, or while
// the provided steel (or a plate's moments) is shown; the zones of a wall
// where they are overloaded; the shear view has the force's directions.
bool ZelbetOkna::WarstwaWidoczna(int kod, bool tarcza, bool scinanie) const {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  if (scinanie) return kod == 5 || kod == 6;
  if (tarcza) {
    if (kod == 7) return s.WarstwaPrzeciazona[2];
    return (kod == 5 || kod == 6) && (s.WarstwaNiezbedna[static_cast<std::size_t>(kod - 5)] || m.ZadaneZbr);
  }
  return kod <= 4 && (s.WarstwaNiezbedna[static_cast<std::size_t>(kod - 1)] || m.ZadaneZbr || m.MomentyZelb);
}

void ZelbetOkna::ZaznaczMenu() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  // A shell in its membrane state has a wall's layers.
  const bool tarcza = w_.TypModelu() == TypModeluZadania::Tarcza ||
                      (w_.TypModelu() == TypModeluZadania::Powloka && m.StanTarczowy);
  // The captions by the set's direction letters, " (*)" where the layer
  // holds overloaded zones.
  const int uklad = w_.ZelbetPlyt.AktualneDaneZelb.Biegunowe;
  const std::string L1 = uklad == 0 ? "X" : uklad == 1 ? "R" : "x`", L2 = uklad == 0 ? "Y" : uklad == 1 ? "O" : "y`";
  // Axes and levels make a place of a plate or a wall only.
  Pozycja("OsPoziomZelb")->SetVisible(w_.TypModelu() != TypModeluZadania::Powloka);
  Pozycja("OsiePoziomy")->SetVisible(w_.TypModelu() == TypModeluZadania::Powloka);
  Pozycja("WyborXY")->SetVisible(w_.TypModelu() != TypModeluZadania::Powloka);
  Pozycja("UkladWkladek")->SetVisible(w_.TypModelu() != TypModeluZadania::Powloka);
  Pozycja("CalyModelZelb")->SetVisible(w_.TypModelu() != TypModeluZadania::Powloka);
  Pozycja("FragmentZelb")->SetVisible(w_.TypModelu() == TypModeluZadania::Powloka);
  const std::string podpisy[7] = {"Dolne " + L1, "Dolne " + L2, "Górne " + L1, "Górne " + L2,
                                  "Kierunek " + L1, "Kierunek " + L2, "Strefy " + L1 + L2};
  // A shell's bending layers are named by its sides, (-) below, (+) above.
  const bool stronyPowloki = w_.TypModelu() == TypModeluZadania::Powloka && !tarcza;
  // The shear view of a plate offers the two directions of the force.
  const bool scinanie = m.ScinanieZelb && !tarcza;
  // A ticked layer that is not offered gives way to the first offered one.
  int pierwsza = 0, zaznaczona = 0;
  for (int k = 1; k <= 7; ++k) {
    if (WarstwaWidoczna(k, tarcza, scinanie) && pierwsza == 0) pierwsza = k;
    if (*PrzelacznikWarstwy(m, k) && WarstwaWidoczna(k, tarcza, scinanie)) zaznaczona = k;
  }
  if (zaznaczona == 0 && pierwsza > 0)
    for (int k = 1; k <= 7; ++k) *PrzelacznikWarstwy(m, k) = k == pierwsza;
  for (int k = 1; k <= 7; ++k) {
    ui::MenuItem* p = Pozycja(kWarstwyZelbetOkna[k - 1][0]);
    p->SetVisible(WarstwaWidoczna(k, tarcza, scinanie));
    p->SetChecked(*PrzelacznikWarstwy(m, k));
    const std::size_t slot = static_cast<std::size_t>(k >= 5 ? k - 5 : k - 1);
    const bool przeciazona = w_.ZelbetPlyt.WarstwaPrzeciazona[slot];
    if (stronyPowloki && k <= 4)
      p->SetCaption((k % 2 ? L1 : L2) + (k <= 2 ? " strona(-)" : " strona(+)") + (przeciazona ? "(*)" : ""));
    else
      p->SetCaption(podpisy[k - 1] + (przeciazona ? " (*)" : ""));
  }
  // Provided steel anywhere in the place: the added steel and its
  // increase can be shown, and the percentage gives way to the increase.
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const bool zadane = std::find(s.WarstwaZadana.begin(), s.WarstwaZadana.end(), true) != s.WarstwaZadana.end();
  Pozycja("NiezbedneZbr")->SetChecked(m.NiezbedneZbr);
  Pozycja("ZadaneZbr")->SetChecked(m.ZadaneZbr);
  Pozycja("ZadajZbr")->SetChecked(m.ZadajZbr);
  // The additional steel of overloaded zones: a wall's or a shell's
  // membrane layer shown with overloaded elements, with the full menu; its
  // labels' switch once some zone is labelled.
  const bool strefaX = m.TarczaX && s.WarstwaPrzeciazona[0], strefaY = m.TarczaY && s.WarstwaPrzeciazona[1];
  Pozycja("ZbrojStref")->SetVisible(tarcza && (strefaX || strefaY) && Okno.SpeedButtonMenu.Down());
  const auto& odczyty = w_.Rysunek.MiejscaOdczytu;
  Pozycja("PokazZbrojStref")->SetVisible(
      Pozycja("ZbrojStref")->Visible() &&
      std::any_of(odczyty.begin(), odczyty.end(), [](const TMiejsceOdczytu& o) { return o.Rodzaj == kOdczytStrefy; }));
  Pozycja("PokazZbrojStref")->SetChecked(m.PokazZbrojStref);
  // Own bars are given to and taken off a place of its own outside the
  // derived analyses and the shear view.
  const bool wlasneBary = static_cast<int>(RodzajObliczen(w_.NaglowekZadania)) < 5 && s.NrMiejsca > 0 &&
                          !m.ScinanieZelb;
  Pozycja("ZadajZbr")->SetVisible(wlasneBary);
  // They are taken off where the steel, not the moments, is shown.
  Pozycja("UsunWkladki")->SetVisible(zadane && wlasneBary && !m.MomentyZelb);
  Pozycja("Kreskowanie")->SetVisible(zadane && !m.ScinanieZelb);
  Pozycja("ZapiszDoPliku")->SetVisible(!m.ScinanieZelb && w_.TypModelu() == TypModeluZadania::Plyta);
  Pozycja("Kreskowanie")->SetChecked(m.Kreskowanie);
  // The mesh outline goes with a fragment of the model.
  Pozycja("SiatkaZarys")->SetVisible(w_.Rysunek.StanFragmentu != 0);
  Pozycja("SiatkaZarys")->SetChecked(w_.Rysunek.Pokaz.ZarysModelu);
  Pozycja("ZamienZbr")->SetVisible(Pozycja("UsunWkladki")->Visible() && Okno.SpeedButtonMenu.Down() && s.NrMiejsca > 0);
  Pozycja("DodaneZbr")->SetChecked(m.DodaneZbr);
  // The provided steel is offered where some is given; the steel added to
  // the required or to the base mesh with the full menu, the latter for
  // areas and bar counts.
  Pozycja("ZadaneZbr")->SetVisible(!m.MomentyZelb && zadane);
  // The required steel is neither the moments nor the shear view; a cracked
  // plate's goes with its provided steel.
  Pozycja("NiezbedneZbr")->SetVisible(RodzajObliczen(w_.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana
                                          ? Pozycja("ZadaneZbr")->Visible()
                                          : !m.MomentyZelb && !m.ScinanieZelb);
  // How the steel is shown does not concern the shear view.
  Pozycja("JakPokazac")->SetVisible(!m.ScinanieZelb);
  const bool pelneMenu = Okno.SpeedButtonMenu.Down();
  Pozycja("DodaneZbr")->SetVisible(!m.MomentyZelb && zadane && pelneMenu);
  Pozycja("DoSiatki")->SetVisible(!m.MomentyZelb && zadane && pelneMenu && (m.PolaZbrojenia || m.LiczbyWkladek));
  Pozycja("DoSiatki")->SetChecked(m.DoSiatki);
  Pozycja("Dozbrajanie")->SetVisible(m.DoSiatki);
  Pozycja("Dozbrajanie")->SetChecked(m.Dozbrajanie);
  Pozycja("PrzyrostZbr")->SetVisible(Pozycja("DodaneZbr")->Visible() && m.DodaneZbr && !m.ScinanieZelb);
  Pozycja("ProcentZbr")->SetVisible(!Pozycja("PrzyrostZbr")->Visible() && !m.ScinanieZelb);
  // The zones of the ticked layer: its overload flag.
  int warstwa = 0;
  for (int k = 1; k <= 7 && warstwa == 0; ++k)
    if (*PrzelacznikWarstwy(m, k)) warstwa = k;
  const int slot = warstwa >= 5 ? warstwa - 5 : warstwa - 1;
  const bool strefy = slot >= 0 && slot < 4 && s.WarstwaPrzeciazona[static_cast<std::size_t>(slot)] && !m.MomentyZelb;
  // The zones alone of a layer that has none give way to the kind of value
  // last stored.
  if (!strefy && m.StrefyZelb) WielkoscZapamietana();
  const std::pair<const char*, bool> wielkosci[6] = {{"MomentyZelb", m.MomentyZelb},     {"PolaZbrojenia", m.PolaZbrojenia},
                                                     {"LiczbyWkladek", m.LiczbyWkladek}, {"RozstawWkladek", m.RozstawWkladek},
                                                     {"ProcentZbr", m.ProcentZbr},       {"PrzyrostZbr", m.PrzyrostZbr}};
  for (const auto& [n, b] : wielkosci) Pozycja(n)->SetChecked(b);
  // A plate with nothing reinforced shows its moments alone.
  Pozycja("CoPokazac")->SetVisible(!(w_.TypModelu() == TypModeluZadania::Plyta && s.BrakZbrojenia));
  // The design moments, the steel areas and spacing and the shear view are
  // of the full menu; moments and shear belong to a plate's bending.
  Pozycja("MomentyZelb")->SetVisible(pelneMenu && !tarcza && !m.ScinanieZelb);
  Pozycja("PolaZbrojenia")->SetVisible(pelneMenu && !m.ScinanieZelb);
  Pozycja("RozstawWkladek")->SetVisible(pelneMenu && !m.ScinanieZelb);
  Pozycja("ScinanieZelb")->SetVisible(pelneMenu && !tarcza);
  Pozycja("ScinanieZelb")->SetChecked(m.ScinanieZelb);
  Pozycja("LiczbyScin")->SetVisible(scinanie);
  Pozycja("LiczbyScin")->SetChecked(m.LiczbyScin);
  // The list needs the sets, not the shear view; one list item for one set.
  const std::int64_t zestawy = w_.Plik("ZBO", sizeof(TZbrojenieObszaru)).LiczbaRekordow();
  Pozycja("ListaZelb")->SetVisible(!m.ScinanieZelb && zestawy == 1);
  Pozycja("ListaDlaMiejsca")->SetVisible(!m.ScinanieZelb && zestawy > 1);
  Pozycja("ListaDlaModelu")->SetVisible(!m.ScinanieZelb && zestawy > 1);
  UstawMiejsca();
  UstawBelki();
  UstawObciazeniaZbrojenia();
  // Another thickness or concrete as a place of a plate, wall or shell.
  const bool plaska = w_.TypModelu() == TypModeluZadania::Plyta || w_.TypModelu() == TypModeluZadania::Tarcza ||
                      w_.TypModelu() == TypModeluZadania::Powloka;
  Pozycja("InnaGrub")->SetVisible(plaska && w_.Plik("GRU", sizeof(TGrubosc)).LiczbaRekordow() > 1);
  int betony = 0;
  std::vector<TMaterial> materialy;
  if (plaska && w_.Plik("MAT", sizeof(TMaterial)).CzytajWszystkie(materialy) == StanPliku::Ok)
    for (const TMaterial& m : materialy)
      betony += BetonBudowlany(m.Rodzaj);
  Pozycja("KolejnyBeton")->SetVisible(plaska && betony > 1);
  Pozycja("GrupaZelb")->SetVisible(w_.Plik("GRP", sizeof(TNazwaGrupy)).Istnieje());
  // The region kinds of a shell's new place; a shell worked as a wall has
  // no cylinder or cone.
  const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
  for (const char* n : {"ObszarProsty1", "Kolowy1", "Walec1", "Stozek1"})
    if (ui::MenuItem* p = Pozycja(n))
      p->SetVisible(powloka && (std::string(n) == "Kolowy1" || std::string(n) == "ObszarProsty1" ||
                                w_.NaglowekZadania.TylkoTarcza == 0));
  // The marked elements make a place once some are marked.
  if (ui::MenuItem* p = Pozycja("MarkeryZelb")) {
    p->SetVisible(!w_.Rysunek.MarkeryElementow.empty());
    p->SetChecked(m.MarkeryZelb);
  }
  Pozycja("UsunzMiejsca")->SetVisible(zestawy > 1 && static_cast<int>(RodzajObliczen(w_.NaglowekZadania)) < 5);
  Pozycja("StrefyZelb")->SetVisible(strefy);
  Pozycja("StrefyZelb")->SetChecked(m.StrefyZelb);
  Pozycja("DodajOpisStref")->SetVisible(strefy);
  Pozycja("DodajOpisStref")->SetChecked(m.DodajOpisStref);
  Pozycja("MapyZelb")->SetChecked(m.JakPokazac != 2 && m.JakPokazac != 3 && m.JakPokazac != 4 && m.JakPokazac != 5);
  Pozycja("IzolinieZelb")->SetChecked(m.JakPokazac == 2);
  Pozycja("LiczbyZelb")->SetChecked(m.JakPokazac == 4);
  Pozycja("LiczbyMapyZelb")->SetChecked(m.JakPokazac == 5);
  Pozycja("LiczbyMapyZelb")->SetVisible(!m.MomentyZelb);
  Pozycja("BezKratki")->SetVisible(m.JakPokazac == 4);
  Pozycja("BezKratki")->SetChecked(m.BezKratki);
  // Isolines, views, the diagrams along a line and the bar calculator are
  // of the full menu.
  for (const char* n : {"IzolinieZelb", "WidokiZelb", "Wykresy", "Kalkulator"}) Pozycja(n)->SetVisible(pelneMenu);
  Pozycja("OpisIzoliniiZelb")->SetVisible(m.JakPokazac == 2);
  for (int k = 0; k < 4; ++k)
    Pozycja(kOpisyIzolinii[k][0])->SetChecked(w_.Plaskie.Menu.OdstepOpisowIzolinii == kOdstepyOpisow[k]);
  Pozycja("WidokiZelb")->SetChecked(m.JakPokazac == 3);
  // The views' labels can be dropped but for the moments and the areas.
  Pozycja("Wartosci")->SetVisible(m.JakPokazac == 3 && !m.MomentyZelb && !m.PolaZbrojenia);
  Pozycja("SkalaZelb")->SetVisible(m.JakPokazac == 3);
  Pozycja("PelnaLegenda")->SetVisible(Pozycja("MapyZelb")->Checked() || m.JakPokazac == 5);
  Pozycja("PelnaLegenda")->SetChecked(m.PelnaLegenda);
  Pozycja("Wartosci")->SetChecked(m.BezWartosci);
  // The read-out labels' switch once some reinforcement or zone read-out
  // is placed.
  Pozycja("PokazOdczytyZelb")->SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [](const TMiejsceOdczytu& o) {
    return o.Rodzaj == kOdczytZbrojeniaPlyty || o.Rodzaj == kOdczytZbrojeniaTarczy || o.Rodzaj == kOdczytStrefy;
  }));
  Pozycja("PokazOdczytyZelb")->SetChecked(m.PokazOdczytyZelb);
  // The own boundaries divide a map of required or provided steel areas;
  // offered with the full menu below the derived analyses.
  const bool wlasne = (m.NiezbedneZbr || m.ZadaneZbr) && m.PolaZbrojenia && Pozycja("MapyZelb")->Checked() &&
                      !m.MomentyZelb && Okno.SpeedButtonMenu.Down() &&
                      static_cast<int>(RodzajObliczen(w_.NaglowekZadania)) < 5;
  Pozycja("WlasnaLegenda")->SetVisible(wlasne);
  Pozycja("WlasnaLegenda")->SetChecked(m.WlasnaLegenda);
  Pozycja("UsunWlasneMapy")->SetVisible(wlasne && w_.Plik("WZB", sizeof(TWlasnaMapa)).Istnieje());
  // The data of the one place shown.
  Pozycja("ZalozeniaZelb")->SetVisible(s.BiezaceMiejsca.size() == 1);
  // New places with the full menu: of a wall or a plate outside derived
  // analyses, markers, directions by markers and the shear view; of a
  // shell once it has a place.
  Pozycja("NoweMiejsce")->SetVisible(
      powloka ? pelneMenu && s.NrMiejsca > 0
              : pelneMenu && static_cast<int>(RodzajObliczen(w_.NaglowekZadania)) < 5 &&
                    w_.Rysunek.MarkeryElementow.empty() &&
                    s.AktualneDaneZelb.Biegunowe != 5 && !m.ScinanieZelb);
}

void ZelbetOkna::PorzucWlasnePrzedzialy() {
  w_.ZelbetPlyt.Menu.WlasnaLegenda = false;
  w_.WlasnaLegendaZbrojenia.clear();
}

void ZelbetOkna::WlasnaLegendaClick() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  if (m.WlasnaLegenda) {
    PorzucWlasnePrzedzialy();
  } else {
    // The dialog divides the values of the map now drawn.
    Okno.PaintBoxSzkicPaint();
    Okno.UstawDostepPrzyciskow(false);
    const bool ok = WlasnePrzedzialyMapy(w_);
    Okno.UstawDostepPrzyciskow(true);
    m.WlasnaLegenda = ok && !w_.WlasnaLegendaZbrojenia.empty();
    if (!m.WlasnaLegenda) w_.WlasnaLegendaZbrojenia.clear();
  }
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::UsunWlasneMapyClick() {
  if (!Komunikat(w_, "PYTANIE", "Usunąć opis własnych przedziałów?", "", "Tak", "Nie")) return;
  if (!UsunPlik(w_, w_.Plik("WZB", sizeof(TWlasnaMapa)))) return;
  PorzucWlasnePrzedzialy();
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::PokazWarstweZbrojenia() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  if (!w_.Warstwa.Zbrojenie) {
    // "Zbrojenie zadane" as the model family last left it (a first run
    // takes it as set).
    bool kreskowanie = true;
    if (!CzytajFlageRejestru(KluczRodziny(), "Zadane", kreskowanie)) {
      kreskowanie = true;
      static_cast<void>(ZapiszFlageRejestru(KluczRodziny(), "Zadane", true));  // a setting: a failed write keeps the stored one
    }
    m.Kreskowanie = kreskowanie;
    Okno.ZamknijWynikiWidoku();
    WlaczWarstwe(w_.Warstwa, WarstwaRysunku::Zbrojenie);
    w_.Warstwa.ModelUgiety = false;
  }
  // The first entry: the bottom X layer (a wall's X direction), the steel
  // areas as a map.
  bool warstwa = false;
  for (int k = 1; k <= 7; ++k) warstwa = warstwa || *PrzelacznikWarstwy(m, k);
  if (!warstwa) *PrzelacznikWarstwy(m, w_.TypModelu() == TypModeluZadania::Tarcza ? 5 : 1) = true;
  if (!m.MomentyZelb && !m.PolaZbrojenia && !m.LiczbyWkladek && !m.RozstawWkladek && !m.ProcentZbr && !m.PrzyrostZbr &&
      !m.ScinanieZelb && !m.StrefyZelb)
    m.PolaZbrojenia = true;
  if (!m.NiezbedneZbr && !m.ZadaneZbr && !m.DodaneZbr && !m.DoSiatki) m.NiezbedneZbr = true;
  if (m.JakPokazac != 2 && m.JakPokazac != 3 && m.JakPokazac != 4 && !(m.JakPokazac == 5 && !m.MomentyZelb))
    m.JakPokazac = 1;
  ZaznaczMenu();
  // The status bar names the multiplier the shown design used.
  Okno.OpiszWariant();
  Okno.PaintBoxSzkicPaint();
  Okno.KolorujPrzyciskiWynikow();
  Okno.SpeedButtonZelbet.GetFont().Color = ui::clPurple;
}

void ZelbetOkna::PokazMenuZelbetu() {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  PokazWarstweZbrojenia();
  // The shear view offers none of the commands on the places' data.
  if (m.ScinanieZelb)
    for (const char* n : {"ZalozeniaZelb", "NoweMiejsce", "WkladkiPlyty", "DlaBelki", "StanPlytowy", "StanTarczowy", "ZadajZbr",
                          "UsunWkladki", "ZamienZbr"})
      if (ui::MenuItem* p = Pozycja(n)) p->SetVisible(false);
  if (LiczbaZestawow(w_) > 1) {
    PanelZestaw.SetLeft(std::max(0, Okno.PanelSzkic.Width() - PanelZestaw.Width() - 4));
    LabelZestaw.SetCaption(w_.ZelbetPlyt.NrMiejsca > 0 ? std::to_string(w_.ZelbetPlyt.NrMiejsca) : "C");
    PanelZestaw.SetVisible(true);
  }
  Okno.OpiszPanelSkladowychPretow();
  Menu.Menu.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void ZelbetOkna::WarstwaClick(int kod) {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TMenuZelbetu& m = s.Menu;
  // The layer's values are gathered and painted under the hourglass.
  ui::Screen().SetCursor(ui::crHourGlass);
  for (int k = 1; k <= 7; ++k) *PrzelacznikWarstwy(m, k) = k == kod;
  Okno.Plaskie->WybierzWarstwyZbrojenia();
  // The own boundaries follow the layer: kept in force only where the
  // layer has its own.
  if (m.WlasnaLegenda) {
    CzytajLegendeWlasna(w_, WarstwaWlasnejMapy(w_));
    m.WlasnaLegenda = !w_.WlasnaLegendaZbrojenia.empty();
  }
  // What the layer showed last; automatic is the provided steel where the
  // current place holds some in the layer, else the required. The zones
  // of a wall keep what the directions show.
  if (kod != 7) {
    const std::size_t i = static_cast<std::size_t>((kod - 1) % 4);
    int tryb = s.TrybWarstwy[static_cast<std::size_t>(kod)];
    if (tryb == 0) tryb = s.WarstwaZadana[i] ? 2 : 1;
    m.NiezbedneZbr = tryb == 1, m.ZadaneZbr = tryb == 2, m.DodaneZbr = tryb == 3, m.DoSiatki = tryb == 4;
    if (m.DoSiatki) PoliczMinimaSiatki();
  }
  // Own bars go on into the new layer.
  if (m.ZadajZbr) {
    ZadajZbrClick();
  } else {
    ZaznaczMenu();
    Okno.PaintBoxSzkicPaint();
    Okno.OpiszPanelSkladowychPretow();
  }
  ui::Screen().SetCursor(ui::crDefault);
}

void ZelbetOkna::WybierzNorme(std::uint8_t kod) {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  UstawieniaWynikow& m = w_.Menu;
  const TypModeluZadania typ = w_.TypModelu();
  w_.NaglowekZadania.KodBetonu = kod;
  if (kod == 0) {
    m.SumujObw = true;
    m.AutomatEN = m.WyborKombEN = m.WyborObw = false;
  } else if (w_.Plik("DEN", 1).Istnieje()) {
    m.WyborKombEN = true;
    m.AutomatEN = m.SumujObw = m.WyborObw = false;
  }
  CzytajOstatnieDaneZelb(w_);
  bool ok = false;
  if (typ == TypModeluZadania::Tarcza) ok = DaneZbrojeniaTarczy(w_);
  if (typ == TypModeluZadania::Plyta) ok = DaneZbrojeniaPlyty(w_);
  if (typ == TypModeluZadania::Powloka && (kod == 1 || !w_.Rysunek.MarkeryElementow.empty()))
    ok = DaneZbrojeniaPowloki(w_);
  if (kod == 1 && ok && s.ZadaniaWyboru == ZwBrak) {
    // The design is entered afresh under the new code.
    s.TrybZelbetu = false;
    WymiarujZelbet(w_);
    return;
  }
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::UstawMiejsca() {
  const std::vector<TZbrojenieObszaru> zestawy =
      LiczbaZestawow(w_) > 1 ? CzytajZestawy(w_) : std::vector<TZbrojenieObszaru>{};
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  MenuMiejsc->SetVisible(zestawy.size() > 1);
  if (zestawy.size() < 2) {
    PanelZestaw.SetVisible(false);
    return;
  }
  const std::vector<std::string> podpisy = wyniki::PodpisyMiejsc(zestawy);
  if (podpisy != PodpisyMiejsc) {
    // The items of the sets as they are now; the old ones stay hidden.
    for (ui::MenuItem* p : PozycjeMiejsc) p->SetVisible(false);
    if (PozycjaKilku) PozycjaKilku->SetVisible(false);
    PozycjaKilku = nullptr;
    PozycjeMiejsc.clear();
    ++PokolenieMiejsc;
    for (std::size_t n = 0; n <= podpisy.size(); ++n) {
      const std::int32_t nr = n < podpisy.size() ? static_cast<std::int32_t>(n + 1) : 0;
      // With more than two places a choice of several comes before "Całość".
      if (nr == 0 && podpisy.size() > 2) {
        PozycjaKilku = Dodaj(MenuMiejsc, "Miejsce" + std::to_string(PokolenieMiejsc) + "_Kilka", "Kilka miejsc", 5);
        PozycjaKilku->OnClick = [this](ui::Component*) { KilkaMiejscClick(); };
      }
      const std::string nazwa = "Miejsce" + std::to_string(PokolenieMiejsc) + "_" + std::to_string(nr);
      ui::MenuItem* p = Dodaj(MenuMiejsc, nazwa, nr > 0 ? podpisy[n] : "Całość", 5);
      p->OnClick = [this, nr](ui::Component*) {
        WybierzMiejsce(nr);
        LabelZestaw.SetCaption(nr > 0 ? std::to_string(nr) : "C");
      };
      PozycjeMiejsc.push_back(p);
    }
    PodpisyMiejsc = podpisy;
  }
  // "Całość" every place, "Kilka miejsc" some of them.
  const bool wszystkie = s.BiezaceMiejsca.size() == zestawy.size();
  for (std::size_t i = 0; i < PozycjeMiejsc.size(); ++i) {
    const bool calosc = i + 1 == PozycjeMiejsc.size();
    PozycjeMiejsc[i]->SetChecked(calosc ? s.BiezaceMiejsca.size() > 1 && (wszystkie || !PozycjaKilku)
                                        : s.BiezaceMiejsca == std::vector<std::int32_t>{static_cast<std::int32_t>(i + 1)});
  }
  if (PozycjaKilku) PozycjaKilku->SetChecked(s.BiezaceMiejsca.size() > 1 && !wszystkie);
}

void ZelbetOkna::UstawObciazeniaZbrojenia() {
  const std::int32_t V = w_.LiczbaBazowych();
  MenuObciazen->SetVisible(RodzajObliczen(w_.NaglowekZadania) == RodzajObliczenZadania::ObciazeniaWyjatkowe && V > 1);
  if (!MenuObciazen->Visible()) return;
  std::vector<std::string> podpisy;
  for (std::int32_t i = 1; i <= V; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    podpisy.push_back(std::to_string(i) + "." + (k < w_.NazwyWariantow.size() ? w_.NazwyWariantow[k] : std::string()));
  }
  if (podpisy != PodpisyObciazen) {
    for (ui::MenuItem* p : PozycjeObciazen) p->SetVisible(false);
    PozycjeObciazen.clear();
    ++PokolenieObciazen;
    for (std::size_t n = 0; n < podpisy.size(); ++n) {
      ui::MenuItem* p = Dodaj(MenuObciazen, "Obciazenie" + std::to_string(PokolenieObciazen) + "_" + std::to_string(n + 1),
                              podpisy[n], 6);
      // The case is the number before the caption's ".".
      p->OnClick = [this, p](ui::Component*) {
        std::string t = p->Caption();
        t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
        const std::int32_t nr = std::atoi(t.substr(0, t.find('.')).c_str());
        if (nr < 1) return;
        ZmienWariantZbrojenia(w_, nr);
        ZaznaczMenu();
      };
      PozycjeObciazen.push_back(p);
    }
    PodpisyObciazen = podpisy;
  }
  for (std::size_t n = 0; n < PozycjeObciazen.size(); ++n)
    PozycjeObciazen[n]->SetChecked(static_cast<std::size_t>(w_.ZelbetPlyt.AktualneDaneZelb.Wariant) == n + 1);
}

void ZelbetOkna::KilkaMiejscClick() {
  Okno.UstawDostepPrzyciskow(false);
  WybierzKilkaMiejsc(w_);
  Okno.UstawDostepPrzyciskow(true);
  // OK or not, the dialog has left the places to show.
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (s.NrMiejsca > 0) {
    WybierzMiejsce(s.NrMiejsca);
    LabelZestaw.SetCaption(std::to_string(s.NrMiejsca));
    return;
  }
  PokazMiejsca();
  PanelZestaw.SetVisible(false);
}

void ZelbetOkna::WybierzMiejsce(std::int32_t n) {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const std::int32_t N = static_cast<std::int32_t>(LiczbaZestawow(w_));
  if (n > N) return;
  if (n > 0) {
    s.NrMiejsca = n;
    CzytajZestaw(w_, n, s.AktualneDaneZelb);
    s.BiezaceMiejsca = {n};
    s.Menu.UkladyDlaPlyt = s.Menu.UkladyPlaskich = s.AktualneDaneZelb.PokazUklady != 0;
  } else {
    s.BiezaceMiejsca.clear();
    for (std::int32_t k = 1; k <= N; ++k) s.BiezaceMiejsca.push_back(k);
    s.NrMiejsca = 0;
    PanelZestaw.SetVisible(false);
  }
  PokazMiejsca();
}

void ZelbetOkna::PokazMiejsca() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  // The elements of the chosen places are the shown ones.
  for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size() && i < w_.WidocznePlaskie.size(); ++i)
    w_.WidocznePlaskie[i] =
        std::count(s.BiezaceMiejsca.begin(), s.BiezaceMiejsca.end(), s.ZbrojenieWPunktach[i].Miejsce) > 0 ? 1 : 0;
  s.FragmentWybrany = false;
  ZaznaczElementyMiejsc(w_);
  // The layers' flags describe the places shown now.
  if (!s.Menu.ScinanieZelb) UstawFlagiWarstwZbrojenia(w_);
  ZmienWariant(w_);
  ZaznaczMenu();
  Okno.PaintBoxSzkicPaint();
}

void ZelbetOkna::UpDownZbrClick(bool nastepny) {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const std::int32_t N = static_cast<std::int32_t>(LiczbaZestawow(w_));
  if (N < 1) return;
  std::int32_t n = 1;
  if (s.BiezaceMiejsca.size() == 1) {
    n = s.NrMiejsca + (nastepny ? 1 : -1);
    if (n < 1) n = N;
    if (n > N) n = 1;
  }
  s.ElementyWyroznione.clear();
  WybierzMiejsce(n);
  LabelZestaw.SetCaption(std::to_string(n));
}

}  // namespace qd6::wyniki
