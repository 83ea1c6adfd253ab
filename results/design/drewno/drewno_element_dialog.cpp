// The member dialog of the timber design and the choices of its data
// read-out.
#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_przekroju.h"
#include "results/design/drewno/drewno_dane.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/drewno/drewno_element.h"
#include "results/design/drewno/drewno_przekroj.h"
#include "results/design/drewno/drewno_sprawdzenia.h"
#include "results/design/drewno/drewno_statecznosc.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/wymiarowanie/wymiarowanie_zarys.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

std::string Metry(const Wyniki& w, int miejsca, double v) { return (miejsca == 2 ? F(w, 2, v) : G4(w, v)) + " m"; }

const int kUgiecia[6] = {150, 200, 250, 300, 400, 600};

bool Rowne(double a, double b) { return std::fabs(a - b) < 1e-4; }

TElementDrewniany& Element(Wyniki& w) { return w.Drewno.Element; }

bool Sciskany(const Wyniki& w) {
  const TStanWymiarowania& m = w.Wymiarowanie;
  return m.SilyElementu.JestSciskanie();
}
bool Zginany(const Wyniki& w) {
  const TStanWymiarowania& m = w.Wymiarowanie;
  return m.SilyElementu.JestMoment();
}
bool Rozciagany(const Wyniki& w) {
  const TStanWymiarowania& m = w.Wymiarowanie;
  return m.SilyElementu.JestRozciaganie();
}

}  // namespace

// ---------------------------------------------------------------------------
// TFormWymiarDr

TFormWymiarDr::TFormWymiarDr(Wyniki& w) : Form("TFormWymiarDr"), w_(w) {
  ZbudujGrupeElementu();
  ZbudujGrupeWyboczenia();
  ZbudujGrupeZwichrzenia();
  ZbudujGrupeUgiec();
  ZbudujPanelPrzekrojuIPrzyciski();
  Opisz();
  PodlaczPrzyciski();
  PodlaczPolaZwichrzenia();
  PodlaczPolaDlugosci();
}

// The description, the weakening of the section and the construction length.
void TFormWymiarDr::ZbudujGrupeElementu() {
  SetCaption("Wymiarowanie elementu drewnianego");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis wymiarowanego elementu");
  GroupBoxElem.SetCaption(" Element ");
  LabelNetto.SetCaption("Stopień osłabienia przek. poprzecznego");
  EditNetto.SetText("0 %");
  UpDownNetto.Min = 0;
  UpDownNetto.Max = 90;
  LabelDKE.SetCaption("Długość konstrukcyjna");
  EditDKE.SetHint("Długość konstrukcyjna elementu");
  SpeedButtonDk.SetCaption("Dk");
  SpeedButtonDk.SetHint("Długość konstrukcyjna zadana w module DANE");
}

// Buckling lengths and length factors about both axes.
void TFormWymiarDr::ZbudujGrupeWyboczenia() {
  GroupBoxWybocz.SetCaption(" Wyboczenie ");
  Label6.SetCaption("Wygięcie w kier.osi z");
  Label8.SetCaption("Wygięcie w kier.osi y");
  EditLz.SetHint("Długość wyboczeniowa Lz");
  EditLy.SetHint("Długość wyboczeniowa Ly");
  for (ui::Edit* e : {&EditMz, &EditMy}) {
    e->SetText("1,0");
    e->SetHint("Wsp.dł.wyboczeniowej");
  }
  SpeedButtonMz.SetCaption("my");
  SpeedButtonMy.SetCaption("mz");
  for (ui::SpeedButton* b : {&SpeedButtonMz, &SpeedButtonMy}) b->SetHint("Współczynnik = 1,0");
  for (ui::Label* l : {&LabelErrorMz, &LabelErrorMy}) {
    l->SetCaption("Przyjęto 1,0");
    l->SetVisible(false);
  }
}

// The lateral-torsional buckling length, the height of the load and the typed kcrit.
void TFormWymiarDr::ZbudujGrupeZwichrzenia() {
  GroupBoxZw.SetCaption("   Zwichrzenie ");
  LabelZwich.SetCaption("Dł.zwichrzeniowa");
  SpeedButtonL.SetCaption("L");
  SpeedButtonL.SetHint("Długość wybranego odcinka");
  SpeedButtonL1.SetCaption("L1");
  SpeedButtonL1.SetHint("Odległość między przewiązkami");
  ComboBoxH.Style = ui::csDropDownList;
  for (const char* t : {"Na górze", "W środku", "Na dole"}) ComboBoxH.Items().Add(t);
  ComboBoxH.SetHint("Miejsce obciążenie");
  for (const char* t : {"1,0", "0,85", "0,60"}) ComboBoxL_L.Items().Add(t);
  ComboBoxL_L.SetHint("Ld/L");
  LabelFiL.SetCaption("Kcrit");
  EditFiL.SetText("1,0");
}

// The deflection limit, the cantilever and old-structure switches and the span length.
void TFormWymiarDr::ZbudujGrupeUgiec() {
  GroupBoxUg.SetCaption(" Ugięcia ");
  LabelUg.SetCaption("L/");
  for (int u : kUgiecia) ComboBoxUg.Items().Add(std::to_string(u));
  ComboBoxUg.SetHint("Warunek granicznego ugięcia");
  CheckBoxWspornik.SetCaption("Wspornik");
  LabelDlP.SetCaption("Długość przęsła");
  CheckBoxStary.SetCaption("Stary obiekt");
  CheckBoxStary.SetHint("Zwiększenie wartości ugięcia dla starych obiektów");
  SpeedButtonOpisU.SetCaption("Opis");
}

// The section sketch with its outline options, the variant shown and the buttons.
void TFormWymiarDr::ZbudujPanelPrzekrojuIPrzyciski() {
  // The sketch fills its panel; its drawing is in its own pixels.
  PaintBoxPrz.SetBounds(2, 2, 232, 232);
  CheckBoxOsie.SetCaption("Pokaż osie");
  CheckBoxPrz.SetCaption("Zarys przekroju w prętach");
  for (int i = 1; i <= 10; ++i) ComboBoxSkala.Items().Add(std::to_string(i) + "x");
  ComboBoxSkala.Style = ui::csDropDownList;
  ComboBoxSkala.SetItemIndex(0);
  LabelSkala.SetCaption("Skala");
  LabelWar.SetCaption("Wariant");
  Label1.SetCaption("wariantów");
  SpeedButtonLista.SetCaption("Numery");
  SpeedButtonLista.SetHint("Lista wariantów obciążeń przyjętych do wymiarowania elementu");
  CheckBoxPelny.SetCaption("Pełny zakres listy");
  SpeedButtonUsun.SetCaption("Usuń");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Wywołanie okna z wynikami");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
}

// The description and the member, buckling, lateral buckling and
// deflection groups at the left; the section sketch, its switches, the
// variant and the list buttons at the right; the buttons under them. The
// labels the dialog writes later are measured with the longest they show.
void TFormWymiarDr::Opisz() {
  const auto wspolczynnik = [](ui::Edit& e, ui::UpDown& u, ui::SpeedButton& b, ui::Label& uwaga) {
    return ui::Row{ui::Spin(e, u, 5), &b, ui::Item(&uwaga).Texts({"Przyjęto 3.0"})};
  };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{&LabelOpis, ui::Fill(EditOpis),
                          ui::Group(GroupBoxElem, {ui::Row{&LabelNetto, ui::Spin(EditNetto, UpDownNetto, 4)},
                                                   ui::Row{ui::Item(&LabelDLE).Texts({"L:1234,56 m"}), &LabelDKE,
                                                           ui::Spin(EditDKE, UpDownDKE, 6), &SpeedButtonDk}}),
                          ui::Group(GroupBoxWybocz,
                                    {ui::Grid(2, {&Label6, &Label8, ui::Spin(EditLz, UpDownLz, 8), ui::Spin(EditLy, UpDownLy, 8),
                                                  wspolczynnik(EditMz, UpDownMz, SpeedButtonMz, LabelErrorMz),
                                                  wspolczynnik(EditMy, UpDownMy, SpeedButtonMy, LabelErrorMy)})}),
                          ui::Group(GroupBoxZw, {ui::Row{&CheckBoxZwich, &LabelZwich, ui::Spin(EditZwich, UpDownZwich, 8),
                                                         &SpeedButtonL, &SpeedButtonL1},
                                                 ui::Row{&ComboBoxH, ui::Chars(ComboBoxL_L, 4), &LabelFiL,
                                                         ui::Spin(EditFiL, UpDownFiL, 5)}}),
                          ui::Group(GroupBoxUg, {ui::Row{&LabelUg, ui::Chars(ComboBoxUg, 4), &CheckBoxWspornik, &CheckBoxStary},
                                                 ui::Row{&LabelDlP, ui::Spin(EditDlP, UpDownDlP, 8), ui::Stretch(),
                                                         &SpeedButtonOpisU}})},
               ui::Column{ui::Fixed(Panel2, 236, 236), &CheckBoxOsie, &CheckBoxPrz,
                          ui::Row{ui::Chars(ComboBoxSkala, 4), &LabelSkala},
                          ui::Row{&LabelWar, ui::Item(&LabelNr).Texts({"9999"}), ui::Item(&Label1).Texts({"( *10,00 )"})},
                          ui::Row{&SpeedButtonLista, ui::Stretch(), &SpeedButtonUsun}, &CheckBoxPelny, ui::Stretch()}},
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}},
      {&PaintBoxPrz});
}

// The buttons and switches of the form.
void TFormWymiarDr::PodlaczPrzyciski() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Drewno/Wymiarowanie elementu"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    Element(w_).Prety.clear();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Drewno/Wymiarowanie elementu"); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
  CheckBoxWspornik.OnClick = [this](ui::Component*) { CheckBoxWspornikClick(); };
  // "Pokaż osie": the main window's bar axes follow the tick.
  CheckBoxOsie.OnClick = [this](ui::Component*) {
    const TOknoDrewna& o = w_.Drewno.Okno;
    if (ustawianeOsie_ || !o.UkladyBelek || !o.PrzelaczUkladyBelek) return;
    if (o.UkladyBelek() != CheckBoxOsie.Checked()) o.PrzelaczUkladyBelek();
  };
  // "Zarys przekroju w prętach" and its scale: the outline switch and scale
  // of the results program, shared with the steel design; the main sketch
  // follows them.
  CheckBoxPrz.OnClick = [this](ui::Component*) {
    TStanStali& s = w_.Stal;
    s.ZarysPrzekroju = CheckBoxPrz.Checked();
    s.SkalaZarysu = ComboBoxSkala.ItemIndex() + 1;
    if (w_.Drewno.Okno.Odrysuj) w_.Drewno.Okno.Odrysuj();
  };
  ComboBoxSkala.OnChange = [this](ui::Component*) {
    w_.Stal.SkalaZarysu = ComboBoxSkala.ItemIndex() + 1;
    if (w_.Drewno.Okno.Odrysuj) w_.Drewno.Okno.Odrysuj();
  };
  SpeedButtonOpisU.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  PaintBoxPrz.OnPaint = [this](ui::Component*) { PaintBoxPrzPaint(); };
}

// The lateral-torsional buckling length (typed, stepped, the member's or the tie spacing) and kcrit.
void TFormWymiarDr::PodlaczPolaZwichrzenia() {
  CheckBoxZwich.OnClick = [this](ui::Component*) { CheckBoxZwichClick(); };
  EditZwich.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, LabelEnter)) return;
    const double L = TekstNaLiczbe(w_.Liczby, EditZwich.Text());
    EditZwich.SetText(Metry(w_, 4, L));
    UstawDlugoscZwichrzenia(L);
  };
  UpDownZwich.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double L = TekstNaLiczbe(w_.Liczby, EditZwich.Text()) + (b == ui::btNext ? 1 : -1);
    if (L < w_.ProgZera()) L = 0;
    L = std::min(L, DlugoscElementu());
    EditZwich.SetText(Metry(w_, 4, L));
    UstawDlugoscZwichrzenia(L);
  };
  SpeedButtonL.OnClick = [this](ui::Component*) {
    EditZwich.SetText(Metry(w_, 4, DlugoscElementu()));
    UstawDlugoscZwichrzenia(DlugoscElementu());
  };
  SpeedButtonL1.OnClick = [this](ui::Component*) {
    const double L = w_.Drewno.Przekroj.RozstawPrzewiazek;
    EditZwich.SetText(Metry(w_, 4, L));
    UstawDlugoscZwichrzenia(L);
  };
  EditFiL.OnChange = [this](ui::Component*) {
    if (!ustawianyKcrit_) Element(w_).KcritWpisany = true;
  };
  EditFiL.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, LabelEnter)) return;
    EditFiL.SetText(F(w_, 2, std::min(1.0, TekstNaLiczbe(w_.Liczby, EditFiL.Text()))));
    ButtonOK.SetFocus();
  };
  UpDownFiL.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditFiL.SetText(F(w_, 2, std::clamp(TekstNaLiczbe(w_.Liczby, EditFiL.Text()) + (b == ui::btNext ? 0.1 : -0.1), 0.1, 1.0)));
  };
}

// The weakening percentage, the buckling lengths and factors, the construction and span lengths.
void TFormWymiarDr::PodlaczPolaDlugosci() {
  EditNetto.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      EditNetto.SetText(std::to_string(std::clamp(std::atoi(EditNetto.Text().c_str()), 0, 90)) + " %");
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      k = 0;
      return;
    }
    char c = static_cast<char>(k);
    FiltrujZnakLiczby(true, false, c);
    k = static_cast<unsigned char>(c);
    LabelEnter.SetVisible(true);
  };
  UpDownNetto.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int v = std::clamp(std::atoi(EditNetto.Text().c_str()) + (b == ui::btNext ? 1 : -1), 0, 90);
    EditNetto.SetText(std::to_string(v) + " %");
  };
  auto dlugosc = [this](ui::Edit& e, ui::UpDown& u) {
    e.OnKeyPress = [this, &e](ui::Component*, ui::KeyChar& k) {
      if (KlawiszPolaLiczby(k, LabelEnter)) e.SetText(Metry(w_, 2, TekstNaLiczbe(w_.Liczby, e.Text())));
    };
    u.OnClick = [this, &e](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(w_.Liczby, e.Text()) + (b == ui::btNext ? 1 : -1);
      if (v < w_.ProgZera()) v = 0;
      e.SetText(Metry(w_, 2, std::min(v, DlugoscElementu())));
    };
  };
  dlugosc(EditLz, UpDownLz);
  dlugosc(EditLy, UpDownLy);
  auto wspolczynnik = [this](ui::Edit& e, ui::UpDown& u, ui::Label& uwaga) {
    e.OnKeyPress = [this, &e](ui::Component*, ui::KeyChar& k) {
      if (KlawiszPolaLiczby(k, LabelEnter)) e.SetText(F(w_, 2, TekstNaLiczbe(w_.Liczby, e.Text())));
    };
    u.OnClick = [this, &e, &uwaga](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(w_.Liczby, e.Text()) + (b == ui::btNext ? 0.1 : -0.1);
      if (v < w_.ProgZera()) v = 0;
      e.SetText(F(w_, 2, v));
      uwaga.SetVisible(false);
    };
  };
  wspolczynnik(EditMz, UpDownMz, LabelErrorMz);
  wspolczynnik(EditMy, UpDownMy, LabelErrorMy);
  SpeedButtonMz.OnClick = [this](ui::Component*) {
    EditMz.SetText(TekstJedynki(w_));
    (w_.Drewno.DrewnoEN ? LabelErrorMy : LabelErrorMz).SetVisible(true);
  };
  SpeedButtonMy.OnClick = [this](ui::Component*) {
    EditMy.SetText(TekstJedynki(w_));
    (w_.Drewno.DrewnoEN ? LabelErrorMz : LabelErrorMy).SetVisible(true);
  };
  EditDKE.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) EditDKE.SetText(Metry(w_, 2, TekstNaLiczbe(w_.Liczby, EditDKE.Text())));
  };
  UpDownDKE.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(w_.Liczby, EditDKE.Text()) + (b == ui::btNext ? 1 : -1);
    if (v < w_.ProgZera()) v = 0;
    EditDKE.SetText(Metry(w_, 2, v));
  };
  SpeedButtonDk.OnClick = [this](ui::Component*) {
    const auto& e = Element(w_);
    const auto& p = w_.ElementyPretowe;
    if (!e.Prety.empty() && static_cast<std::size_t>(e.Prety[0]) <= p.size())
      EditDKE.SetText(Metry(w_, 4, p[static_cast<std::size_t>(e.Prety[0] - 1)].DlugoscKonstrukcyjna));
  };
  EditDlP.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) EditDlP.SetText(Metry(w_, 4, TekstNaLiczbe(w_.Liczby, EditDlP.Text())));
  };
  UpDownDlP.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(w_.Liczby, EditDlP.Text()) + (b == ui::btNext ? 1 : -1);
    if (v < w_.ProgZera()) v = 0;
    EditDlP.SetText(Metry(w_, 4, v));
  };
}

double TFormWymiarDr::DlugoscElementu() const { return Element(w_).Dlugosc; }

void TFormWymiarDr::FormActivate() {
  Wyniki& w = w_;
  TStanDrewna& d = w.Drewno;
  TElementDrewniany& e = d.Element;
  const TPrzekrojDrewna& p = d.Przekroj;
  const TypModeluZadania typ = w.TypModelu();
  const std::int32_t pierwszy = e.Prety.empty() ? 0 : e.Prety[0];
  const TDaneDrewna& dane = DanePreta(w, pierwszy);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Drewno/Wymiarowanie elementu");
  const bool przestrzenny = typ >= TypModeluZadania::BelkaProsta;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxPrz, &ComboBoxSkala, &LabelSkala, &GroupBoxUg,
                                                           &GroupBoxZw})
    c->SetVisible(przestrzenny);
  SpeedButtonUsun.SetVisible(!d.ListaSprawdzonychPretow.empty());
  RysujZarysPrzekrojuDr();
  SetCaption("Wymiarowanie elementu drewnianego (" + p.Nazwa + ")");

  // The description: a post, a girder or a beam by the first bar's run.
  std::string opis = OpisPrzebieguElementu(PrzebiegPretaElementu(w, pierwszy));
  if (e.Ciegno) opis = "Cięgno (";
  EditOpis.SetText(opis + p.Nazwa + ")");

  const int* u = std::find(std::begin(kUgiecia), std::end(kUgiecia), static_cast<int>(dane.UgiecieGraniczne));
  if (u != std::end(kUgiecia))
    ComboBoxUg.SetItemIndex(static_cast<int>(u - std::begin(kUgiecia)));
  else
    ComboBoxUg.UserSetText(std::to_string(dane.UgiecieGraniczne));
  CheckBoxStary.SetChecked(dane.ObiektStary != 0);
  LabelDLE.SetCaption("L:" + F(w, 2, DlugoscElementu()) + " m");
  const bool zlozony = p.Ksztalt >= 2 && p.Ksztalt <= 6;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDKE, &EditDKE, &UpDownDKE, &SpeedButtonDk})
    c->SetVisible(zlozony);
  EditDKE.SetText(Metry(w, 2, dane.DlugoscKonstrukcyjna));
  EditNetto.SetText(std::to_string(dane.Oslabienie) + " %");
  const bool osiowy = Sciskany(w_) || Rozciagany(w_);
  EditNetto.SetVisible(osiowy);
  UpDownNetto.SetVisible(osiowy);
  LabelNetto.SetVisible(osiowy);

  // Buckling, of a compressed member only.
  const TDaneWyboczenia& b = w.Wymiarowanie.DaneWyboczenia;
  const bool en = d.DrewnoEN;
  ui::Edit &Lp = en ? EditLy : EditLz, &Mp = en ? EditMy : EditMz, &Ld = en ? EditLz : EditLy, &Md = en ? EditMz : EditMy;
  ui::Label &Up = en ? LabelErrorMy : LabelErrorMz, &Ud = en ? LabelErrorMz : LabelErrorMy;
  if (Sciskany(w_) && !e.Ciegno) {
    Lp.SetText(Metry(w, 2, b.L1));
    Ld.SetText(Metry(w, 2, b.L2));
    auto czynnik = [&](ui::Edit& pole, ui::Label& uwaga, double mi) {
      if (en && mi > 3) {
        pole.SetText(w.Liczby.KropkaDziesietna ? "3.0" : "3,0");
        uwaga.SetCaption("Przyjęto 3.0");
        uwaga.SetVisible(true);
      } else {
        pole.SetText(F(w, 2, mi));
      }
    };
    czynnik(Mp, Up, b.Mi1);
    czynnik(Md, Ud, b.Mi2);
  } else {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label6, &Label8}) c->SetEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditLz, &EditLy, &EditMz, &EditMy, &UpDownLz, &UpDownLy,
                                                             &UpDownMz, &UpDownMy, &SpeedButtonMz, &SpeedButtonMy})
      c->SetVisible(false);
    if (e.Ciegno) GroupBoxWybocz.SetCaption("");
  }

  // Lateral-torsional buckling.
  const bool kwadrat = p.Ksztalt == 0 && std::fabs(p.H2 - p.B2) < 0.0001;
  CheckBoxZwich.SetVisible(!kwadrat && p.Ksztalt != 1);
  if (Zginany(w_)) {
    ComboBoxH.SetItemIndex(std::min<int>(dane.MiejsceObciazenia, 2));
    const double ll = dane.WspolczynnikLdL;
    if (Rowne(ll, 1.0))
      ComboBoxL_L.SetItemIndex(0);
    else if (Rowne(ll, 0.85))
      ComboBoxL_L.SetItemIndex(1);
    else if (Rowne(ll, 0.60))
      ComboBoxL_L.SetItemIndex(2);
    else
      ComboBoxL_L.UserSetText(G4(w, ll));
    const bool zaznacz = CheckBoxZwich.Visible() && dane.DlugoscZwichrzenia != 0;
    if (CheckBoxZwich.Checked() == zaznacz)
      CheckBoxZwichClick();
    else
      CheckBoxZwich.SetChecked(zaznacz);
  } else {
    CheckBoxZwich.SetChecked(false);
    CheckBoxZwichClick();
  }

  // The variant.
  if (w.BiezacyWariant > 0) {
    LabelNr.SetCaption(std::to_string(w.BiezacyWariant));
    Label1.SetCaption("( *" + G4(w, BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantu) / 100.0) + " )");
  }
  SpeedButtonLista.SetVisible(w.BiezacyWariant == 0);
  CheckBoxPelny.SetChecked(PelnaListaDrewna(w));
  EditDlP.SetText(Metry(w, 4, DlugoscElementu()));
  // Bar axes already shown: the box is ticked without toggling them.
  ustawianeOsie_ = true;
  CheckBoxOsie.SetChecked(d.Okno.UkladyBelek && d.Okno.UkladyBelek());
  ustawianeOsie_ = false;
  ComboBoxSkala.SetItemIndex(w.Stal.SkalaZarysu >= 1 ? w.Stal.SkalaZarysu - 1 : 0);
  CheckBoxPrz.SetChecked(w.Stal.ZarysPrzekroju);
  LabelEnter.SetVisible(false);
  if (w.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditOpis.SetFocus();
}

void TFormWymiarDr::CheckBoxZwichClick() {
  TStanDrewna& d = w_.Drewno;
  const bool z = CheckBoxZwich.Checked() && CheckBoxZwich.Visible();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelZwich, &EditZwich, &UpDownZwich, &ComboBoxH,
                                                           &ComboBoxL_L, &LabelFiL, &EditFiL, &UpDownFiL})
    c->SetEnabled(z);
  const TDaneDrewna& dane = DanePreta(w_, Element(w_).Prety.empty() ? 0 : Element(w_).Prety[0]);
  const double L = dane.DlugoscZwichrzenia >= 0 ? dane.DlugoscZwichrzenia : DlugoscElementu();
  EditZwich.SetText(Metry(w_, 2, L));
  if (z) ZwichrzenieDr(w_);
  SpeedButtonL.SetVisible(z && !Rowne(TekstNaLiczbe(w_.Liczby, EditZwich.Text()), DlugoscElementu()));
  SpeedButtonL1.SetVisible(z && d.Przekroj.Przewiazki);
}

void TFormWymiarDr::UstawDlugoscZwichrzenia(double L) {
  TStanDrewna& d = w_.Drewno;
  TElementDrewniany& e = d.Element;
  if (!e.Prety.empty() && static_cast<std::size_t>(e.Prety[0]) <= d.DaneDrewna.size())
    d.DaneDrewna[static_cast<std::size_t>(e.Prety[0] - 1)].DlugoscZwichrzenia = L;
  e.KcritWpisany = false;
  ZwichrzenieDr(w_);
  const TPrzekrojDrewna& p = d.Przekroj;
  const TStanWymiarowania& m = w_.Wymiarowanie;
  ustawianyKcrit_ = true;
  if (m.SilyElementu.JestM1() && p.H2 > p.B2) EditFiL.SetText(F(w_, 2, d.Zwichrzenie.KcritZ));
  if (m.SilyElementu.JestM2() && p.B2 > p.H2) EditFiL.SetText(F(w_, 2, d.Zwichrzenie.KcritY));
  ustawianyKcrit_ = false;
  SpeedButtonL.SetVisible(CheckBoxZwich.Checked() && !Rowne(L, DlugoscElementu()));
}

void TFormWymiarDr::CheckBoxWspornikClick() {
  const bool w = CheckBoxWspornik.Checked();
  EditDlP.SetVisible(!w);
  UpDownDlP.SetVisible(!w);
  LabelDlP.SetVisible(!w);
  LabelUg.SetCaption(w ? "2L/" : "L/");
  if (!w) EditDlP.SetText(Metry(w_, 4, DlugoscElementu()));
}

void TFormWymiarDr::SpeedButtonListaClick() {
  Wyniki& w = w_;
  const TElementDrewniany& e = w.Drewno.Element;
  std::vector<std::int32_t> mx, mn;
  for (const TSkladnikObwiedni& s : e.WariantyMax) mx.push_back(s.Wariant);
  for (const TSkladnikObwiedni& s : e.WariantyMin) mn.push_back(s.Wariant);
  const bool rozne = mx != mn;
  if (w.Drewno.Okno.PokazListeObciazen)
    w.Drewno.Okno.PokazListeObciazen(rozne ? "Numery obciążeń (Max/Min)" : "Numery obciążeń", e.WariantyMax, e.WariantyMin,
                                     rozne);
}

void TFormWymiarDr::SpeedButtonUsunClick() {
  if (!Komunikat(w_, "PYTANIE", "Usunąć listę sprawdzonych prętów?", "", "Tak", "Nie")) return;
  w_.Drewno.ListaSprawdzonychPretow.clear();
  SpeedButtonUsun.SetVisible(false);
  if (w_.Drewno.Okno.Odrysuj) w_.Drewno.Okno.Odrysuj();
}

void TFormWymiarDr::ButtonOKClick() {
  Wyniki& w = w_;
  TStanDrewna& d = w.Drewno;
  TStanWymiarowania& m = w.Wymiarowanie;
  TElementDrewniany& e = d.Element;
  const TypModeluZadania typ = w.TypModelu();
  double granica = TekstNaLiczbe(w.Liczby, ComboBoxUg.Text());
  if (typ >= TypModeluZadania::BelkaProsta && std::lround(granica) == 0) {
    Komunikat(w_, "UWAGA", "Przyjęto strzałkę ugięcia = L/350");
    ComboBoxUg.UserSetText("350");
    granica = 350;
  }
  m.Wspornik = CheckBoxWspornik.Checked();
  e.ObiektStary = CheckBoxStary.Checked();
  const bool zwich = CheckBoxZwich.Checked() && CheckBoxZwich.Visible();
  e.Zwichrzenie = zwich;
  const int oslabienie = std::clamp(static_cast<int>(std::lround(TekstNaLiczbe(w.Liczby, EditNetto.Text()))), 0, 90);
  const double lz = TekstNaLiczbe(w.Liczby, EditZwich.Text()), ll = TekstNaLiczbe(w.Liczby, ComboBoxL_L.Text());
  const double dk = TekstNaLiczbe(w.Liczby, EditDKE.Text());
  for (std::int32_t n : e.Prety) {
    if (n < 1 || static_cast<std::size_t>(n) > d.DaneDrewna.size()) continue;
    TDaneDrewna& r = d.DaneDrewna[static_cast<std::size_t>(n - 1)];
    if (r.Oslabienie != oslabienie || (EditDKE.Visible() && r.DlugoscKonstrukcyjna != dk)) Przelicz = true;
    r.Oslabienie = static_cast<std::int16_t>(oslabienie);
    r.ObiektStary = e.ObiektStary ? 1 : 0;
    r.UgiecieGraniczne = static_cast<std::uint16_t>(std::clamp(std::lround(granica), 0L, 65535L));
    if (zwich) {
      r.DlugoscZwichrzenia = lz;
      r.WspolczynnikLdL = ll;
      r.MiejsceObciazenia = static_cast<std::uint8_t>(std::max(0, ComboBoxH.ItemIndex()));
    } else {
      r.DlugoscZwichrzenia = 0;
    }
    if (EditDKE.Visible()) r.DlugoscKonstrukcyjna = dk;
  }
  m.DlugoscPrzesla = m.Wspornik ? DlugoscElementu() : TekstNaLiczbe(w.Liczby, EditDlP.Text());
  const bool en = d.DrewnoEN;
  const ui::Edit &Lp = en ? EditLy : EditLz, &Mp = en ? EditMy : EditMz, &Ld = en ? EditLz : EditLy,
                 &Md = en ? EditMz : EditMy;
  if (Sciskany(w_) && !e.Ciegno)
    m.DaneWyboczenia = {TekstNaLiczbe(w.Liczby, Lp.Text()), TekstNaLiczbe(w.Liczby, Mp.Text()), TekstNaLiczbe(w.Liczby, Ld.Text()),
                        TekstNaLiczbe(w.Liczby, Md.Text())};
  BajtNaglowka(w.NaglowekZadania, OgPelnaListaDrewna) = CheckBoxPelny.Checked() ? 1 : 0;
  if (e.KcritWpisany) e.KcritUzytkownika = std::min(1.0, TekstNaLiczbe(w.Liczby, EditFiL.Text()));

  RaportWymiarowaniaDr(w, EditOpis.Text(), Rs, Re);
  for (std::int32_t n : e.Prety) d.ListaSprawdzonychPretow.push_back(n);

  // What the member result window shows.
  TOpisWynikuDrewna& o = e.Wynik;
  o = TOpisWynikuDrewna{};
  o.Naglowek = "Nośność elementu drewnianego (" + d.Przekroj.Nazwa + ")";
  o.Przekroju = Rs;
  o.Elementu = Re;
  o.UgiecieWidoczne = typ >= TypModeluZadania::BelkaProsta;
  if (o.UgiecieWidoczne) {
    const TDaneDrewna& dane = DanePreta(w, e.Prety.empty() ? 0 : e.Prety[0]);
    o.Ugiecie = (m.Wspornik ? "Ugięcie: " : "Strzałka: ") + F(w, 2, m.UgiecieElementu * 1000) + "mm";
    const double f = (m.Wspornik ? 2.0 : 1.0) * (e.ObiektStary ? 1.5 : 1.0);
    o.UgiecieZaDuze = dane.UgiecieGraniczne > 0 && m.UgiecieElementu > f * m.DlugoscPrzesla / dane.UgiecieGraniczne;
  }
  if (Sciskany(w_)) {
    o.SmuklosciWidoczna = true;
    o.Smuklosc = F(w, 0, d.Wyboczenie.Lambda);
    o.SmuklosciZaDuza = d.Wyboczenie.Lambda > 150;
  } else if (Rozciagany(w_)) {
    o.EtykietaSmuklosci = "Rozciąganie";
  }
  if (!Zginany(w_))
    o.Zwichrzenie = "Bez zginania";
  else if (!(zwich && lz > 0))
    o.Zwichrzenie = "Bez zwichrzenia";

  const int wynik = d.Okno.PokazWynikElementu ? d.Okno.PokazWynikElementu() : ui::mrOk;
  if (wynik == ui::mrOk) {
    SetModalResult(ui::mrOk);
    return;
  }
  // Back from the result window: a section it gave the member becomes the
  // section designed by the next OK.
  TStanStali& s = w_.Stal;
  if (s.PrzekrojZmieniony && s.BiezacyPrzekroj >= 1) {
    s.PrzekrojZmieniony = false;
    e.PrzekrojZmieniony = true;
    if (NowyPrzekrojElementuDr(w_, s.BiezacyPrzekroj))
      SetCaption("Wymiarowanie elementu drewnianego (" + d.Przekroj.Nazwa + ")");
  }
  PaintBoxPrz.Invalidate();
}

void TFormWymiarDr::RysujZarysPrzekrojuDr() { PaintBoxPrz.Invalidate(); }

void TFormWymiarDr::PaintBoxPrzPaint() {
  Wyniki& w = w_;
  const TStanDrewna& d = w.Drewno;
  ui::Canvas& c = PaintBoxPrz.Canvas();
  const int W = PaintBoxPrz.Width(), H = PaintBoxPrz.Height();
  c.Brush.Color = ui::clYellow;
  c.FillRect(ui::Rect(0, 0, W, H));
  kontury_ = 0;
  std::vector<TRekordPrzekrojuPlik> rek;
  if (d.NumerPrzekroju < 1 || PlikOpisuPrzekroju(w, d.NumerPrzekroju).CzytajWszystkie(rek) != StanPliku::Ok || rek.empty())
    return;
  const TElementDrewniany& e = d.Element;
  const std::uint8_t obrot =
      !e.Prety.empty() && static_cast<std::size_t>(e.Prety[0]) <= w.ElementyPretowe.size()
          ? w.ElementyPretowe[static_cast<std::size_t>(e.Prety[0] - 1)].ObrotPrzekroju
          : 0;
  // The contours in the principal axes through the centroid.
  kontury_ = RysujKonturyPrzekroju(c, W, H, KonturyPrzekroju(rek, obrot));
  if (kontury_ == 0) return;
  c.MoveTo(4, H / 2);
  c.LineTo(W - 4, H / 2);
  c.MoveTo(W / 2, 4);
  c.LineTo(W / 2, H - 4);
  c.TextOut(W - 12, H / 2 + 2, d.DrewnoEN ? "y" : "z");
  c.TextOut(W / 2 + 3, 2, d.DrewnoEN ? "z" : "y");
}

bool PokazDialogElementuDr(Wyniki& w) {
  TFormWymiarDr f(w);
  PrzygotujDialog(w, f);
  f.ShowModal();
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  return f.Przelicz;
}

// ---------------------------------------------------------------------------
// TFormOdczytDr

TFormOdczytDr::TFormOdczytDr(Wyniki& w) : Form("TFormOdczytDr"), w_(w) {
  SetCaption("Odczyt");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const char* const podpisy[6] = {"Długość konstrukcyjna", "Klasa drewna",      "Osłabienie przekroju",
                                  "Długość zwichrzenia",   "Strzałka ugięcia", "Stary obiekt"};
  for (int i = 0; i < 6; ++i) {
    Pola(i)->SetCaption(podpisy[i]);
    Pola(i)->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  SpeedButtonZmien.SetCaption("Z");
  SpeedButtonZmien.SetHint("Zamiana ustaleń");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Kasowanie wcześniejszych odczytów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Drewno/Odczyt danych"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { SpeedButtonZmienClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Drewno/Odczyt danych"); };
  // The values to read out at the left, "Z" and "Usuń" at the right; "?"
  // at the left of the buttons' row.
  ui::Describe(*this, {ui::Row{ui::Column{Pola(0), Pola(1), Pola(2), Pola(3), Pola(4), Pola(5)},
                               ui::Column{&SpeedButtonZmien, &SpeedButtonUsun, ui::Stretch()}},
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

ui::CheckBox* TFormOdczytDr::Pola(int i) {
  ui::CheckBox* p[6] = {&CheckBoxKonst, &CheckBoxKlasa, &CheckBoxNetto, &CheckBoxZwich, &CheckBoxStrzalka, &CheckBoxStary};
  return p[i];
}

void TFormOdczytDr::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Drewno/Odczyt danych");
  const auto& o = w_.Drewno.OpcjeOdczytuDanych;
  for (int i = 0; i < 6; ++i) Pola(i)->SetChecked(o[static_cast<std::size_t>(i)]);
  if (std::none_of(o.begin(), o.end(), [](bool b) { return b; })) CheckBoxKlasa.SetChecked(true);
  SpeedButtonUsun.SetVisible(SaOdczytyDanych);
  ButtonOK.SetFocus();
}

void TFormOdczytDr::SpeedButtonZmienClick() {
  for (int i = 0; i < 6; ++i) Pola(i)->SetChecked(!Pola(i)->Checked());
}

void TFormOdczytDr::SpeedButtonUsunClick() {
  if (UsunOdczytyDanych) UsunOdczytyDanych();
  SpeedButtonUsun.SetVisible(false);
  if (w_.Drewno.Okno.Odrysuj) w_.Drewno.Okno.Odrysuj();
}

void TFormOdczytDr::ButtonOKClick() {
  auto& o = w_.Drewno.OpcjeOdczytuDanych;
  for (int i = 0; i < 6; ++i) o[static_cast<std::size_t>(i)] = Pola(i)->Checked();
  SetModalResult(ui::mrOk);
}

bool OdczytDanychDrewna(Wyniki& w, bool saOdczytyDanych, const std::function<void()>& usunOdczyty) {
  TFormOdczytDr f(w);
  PrzygotujDialog(w, f);
  f.SaOdczytyDanych = saOdczytyDanych;
  f.UsunOdczytyDanych = usunOdczyty;
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  const auto& o = w.Drewno.OpcjeOdczytuDanych;
  return wynik == ui::mrOk && std::any_of(o.begin(), o.end(), [](bool b) { return b; });
}

namespace {

const ui::FormRegistration kRejestracjaWymiaruDrewna = RejestracjaFormy<TFormWymiarDr>("TFormWymiarDr");
const ui::FormRegistration kRejestracjaOdczytuDrewna = RejestracjaFormy<TFormOdczytDr>("TFormOdczytDr");

}  // namespace

}  // namespace qd6::wyniki
