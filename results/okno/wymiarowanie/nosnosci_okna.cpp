// The steel design layer's items of the results window: which values the
// layer shows (capacities or section classes), as a colour map or diagrams,
// the plasticity marks, the filters by the sign of the axial forces offered
// for a fragment of one section, and the capacity read-outs taken at the
// places a pick tool finds on the bars.
#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat_sufler.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_zestawienie.h"
#include "results/listy/lista_nosnosci.h"
#include "results/listy/okno_listy.h"
#include "results/design/stal/stal_klasyfikacja.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/rysunki/warstwa_stali.h"

namespace qd6::wyniki {

WymiarowanieOkna::WymiarowanieOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

WymiarowanieOkna::~WymiarowanieOkna() = default;

void WymiarowanieOkna::PolaczWarstweStali() {
  MenuWymiarowania& m = Okno.MenuWym;
  for (ui::MenuItem* p : {&m.NosnosciSt, &m.KlasySt}) p->SetRadioItem(true), p->SetGroupIndex(5);
  for (ui::MenuItem* p : {&m.PrzedzialySt, &m.WykresySt}) p->SetRadioItem(true), p->SetGroupIndex(6);
  m.PrzedzialySt.SetChecked(w_.Stal.Menu.PrzedzialySt);
  m.WykresySt.SetChecked(!w_.Stal.Menu.PrzedzialySt);

  // Capacities or section classes: the values of the layer computed again.
  auto wartosci = [this](bool klasy) {
  Wyniki& w = w_;
    TMenuStali& s = w.Stal.Menu;
    s.KlasySt = klasy;
    s.NosnosciSt = !klasy;
    (klasy ? Okno.MenuWym.KlasySt : Okno.MenuWym.NosnosciSt).SetChecked(true);
    // The classes are drawn as colour bands only.
    if (klasy) {
      s.PrzedzialySt = true;
      s.WykresySt = false;
      Okno.MenuWym.PrzedzialySt.SetChecked(true);
      Okno.MenuWym.SkalaSt.SetVisible(false);
    }
    // The places of the extremes are labelled with the capacities.
    s.MiejscaMax = s.NosnosciSt;
    if (s.MiejscaMax) w.WarstwyPretow.Pokaz.MiejscaMaxPok = true;
    // The classes always have their legend, the capacities on the colour
    // map; the other design legend goes.
    w.Plaskie.LegendaMapy = klasy || s.PrzedzialySt;
    (klasy ? Okno.PanelWymLegenda : Okno.PanelKlasy).SetVisible(false);
    KlasyfikujPrzekroje(w);
    UstawMenuStali();
    Okno.PaintBoxSzkicPaint();
  };
  m.NosnosciSt.OnClick = [this, wartosci](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Nośności przekrojowe");
    wartosci(false);
  };
  m.KlasySt.OnClick = [this, wartosci](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Klasy przekroju");
    wartosci(true);
  };
  // Colour bands or ordinates are of the capacities: they are shown again.
  auto prezentacja = [this, wartosci](bool mapa) {
    w_.Stal.Menu.PrzedzialySt = mapa;
    w_.Stal.Menu.WykresySt = !mapa;
    (mapa ? Okno.MenuWym.PrzedzialySt : Okno.MenuWym.WykresySt).SetChecked(true);
    Okno.MenuWym.SkalaSt.SetVisible(!mapa && Okno.MenuWym.WykresySt.Visible());
    wartosci(false);
  };
  m.PrzedzialySt.OnClick = [prezentacja](ui::Component*) { prezentacja(true); };
  m.WykresySt.OnClick = [prezentacja](ui::Component*) { prezentacja(false); };
  m.SkalaSt.OnClick = [this](ui::Component*) { Okno.UstawSkaleRzednych(w_.WarstwyPretow.SkalaRzednychSt); };
  // The plasticity marks lie on the colour bands, drawn without the labels
  // of the extremes and without the legends; "[M] Miejsca max." is given
  // back as it was once the picture is drawn.
  m.Plastycznosc.OnClick = [this](ui::Component*) {
    Wyniki& w = w_;
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Stal/Klasy przekroju");
    TMenuStali& s = w.Stal.Menu;
    s.PrzedzialySt = true;
    s.WykresySt = false;
    Okno.MenuWym.PrzedzialySt.SetChecked(true);
    Okno.MenuWym.WykresySt.SetChecked(false);
    s.Plastycznosc = !s.Plastycznosc;
    Okno.MenuWym.Plastycznosc.SetChecked(s.Plastycznosc);
    const bool maxPrety = w.WarstwyPretow.Pokaz.MiejscaMaxPok, maxPlaskie = w.Plaskie.Menu.MiejscaMaxPok;
    const bool maxZaznaczone = Okno.MiejscaMaxPok.Checked();
    w.WarstwyPretow.Pokaz.MiejscaMaxPok = false;
    w.Plaskie.Menu.MiejscaMaxPok = false;
    Okno.MiejscaMaxPok.SetChecked(false);
    Okno.PanelKlasy.SetVisible(false);
    Okno.PanelWymLegenda.SetVisible(false);
    Okno.PaintBoxSzkicPaint();
    w.WarstwyPretow.Pokaz.MiejscaMaxPok = maxPrety;
    w.Plaskie.Menu.MiejscaMaxPok = maxPlaskie;
    Okno.MiejscaMaxPok.SetChecked(maxZaznaczone);
  };
  m.PokazOdczytSt.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Stare odczyty");
    TMenuStali& s = w_.Stal.Menu;
    s.PokazOdczytSt = !s.PokazOdczytSt;
    Okno.MenuWym.PokazOdczytSt.SetChecked(s.PokazOdczytSt);
    Okno.PaintBoxSzkicPaint();
  };
  m.OdczytSt.OnClick = [this](ui::Component*) {
    Wyniki& w = w_;
    // The read-outs are shown from now on.
    w.Stal.Menu.PokazOdczytSt = true;
    Okno.MenuWym.PokazOdczytSt.SetChecked(true);
    Okno.PaintBoxSzkicPaint();
    // Bars of frames are read at a place along them; truss bars as a whole.
    if (w.TypModelu() >= TypModeluZadania::BelkaProsta &&
        !OdczytNosnosciDialog(w, Okno.MenuWym.OdczytNosnosci, SaOdczytyRodzaju(w, RodzajOdczytuNosnosci),
                              [&w] { UsunOdczytyRodzaju(w, RodzajOdczytuNosnosci); }))
      return;
    ZacznijOdczytNosnosci(false);
  };
  m.PrzedzialSt.OnClick = [this](ui::Component*) { PrzedzialyNosnosci(); };
  m.ListaSt.OnClick = [this](ui::Component*) { ListaNosnosci(); };
  m.ListaOldSt.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Stara lista");
    StaraListaNosnosci();
  };
  m.ZestawienieStali.OnClick = [this](ui::Component*) { wyniki::ZestawienieStali(w_); };
  PolaczWarstweDrewna();
}

void WymiarowanieOkna::PolaczWarstweDrewna() {
  MenuWymiarowania& m = Okno.MenuWym;
  for (ui::MenuItem* p : {&m.PrzedzialyDr, &m.WykresyDr}) p->SetRadioItem(true), p->SetGroupIndex(7);
  m.PrzedzialyDr.SetChecked(w_.Drewno.Pokaz.PrzedzialyDr);
  m.WykresyDr.SetChecked(!w_.Drewno.Pokaz.PrzedzialyDr);
  auto prezentacja = [this](bool mapa) {
    w_.Drewno.Pokaz.PrzedzialyDr = mapa;
    (mapa ? Okno.MenuWym.PrzedzialyDr : Okno.MenuWym.WykresyDr).SetChecked(true);
    Okno.MenuWym.SkalaDr.SetVisible(!mapa);
    Okno.PaintBoxSzkicPaint();
  };
  m.PrzedzialyDr.OnClick = [prezentacja](ui::Component*) { prezentacja(true); };
  m.WykresyDr.OnClick = [prezentacja](ui::Component*) { prezentacja(false); };
  m.SkalaDr.OnClick = [this](ui::Component*) { Okno.UstawSkaleRzednych(w_.WarstwyPretow.SkalaRzednychDr); };
  m.PrzedzialDr.OnClick = [this](ui::Component*) { PrzedzialyNosnosci(); };
  m.OdczytNo.OnClick = [this](ui::Component*) {
    Wyniki& w = w_;
    w.Drewno.Pokaz.PokazOdczytyNo = true;
    Okno.MenuWym.PokazOdczytyNo.SetChecked(true);
    Okno.PaintBoxSzkicPaint();
    if (w.TypModelu() >= TypModeluZadania::BelkaProsta &&
        !OdczytNosnosciDialog(w, Okno.MenuWym.OdczytNosnosci, SaOdczytyRodzaju(w, RodzajOdczytuNosnosci),
                              [&w] { UsunOdczytyRodzaju(w, RodzajOdczytuNosnosci); }))
      return;
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Drewno/Stare odczyty");
    ZacznijOdczytNosnosci(true);
  };
  m.PokazOdczytyNo.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Drewno/Stare odczyty");
    TPokazDrewna& p = w_.Drewno.Pokaz;
    p.PokazOdczytyNo = !p.PokazOdczytyNo;
    Okno.MenuWym.PokazOdczytyNo.SetChecked(p.PokazOdczytyNo);
    Okno.PaintBoxSzkicPaint();
  };
  m.ListaDr.OnClick = [this](ui::Component*) { ListaNosnosci(); };
  m.ListaOldDr.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Stal/Stara lista");
    StaraListaNosnosci();
  };
  m.StareMiejsca.OnClick = [this](ui::Component*) {
    TPokazDrewna& p = w_.Drewno.Pokaz;
    p.StareMiejsca = !p.StareMiejsca;
    Okno.MenuWym.StareMiejsca.SetChecked(p.StareMiejsca);
    Okno.PaintBoxSzkicPaint();
  };
}

void WymiarowanieOkna::PrzedzialyNosnosci() {
  Wyniki& w = w_;
  // The dialog offers the intervals up to the largest utilisation shown.
  const std::vector<double>& v = WartosciNosnosci(w);
  double maks = 0;
  for (double x : v) maks = std::max(maks, x);
  w.Stal.MaksymalneWytezenie = maks;
  PokazPrzedzialNosnosci(w);
}

void WymiarowanieOkna::ListaNosnosci() {
  Wyniki& w = w_;
  // Frames take the list's places along the bars from its profile.
  const TypModeluZadania t = w.TypModelu();
  if (t >= TypModeluZadania::BelkaProsta && t <= TypModeluZadania::Rama3D && 
      !PokazProfilListy(w, RodzajListy::Nosnosci, Okno.OknoOdczytuWyniku().UstawRodzajWartosci))
    return;
  Okno.ZacznijWyborWymiarowania(WyborWymiarowania::ListaNosnosci, "Lista nośności - wybierz miejsca");
  WyborListyNosnosci();
}

void WymiarowanieOkna::StaraListaNosnosci() {
  Wyniki& w = w_;
  const std::vector<std::int32_t> prety = Okno.MenuWym.OstatniaListaNosnosci;
  const std::int32_t poczatek = Okno.MenuWym.PoczatekStarejListy;
  const bool wLancuchu = std::any_of(prety.begin(), prety.end(), [&](std::int32_t n) {
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
    return poczatek != 0 && (p.Wezel1 == poczatek || p.Wezel2 == poczatek);
  });
  PokazListeNosnosci(w, WartosciNosnosci(w), prety, wLancuchu ? poczatek : PoczatekLancuchaPretow(w, prety));
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

void WymiarowanieOkna::UstawMenuStali() {
  Wyniki& w = w_;
  TStanStali& st = w.Stal;
  TMenuStali& s = st.Menu;
  MenuWymiarowania& m = Okno.MenuWym;
  const bool pelne = Okno.SpeedButtonMenu.Down();

  // The filters by the sign of the axial forces, offered while the shown
  // designed bars all have one section.
  const std::int32_t B = static_cast<std::int32_t>(w.ElementyPretowe.size());
  std::int32_t przekroj = -1;
  bool jedenPrzekroj = true, sciskane = false, rozciagane = false;
  for (std::int32_t i = 1; i <= B; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    if (!PretWidoczny(w, i) || k >= st.PretWymiarowany.size() || !st.PretWymiarowany[k]) continue;
    const std::int32_t p = PrzekrojPreta(w, i);
    if (przekroj >= 0 && p != przekroj) jedenPrzekroj = false;
    przekroj = p;
    if (k < st.ZnakiSilPretow.size()) {
      rozciagane = rozciagane || st.ZnakiSilPretow[k][0] != 0;
      sciskane = sciskane || st.ZnakiSilPretow[k][1] != 0;
    }
  }
  jedenPrzekroj = jedenPrzekroj && przekroj >= 0;
  s.Widoczne[0] = jedenPrzekroj && sciskane;
  s.Widoczne[1] = jedenPrzekroj && rozciagane;
  s.Widoczne[2] = jedenPrzekroj;
  if (!s.Widoczne[0]) s.TylkoScisSt = false;
  if (!s.Widoczne[1]) s.TylkoRozSt = false;
  if (!s.TylkoScisSt && !s.TylkoRozSt) s.AllPretySt = true;
  m.TylkoScisSt.SetVisible(s.Widoczne[0]);
  m.TylkoRozSt.SetVisible(s.Widoczne[1]);
  m.AllPretySt.SetVisible(s.Widoczne[2]);
  m.TylkoScisSt.SetChecked(s.TylkoScisSt);
  m.TylkoRozSt.SetChecked(s.TylkoRozSt);
  m.AllPretySt.SetChecked(s.AllPretySt);

  // Trusses are checked as members over their length.
  m.NosnosciSt.SetCaption(w.TypModelu() <= TypModeluZadania::Krata3D ? "Nośności elementowe" : "Nośności przekrojowe");
  m.NosnosciSt.SetChecked(s.NosnosciSt);
  m.KlasySt.SetChecked(s.KlasySt);
  m.Plastycznosc.SetVisible(s.PlastycznoscWidoczna);
  m.Plastycznosc.SetChecked(s.Plastycznosc);
  const bool nosnosci = s.NosnosciSt && pelne;
  for (ui::MenuItem* p : {&m.PrzedzialySt, &m.WykresySt, &m.OdczytSt, &m.PrzedzialSt, &m.ListaSt})
    p->SetVisible(nosnosci);
  m.ListaOldSt.SetVisible(pelne && !Okno.MenuWym.OstatniaListaNosnosci.empty());
  m.PrzedzialySt.SetChecked(s.PrzedzialySt);
  m.WykresySt.SetChecked(!s.PrzedzialySt);
  // The multiplier of the diagrams, while capacities are shown as diagrams.
  m.SkalaSt.SetVisible(nosnosci && !s.PrzedzialySt);
  m.OdczytKlasySt.SetVisible(s.KlasySt && pelne);

  // The saved analyses of .WST, each shown again by its item.
  m.ListaWymiaruSt.Clear();
  const bool analizy = pelne && w.Plik("WST", 1).Istnieje() && !st.ListaWymiarowania.empty();
  if (analizy)
    for (std::size_t i = 0; i < st.ListaWymiarowania.size(); ++i) {
      ui::MenuItem* p = m.ListaWymiaruSt.Add("Analiza" + std::to_string(i + 1), st.ListaWymiarowania[i]);
      p->OnClick = [this, p](ui::Component*) { (void)PokazDokumentacjeAnalizy(w_, p->Caption()); };  // the summary window shows what there is
    }
  m.ListaWymiaruSt.SetVisible(analizy);
  m.ZestawienieStali.SetCaption("Zestawienie (" + std::to_string(st.ListaWymiarowania.size()) + ")");
  m.ZestawienieStali.SetVisible(analizy);

  // The read-outs stored: their item and "[E] Usuń odczyty".
  const bool saNosnosci = s.NosnosciSt && SaOdczytyRodzaju(w, RodzajOdczytuNosnosci);
  const bool saKlasy = SaOdczytyRodzaju(w, OdczytKlasStali);
  m.PokazOdczytSt.SetVisible(saNosnosci && pelne);
  m.PokazOdczytSt.SetChecked(s.PokazOdczytSt);
  m.PokazOdczytKlasy.SetVisible(saKlasy);
  Okno.UsunStareOdc.SetVisible(saNosnosci || saKlasy);
}

void WymiarowanieOkna::ZacznijOdczytNosnosci(bool drewno) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  w.Listy.PelneMenu = Okno.SpeedButtonMenu.Down();
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Nosnosci;
  r.ZbiorWyboru.clear();
  // The marks of the pick: the nodes of the shown bars; the timber read-out
  // marks the bars themselves in trusses.
  const TypModeluZadania t = w.TypModelu();
  const bool krata = drewno && (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D);
  r.IkonyPretow.assign(krata ? w.ElementyPretowe.size() : 0, 0);
  r.IkonyWezlow.assign(krata ? 0 : w.WspolrzedneWezlow.size(), 0);
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const TPret& p = w.ElementyPretowe[i];
    if (!PretWidoczny(w, static_cast<std::int32_t>(i + 1)) || p.Wezel1 < 1 || p.Wezel2 < 1) continue;
    if (krata) {
      r.IkonyPretow[i] = 1;
      continue;
    }
    for (std::int32_t k : {p.Wezel1, p.Wezel2})
      if (static_cast<std::size_t>(k) <= r.IkonyWezlow.size()) r.IkonyWezlow[static_cast<std::size_t>(k - 1)] = 1;
  }
  r.WyborWezla = !krata;
  // Every pick tool is offered, the window ticked.
  Okno.ZacznijWyborOdczytu("Odczyt nośności - wybierz miejsca");
}

}  // namespace qd6::wyniki
