// The punching dialog of one place (see dialog_przebicia.h).
#include "results/okno/przebicie/dialog_przebicia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "results/design/zelbet/przebicie_raport.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/dialogi/odchylka.h"
// After the one-value dialog: the lists' routine RodzajWartosci would hide
// the value kind that dialog names.
#include "results/dialogi/lista_atrybutow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/przebicie/wklady_jordahl.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {
namespace {
// The abbreviation of moment in the labels of the test moments.
constexpr const char* SkrotMomentu = "Mom";

// The stirrup steels of the EN design and their fyk [MPa]; the first eight
// grades of the EN steel table.
constexpr int kStaliStrzemionEN = 8;
constexpr double FykStrzemionEN[kStaliStrzemionEN] = {410, 410, 400, 400, 490, 500, 500, 500};
// The stirrup diameters of the EN design and how many of them each steel
// offers from the first.
constexpr const char* SredniceStrzemionEN[11] = {"3", "5,5", "6", "8", "10", "12", "16", "20", "25", "32", "40"};
int LiczbaSrednicStrzemionEN(int stal) {
  if (stal == 1) return 8;
  if (stal == 2 || stal == 5) return 10;
  return 11;
}
// The default stirrup steel: "RB500W" in both lists (1-based).
constexpr int kDomyslnaStalPNB = 17;
constexpr int kDomyslnaStalEN = 7;
// The lowest plate thickness and column size of the arrows [m].
constexpr double kNajmniejszyWymiar = 0.1;
}  // namespace

TFormPrzebicie::TFormPrzebicie(Wyniki& w, zelbet::Przebicie& p)
    : ui::Form("TFormPrzebicie"), w_(w), p_(p) {
  SetCaption("Przebicie płyty");
  // The opener names the load group and the column group by the place
  // (captioned from the start: a caption takes a line of the group's room).
  GroupBoxObc.SetCaption(" Obciążenie ");
  GroupBoxSlup.SetCaption(" Przyjęty słup ");
  GroupBoxStrz.SetCaption(" Strzemiona ");
  GroupBoxBeton.SetCaption(" Beton ");
  ButtonStrzemiona.SetCaption("Oblicz strzemiona");
  ButtonJordahl.SetCaption("Wkłady Jordahl");
  ButtonLista.SetCaption("Lista");
  ButtonWybor.SetCaption("Wybór");
  ButtonKoniec.SetCaption("Koniec");
  ButtonDodaj.SetCaption("Dodaj");
  ButtonUsun.SetCaption("Usuń");
  ButtonPrzesun.SetCaption("Przesuń");
  ButtonOdczyt.SetCaption("Odczyt");
  ButtonOtwory.SetCaption("Otwory");
  SpeedButtonHelp.SetCaption("?");
  // "?" and Backspace on "Koniec" describe the check; other keys of
  // "Koniec" are the main window's shortcuts.
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Przebicie");
    ButtonKoniec.SetFocus();
  };
  ButtonKoniec.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { PokazOpisHasla(w_.Sufler, 2, "Przebicie"); });
  };
  ButtonDodaj.OnClick = [this](ui::Component*) {
    if (WyborPunktowKonturu) WyborPunktowKonturu(EdycjaKonturu::Dodaj);
  };
  ButtonUsun.OnClick = [this](ui::Component*) {
    if (WyborPunktowKonturu) WyborPunktowKonturu(EdycjaKonturu::Usun);
  };
  // An opening: two clicks in the picture cut the sector between them off
  // the contour; the button waits for the next recompute of the place.
  ButtonOtwory.OnClick = [this](ui::Component*) {
    if (!WyborOtworu) return;
    ButtonOtwory.SetEnabled(false);
    WyborOtworu();
  };
  ButtonPrzesun.OnClick = [this](ui::Component*) {
    if (WyborPunktowKonturu) WyborPunktowKonturu(EdycjaKonturu::Przesun);
  };
  ButtonOdczyt.OnClick = [this](ui::Component*) {
    if (WyborPunktowKonturu) WyborPunktowKonturu(EdycjaKonturu::Odczyt);
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  LabelGrub.SetCaption("Kontur przez różne grubości");
  LabelGrub.SetVisible(false);
  // Shown only while the check is by EN.
  ListBoxEN.SetVisible(false);
  EditBx.SetHint("Bx");
  EditBy.SetHint("By");
  ComboBoxB.SetHint("Klasa betonu");
  ComboBoxStS.SetHint("Materiał strzemion");
  ComboBoxFiS.SetHint("Średnica strzemion");
  ComboBoxWar.SetHint("Opis wariantów");
  EditOpis.SetHint("Komentarz do opisu");
  // Enter ends the description: the focus goes to "Koniec".
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 13) return;
    k = 0;
    ButtonKoniec.SetFocus();
  };
  for (ui::ComboBox* c : {&ComboBoxB, &ComboBoxStS, &ComboBoxFiS, &ComboBoxFiX, &ComboBoxFiY, &ComboBoxWar})
    c->Style = ui::csDropDownList;
  RadioButtonTrwala.SetCaption("Trwała");
  RadioButtonWyjatkowa.SetCaption("Wyjątkowa");
  RadioButtonKrok1.SetCaption("1,0");
  RadioButtonKrok10.SetCaption("10,0");
  RadioButtonKrok100.SetCaption("100,0");
  RadioButtonKrok1.SetChecked(true);
  RadioButtonWariant.SetCaption("Wariant");
  RadioButtonObwiednia.SetCaption("Obwiednia");

  // The plate thickness: a value above 0 typed with Enter or chosen from
  // the task's thicknesses; the arrows by 0,01 m, not below 0,1 m.
  PoleLiczby(ComboBoxGr, [this](double v) {
    if (v > 0) p_.Dane.h = v;
  });
  ComboBoxGr.OnChange = [this](ui::Component*) {
    const int i = ComboBoxGr.ItemIndex();
    if (!Wypelnione_ || i < 0 || static_cast<std::size_t>(i) >= Grubosci.size()) return;
    p_.Dane.h = Grubosci[static_cast<std::size_t>(i)];
    Przelicz();
  };
  Strzalki(UpDownGr, [this](int k) { p_.Dane.h = std::max(kNajmniejszyWymiar, p_.Dane.h + 0.01 * k); });
  // A typed value is taken with Enter; 0 or an unreadable size is 0,4 m.
  auto wymiar = [this](double& pole) {
    return [this, &pole](double v) {
      pole = v > 0 ? v : 0.4;
      p_.Dane.K2 = zelbet::WspolczynnikKsztaltu(p_.Dane.Bx, p_.Dane.By);
    };
  };
  PoleLiczby(EditBx, wymiar(p_.Dane.Bx));
  PoleLiczby(EditBy, wymiar(p_.Dane.By));
  auto krokWymiaru = [this](double& pole) {
    return [this, &pole](int k) {
      pole = std::max(kNajmniejszyWymiar, pole + 0.01 * k);
      p_.Dane.K2 = zelbet::WspolczynnikKsztaltu(p_.Dane.Bx, p_.Dane.By);
    };
  };
  Strzalki(UpDownBx, krokWymiaru(p_.Dane.Bx));
  Strzalki(UpDownBy, krokWymiaru(p_.Dane.By));
  PoleLiczby(EditK2, [this](double v) {
    if (v > 0) p_.Dane.K2 = v;
  });
  Strzalki(UpDownK2, [this](int k) { p_.Dane.K2 = std::clamp(p_.Dane.K2 + 0.01 * k, 0.1, 1.0); });
  // Covers in whole mm, not below the nominal cover of the layer.
  auto otulina = [this](std::int32_t& pole, int k) {
    return [this, &pole, k](double v) {
      pole = static_cast<std::int32_t>(std::lround(std::max(v, OtulinaNominalna[static_cast<std::size_t>(k)])));
    };
  };
  PoleLiczby(EditOtX, otulina(p_.Dane.cX, 0));
  PoleLiczby(EditOtY, otulina(p_.Dane.cY, 1));
  auto krokOtuliny = [otulina](std::int32_t& pole, int n) {
    return [&pole, ustaw = otulina(pole, n)](int k) { ustaw(pole + k); };
  };
  Strzalki(UpDownOtX, krokOtuliny(p_.Dane.cX, 0));
  Strzalki(UpDownOtY, krokOtuliny(p_.Dane.cY, 1));
  // The bar diameters of the X and Y layers.
  auto srednica = [this](ui::ComboBox& c, std::int32_t& numer, double& fi) {
    c.OnChange = [this, &c, &numer, &fi](ui::Component*) {
      if (c.ItemIndex() < 0) return;
      numer = c.ItemIndex() + 1;
      fi = SrednicaWiersza(NormaEN, numer);
      Przelicz();
    };
  };
  srednica(ComboBoxFiX, p_.Dane.iX, p_.Dane.FiX);
  srednica(ComboBoxFiY, p_.Dane.iY, p_.Dane.FiY);

  // The test force, in kN and kNm, is row 1 of the load; the arrows step
  // by the chosen radio, a stepped value below 0 becomes 1.
  LabelSilaPZ.SetCaption("Siła PZ");
  LabelMomX.SetCaption(std::string(SkrotMomentu) + ".MX");
  LabelMomY.SetCaption(std::string(SkrotMomentu) + ".MY");
  PoleLiczby(EditSilaPZ, [this](double v) { p_.Sily[0].Rz = v; });
  PoleLiczby(EditMomX, [this](double v) { p_.Sily[0].Mx = v; });
  PoleLiczby(EditMomY, [this](double v) { p_.Sily[0].My = v; });
  auto krokSily = [this](double& pole) {
    return [this, &pole](int k) {
      const double krok = RadioButtonKrok100.Checked() ? 100 : RadioButtonKrok10.Checked() ? 10 : 1;
      pole += k * krok;
      if (pole < 0) pole = 1;
    };
  };
  Strzalki(UpDownSilaPZ, krokSily(p_.Sily[0].Rz));
  Strzalki(UpDownMomX, krokSily(p_.Sily[0].Mx));
  Strzalki(UpDownMomY, krokSily(p_.Sily[0].My));

  // A round column: Bx is its diameter, By and K2 take no part.
  CheckBoxOkragly.SetCaption("Słup okrągły");
  LabelXY.SetCaption("Wymiary w układzie XY");
  CheckBoxOkragly.OnClick = [this](ui::Component*) {
    if (!Wypelnione_) return;
    p_.Dane.Okragly = CheckBoxOkragly.Checked();
    PokazSlup(true);
    Przelicz();
  };

  // The concrete class and the design situation.
  ComboBoxB.OnChange = [this](ui::Component*) { ZmianaBetonu(); };
  RadioButtonTrwala.OnClick = [this](ui::Component*) {
    p_.Dane.Sytuacja = 1;
    if (Wypelnione_) Przelicz();
  };
  RadioButtonWyjatkowa.OnClick = [this](ui::Component*) {
    p_.Dane.Sytuacja = 0;
    if (Wypelnione_) Przelicz();
  };

  // The stirrups.
  ComboBoxStS.OnChange = [this](ui::Component*) { ZmianaStaliStrzemion(); };
  ComboBoxFiS.OnChange = [this](ui::Component*) {
    ButtonStrzemiona.SetEnabled(true);
    ButtonLista.SetEnabled(false);
    ButtonWybor.SetEnabled(false);
  };
  ButtonStrzemiona.OnClick = [this](ui::Component*) { ObliczStrzemiona(); };
  ButtonJordahl.OnClick = [this](ui::Component*) { WkladyJordahl(w_, *this, p_); };
  ZapiszJor.OnClick = [this](ui::Component*) { static_cast<void>(ZapiszPlikJordahl(w_, *this, p_)); };  // a failure is said
  ZapiszObliczJor.OnClick = [this](ui::Component*) {
    if (ZapiszPlikJordahl(w_, *this, p_)) UruchomJordahl(w_);
  };
  ObliczeniaJor.OnClick = [this](ui::Component*) { UruchomJordahl(w_); };

  // The variant of a column or pier.
  RadioButtonWariant.OnClick = [this](ui::Component*) {
    if (Wypelnione_) ZmianaWariantu(std::max<std::int32_t>(1, w_.BiezacyWariant));
  };
  RadioButtonObwiednia.OnClick = [this](ui::Component*) {
    if (Wypelnione_) ZmianaWariantu(0);
  };
  ButtonMnozniki.OnClick = [this](ui::Component*) {
    const RodzajObliczenZadania r = RodzajObliczen(w_.NaglowekZadania);
    const bool statyka = r == RodzajObliczenZadania::StatykaLiniowa || r == RodzajObliczenZadania::StatykaWielokrotna;
    if (p_.Dane.Wariant > 0) {
      // The shown variant is the place's.
      PokazListeSkladnikow(w_);
    } else if (NormaEN && statyka) {
      if (w_.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w_);
      (void)ListaAtrybutowPNEN(w_, true);  // the list's modal result is not needed
    } else {
      (void)ListaAtrybutowPNB(w_, true);  // the list's modal result is not needed
    }
    ButtonKoniec.SetFocus();
  };
  ComboBoxWar.OnChange = [this](ui::Component*) {
    if (Wypelnione_ && ComboBoxWar.ItemIndex() >= 0) ZmianaWariantu(ComboBoxWar.ItemIndex() + 1);
  };

  ButtonLista.OnClick = [this](ui::Component*) {
    zelbet::OpisRaportuPrzebicia o;
    o.Opis = EditOpis.Text();
    if (EditSilaPZ.Visible()) {
      o.SilaZ = EditSilaPZ.Text();
      o.MomentX = EditMomX.Text();
      o.MomentY = EditMomY.Text();
      o.SkrotMomentu = SkrotMomentu;
    }
    // The envelope items of the main window that are ticked.
    o.AutomatEN = w_.Menu.AutomatEN;
    o.KombinacjeEN = w_.Menu.WyborKombEN;
    o.Sumowanie = w_.Menu.SumujObw;
    o.WyborStalych = w_.Menu.WyborObw;
    o.KlasaBetonu = KlasaBetonu;
    o.RozneGrubosci = LabelGrub.Visible();
    o.Zbrojenie = Zbrojenie;
    const std::string mm = " mm";
    o.Srednice = {ComboBoxFiX.Text(), ComboBoxFiY.Text()};
    // The mean areas of the place's elements in the layer in use, and
    // which of them the labels call too little.
    o.SrednieZbrojenie = ZbrojenieMiejsca.Srednie;
    for (std::size_t k = 0; k < 2; ++k) o.ZaMalo[k] = ZbrojenieMiejsca.EtykietaKierunku[k] == "Za mało";
    o.Otuliny = {std::to_string(p_.Dane.cX) + mm, std::to_string(p_.Dane.cY) + mm};
    o.Schematy = Schematy;
    o.StalStrzemion = ComboBoxStS.Text();
    o.SrednicaStrzemion = ComboBoxFiS.Text();
    const TBuforListy bufor = w_.BuforListy;
    w_.BuforListy.Linie = zelbet::RaportPrzebicia(p_, o, w_.Liczby);
    // The punching mode of the summary window: its caption, its "Zapisz"
    // to a text file and its clipboard choice.
    w_.Listy.TrybPrzebicia = true;
    PokazZestawienie(w_);
    w_.Listy.TrybPrzebicia = false;
    w_.BuforListy = bufor;
    ButtonKoniec.SetFocus();
  };
  auto zapamietaj = [this] {
    zelbet::ZapamietajMiejsce(p_, static_cast<double>(w_.NaglowekZadania.Odchylka), KlasaBetonu,
                              EtykietaKlasy_, p_.OpisyStrzemion);
  };
  ButtonWybor.OnClick = [this, zapamietaj](ui::Component*) {
    zapamietaj();
    SetVisible(false);
    if (NoweMiejsce) NoweMiejsce();
  };
  ButtonKoniec.OnClick = [this, zapamietaj](ui::Component*) {
    zapamietaj();
    SetVisible(false);
    if (PoKoncu) PoKoncu();
  };
  LabelSilaP.GetFont().Size = 10;
  Rozmiesc();
}

void TFormPrzebicie::PoleLiczby(ui::WinControl& e, std::function<void(double)> ustaw) {
  e.OnKeyPress = [this, &e, ustaw = std::move(ustaw)](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      LabelEnter.SetVisible(false);
      ustaw(TekstNaLiczbe(w_.Liczby, e.Text()));
      Przelicz();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
}

void TFormPrzebicie::Strzalki(ui::UpDown& u, std::function<void(int)> krok) {
  u.OnClick = [this, krok = std::move(krok)](ui::Component*, ui::UDBtnType b) {
    krok(b == ui::btNext ? 1 : -1);
    Przelicz();
    ButtonKoniec.SetFocus();
  };
}

void TFormPrzebicie::PokazSileTestowa(bool pokaz) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &LabelSilaPZ, &EditSilaPZ, &UpDownSilaPZ, &LabelMomX, &EditMomX, &UpDownMomX, &LabelMomY, &EditMomY,
           &UpDownMomY, &GroupBoxKrok})
    c->SetVisible(pokaz);
  ButtonWybor.SetVisible(!pokaz);
}

void TFormPrzebicie::PokazSileSkupiona(const std::string& wariant) {
  const bool pokaz = !wariant.empty();
  for (ui::Label* l : {&LabelWarSily, &LabelSilaP, &LabelPunkt}) l->SetVisible(pokaz);
  if (!pokaz) return;
  const zelbet::DanePrzebicia& d = p_.Dane;
  auto g4 = [this](double v) { return FormatujWartosc(w_.Liczby, 0, 4, 4, v); };
  LabelWarSily.SetCaption(wariant);
  LabelSilaP.SetCaption("P= " + g4(p_.Sily[0].Rz) + " kN");
  const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
  LabelPunkt.SetCaption("Punkt (" + g4(d.X) + "/" + g4(d.Y) + (powloka ? "/" + g4(d.Z) : "") + " m)");
  RadioButtonWariant.SetChecked(true);
}

void TFormPrzebicie::Rozmiesc() {
  // The captions the opener and the check give the labels later.
  const ui::Item opis = ui::Item(&LabelOpis).Texts({"Przebicie siłą testową", "Przebicie słupem", "Przebicie filarkiem",
                                                    "Przebicie fundamentu siłą skupioną",
                                                    "Przebicie płyty siłą skupioną", "Przebicie podporą",
                                                    "Przebicie słupem(podporą)"});
  const ui::Item kierunekX = ui::Item(&LabelZbX).Texts({"Brak", ">0,5%", "Za mało"});
  const ui::Item kierunekY = ui::Item(&LabelZbY).Texts({"Brak", ">0,5%", "Za mało"});
  // The test force, the variant of a column and the point force share the
  // load group: each shows where the others are hidden.
  const ui::Row sila{ui::Grid(2, {&LabelSilaPZ, ui::Spin(EditSilaPZ, UpDownSilaPZ, 12), &LabelMomX,
                                  ui::Spin(EditMomX, UpDownMomX, 12), &LabelMomY, ui::Spin(EditMomY, UpDownMomY, 12)}),
                     ui::Group(GroupBoxKrok, ui::Column{&RadioButtonKrok1, &RadioButtonKrok10, &RadioButtonKrok100}.Gap(2))};
  const ui::Column wariant{ui::Row{&RadioButtonWariant, &RadioButtonObwiednia}, ui::Fill(ComboBoxWar),
                           ui::Item(&ButtonMnozniki).Texts({"Lista mnożników", "Lista składników"})};
  const ui::Column skupiona{ui::Item(&LabelWarSily).Texts({"Warianty: (999)", "Wariant: 999 (*1,35)"}),
                            ui::Item(&LabelSilaP).Texts({"P= 12345,67 kN"}),
                            ui::Item(&LabelPunkt).Texts({"Punkt (-123,45/-123,45/-123,45 m)"})};
  ui::Describe(
      *this,
      {
          ui::Row{opis, ui::Chars(EditOpis, 16)},
          ui::Group(GroupBoxObc, {ui::Stack{sila, wariant, skupiona}}),
          ui::Row{ui::Group(GroupBoxBeton, {ui::Chars(ComboBoxB, 10), ui::Item(&LabelFctd).Texts({"fctd = 10,00 MPa"}),
                                            ui::Row{&RadioButtonTrwala, &RadioButtonWyjatkowa}}),
                  ui::Group(GroupBoxSlup, {&CheckBoxOkragly, ui::Item(&LabelBx).Texts({"Średnica", "średnica"}), &LabelXY})},
          ui::Row{ui::Row{ui::Chars(ComboBoxGr, 9), &UpDownGr}.Gap(0), ui::Item(&LabelGr).Texts({"99"}), &LabelGrub},
          ui::Grid(3, {ui::Spin(EditBx, UpDownBx, 9), ui::Spin(EditBy, UpDownBy, 9), ui::Empty(),
                       ui::Spin(EditK2, UpDownK2, 9), &LabelEnter,
                       ui::Item(&LabelZbr).Texts({"Zbrojenie górne ", "Zbrojenie dolne ", "Brak zbrojenia  "}),
                       ui::Stack{ui::Chars(ComboBoxFiX, 6), &LabelFiX},
                       ui::Stack{ui::Spin(EditOtX, UpDownOtX, 9), &LabelOtX}, kierunekX,
                       ui::Stack{ui::Chars(ComboBoxFiY, 6), &LabelFiY},
                       ui::Stack{ui::Spin(EditOtY, UpDownOtY, 9), &LabelOtY}, kierunekY}),
          ui::Column{ui::Item(&LabelWynik1).Texts({"Potrzebna", "Potrzebne", "Strefa OK", "Niepoprawne"}),
                     ui::Item(&LabelWynik2).Texts({"zmiana", "wkłady"}),
                     ui::Item(&LabelWynik3).Texts({"parametrów", "sztywne"})}
              .Gap(0),
          ui::Item(&ListBoxEN).Chars(34).Lines(8).Fill().Collapse(),
          ui::Group(GroupBoxStrz, {ui::Row{ui::Chars(ComboBoxStS, 10), ui::Chars(ComboBoxFiS, 6)},
                                   ui::Row{&ButtonStrzemiona, &ButtonJordahl}}),
          ui::Row{&ButtonLista, &ButtonWybor, &ButtonKoniec, ui::Stretch(), &SpeedButtonHelp},
          ui::Row{&ButtonDodaj, &ButtonUsun, &ButtonPrzesun, &ButtonOdczyt, &ButtonOtwory}.Gap(2),
      });
}

void TFormPrzebicie::WypelnijListy() {
  Wypelnione_ = false;
  const zelbet::DanePrzebicia& d = p_.Dane;
  // The concrete classes of the code, the design set's class chosen.
  ComboBoxB.Items().Clear();
  for (const std::string& k : KlasyBetonu(NormaEN)) ComboBoxB.Items().Add(k);
  const int beton = std::clamp<int>(d.KlasaBetonu, 1, ComboBoxB.Items().Count());
  ComboBoxB.SetItemIndex(beton - 1);
  EtykietaKlasy_ = ComboBoxB.Text();
  KlasaBetonu = EtykietaKlasy_;
  WytrzymaloscInnego_ = d.WytrzymaloscBetonu;
  (d.Sytuacja == 1 ? RadioButtonTrwala : RadioButtonWyjatkowa).SetChecked(true);
  // The stirrup steels, "RB500W" at first; the next place of the same
  // dialog keeps the steel and diameter chosen.
  if (ComboBoxStS.Items().Count() == 0) {
    if (NormaEN)
      for (int i = 0; i < kStaliStrzemionEN; ++i) ComboBoxStS.Items().Add(GatunkiStaliEN[static_cast<std::size_t>(i)]);
    else
      for (const TGatunekStaliPNB& g : GatunkiStaliPNB) ComboBoxStS.Items().Add(g.Nazwa);
    ComboBoxStS.SetItemIndex((NormaEN ? kDomyslnaStalEN : kDomyslnaStalPNB) - 1);
    WypelnijSredniceStrzemion();
  }
  // The bar diameters of the X and Y layers by the steel of each.
  WypelnijSredniceX(ComboBoxFiX, StalPretow[0], d.iX);
  WypelnijSredniceX(ComboBoxFiY, StalPretow[1], d.iY);
  PokazZbrojenie();
  // The task's thicknesses.
  ComboBoxGr.Items().Clear();
  for (double g : Grubosci) ComboBoxGr.Items().Add(FormatujLiczbe(w_.Liczby, 3, g) + " m");
  PokazWarianty();
  CheckBoxOkragly.SetChecked(d.Okragly);
  PokazSlup(false);
  Wypelnione_ = true;
}

void TFormPrzebicie::PokazZbrojenie() {
  const zelbet::ZbrojenieMiejscaPrzebicia& z = ZbrojenieMiejsca;
  const bool brak = z.RhoMin[0] < 0 && z.RhoMin[1] < 0;
  LabelZbr.SetCaption(z.Etykieta);
  LabelZbr.GetFont().Style = brak ? ui::fsBold : 0u;
  const std::array<ui::Label*, 2> kier{&LabelZbX, &LabelZbY};
  const std::array<ui::ComboBox*, 2> fi{&ComboBoxFiX, &ComboBoxFiY};
  const std::array<ui::Label*, 2> fiRozne{&LabelFiX, &LabelFiY};
  const std::array<ui::Edit*, 2> ot{&EditOtX, &EditOtY};
  const std::array<ui::UpDown*, 2> otStrzalki{&UpDownOtX, &UpDownOtY};
  const std::array<ui::Label*, 2> otRozne{&LabelOtX, &LabelOtY};
  for (std::size_t k = 0; k < 2; ++k) {
    kier[k]->SetCaption(z.EtykietaKierunku[k]);
    kier[k]->SetVisible(!brak);
    const bool rozneFi = z.Srednice[k].size() > 1, rozneOt = z.Otuliny[k].size() > 1;
    fi[k]->SetVisible(!rozneFi);
    fiRozne[k]->SetCaption("Różne");
    fiRozne[k]->SetVisible(rozneFi);
    ot[k]->SetVisible(!rozneOt);
    otStrzalki[k]->SetVisible(!rozneOt);
    otRozne[k]->SetCaption("Różne");
    otRozne[k]->SetVisible(rozneOt);
  }
}

void TFormPrzebicie::WypelnijSredniceStrzemion() {
  ComboBoxFiS.Items().Clear();
  const int stal = ComboBoxStS.ItemIndex() + 1;
  if (NormaEN) {
    for (int i = 0; i < LiczbaSrednicStrzemionEN(stal); ++i) ComboBoxFiS.Items().Add(std::string(SredniceStrzemionEN[i]) + " mm");
  } else {
    for (const std::string& s : SredniceGatunku(stal, false)) ComboBoxFiS.Items().Add(s + " mm");
  }
  const int szesc = ComboBoxFiS.Items().IndexOf("6 mm");
  ComboBoxFiS.SetItemIndex(szesc >= 0 ? szesc : ComboBoxFiS.Items().Count() - 1);
}

void TFormPrzebicie::WypelnijSredniceX(ui::ComboBox& c, int stal, int numer) {
  c.Items().Clear();
  const int n = WierszeSrednicDlaStali(NormaEN, stal).second;
  for (int i = 1; i <= n; ++i) c.Items().Add("#" + EtykietaSrednicy(NormaEN, i));
  c.SetItemIndex(numer >= 1 && numer <= n ? numer - 1 : -1);
}

void TFormPrzebicie::PokazWarianty() {
  ComboBoxWar.Items().Clear();
  const bool slup = p_.Rodzaj == zelbet::RodzajPrzebicia::Slup || p_.Rodzaj == zelbet::RodzajPrzebicia::Filarek;
  const std::int32_t n = w_.LiczbaWariantow();
  for (std::int32_t v = 1; v <= n; ++v) {
    const std::size_t i = static_cast<std::size_t>(v - 1);
    ComboBoxWar.Items().Add(std::to_string(v) + "." + (i < w_.NazwyWariantow.size() ? w_.NazwyWariantow[i] : ""));
  }
  const bool obwiednia = p_.Dane.Wariant == 0;
  RadioButtonWariant.SetVisible(slup);
  RadioButtonObwiednia.SetVisible(slup && n > 1);
  (obwiednia ? RadioButtonObwiednia : RadioButtonWariant).SetChecked(true);
  ComboBoxWar.SetVisible(slup && !obwiednia);
  ComboBoxWar.SetItemIndex(obwiednia ? -1 : p_.Dane.Wariant - 1);
  // The envelope lists its factors, an added variant its components.
  const bool dodany = p_.Dane.Wariant > w_.LiczbaBazowych();
  ButtonMnozniki.SetVisible(slup && (obwiednia || dodany));
  ButtonMnozniki.SetCaption(obwiednia ? "Lista mnożników" : "Lista składników");
}

void TFormPrzebicie::ZmianaWariantu(std::int32_t wariant) {
  const std::int32_t poprzedni = p_.Dane.Wariant;
  if (wariant == poprzedni) return;
  // The loads of the variant; a variant whose load the check cannot take
  // leaves the place as it was.
  if (!Obciazenia || !Obciazenia(wariant)) {
    Wypelnione_ = false;
    p_.Dane.Wariant = poprzedni;
    PokazWarianty();
    Wypelnione_ = true;
    return;
  }
  Wypelnione_ = false;
  PokazWarianty();
  WypelnijSredniceX(ComboBoxFiX, StalPretow[0], p_.Dane.iX);
  WypelnijSredniceX(ComboBoxFiY, StalPretow[1], p_.Dane.iY);
  PokazZbrojenie();
  Wypelnione_ = true;
  Przelicz();
}

void TFormPrzebicie::ZmianaBetonu() {
  if (!Wypelnione_) return;
  const int i = ComboBoxB.ItemIndex();
  if (i < 0) return;
  const int pozycja = i + 1;
  double n = 0;
  const bool inny = pozycja == KlasaInnegoBetonu(NormaEN);
  if (inny) {
    TFormOdchylka o(w_);
    PrzygotujDialog(w_, o, 100, 100);
    o.Rodzaj = RodzajOdchylki::WytrzymaloscOd10;
    o.SetCaption("Wytrz.gwarantowana");
    o.EditOdchylka.SetText(WytrzymaloscInnego_ != 0 ? Mpa(w_, WytrzymaloscInnego_) : "10 MPa");
    if (o.ShowModal() != ui::mrOk) {
      // Cancelled: the design set's class and strength again.
      Wypelnione_ = false;
      ComboBoxB.SetItemIndex(std::clamp<int>(ZestawBetonu.Beton, 1, ComboBoxB.Items().Count()) - 1);
      Wypelnione_ = true;
      p_.Dane.fctd = ZestawBetonu.Fctd;
      p_.Dane.KlasaBetonu = ZestawBetonu.Beton;
      if (NormaEN) p_.Dane.Fck = ZestawBetonu.Fck;
      KlasaBetonu = ComboBoxB.Text();
      Przelicz();
      return;
    }
    n = TekstNaLiczbe(w_.Liczby, o.EditOdchylka.Text());
    WytrzymaloscInnego_ = n;
  } else {
    // The number of the class: after "B", or before "/" of a C class.
    const std::string k = ComboBoxB.Text();
    n = TekstNaLiczbe(w_.Liczby, k.substr(1, k.find('/') == std::string::npos ? std::string::npos : k.find('/') - 1));
  }
  TZbrojenieObszaru z = ZestawBetonu;
  if (NormaEN)
    WytrzymalosciEN(z, n);
  else
    WytrzymalosciPNB(z, n, inny, z.Ecm);
  p_.Dane.fctd = z.Fctd;
  p_.Dane.KlasaBetonu = static_cast<std::uint8_t>(pozycja);
  p_.Dane.WytrzymaloscBetonu = n;
  if (NormaEN) p_.Dane.Fck = n;
  KlasaBetonu = ComboBoxB.Text();
  Przelicz();
}

double TFormPrzebicie::FydWybranejStali() const {
  const int i = ComboBoxStS.ItemIndex();
  const bool trwala = p_.Dane.Sytuacja == 1;
  if (NormaEN) return i >= 0 && i < kStaliStrzemionEN ? zelbet::FydStrzemionEN(FykStrzemionEN[i], trwala) : 0;
  if (i + 1 == kLiczbaGatunkowPNB) return FydInnej_;
  if (i < 0 || i >= kLiczbaGatunkowPNB) return 0;
  const TGatunekStaliPNB& g = GatunkiStaliPNB[static_cast<std::size_t>(i)];
  return std::atof(trwala ? g.Fyd : g.Fyk);
}

void TFormPrzebicie::ZmianaStaliStrzemion() {
  if (!Wypelnione_) return;
  if (!NormaEN && ComboBoxStS.ItemIndex() + 1 == kLiczbaGatunkowPNB) {
    TFormOdchylka o(w_);
    PrzygotujDialog(w_, o, 100, 100);
    o.Rodzaj = RodzajOdchylki::WytrzymaloscOd10;
    o.SetCaption("Wytrz.obliczeniowa");
    o.EditOdchylka.SetText(FydInnej_ != 0 ? Mpa(w_, FydInnej_) : "420 MPa");
    if (o.ShowModal() == ui::mrOk) {
      FydInnej_ = TekstNaLiczbe(w_.Liczby, o.EditOdchylka.Text());
    } else {
      Wypelnione_ = false;
      ComboBoxStS.SetItemIndex(kDomyslnaStalPNB - 1);
      Wypelnione_ = true;
    }
  }
  WypelnijSredniceStrzemion();
  ButtonStrzemiona.SetEnabled(true);
  ButtonLista.SetEnabled(false);
  ButtonWybor.SetEnabled(false);
}

void TFormPrzebicie::ObliczStrzemiona() {
  zelbet::DanePrzebicia& d = p_.Dane;
  d.fyd = FydWybranejStali();
  d.StalStrzemion = ComboBoxStS.Text().substr(0, 8);
  d.FiStrzemion = TekstNaLiczbe(w_.Liczby, ComboBoxFiS.Text());
  if (p_.EN) PoliczStrzemionaEN();
  d.StanWyniku = zelbet::StanWynikuPrzebicia::Strzemiona;
  StrzemionaOczekuja = false;
  ButtonStrzemiona.SetEnabled(false);
  ButtonLista.SetEnabled(true);
  ButtonWybor.SetEnabled(true);
  // The picture shows the stirrups' lines and labels.
  if (OdswiezRysunek) OdswiezRysunek();
  ButtonKoniec.SetFocus();
}

void TFormPrzebicie::PokazGrubosc() {
  const double h = p_.Dane.h;
  std::string nr;
  for (std::size_t i = 0; i < Grubosci.size(); ++i)
    if (std::abs(Grubosci[i] - h) <= 0.001) {
      nr = std::to_string(i + 1);
      break;
    }
  LabelGr.SetCaption(nr);
  ComboBoxGr.SetText(FormatujLiczbe(w_.Liczby, 3, h) + " m");
}

void TFormPrzebicie::Pokaz() {
  Wypelnij();
  SetVisible(true);
}

void TFormPrzebicie::Wypelnij() {
  EditOpis.SetText(Opis);
  WypelnijListy();
  Przelicz();
  PokazDodaj();
}

void TFormPrzebicie::PokazSlup(bool poZaznaczeniu) {
  const bool okragly = p_.Dane.Okragly;
  if (DaneSlupa)
    GroupBoxSlup.SetCaption(okragly ? " Słup okrągły " : " Słup prostokątny ");
  else
    GroupBoxSlup.SetCaption(" Przyjęty słup ");
  CheckBoxOkragly.SetVisible(!DaneSlupa);
  LabelBx.SetCaption(okragly ? (poZaznaczeniu ? "średnica" : "Średnica") : "Bx");
  LabelXY.SetVisible(!okragly);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBy, &UpDownBy, &EditK2, &UpDownK2})
    c->SetVisible(!okragly);
  // The shape coefficient is the Polish code's.
  if (p_.EN)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditK2, &UpDownK2}) c->SetVisible(false);
}

void TFormPrzebicie::PokazGruboscKonturu() {
  LabelGrub.SetVisible(zelbet::SprawdzGrub(p_, ElementyPlyty));
}

void TFormPrzebicie::ZerowePole() {
  if (NapisNaRysunku) NapisNaRysunku("Zerowe pole konturu kontrolnego");
}

void TFormPrzebicie::PokazDodaj() {
  const auto& k = p_.KonturKontrolny;
  ButtonDodaj.SetEnabled(std::any_of(k.begin(), k.end(), [](const zelbet::PunktKonturu& q) { return !q.Aktywny; }));
}

void TFormPrzebicie::PokazOkno() {
  // The contour keeps its points; only its section and stresses change.
  zelbet::WynikCech cechy = zelbet::WynikCech::Policzone;
  zelbet::PrzeliczKontur(p_, &cechy);
  if (cechy == zelbet::WynikCech::ZerowePole)
    ZerowePole();
  else
    PokazWynik();
  PokazDodaj();
  SetVisible(true);
  ButtonKoniec.SetFocus();
}

void TFormPrzebicie::Przelicz() {
  zelbet::DanePrzebicia& d = p_.Dane;
  d.d = zelbet::WysokoscUzyteczna(d.h, d.cX, d.cY, d.FiX, d.FiY);
  zelbet::WynikCech cechy = zelbet::WynikCech::Policzone;
  const bool policzone = zelbet::PrzeliczMiejsce(p_, &cechy);
  PokazGruboscKonturu();
  auto m = [this](double v, int miejsca) { return FormatujLiczbe(w_.Liczby, miejsca, v); };
  PokazGrubosc();
  ButtonOtwory.SetEnabled(true);
  EditBx.SetText(m(d.Bx, 3));
  EditBy.SetText(m(d.By, 3));
  EditK2.SetText(m(d.K2, 2));
  EditOtX.SetText(std::to_string(d.cX) + " mm");
  EditOtY.SetText(std::to_string(d.cY) + " mm");
  LabelFctd.SetCaption(p_.EN ? "fck = " + m(d.Fck, 2) + " MPa" : "fctd = " + m(d.fctd, 2) + " MPa");
  if (EditSilaPZ.Visible()) {
    EditSilaPZ.SetText(m(p_.Sily[0].Rz, 2) + " kN");
    EditMomX.SetText(m(p_.Sily[0].Mx, 2) + " kNm");
    EditMomY.SetText(m(p_.Sily[0].My, 2) + " kNm");
  }
  if (!policzone && cechy == zelbet::WynikCech::ZerowePole) {
    ZerowePole();
    return;
  }
  PokazWynik();
}

void TFormPrzebicie::PokazWynik() {
  ListBoxEN.SetVisible(p_.EN);
  if (p_.EN) {
    PokazWynikEN();
    return;
  }
  const zelbet::DanePrzebicia& d = p_.Dane;
  const double K2 = d.Okragly ? 1.0 : d.K2;
  const zelbet::KlasaPrzebicia klasa = zelbet::KlasaNaprezen(p_.TauMax, K2, d.fctd);
  std::array<std::string, 3> teksty{};
  ui::Color kolor = ui::clGreen;
  switch (klasa) {
    case zelbet::KlasaPrzebicia::ZmianaParametrow:
      teksty = {"Potrzebna", "zmiana", "parametrów"};
      kolor = ui::clRed;
      break;
    case zelbet::KlasaPrzebicia::WkladySztywne:
      teksty = {"Potrzebne", "wkłady", "sztywne"};
      kolor = ui::clPurple;
      break;
    case zelbet::KlasaPrzebicia::StrefaOk: teksty = {"Strefa OK", "", ""}; break;
    case zelbet::KlasaPrzebicia::Strzemiona: break;
  }
  ui::Label* l[3] = {&LabelWynik1, &LabelWynik2, &LabelWynik3};
  for (int i = 0; i < 3; ++i) {
    l[i]->SetCaption(teksty[static_cast<std::size_t>(i)]);
    l[i]->GetFont().Color = kolor;
  }
  // In the stirrup class the stirrups are to be computed again: the
  // drawing shows them pending, "Lista" and "Wybór" wait for them.
  const bool strzemiona = klasa == zelbet::KlasaPrzebicia::Strzemiona;
  StrzemionaOczekuja = strzemiona;
  GroupBoxStrz.SetVisible(strzemiona);
  ButtonStrzemiona.SetEnabled(strzemiona);
  ButtonLista.SetEnabled(!strzemiona);
  ButtonWybor.SetEnabled(!strzemiona);
  if (OdswiezRysunek && Visible()) OdswiezRysunek();
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

struct StanOknaPrzebicia {
  Wyniki w;
  zelbet::Przebicie p;
};

// A column place as the pick opens it: a 0,4 × 0,4 m column in a 0,25 m
// plate with one variant.
const ui::FormRegistration kRejestracjaOknaPrzebicia{"Varnel6", "TFormPrzebicie", [] {
  return ui::MakeSample<StanOknaPrzebicia>([](StanOknaPrzebicia& s) {
    s.p.Dane.Bx = s.p.Dane.By = 0.4;
    s.p.Dane.h = 0.25;
    s.p.Dane.K2 = 0.5;
    s.p.Dane.Wariant = 1;
    auto f = std::make_unique<TFormPrzebicie>(s.w, s.p);
    f->NormaEN = true;
    f->Grubosci = {0.25};
    f->LabelOpis.SetCaption("Przebicie słupem(podporą)");
    f->GroupBoxObc.SetCaption(" Obciążenie podpory ");
    f->PokazSileTestowa(false);
    f->Wypelnij();
    f->PokazSileSkupiona("");
    return f;
  });
}};

}  // namespace
}  // namespace qd6::wyniki
