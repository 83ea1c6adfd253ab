#include "results/okno/zelbet/dane_zelbet_preta.h"

#include <algorithm>
#include <cmath>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/projekt_miejsca.h"
#include "results/okno/zelbet/dane_miejsca_plyty.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

std::string MpaT(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, 2, v) + " MPa"; }
std::string MmT(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, 0, v) + " mm"; }
// The task header's multiplier of a single ULS variant in hundredths (byte 194).
std::uint8_t& MnoznikNaglowka(Wyniki& w) { return w.NaglowekZadania.Wypelnienie192[2]; }



}  // namespace

TFormDaneZelbR_EN::TFormDaneZelbR_EN(Wyniki& w, TMiejscePreta& m, bool nowe)
    : Form("TFormDaneZelbR_EN"), w_(w), m_(m), nowe_(nowe) {
  ZbudujPolaBetonu();
  ZbudujPolaZbrojenia();
  ZbudujPoleSGN();
  UtworzSGU();
  UtworzStrzalki();
  OnActivate = [this](ui::Component*) { FormActivate(); };
  PodlaczPolaBetonu();
  PodlaczPolaZbrojenia();
  PodlaczPoleSGN();
  Opisz();
}

// The concrete, the cover and the situation at the left; the bars, SGN and
// SGU in the middle; the crack group with humidity and cement (which give
// their room up while hidden) 4 pixels left of the bevel, the button panel
// 4 pixels right of it and the dialog 10 pixels wider than the panel.
void TFormDaneZelbR_EN::Opisz() {
  const int pole = WysokoscPola(EditOtD);
  auto napisy = [](ui::Label& l, std::initializer_list<std::string> t) { return ui::Item(&l).Texts(t); };
  // The chosen one of "Wariant" and "Obwiednia" is shown in 10-point bold.
  ui::Font wyrozniona = RadioButtonWariant.EffectiveFont();
  wyrozniona.Size = 10;
  wyrozniona.Style = ui::fsBold;
  auto radio = [&wyrozniona](ui::RadioButton& b) {
    return ui::Item(&b).MinWidth(ui::MeasureText(wyrozniona, b.Caption()).cx + 30);
  };
  const ui::Column lewa{
      ui::Group(GroupBoxBeton,
                {ui::Grid(3, {&ComboBoxBet, &ComboBoxAcc, &ComboBoxAct, &CheckBoxRP, &SpeedButtonAcc, &SpeedButtonAct}),
                 ui::Column{napisy(LabelEcm, {"Ecm: 44000 MPa"}), napisy(LabelNi, {"ni: 0,2"}),
                            napisy(LabelFck, {"fck: 100,00 MPa"}), napisy(LabelFcd, {"fcd: 100,00 MPa"}),
                            napisy(LabelFctm, {"fctm: 10,00 MPa"}), napisy(LabelFctk, {"fctk: 10,00 MPa"})}
                     .Gap(2),
                 ui::Row{&ComboBoxCem, &SpeedButtonCem, ui::Spin(EditWiek, UpDownWiek, 7)}}),
      ui::Row{&ButtonOtulenia,
              ui::Column{&LabelEksp, napisy(LabelExpG, {"Góra: XC4", "Góra: XA3"}), napisy(LabelExpD, {"Dół: XC4"})}.Gap(0)},
      ui::Group(GroupBoxSytuacja, {&RadioButtonTrwala, &RadioButtonWyjatkowa, &RadioButtonPozarowa}),
      &LabelEnter,
  };
  const ui::Item fyd = ui::Item(&LabelFydD).Texts({"fyd= 1000 MPa"});
  const ui::Column srodek{
      ui::Row{ui::Group(GroupBoxDolne, {&ComboBoxStD, fyd,
                                        ui::Row{ui::Chars(ComboBoxFiD, 6), ui::Item(&SpeedButtonFi).Height(pole)},
                                        ui::Spin(EditOtD, UpDownOtD, 7), ui::Spin(EditDlugD, UpDownDlugD, 3),
                                        ui::Spin(EditDoPodp, UpDownDoPodp, 6)}),
              PrzyciskiPrzyGrupie(GroupBoxDolne, {{&SpeedButtonRowneStal}, {nullptr, true}, {&SpeedButtonRowneFi},
                                                  {&SpeedButtonRowneOt}, {&SpeedButtonRowneDl}}),
              ui::Group(GroupBoxGorne, {&ComboBoxStG, ui::Item(&LabelFydG).Texts({"fyd= 1000 MPa"}),
                                        ui::Chars(ComboBoxFiG, 6), ui::Spin(EditOtG, UpDownOtG, 7),
                                        ui::Spin(EditDlugG, UpDownDlugG, 3)}),
              ui::Group(GroupBoxStrzemiona, {&ComboBoxStS, ui::Item(&LabelFydS).Texts({"fyd= 1000 MPa"}),
                                             ui::Chars(ComboBoxFiS, 6), &ComboBoxCiete, ui::Spin(EditGrS, UpDownGrS, 3)})},
      ui::Row{&CheckBoxEx, napisy(LabelOtul, {"Otul", "c nom"})},
      ui::Group(GroupBoxSGN, ui::Grid(2, {ui::Row{radio(RadioButtonWariant), radio(RadioButtonObwiednia)}, ui::Empty(),
                                          ui::Stack{ui::Chars(ComboBoxWar, 28), ui::Chars(ComboBoxObw, 28)},
                                          ui::Spin(EditMn, UpDownMn, 5), ui::Empty(),
                                          ui::Row{ui::Stack{&SpeedButtonListaWar, &SpeedButtonListaObw}, &SpeedButtonObw}})),
      ui::Group(GroupBoxSGU, ui::Grid(4, {&LabelDlug, ui::Empty(), ui::Empty(), &LabelGranD1,
                                          ui::Chars(ComboBoxDlug, 34), &SpeedButtonListaD, &SpeedButtonNowyD,
                                          ui::Spin(EditUgD, UpDownUgD, 8), &LabelCalk, ui::Empty(), ui::Empty(),
                                          &LabelGranC1, ui::Chars(ComboBoxCalk, 34), &SpeedButtonListaC,
                                          &SpeedButtonNowyC, ui::Spin(EditUgC, UpDownUgC, 8), &CheckBoxDoRys,
                                          ui::Empty(), ui::Empty(), &CheckBoxWspor})),
  };
  const ui::Column rysy{
      ui::Item(ui::Group(GroupBoxRysy,
                         {ui::Grid(2, {&CheckBoxGora, ui::Chars(ComboBoxRysaG, 6), &CheckBoxDol, ui::Chars(ComboBoxRysaD, 6)}),
                          &LabelObc, ui::Group(PanelCzas, ui::Column{&RadioButtonKrotko, &RadioButtonSrednio, &RadioButtonDlugo}.Gap(2)),
                          ui::Row{ui::Column{&LabelCzas1, &LabelCzas2}.Gap(0), ui::Spin(EditCzas, UpDownCzas, 8)},
                          ui::Row{&LabelFct, ui::Spin(EditFct_eff, UpDownFct, 8)}}))
          .Collapse(),
      ui::Item(ui::Group(GroupBoxRH, {ui::Row{ui::Spin(EditRH, UpDownRH, 4), ui::Column{&SpeedButtonZewn, &SpeedButtonWewn}}}))
          .Collapse(),
      ui::Item(ui::Group(GroupBoxCement, {&RadioButtonCemN, &RadioButtonCemS, &RadioButtonCemR})).Collapse(),
  };
  const std::string krok = "Krok: 10,000 m";
  ui::Row calosc{
      ui::Column{ui::Row{&LabelOpis, ui::Chars(EditOpis, 20),
                         napisy(LabelDl, {"Zastrzał (L=123,456 m; )", "Słup (H=123,456 m; )"})},
                 ui::Row{lewa, srodek}},
      rysy,
      ui::Row{ui::Item(&Bevel1).Size(2, 2).Grow(),
              ui::Row{ui::Group(PanelPrzyciski, {ui::Stack{ui::Item(&SpeedButtonKrok).Texts({krok}), napisy(LabelKrok, {krok})},
                                                 ui::Stretch(), ui::Fill(ButtonZmien), ui::Fill(ButtonOK),
                                                 ui::Fill(ButtonAnuluj)}),
                      ui::Space(2, 0)}
                  .Gap(0)}
          .Gap(2),
  };
  calosc.Gap(4);
  ui::Describe(*this, calosc);
}

// The description, the concrete with its factors and strengths, the covers' button and the design situation.
void TFormDaneZelbR_EN::ZbudujPolaBetonu() {
  SetCaption("Dane do zbrojenia belki żelbetowej wg PN-EN 1992-1-1:2008");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis:");
  EditOpis.SetMaxLength(20);

  GroupBoxBeton.SetCaption(" Beton ");
  WypelnijBetonyEN(ComboBoxBet);
  WypelnijListe(ComboBoxAcc, {"1,0", "0,8"});
  WypelnijListe(ComboBoxAct, {"1,0", "0,8"});
  CheckBoxRP.SetCaption("Dla Polski");
  ButtonOtulenia.SetCaption("Otulenia");
  LabelEksp.SetCaption("Ekspozycja");

  GroupBoxSytuacja.SetCaption(" Sytuacja ");
  RadioButtonTrwala.SetCaption("Trwała i przejściowa");
  RadioButtonWyjatkowa.SetCaption("Wyjątkowa");
  RadioButtonPozarowa.SetCaption("Pożarowa");
}

// The bottom bars, the top bars and the stirrups: steel, diameter, cover, lengths and zones.
void TFormDaneZelbR_EN::ZbudujPolaZbrojenia() {
  GroupBoxDolne.SetCaption(" Dolne ");
  GroupBoxGorne.SetCaption(" Górne ");
  GroupBoxStrzemiona.SetCaption(" Strzemiona ");
  for (ui::ComboBox* c : {&ComboBoxStD, &ComboBoxStG, &ComboBoxStS}) WypelnijStaleEN(*c);
  for (ui::ComboBox* c : {&ComboBoxFiD, &ComboBoxFiG, &ComboBoxFiS}) c->Style = ui::csDropDownList;
  WypelnijListe(ComboBoxCiete, {"dwucięte", "czterocięte", "sześciocięte"});
  CheckBoxEx.SetCaption("Eks-pertyza");
  LabelOtul.SetCaption("Otul");
}

// The ultimate limit state: one variant or an envelope, with the load factor; the buttons.
void TFormDaneZelbR_EN::ZbudujPoleSGN() {
  GroupBoxSGN.SetCaption(" SGN ");
  RadioButtonWariant.SetCaption("Wariant");
  RadioButtonObwiednia.SetCaption("Obwiednia");
  ComboBoxWar.Style = ui::csDropDownList;
  ComboBoxObw.Style = ui::csDropDownList;
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");
}

// The concrete class (another one asks its fck), its factors, the national annex and the situation.
void TFormDaneZelbR_EN::PodlaczPolaBetonu() {
  TZbrojenieBelki& r = m_.Rekord;
  ComboBoxBet.OnChange = [this, &r](ui::Component*) {
    if (wypelnianie_) return;
    const int k = ComboBoxBet.ItemIndex();
    if (k >= 0 && k < 14) {
      r.Fck = TablicaBetonuEN[static_cast<std::size_t>(k)].Fck;
    } else if (k == 14) {
      // Another concrete: its fck typed; not 0.
      for (;;) {
        TFormOdchylka d(w_);
        d.Rodzaj = RodzajOdchylki::WytrzymaloscOd100;
        d.SetCaption("Wytrzymałość fck");
        d.EditOdchylka.SetText("10 MPa");
        if (d.ShowModal() != ui::mrOk) {
          wypelnianie_ = true;
          ComboBoxBet.SetItemIndex(r.KlasaBetonu - 1);
          wypelnianie_ = false;
          return;
        }
        r.Fck = std::max(TekstNaLiczbe(w_.Liczby, d.EditOdchylka.Text()), 0.0);
        if (r.Fck > 0) break;
        Komunikat(w_, "INFORMACJA", "Wytrzymałość fck", "nie może być zerowa");
      }
    }
    r.KlasaBetonu = static_cast<std::uint8_t>(k + 1);
    Wytrzymalosci();
    if (k == 14) ButtonOtuleniaClick();
  };
  for (ui::ComboBox* c : {&ComboBoxAcc, &ComboBoxAct})
    c->OnChange = [this, &r](ui::Component*) {
      r.AlfaCc = static_cast<std::uint8_t>(std::max(ComboBoxAcc.ItemIndex(), 0));
      r.AlfaCt = static_cast<std::uint8_t>(std::max(ComboBoxAct.ItemIndex(), 0));
      Wytrzymalosci();
    };
  CheckBoxRP.OnClick = [this, &r](ui::Component*) {
    r.ZalacznikKrajowy = CheckBoxRP.Checked() ? 1 : 0;
    Wytrzymalosci();
  };
  RadioButtonTrwala.OnClick = [&r](ui::Component*) { r.Sytuacja = 0; };
  RadioButtonWyjatkowa.OnClick = [&r](ui::Component*) { r.Sytuacja = 1; };
  RadioButtonPozarowa.OnClick = [&r](ui::Component*) { r.Sytuacja = 2; };
}

// The steels and diameters of the bars and stirrups, the covers, the lengths and the stirrup zones.
void TFormDaneZelbR_EN::PodlaczPolaZbrojenia() {
  TZbrojenieBelki& r = m_.Rekord;
  ComboBoxStD.OnChange = [this, &r](ui::Component*) { ZmianaStali(ComboBoxStD, r.StalDolna, r.FykDol, LabelFydD, ComboBoxFiD); };
  ComboBoxStG.OnChange = [this, &r](ui::Component*) { ZmianaStali(ComboBoxStG, r.StalGorna, r.FykGora, LabelFydG, ComboBoxFiG); };
  ComboBoxStS.OnChange = [this, &r](ui::Component*) {
    ZmianaStali(ComboBoxStS, r.StalStrzemion, r.FykStrzemion, LabelFydS, ComboBoxFiS);
  };
  ComboBoxFiD.OnChange = [this](ui::Component*) { ZmianaSrednicy(true); };
  ComboBoxFiG.OnChange = [this](ui::Component*) { ZmianaSrednicy(false); };
  ComboBoxFiS.OnChange = [this, &r](ui::Component*) {
    r.SrednicaStrzemion = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, ComboBoxFiS.Text()));
  };
  ComboBoxCiete.OnChange = [this, &r](ui::Component*) {
    r.CieteStrzemion = static_cast<std::uint8_t>(std::max(ComboBoxCiete.ItemIndex(), 0));
  };
  // Covers: a typed cover not above the nominal cover becomes it; the
  // arrows stop at the nominal cover, at 0 with "Eks-pertyza".
  auto otulina = [this, &r](ui::Edit& e, ui::UpDown& u, bool dolna) {
    e.OnKeyPress = [this, &e, &r, dolna](ui::Component*, ui::KeyChar& k) {
      if (k == 13) {
        k = 0;
        LabelEnter.SetVisible(false);
        const double nom = dolna ? r.CnomDol : r.CnomGora;
        double v = TekstNaLiczbe(w_.Liczby, e.Text());
        if (v <= nom) {
          v = nom;
          LabelOtul.SetCaption("c nom");
        }
        e.SetText(MmT(w_, v));
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
    e.OnChange = [this, &e, &r, dolna](ui::Component*) {
      const auto v = static_cast<std::uint8_t>(std::clamp(TekstNaLiczbe(w_.Liczby, e.Text()), 0.0, 255.0));
      (dolna ? r.OtulinaDolna : r.OtulinaGorna) = v;
    };
    u.OnClick = [this, &e, &r, dolna](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      const double nom = CheckBoxEx.Checked() ? 0 : (dolna ? r.CnomDol : r.CnomGora);
      const double v = std::max(TekstNaLiczbe(w_.Liczby, e.Text()) + (b == ui::btNext ? 1 : -1), nom);
      e.SetText(MmT(w_, v));
    };
  };
  otulina(EditOtD, UpDownOtD, true);
  otulina(EditOtG, UpDownOtG, false);
  // Whole-number boxes taken at every change (Enter and the arrows clamp
  // and show them).
  auto calkowite = [this](ui::Edit& e, int od, int doo, std::uint8_t& bajt) {
    e.OnChange = [this, &e, od, doo, &bajt](ui::Component*) {
      if (e.Text().empty()) return;
      bajt = static_cast<std::uint8_t>(std::clamp(Calkowita(e), od, doo));
    };
  };
  calkowite(EditDlugD, 1, 8, r.DlugosciDolne);
  calkowite(EditDlugG, 1, 10, r.DlugosciGorne);
  calkowite(EditDoPodp, 2, 8, r.DoPodpory);
  calkowite(EditGrS, 1, 8, r.StrefyStrzemion);
}

// The variant or envelope of the ultimate limit state with its checks, the load factor and the buttons.
void TFormDaneZelbR_EN::PodlaczPoleSGN() {
  RadioButtonWariant.OnClick = [this](ui::Component*) {
    WybierzWariant(true);
    ButtonOK.SetFocus();
  };
  RadioButtonObwiednia.OnClick = [this](ui::Component*) {
    WybierzWariant(false);
    ButtonOK.SetFocus();
  };
  ComboBoxWar.OnChange = [this](ui::Component*) { WybierzWariant(true); };
  ComboBoxObw.OnChange = [this](ui::Component*) {
    const std::string t = ComboBoxObw.Text();
    if (t == "Kombinacje wg EN" && !w_.Plik("DEN", 1).Istnieje()) {
      Komunikat(w_, "UWAGA", "Nie ma kombinacji wg PN-EN");
      ComboBoxObw.SetItemIndex(0);
    } else if (t == "Automat wg EN" &&
               std::none_of(w_.AtrybutyWariantow.begin(), w_.AtrybutyWariantow.end(),
                            [](std::int32_t a) { return std::abs(a) >= 2 && std::abs(a) <= 4; })) {
      Komunikat(w_, "UWAGA", "Nie ma obciążeń zmiennych");
    } else if (t == "Wybór ze stałych") {
      const auto stale = std::count_if(w_.AtrybutyWariantow.begin(), w_.AtrybutyWariantow.end(),
                                       [](std::int32_t a) { return a == 1 || a == 10; });
      if (stale < 2) {
        Komunikat(w_, "UWAGA", "Za mało obciążeń stałych", "(" + std::to_string(stale) + ")");
        RadioButtonWariant.SetChecked(true);
      }
    }
  };
  EditMn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      LabelEnter.SetVisible(false);
      double v = TekstNaLiczbe(w_.Liczby, EditMn.Text());
      if (v > 2.55) {
        Komunikat(w_, "INFORMACJA", "Przyjęto mnożnik obciążenia: 2,55");
        v = 2.55;
      }
      MnoznikNaglowka(w_) = static_cast<std::uint8_t>(std::nearbyint(v * 100));
      EditMn.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    LabelEnter.SetVisible(true);
  };
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::clamp(TekstNaLiczbe(w_.Liczby, EditMn.Text()) + (b == ui::btNext ? 0.01 : -0.01), 0.10, 2.55);
    MnoznikNaglowka(w_) = static_cast<std::uint8_t>(std::nearbyint(v * 100));
    EditMn.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v));
  };
  ButtonOtulenia.OnClick = [this](ui::Component*) { ButtonOtuleniaClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // What the handlers wrote stays in memory only.
  ButtonAnuluj.OnClick = [this](ui::Component*) {
    ZmianaDanychDozwolona = false;
    SetModalResult(ui::mrAbort);
  };
}

int TFormDaneZelbR_EN::Calkowita(const ui::Edit& e) const {
  return static_cast<int>(std::trunc(TekstNaLiczbe(w_.Liczby, e.Text())));
}

std::string TFormDaneZelbR_EN::Pozycja(std::int32_t n) const {
  std::string t = std::to_string(n) + ".";
  if (n > w_.LiczbaBazowych()) t += std::to_string(n - w_.LiczbaBazowych()) + ".";
  if (n >= 1 && static_cast<std::size_t>(n) <= w_.NazwyWariantow.size()) t += w_.NazwyWariantow[n - 1];
  return t;
}

void TFormDaneZelbR_EN::Wytrzymalosci() {
  TZbrojenieBelki& r = m_.Rekord;
  PrzeliczWytrzymalosci(r);
  LabelEcm.SetCaption("Ecm: " + FormatujLiczbe(w_.Liczby, 0, r.Ecm) + " MPa");
  LabelNi.SetCaption("ni: " + FormatujWartosc(w_.Liczby, 0, 4, 4, r.Poisson));
  LabelFck.SetCaption("fck: " + MpaT(w_, r.Fck));
  LabelFcd.SetCaption("fcd: " + MpaT(w_, r.Fcd));
  LabelFctm.SetCaption("fctm: " + MpaT(w_, r.Fctm));
  LabelFctk.SetCaption("fctk: " + MpaT(w_, r.Fctk005));
  const bool trwala = r.Sytuacja == 0;
  LabelFydD.SetCaption("fyd= " + std::to_string(trwala ? r.FydDol : r.FykDol) + " MPa");
  LabelFydG.SetCaption("fyd= " + std::to_string(trwala ? r.FydGora : r.FykGora) + " MPa");
  LabelFydS.SetCaption("fyd= " + std::to_string(trwala ? r.FydStrzemion : r.FykStrzemion) + " MPa");
}

void TFormDaneZelbR_EN::ZmianaStali(ui::ComboBox& c, std::uint8_t& bajt, std::int32_t& fyk, ui::Label& l,
                                    ui::ComboBox& fi) {
  (void)l;  // unused here; the signature is shared
  const int k = c.ItemIndex();
  if (k < 0) return;
  TZbrojenieBelki& r = m_.Rekord;
  std::int32_t& fyd = &fyk == &r.FykDol ? r.FydDol : (&fyk == &r.FykGora ? r.FydGora : r.FydStrzemion);
  if (k + 1 <= 9) {
    fyk = FykStaliEN(k + 1);
  } else if (!wypelnianie_) {
    // Another steel: both strengths typed.
    if (!WytrzymalosciInnejStali(w_, Left(), Top(), fyd, fyk)) {
      wypelnianie_ = true;
      c.SetItemIndex(std::clamp<int>(bajt, 1, 10) - 1);
      wypelnianie_ = false;
      ZmianaStali(c, bajt, fyk, l, fi);
      return;
    }
  } else if (fyk == 0) {
    fyk = 210;
  }
  bajt = static_cast<std::uint8_t>(k + 1);
  const std::string poprzednia = fi.Text();
  const bool stary = wypelnianie_;
  wypelnianie_ = true;
  fi.Items().Clear();
  for (int d : SrednicePretowStali(k + 1)) fi.Items().Add(std::to_string(d) + " mm");
  int wybor = 0;
  for (int i = 0; i < fi.Items().Count(); ++i)
    if (fi.Items()[i] == poprzednia) wybor = i;
  fi.SetItemIndex(wybor);
  wypelnianie_ = stary;
  Wytrzymalosci();
  if (!wypelnianie_) PokazRowne();
}

void TFormDaneZelbR_EN::ZmianaSrednicy(bool dolna) {
  if (wypelnianie_) return;
  TZbrojenieBelki& r = m_.Rekord;
  ui::ComboBox& c = dolna ? ComboBoxFiD : ComboBoxFiG;
  const auto d = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, c.Text()));
  (dolna ? r.SrednicaDolna : r.SrednicaGorna) = d;
  // A bar thicker than the cover less the allowance raises the cover.
  std::uint8_t& ot = dolna ? r.OtulinaDolna : r.OtulinaGorna;
  if (d > ot - r.OdchylkaCdev) {
    ot = static_cast<std::uint8_t>(d + r.OdchylkaCdev);
    (dolna ? EditOtD : EditOtG).SetText(MmT(w_, ot));
  }
}

void TFormDaneZelbR_EN::WybierzWariant(bool wariant) {
  if (wypelnianie_) return;
  ComboBoxWar.SetVisible(wariant);
  EditMn.SetVisible(wariant);
  UpDownMn.SetVisible(wariant);
  ComboBoxObw.SetVisible(!wariant);
  SpeedButtonListaObw.SetVisible(!wariant);
  SpeedButtonObw.SetVisible(!wariant);
  // The chosen one in 10-point red bold, the other in 8-point black.
  auto wyroznij = [](ui::RadioButton& b, bool tak) {
    b.GetFont().Color = tak ? ui::clRed : ui::clBlack;
    b.GetFont().Size = tak ? 10 : 8;
    b.GetFont().Style = tak ? ui::fsBold : 0u;
  };
  wyroznij(RadioButtonObwiednia, !wariant);
  wyroznij(RadioButtonWariant, wariant);
  if (!wariant) {
    SpeedButtonListaWar.SetVisible(false);
    w_.BiezacyWariant = 0;
    if (ZmienWariant) ZmienWariant();
    return;
  }
  const int v = std::max(ComboBoxWar.ItemIndex(), 0) + 1;
  w_.BiezacyWariant = v;
  std::uint8_t& bajt = MnoznikNaglowka(w_);
  const bool dodany = v > w_.LiczbaBazowych();
  const auto rodzaj = w_.NaglowekZadania.RodzajObliczen;
  SpeedButtonListaWar.SetVisible(dodany || rodzaj == 3 || rodzaj == 5);
  if (dodany) {
    bajt = 100;
    EditMn.SetText("1,0");
    EditMn.SetReadOnly(true);
    EditMn.SetColor(ui::clYellow);
    UpDownMn.SetVisible(false);
    if (ZmienWariant) ZmienWariant();
    return;
  }
  const std::int32_t a = static_cast<std::size_t>(v) <= w_.AtrybutyWariantow.size() ? w_.AtrybutyWariantow[v - 1] : 1;
  const bool staly = a == 1 || a == 10;
  if (bajt == 0 || bajt == 100) bajt = staly ? 135 : 150;
  else if (bajt == 135 && !staly) bajt = 150;
  else if (bajt == 150 && staly) bajt = 135;
  EditMn.SetReadOnly(false);
  EditMn.SetColor(ui::clWindow);
  EditMn.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, bajt / 100.0));
  if (ZmienWariant) ZmienWariant();
}

void TFormDaneZelbR_EN::PokazEkspozycje() {
  const TZbrojenieBelki& r = m_.Rekord;
  if (MiejsceSlupa(r)) {
    LabelExpG.SetCaption(NazwyEkspozycji[std::min<int>(r.EkspozycjaGora, 10)]);
    LabelExpD.SetVisible(false);
  } else {
    LabelExpG.SetCaption(std::string("Góra: ") + NazwyEkspozycji[std::min<int>(r.EkspozycjaGora, 10)]);
    LabelExpD.SetCaption(std::string("Dół: ") + NazwyEkspozycji[std::min<int>(r.EkspozycjaDol, 10)]);
  }
}

void TFormDaneZelbR_EN::FormActivate() {
  TZbrojenieBelki& r = m_.Rekord;
  wypelnianie_ = true;
  const bool wiele = w_.LiczbaWariantow() > 1;
  ComboBoxObw.Items().Clear();
  if (w_.NaglowekZadania.RodzajObliczen < 2) {
    ComboBoxObw.Items().Add("Automat wg EN");
    ComboBoxObw.Items().Add("Kombinacje wg EN");
  }
  ComboBoxObw.Items().Add("Wybór ze stałych");
  ComboBoxObw.SetItemIndex(0);
  RadioButtonObwiednia.SetVisible(wiele);
  (r.Sytuacja == 1 ? RadioButtonWyjatkowa : r.Sytuacja == 2 ? RadioButtonPozarowa : RadioButtonTrwala).SetChecked(true);
  EditOpis.SetText(r.Opis.Tekst());
  using enum TRodzajMiejscaZbrojenia;
  const char* slowo = r.Rodzaj == Belka ? "Belka" : r.Rodzaj == Slup ? "Słup" : r.Rodzaj == Zastrzal ? "Zastrzał" : "";
  LabelDl.SetCaption(std::string(slowo) + (r.Rodzaj == Slup ? " (H=" : " (L=") +
                     FormatujWartosc(w_.Liczby, 0, 4, 4, r.Dlugosc) + " m; " + ")");
  ComboBoxBet.SetItemIndex(std::clamp<int>(r.KlasaBetonu, 1, 15) - 1);
  ComboBoxAcc.SetItemIndex(r.AlfaCc);
  ComboBoxAct.SetItemIndex(r.AlfaCt);
  CheckBoxRP.SetChecked(r.ZalacznikKrajowy != 0);
  ComboBoxStD.SetItemIndex(std::clamp<int>(r.StalDolna, 1, 10) - 1);
  ComboBoxStG.SetItemIndex(std::clamp<int>(r.StalGorna, 1, 10) - 1);
  ComboBoxStS.SetItemIndex(std::clamp<int>(r.StalStrzemion, 1, 10) - 1);
  ZmianaStali(ComboBoxStD, r.StalDolna, r.FykDol, LabelFydD, ComboBoxFiD);
  ZmianaStali(ComboBoxStG, r.StalGorna, r.FykGora, LabelFydG, ComboBoxFiG);
  ZmianaStali(ComboBoxStS, r.StalStrzemion, r.FykStrzemion, LabelFydS, ComboBoxFiS);
  auto srednica = [this](ui::ComboBox& c, int d) {
    for (int i = 0; i < c.Items().Count(); ++i)
      if (TekstNaLiczbe(w_.Liczby, c.Items()[i]) == d) c.SetItemIndex(i);
  };
  srednica(ComboBoxFiD, r.SrednicaDolna);
  srednica(ComboBoxFiG, r.SrednicaGorna);
  srednica(ComboBoxFiS, r.SrednicaStrzemion);
  ComboBoxCiete.SetItemIndex(std::min<int>(r.CieteStrzemion, 2));
  EditOtD.SetText(MmT(w_, r.OtulinaDolna));
  EditOtG.SetText(MmT(w_, r.OtulinaGorna));
  EditDlugG.SetText(std::to_string(r.DlugosciGorne));
  EditDlugD.SetText(std::to_string(r.DlugosciDolne));
  EditGrS.SetText(std::to_string(r.StrefyStrzemion));
  EditDoPodp.SetText(std::to_string(r.DoPodpory) + " szt.");
  WypelnijListyWariantow();
  ComboBoxWar.SetItemIndex(std::max(r.WariantNosnosci, 1) - 1);
  const std::string krok = "Krok: " + FormatujWartosc(w_.Liczby, 0, 4, 4, w_.OdlegloscRobocza) + " m";
  SpeedButtonKrok.SetCaption(krok);
  LabelKrok.SetCaption(krok);
  ButtonZmien.SetVisible(PrzyciskZmienWidoczny && !nowe_ && !ZmianaDanychDozwolona);
  PokazEkspozycje();
  wypelnianie_ = false;
  const bool wariant = r.WariantNosnosci != 0 || w_.LiczbaBazowych() < 2;
  (wariant ? RadioButtonWariant : RadioButtonObwiednia).SetChecked(true);
  WybierzWariant(wariant);
  Wytrzymalosci();
  PokazSGU();
  PokazRowne();
}

void TFormDaneZelbR_EN::ButtonOtuleniaClick() {
  TZbrojenieBelki& r = m_.Rekord;
  const std::uint8_t klasa = r.KlasaBetonu;
  TFormOtulenia_R d(w_, r);
  d.SetLeft(Left() + 50);
  d.SetTop(Top() + 50);
  (void)d.ShowModal();  // the dialog acts through its own buttons
  wypelnianie_ = true;
  if (r.KlasaBetonu != klasa) {
    ComboBoxBet.SetItemIndex(std::clamp<int>(r.KlasaBetonu, 1, 15) - 1);
    if (const TBetonEN* b = BetonEN(r.KlasaBetonu)) r.Fck = b->Fck;
    Wytrzymalosci();
  }
  EditOtD.SetText(MmT(w_, r.CnomDol));
  EditOtG.SetText(MmT(w_, r.CnomGora));
  wypelnianie_ = false;
  PokazEkspozycje();
}

void TFormDaneZelbR_EN::ButtonOKClick() {
  TZbrojenieBelki& r = m_.Rekord;
  r.LiczbaPretow = static_cast<std::int32_t>(m_.PretyMiejsca.size());
  if (RadioButtonWariant.Checked()) {
    r.WariantNosnosci = std::max(ComboBoxWar.ItemIndex(), 0) + 1;
    r.Mnoznik = TekstNaLiczbe(w_.Liczby, EditMn.Text());
  } else {
    r.WariantNosnosci = 0;
  }
  r.KlasaBetonu = static_cast<std::uint8_t>(std::max(ComboBoxBet.ItemIndex(), 0) + 1);
  r.ZalacznikKrajowy = CheckBoxRP.Checked() ? 1 : 0;
  r.Sytuacja = RadioButtonWyjatkowa.Checked() ? 1 : (RadioButtonPozarowa.Checked() ? 2 : 0);
  r.SrednicaDolna = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, ComboBoxFiD.Text()));
  r.SrednicaGorna = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, ComboBoxFiG.Text()));
  r.SrednicaStrzemion = static_cast<std::uint8_t>(TekstNaLiczbe(w_.Liczby, ComboBoxFiS.Text()));
  r.OtulinaDolna = static_cast<std::uint8_t>(std::clamp(TekstNaLiczbe(w_.Liczby, EditOtD.Text()), 0.0, 255.0));
  r.OtulinaGorna = static_cast<std::uint8_t>(std::clamp(TekstNaLiczbe(w_.Liczby, EditOtG.Text()), 0.0, 255.0));
  PrzeliczWytrzymalosci(r);
  const std::string opis = EditOpis.Text().empty() ? "Miejsce nr: " + std::to_string(m_.Numer) : EditOpis.Text();
  r.Opis.Ustaw(opis);

  // The place's record at its number (records between filled with zeros).
  const PlikZadania zbb = w_.Plik("ZBB", sizeof(TZbrojenieBelki));
  std::vector<TZbrojenieBelki> rekordy;
  if (zbb.Istnieje() && !OdczytUdany(w_, zbb, zbb.CzytajWszystkie(rekordy))) return;
  if (rekordy.size() < static_cast<std::size_t>(m_.Numer)) rekordy.resize(static_cast<std::size_t>(m_.Numer), TZbrojenieBelki{});
  rekordy[static_cast<std::size_t>(m_.Numer - 1)] = r;
  if (!ZapisUdany(w_, zbb, zbb.ZapiszWszystkie(rekordy))) return;
  if (nowe_ && !zapisanePrety_) {
    const PlikZadania zbe = w_.Plik("ZBE", sizeof(TPretMiejsca));
    for (const TPretMiejsca& p : m_.PretyMiejsca)
      if (!ZapisUdany(w_, zbe, zbe.Dopisz(p))) return;
    zapisanePrety_ = true;
  }
  KodProjektu = ObliczMiejscePreta(w_, r, m_.PretyMiejsca);
  if (KodProjektu != 0) return;
  w_.ProjektMiejscaPreta.Miejsce = m_.Numer;
  // Byte 89 may have grown by the bars carried to the supports.
  rekordy[static_cast<std::size_t>(m_.Numer - 1)] = r;
  if (!ZapisUdany(w_, zbb, zbb.ZapiszWszystkie(rekordy))) return;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki
